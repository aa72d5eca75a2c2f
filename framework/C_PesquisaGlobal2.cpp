/*
 * Narrows a caller's statement by a field, an operator and a value, rewriting the statement's text
 * for each search. The statement is a list of lines in which two SQL comments mark the places of
 * the condition and the ordering. PreparaConsulta loads and opens it and fills the panel;
 * Pesquisar then inserts a condition above the ORDER BY marker, and OrdenaPeloTitulo replaces the
 * lines from that marker on. Subclasses step into a search through RemoveCondicao, CompletaSql and
 * AposPesquisa. The Open method wraps the caller's SQL, shows the window and returns a column of
 * the chosen row.
 */
#include "framework/C_PesquisaGlobal2.h"

#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Guard.h"
#include "platform/SqlAdapter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both markers are found again by their text, so each Open must write exactly these strings into
// its statement. The server sees them as comments.
const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Searches from the end because the markers come after the caller's SQL, which may contain the
// same text. Gives -1 when no line has the marker.
int ultimaLinhaCom(const QStringList& linhas, const QString& marca) {
    for (int i = linhas.size() - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca)) return i;
    return -1;
}

}  // namespace

TF_PesquisaCampos::TF_PesquisaCampos(const QStringList& operadores, const QString& tituloPesquisa,
                                     QWidget* parent)
    : TF_PesquisaBase(parent) {
    B_Pesquisar = NovoBotao(QStringLiteral("B_Pesquisar"), tituloPesquisa, QString(), B_OK);

    Panel_Pesquisa = new QFrame(Conteudo());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto* linha = new QHBoxLayout(Panel_Pesquisa);
    linha->setContentsMargins(0, 0, 0, 0);
    ComboBox_Campo = new QComboBox(Panel_Pesquisa);
    ComboBox_Campo->setObjectName(QStringLiteral("ComboBox_Campo"));
    ComboBox_Operador = new QComboBox(Panel_Pesquisa);
    ComboBox_Operador->setObjectName(QStringLiteral("ComboBox_Operador"));
    ComboBox_Operador->addItems(operadores);
    Edit_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    RB_Maiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel_Pesquisa);
    RB_Maiusculas->setObjectName(QStringLiteral("RB_Maiusculas"));
    RB_Minusculas = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel_Pesquisa);
    RB_Minusculas->setObjectName(QStringLiteral("RB_Minusculas"));
    RB_Identico = new QRadioButton(QStringLiteral("&Idêntico"), Panel_Pesquisa);
    RB_Identico->setObjectName(QStringLiteral("RB_Identico"));
    RB_Maiusculas->setChecked(true);
    linha->addWidget(ComboBox_Campo);
    linha->addWidget(ComboBox_Operador);
    linha->addWidget(Edit_Pesquisa, 1);
    linha->addWidget(RB_Maiusculas);
    linha->addWidget(RB_Minusculas);
    linha->addWidget(RB_Identico);
    Corpo()->insertWidget(0, Panel_Pesquisa);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(tituloPesquisa);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    Pesquisar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Pesquisar1);
    PopupMenu1->addAction(OK1);
    PopupMenu1->addAction(Cancela1);
    PopupMenu2 = new QMenu(Panel_Pesquisa);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar2 = PopupMenu2->addAction(QStringLiteral("&Localizar"));
    Localizar2->setObjectName(QStringLiteral("Localizar2"));

    // An action has its own enabled state and can fire while the button is disabled, so F3 and
    // Localizar ask the button first.
    auto pesquisa = [this] {
        if (B_Pesquisar->isEnabled()) Pesquisar();
    };
    plat::connectGuarded(B_Pesquisar, &QToolButton::clicked, this, [this](bool) { Pesquisar(); });
    plat::connectGuarded(Pesquisar1, &QAction::triggered, this, [pesquisa](bool) { pesquisa(); });
    // The focus goes to the grid even when the disabled button held the search back, so the next
    // Enter presses OK.
    plat::connectGuarded(Localizar2, &QAction::triggered, this, [this, pesquisa](bool) {
        pesquisa();
        DBGrid1->setFocus();
    });
    // Enter belongs to the window: OK wherever the focus is, except in the search panel,
    // where it searches (the panel's own menu). One shortcut decides, so that the two
    // never compete for the key.
    DBGrid1->removeAction(OK1);
    OK1->setShortcutContext(Qt::WindowShortcut);
    addAction(OK1);
    // The base constructor connected this action to B_OK. If that connection stayed, Enter in the
    // panel would search and press OK as well.
    disconnect(OK1, &QAction::triggered, this, nullptr);
    plat::connectGuarded(OK1, &QAction::triggered, this, [this](bool) {
        if (Panel_Pesquisa->isAncestorOf(QApplication::focusWidget()))
            Localizar2->trigger();
        else
            B_OK->click();
    });
    plat::connectGuarded(DBGrid1, &plat::Grid::titleClicked, this,
                         [this](const QString& campo, int) { OrdenaPeloTitulo(campo); });
}

// With the value ana, Contendo gives LIKE '%ana%', Iniciado LIKE 'ana%' and Finalizado LIKE
// '%ana'. PadraoLike runs before the outer wildcards are added and toLiteral runs last, so the
// quoting covers the whole pattern.
QString TF_PesquisaCampos::Predicado(const QString& operador, const QString& valor) const {
    const QString v = valor.trimmed();
    const QString like = QStringLiteral("LIKE ");
    if (operador == QLatin1String("Contendo"))
        return like + plat::sql::toLiteral(u'%' + PadraoLike(v) + u'%') + u' ';
    if (operador == QLatin1String("Iniciado"))
        return like + plat::sql::toLiteral(PadraoLike(v) + u'%') + u' ';
    if (operador == QLatin1String("Finalizado"))
        return like + plat::sql::toLiteral(u'%' + PadraoLike(v)) + u' ';
    // The remaining operators go into the SQL as they stand, so < with 10 gives < '10'. Each
    // symbol offered in the combo must therefore be a valid SQL operator.
    return operador + u' ' + plat::sql::toLiteral(v) + u' ';
}

