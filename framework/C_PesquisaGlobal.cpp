/*
 * Shows a window in which the user picks a row from a read-only grid, and gives the caller one
 * column of that row. The base class builds the query, the grid and the OK and Cancel paths; the
 * subclass adds a text box that feeds the statement's WordSearch parameter. Open shows the window,
 * FormShow opens the query, and OK copies the current row before the query is closed. The
 * statement, ResultField and WordSearch must be set before Open, since FormShow and Pesquisar
 * depend on them. A click on a column title rewrites the statement's ORDER BY and reopens it.
 */
#include "framework/C_PesquisaGlobal.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Strips trailing CR and LF in whatever order they come, so that a clause cut from the end of a
// statement can be compared and joined as bare text.
QString semQuebraFinal(QString s) {
    while (s.endsWith(u'\n') || s.endsWith(u'\r')) s.chop(1);
    return s;
}

}  // namespace

// Turns a\b into a\\b, while 50% passes unchanged and keeps its wildcard.
QString PadraoLike(const QString& texto) {
    QString r = texto;
    return r.replace(u'\\', QStringLiteral("\\\\"));
}

// Two fetched rows are enough to answer no, so a large result is not read to its end. A fetch that
// brings nothing ends the loop even if canFetchMore still says yes.
bool TemUmaLinha(plat::Query& q) {
    while (q.fetchedCount() < 2 && q.canFetchMore())
        if (q.fetchMore(2) == 0) break;
    return q.fetchedCount() == 1;
}