// Folds the column in the way Pesquisar folds the value; the two must agree, or Upper would be
// compared with lower-case text and find nothing. The quotes make the name case-sensitive in
// standard SQL, so it has to be spelled as the query returns it.
QString TF_PesquisaCampos::ExpressaoDoCampo(const QString& campo) const {
    // A number or a date under Upper/Lower or LIKE is read as its text by the suite
    // database, as the original server does by itself: no cast here.
    const QString expressao = u'"' + campo + u'"';
    if (RB_Maiusculas->isChecked()) return QStringLiteral("Upper(%1)").arg(expressao);
    if (RB_Minusculas->isChecked()) return QStringLiteral("Lower(%1)").arg(expressao);
    return expressao;
}

void TF_PesquisaCampos::RemoveCondicao() {
    QStringList& linhas = Query->sql();
    const int w = ultimaLinhaCom(linhas, kMarcaWhere);
    const int o = ultimaLinhaCom(linhas, kMarcaOrderBy);
    if (w >= 0 && o > w) linhas.erase(linhas.begin() + w, linhas.begin() + o);
}

void TF_PesquisaCampos::Pesquisar() {
    CursorAmpulheta ampulheta;
    const QString campo = ComboBox_Campo->currentText();
    const QString operador = ComboBox_Operador->currentText();
    QString valor = Edit_Pesquisa->text();
    if (RB_Maiusculas->isChecked())
        valor = valor.toUpper();
    else if (RB_Minusculas->isChecked())
        valor = valor.toLower();
    const QString expressao = ExpressaoDoCampo(campo);
    Query->close();
    RemoveCondicao();
    QStringList& linhas = Query->sql();
    // The RemoveCondicao of this class takes the WHERE marker away too, so it is written again.
    // For a one-line SQL the ORDER BY marker is then at 3: the WHERE marker goes in at 3, the
    // condition at 4, and the ORDER BY marker moves to 5.
    int posicao = ultimaLinhaCom(linhas, kMarcaOrderBy);
    if (posicao < 0) posicao = linhas.size();
    linhas.insert(posicao, kMarcaWhere);
    linhas.insert(posicao + 1,
                  QStringLiteral("WHERE ") + expressao + u' ' + Predicado(operador, valor));
    // An override may extend the condition with AND, so the WHERE line must already be there.
    // AposPesquisa comes after the open because an override may read the rows and close the
    // dialog.
    CompletaSql();
    Query->open();
    AposPesquisa();
}

void TF_PesquisaCampos::OrdenaPeloTitulo(const QString& campo) {
    CursorAmpulheta ampulheta;
    Query->close();
    // This is a copy, handed back through setSql, whereas Pesquisar edits the query's own list by
    // reference.
    QStringList linhas = Query->sql();
    const int o = ultimaLinhaCom(linhas, kMarcaOrderBy);
    // Cutting from the marker to the end removes an earlier ORDER BY line, so that orderings do
    // not pile up. Without a marker the new lines are simply appended.
    if (o >= 0) linhas.erase(linhas.begin() + o, linhas.end());
    linhas << kMarcaOrderBy << QStringLiteral("ORDER BY \"%1\"").arg(campo);
    Query->setSql(linhas);
    Query->open();
}

QStringList TF_PesquisaCampos::CamposPesquisaveis() const {
    return Query->fieldNames();
}

void TF_PesquisaCampos::PreparaConsulta(const QStringList& linhas, int DefaultField,
                                        int DefaultOperator, pgStyle Style) {
    estilo_ = Style;
    Query->close();
    Query->setSql(linhas);
    // The statement is first opened without a condition, because the field list below is taken
    // from the query's columns.
    Query->open();
    const bool busca = Style == pgWordSearch;
    MostraBotao(B_Pesquisar, busca);
    Panel_Pesquisa->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox_Campo->clear();
        ComboBox_Campo->addItems(CamposPesquisaveis());
        // Callers count from 1, so DefaultField 2 selects index 1, and 0 gives -1, which leaves
        // the combo without a selection. The position refers to the list from CamposPesquisaveis,
        // which an override may make shorter than the query's columns.
        ComboBox_Campo->setCurrentIndex(DefaultField - 1);
        ComboBox_Operador->setCurrentIndex(DefaultOperator - 1);
    }
}

// ---------------------------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaCampos(
          {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
           QStringLiteral(">="), QStringLiteral("<>")},
          QStringLiteral("&Pesquisar"), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

// DefaultOperator counts in the list given to the constructor, 1 being Contendo and 4 the equals
// sign, so reordering that list changes what existing callers select.
QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style) {
    auto fecha = qScopeGuard([this] { Query->close(); });
    // As a subquery the SQL can take a WHERE without being parsed, and the condition can name its
    // output columns, computed ones included.
    PreparaConsulta(
        {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
         QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */")},
        DefaultField, DefaultOperator, Style);
    if (ShowModal() != plat::mrOk) return {};
    return ValorDaColuna(ResultField);
}

void TF_PesquisaGlobal2::FormShow() {
    TF_PesquisaCampos::FormShow();
    // isVisibleTo ignores whether the window itself is on screen yet. With pgSingle the panel is
    // hidden, so the focus goes to the grid.
    if (Edit_Pesquisa->isVisibleTo(this) && Edit_Pesquisa->isEnabled())
        Edit_Pesquisa->setFocus();
    else
        DBGrid1->setFocus();
}