TF_PesquisaBase::TF_PesquisaBase(QWidget* parent) : TF_JanelaBase(parent) {
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);
    B_OK = NovoBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = NovoBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    B_Tabela = NovoBotao(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString());
    MostraBotao(B_Tabela, false);
    // The handlers are virtual, so a subclass that overrides B_OKClick receives the clicks of this
    // same button.
    plat::connectGuarded(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    plat::connectGuarded(B_Cancela, &QToolButton::clicked, this,
                         [this](bool) { B_CancelaClick(); });

    Query = new plat::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(plat::AliasDataBase());
    DataSource1 = new plat::DataSource(Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    corpo_ = new QVBoxLayout(Conteudo());
    corpo_->setContentsMargins(4, 4, 4, 4);
    DBGrid1 = new plat::Grid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    corpo_->addWidget(DBGrid1, 1);
    // Double click, Enter and Escape press the buttons instead of setting the result themselves,
    // so they run the same handlers as the mouse.
    plat::connectGuarded(DBGrid1, &plat::Grid::rowDoubleClicked, this,
                         [this](int) { B_OK->click(); });

    OK1 = new QAction(QStringLiteral("OK"), DBGrid1);
    OK1->setObjectName(QStringLiteral("OK1"));
    // Qt treats Return and the keypad's Enter as two keys, so both are listed.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The widget context limits Enter to the grid. With the window context it would press OK while
    // the user is still typing in a search box.
    OK1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(OK1);
    plat::connectGuarded(OK1, &QAction::triggered, this, [this](bool) { B_OK->click(); });
    Cancela1 = new QAction(QStringLiteral("Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    addAction(Cancela1);
    plat::connectGuarded(Cancela1, &QAction::triggered, this, [this](bool) { B_Cancela->click(); });
}

// The action is found by comparing the widget of each toolbar action with the button; a button
// that is not on the toolbar changes nothing.
void TF_PesquisaBase::MostraBotao(QToolButton* botao, bool visivel) {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == botao) a->setVisible(visivel);
}

void TF_PesquisaBase::B_OKClick() {
    setModalResult(plat::mrOk);
}
void TF_PesquisaBase::B_CancelaClick() {
    setModalResult(plat::mrCancel);
}

// Callers count columns from 1 and the query counts from 0, so column 3 reads field(2).
QVariant TF_PesquisaBase::ValorDaColuna(int coluna) {
    if (!Query->active() || Query->isEmpty() || coluna < 1 || coluna > Query->fieldCount())
        return {};
    return Query->field(coluna - 1).value();
}

// ---------------------------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaBase(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));

    Panel1 = new QFrame(Conteudo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisar = new QToolButton(Panel1);
    B_Pesquisar->setObjectName(QStringLiteral("B_Pesquisar"));
    B_Pesquisar->setText(QStringLiteral("&Pesquisar"));
    // The common parent Panel1 is what makes the options exclude one another: Qt groups radio
    // buttons with the same parent.
    auto opcao = [this](const char* nome, const QString& titulo, const QString& dica) {
        auto* rb = new QRadioButton(titulo, Panel1);
        rb->setObjectName(QString::fromLatin1(nome));
        rb->setToolTip(dica);
        return rb;
    };
    RB_Conteudo = opcao("RB_Conteudo", QStringLiteral("Conteúdo"),
                        QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RB_Iniciado = opcao("RB_Iniciado", QStringLiteral("Iniciado por"),
                        QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RB_Finalizado = opcao("RB_Finalizado", QStringLiteral("Finalizado por"),
                          QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RB_Conteudo->setChecked(true);
    linha->addWidget(Label1);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(B_Pesquisar);
    linha->addWidget(RB_Conteudo);
    linha->addWidget(RB_Iniciado);
    linha->addWidget(RB_Finalizado);
    // The base constructor has already put the grid in the layout, so index 0 places the panel
    // above it.
    Corpo()->insertWidget(0, Panel1);

    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QStringLiteral("&Pesquisar"));
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 works while the grid has the focus; in the text box Enter does the search.
    Pesquisar1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(Pesquisar1);
    PopupMenu1->addAction(OK1);
    PopupMenu1->addAction(Cancela1);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this position in viewport coordinates, so the viewport has to
    // map it; mapping from the grid would shift the menu by the size of the headers.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    plat::connectGuarded(Pesquisar1, &QAction::triggered, this, [this](bool) { Pesquisar(); });
    plat::connectGuarded(B_Pesquisar, &QToolButton::clicked, this, [this](bool) { Pesquisar(); });
    // Moving the focus to the grid lets a second Enter trigger OK1 and take the current row.
    plat::connectGuarded(Word_Search, &QLineEdit::returnPressed, this, [this] {
        Pesquisar();
        DBGrid1->setFocus();
    });
    plat::connectGuarded(
        DBGrid1, &plat::Grid::titleClicked, this,
        [this](const QString& campo, int) { OrdenaConsultaPeloTitulo(DBGrid1, campo); });
}

// Typing ana gives %ANA%, ANA% or %ANA according to the option chosen, and an empty box gives %%
// or %. Only the typed side is upper-cased, so the statement itself decides how the column's case
// is compared.
QString TF_PesquisaGlobal::ValorPesquisa() const {
    const QString texto = PadraoLike(Word_Search->text().toUpper().trimmed());
    if (RB_Iniciado->isChecked()) return texto + u'%';
    if (RB_Finalizado->isChecked()) return u'%' + texto;
    return u'%' + texto + u'%';
}

void TF_PesquisaGlobal::Pesquisar() {
    // Without WordSearch the statement need not have a parameter of that name, so nothing is
    // looked up or reopened.
    if (!WordSearch) return;
    CursorAmpulheta ampulheta;
    Query->close();
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(ValorPesquisa());
    Query->open();
}

// Clears the text of the last search but leaves the chosen radio button as it was. With WordSearch
// on, the first search runs at once with the pattern of an empty box.
void TF_PesquisaGlobal::FormShow() {
    TF_PesquisaBase::FormShow();
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        Pesquisar();
    } else {
        DBGrid1->setFocus();
        Query->close();
        Query->open();
    }
}

QVariant TF_PesquisaGlobal::Open() {
    // The guard closes the query on every way out, exceptions included. The value returned below
    // is read before the guard runs, while the row is still available.
    auto fecha = qScopeGuard([this] { Query->close(); });
    if (ShowModal() != plat::mrOk) return {};
    // Results changes only after OK, so after Cancel it still holds the row chosen earlier. OK on
    // an empty query leaves it empty and returns null.
    Results.clear();
    if (Query->active() && !Query->isEmpty())
        for (int i = 0; i < Query->fieldCount(); ++i) Results << Query->field(i).value();
    return ValorDaColuna(ResultField);
}

// Position 1 reads Results.at(0); zero, a negative number or a position past the last column gives
// a null value.
QVariant TF_PesquisaGlobal::GetResults(int indice) const {
    return indice >= 1 && indice <= Results.size() ? Results.at(indice - 1) : QVariant();
}

// ---------------------------------------------------------------------------------------

void OrdenaConsultaPeloTitulo(plat::Grid* grade, const QString& campo) {
    plat::Query* q = grade ? grade->dataSet() : nullptr;
    if (!q) return;
    CursorAmpulheta ampulheta;
    const QString antigo = q->sqlText();
    // Names and values are saved before the text is replaced and go back by name after each
    // setSqlText; a name the statement does not have is passed over.
    QList<std::pair<QString, QVariant>> parametros;
    for (int i = 0; i < q->params().count(); ++i)
        parametros.append({q->params()[i].name(), q->params()[i].value()});
    auto devolveParametros = [&] {
        for (const auto& [nome, valor] : parametros)
            if (plat::Param* p = q->params().findParam(nome)) p->setValue(valor);
    };

    // The keywords are looked for in a lower-case copy, but the pieces are cut from the original,
    // so names and literals keep their case.
    const QString minusculo = antigo.toLower();
    const int posWhere = minusculo.indexOf(QStringLiteral("where"));
    const int posOrder = minusculo.indexOf(QStringLiteral("order by"));
    // The base ends at whichever clause comes first, or at the end of the text if there is
    // neither: select * from T where A = 1 order by B leaves select * from T.
    int fimBase = antigo.size();
    if (posWhere >= 0) fimBase = posWhere;
    if (posOrder >= 0 && posOrder < fimBase) fimBase = posOrder;
    const QString base = antigo.left(fimBase);
    QString condicao;
    if (posWhere >= 0) {
        // 6 skips the five letters of where and one separator, and the 9 used further down skips
        // order by and one separator. In the example above this leaves A = 1 and B.
        const int inicio = posWhere + 6;
        condicao = posOrder > posWhere ? antigo.mid(inicio, posOrder - inicio)
                                       : semQuebraFinal(antigo.mid(inicio));
    }
    const QString ordemAntiga =
        posOrder >= 0 ? semQuebraFinal(antigo.mid(posOrder + 9)) : QString();

    const QString campoEntreAspas = u'"' + campo + u'"';
    // The statement's own text remembers the direction. A first click on NOME writes the ASC form,
    // a second finds exactly that text and writes DESC, and a third no longer finds it and returns
    // to ASC. The text searched for and the text written must stay identical, spaces included.
    const QString direcao = antigo.contains(QStringLiteral(" order by ") + campoEntreAspas +
                                            QStringLiteral(" ASC /* ORDER ASC */"))
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
    QString novo = base;
    if (!condicao.trimmed().isEmpty()) novo += QStringLiteral(" where ") + condicao.trimmed();
    if (ordemAntiga != campoEntreAspas)
        novo += QStringLiteral(" order by ") + campoEntreAspas + direcao;

    try {
        q->close();
        q->setSqlText(novo);
        devolveParametros();
        q->open();
    } catch (const std::exception&) {
        // The old text and values are put back and the query is reopened before Abort, so that a
        // failed sort does not leave the grid empty.
        plat::MessageDlg(QStringLiteral("Erro no filtro!"), plat::MsgDlgType::Error, plat::mbOK);
        q->close();
        q->setSqlText(antigo);
        devolveParametros();
        q->open();
        plat::Abort();
    }
}
