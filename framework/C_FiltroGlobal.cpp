/*
 * Builds a SELECT from a criterion typed or clicked together and a list of ordering fields, and
 * has the database parse it before handing it back. Filtro receives the list's query, copies its
 * parameters and fills the field lists; then the window is shown modally or, when hidden,
 * B_OKClick runs directly. The operator buttons append text to MemoWhere, which together with
 * ListFieldOrderSelect is the state that B_OKClick reads. SQL_MAINTABLE and CONDICAO_EXTRA are
 * read there too, so they must be set before Filtro is called. A refused filter ends with the
 * silent abort, leaving the caller's result unassigned.
 */
#include "framework/C_FiltroGlobal.h"

#include "framework/CriterioFiltro.h"
#include "framework/U_Erro.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An SQL comment, so the database ignores it; it marks where the ordering starts in the finished
// statement and is written only when there is an ordering.
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Splits an ordering entry into name and direction: "NOME desc" gives "NOME" with desc true,
// cutting the 5 characters of " desc". The leading blank is part of the test, so a field called
// just "desc" keeps its name and counts as ascending.
QString semDesc(const QString& entrada, bool* desc = nullptr) {
    const QString e = entrada.trimmed();
    const bool d = e.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive);
    if (desc) *desc = d;
    return d ? e.left(e.size() - 5).trimmed() : e;
}

// Removes one pair of enclosing double quotes and turns each doubled quote inside into a single
// one. The size test keeps a lone quote character, which both starts and ends with a quote, from
// being taken for a pair.
QString semAspas(const QString& nome) {
    if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"')))
        return nome.mid(1, nome.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return nome;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setKeyPreview(true);

    B_OK = NovoBotao(QStringLiteral("B_OK"), {}, {});
    B_Cancela = NovoBotao(QStringLiteral("B_Cancela"), {}, {});

    auto* raiz = new QVBoxLayout(Conteudo());
    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    // First page: fields, criterion, operators.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* g1 = new QGridLayout(TabSheet1);
    auto* lCampos = new QLabel(TabSheet1);
    lCampos->setObjectName(QStringLiteral("Label_CamposWhere"));
    ListFieldWhere = new QListWidget(TabSheet1);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    // Sorted, so the fields appear alphabetically whatever their order in the query.
    ListFieldWhere->setSortingEnabled(true);
    auto* lCriterio = new QLabel(TabSheet1);
    lCriterio->setObjectName(QStringLiteral("Label_Criterio"));
    MemoWhere = new QPlainTextEdit(TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    SpeedButton1 = botao(TabSheet1, "SpeedButton1");
    SpeedButton2 = botao(TabSheet1, "SpeedButton2");
    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SpeedButton3 = botao(GroupBox1, "SpeedButton3");
    SpeedButton6 = botao(GroupBox1, "SpeedButton6");
    SpeedButton14 = botao(GroupBox1, "SpeedButton14");
    SpeedButton16 = botao(GroupBox1, "SpeedButton16");
    SpeedButton13 = botao(GroupBox1, "SpeedButton13");
    SpeedButton15 = botao(GroupBox1, "SpeedButton15");
    SpeedButton7 = botao(GroupBox1, "SpeedButton7");
    SpeedButton11 = botao(GroupBox1, "SpeedButton11");
    SpeedButton10 = botao(GroupBox1, "SpeedButton10");
    SpeedButton12 = botao(GroupBox1, "SpeedButton12");
    SpeedButton9 = botao(GroupBox1, "SpeedButton9");
    SpeedButton8 = botao(GroupBox1, "SpeedButton8");
    SpeedButton4 = botao(GroupBox1, "SpeedButton4");
    SpeedButton5 = botao(GroupBox1, "SpeedButton5");
    auto* gOp = new QGridLayout(GroupBox1);
    // The order of this list is the layout: index i goes to row i / 2, column i % 2, so
    // SpeedButton14 at index 2 opens the second row. Moving an entry moves its button.
    const QList<QToolButton*> ops{SpeedButton3,  SpeedButton6,  SpeedButton14, SpeedButton16,
                                  SpeedButton13, SpeedButton15, SpeedButton7,  SpeedButton11,
                                  SpeedButton10, SpeedButton12, SpeedButton9,  SpeedButton8,
                                  SpeedButton4,  SpeedButton5};
    for (int i = 0; i < ops.size(); ++i) {
        ops[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        gOp->addWidget(ops[i], i / 2, i % 2);
    }
    auto* memoBotoes = new QHBoxLayout;
    memoBotoes->addWidget(SpeedButton1);
    memoBotoes->addWidget(SpeedButton2);
    memoBotoes->addStretch();
    g1->addWidget(lCampos, 0, 0);
    g1->addWidget(ListFieldWhere, 1, 0, 2, 1);
    g1->addWidget(GroupBox1, 1, 1);
    g1->addWidget(lCriterio, 3, 0, 1, 2);
    g1->addWidget(MemoWhere, 4, 0, 1, 2);
    g1->addLayout(memoBotoes, 5, 0, 1, 2);
    // Added without a title; retranslateUi sets the titles by index, so this page must stay at 0
    // and the ordering page at 1.
    PageControl1->addTab(TabSheet1, {});

    // Second page: the ordering.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* g2 = new QGridLayout(TabSheet2);
    auto* lOrdem = new QLabel(TabSheet2);
    lOrdem->setObjectName(QStringLiteral("Label_CamposOrder"));
    auto* lClassificar = new QLabel(TabSheet2);
    lClassificar->setObjectName(QStringLiteral("Label_Classificar"));
    ListFieldOrder = new QListWidget(TabSheet2);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    // Sorted, so a field sent back by B_RemoveClick returns to its alphabetical place.
    // ListFieldOrderSelect is left unsorted, because its sequence is the sequence of the ORDER BY.
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrderSelect = new QListWidget(TabSheet2);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = new QPushButton(TabSheet2);
    B_adiciona->setObjectName(QStringLiteral("B_adiciona"));
    B_Remove = new QPushButton(TabSheet2);
    B_Remove->setObjectName(QStringLiteral("B_Remove"));
    ckDesc = new QCheckBox(TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch();
    g2->addWidget(lOrdem, 0, 0);
    g2->addWidget(lClassificar, 0, 2);
    g2->addWidget(ListFieldOrder, 1, 0);
    g2->addLayout(meio, 1, 1);
    g2->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(TabSheet2, {});

    // A query of the window's own for the trial run in B_OKClick, so the list's query keeps its
    // statement and rows while a filter is being tested.
    Query1 = new plat::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setDatabaseName(plat::AliasDataBase());

    // Takes any callable without arguments and drops the checked flag of clicked. The callable is
    // captured by value because the connection outlives the temporary lambda passed in.
    auto liga = [this](QAbstractButton* b, auto fn) {
        plat::connectGuarded(b, &QAbstractButton::clicked, this, [this, fn](bool) { fn(); });
    };
    liga(B_OK, [this] { B_OKClick(); });
    liga(B_Cancela, [this] { B_CancelaClick(); });
    liga(SpeedButton1, [this] { SpeedButton1Click(); });
    liga(SpeedButton2, [this] { SpeedButton2Click(); });
    // The first argument goes into the SQL text as it stands; the second is only the title of the
    // input box and may be translated freely.
    liga(SpeedButton3, [this] { Comparacao(QStringLiteral("="), tr("Valor igual a")); });
    liga(SpeedButton6, [this] { Comparacao(QStringLiteral("<>"), tr("Diferente de")); });
    liga(SpeedButton14, [this] { Comparacao(QStringLiteral("<"), tr("Menor que")); });
    liga(SpeedButton16, [this] { Comparacao(QStringLiteral(">"), tr("Maior que")); });
    liga(SpeedButton13, [this] { Comparacao(QStringLiteral("<="), tr("Menor ou igual a")); });
    liga(SpeedButton15, [this] { Comparacao(QStringLiteral(">="), tr("Maior ou igual a")); });
    // The two flags place the % wildcard before and after the typed text: begins with is
    // false/true, contains is true/true, ends with is true/false.
    liga(SpeedButton7, [this] { Padrao(tr("Iniciado por"), false, true); });
    liga(SpeedButton11, [this] { Padrao(tr("Contendo"), true, true); });
    liga(SpeedButton10, [this] { Padrao(tr("Finalizado por"), true, false); });
    liga(SpeedButton12, [this] { Periodo(); });
    // The blanks on both sides keep the word apart from its neighbours, since Acrescenta adds no
    // separator.
    liga(SpeedButton9, [this] { Acrescenta(QStringLiteral(" AND ")); });
    liga(SpeedButton8, [this] { Acrescenta(QStringLiteral(" OR ")); });
    liga(SpeedButton4, [this] { Acrescenta(QStringLiteral(" ( ")); });
    liga(SpeedButton5, [this] { Acrescenta(QStringLiteral(" ) ")); });
    liga(B_adiciona, [this] { B_adicionaClick(); });
    liga(B_Remove, [this] { B_RemoveClick(); });
    plat::connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
                         [this](QListWidgetItem*) { B_adicionaClick(); });
    plat::connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                         [this](QListWidgetItem*) { B_RemoveClick(); });

    // Runs only once both pages and all buttons exist, because it writes to each of them without a
    // null check.
    retranslateUi();
    lCampos->setText(tr("Campos disponíveis"));
    lCriterio->setText(tr("Critério"));
    lOrdem->setText(tr("Campos disponíveis"));
    lClassificar->setText(tr("Classificar por"));
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::retranslateUi() {
    setWindowTitle(tr("Filtro"));
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    GroupBox1->setTitle(tr("Operadores"));
    // Signs that are the same in every language are plain literals; only the words and the hints
    // go through tr, so the table is rebuilt at each language change.
    const struct {
        QToolButton* b;
        QString texto, dica;
    } ops[] = {{SpeedButton3, QStringLiteral("="), tr("Igual")},
               {SpeedButton6, QStringLiteral("<>"), tr("Diferente")},
               {SpeedButton14, QStringLiteral("<"), tr("Menor")},
               {SpeedButton16, QStringLiteral(">"), tr("Maior")},
               {SpeedButton13, QStringLiteral("<="), tr("Menor ou Igual")},
               {SpeedButton15, QStringLiteral(">="), tr("Maior ou Igual")},
               {SpeedButton7, tr("Iniciado por"), {}},
               {SpeedButton11, tr("Contendo"), {}},
               {SpeedButton10, tr("Finalizado por"), {}},
               {SpeedButton12, tr("Período"), {}},
               {SpeedButton9, tr("E"), {}},
               {SpeedButton8, tr("OU"), {}},
               {SpeedButton4, QStringLiteral("("), tr("Abre Parênteses")},
               {SpeedButton5, QStringLiteral(")"), tr("Fecha Parênteses")}};
    for (const auto& o : ops) {
        // A bare "&" would become a mnemonic.
        o.b->setText(QString(o.texto).replace(QLatin1Char('&'), QLatin1String("&&")));
        o.b->setToolTip(o.dica);
    }
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

void TF_FiltroGlobal::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TF_JanelaBase::changeEvent(e);
}

void TF_FiltroGlobal::FormKeyPress(QChar& Key) {
    // Key is passed by reference, so TrataEnter works with whatever the base class has left in it.
    TF_JanelaBase::FormKeyPress(Key);
    TrataEnter(Key, {.memoRecebeEnter = true});
}

// ---------------------------------------------------------------------------------------

QStringList TF_FiltroGlobal::Colunas() const {
    // Gives the names as the query reports them, and an empty list before the first Filtro call.
    // B_OKClick checks the criterion and the ordering against these names.
    return MTable ? MTable->fieldNames() : QStringList();
}

// MemoWhere and ListFieldOrderSelect are not reset here: what they hold on entry is the starting
// criterion and ordering. The query is only borrowed, but the pointer stays in MTable after the
// return and is used by FormataValor and Colunas.
void TF_FiltroGlobal::Filtro(plat::Query* MainTable, bool Oculto, QString& result) {
    MTable = MainTable;
    // The field names are needed below. A closed query that already has its fields is not opened
    // just for them.
    if (!MTable->active() && MTable->fieldCount() == 0) MTable->open();
    ParametersValues.clear();
    ParametersCount = MTable->params().count();
    for (int i = 0; i < ParametersCount; ++i) {
        plat::Param& p = MTable->params()[i];
        // Kept as value, name, type in that order; B_OKClick relies on positions 0 and 1.
        ParametersValues.append({p.value(), p.name(), int(p.dataType())});
    }

    ListFieldWhere->clear();
    ListFieldOrder->clear();
    QStringList escolhidos;
    // Chosen entries are reduced to the bare name before comparing, so "DATA BAIXA" in quotes
    // followed by desc still matches the field DATA BAIXA, and a field is not offered again while
    // it is already chosen.
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos << semAspas(semDesc(ListFieldOrderSelect->item(i)->text()));
    for (const QString& nome : MTable->fieldNames()) {
        const QString campo = filtro::NomeColuna(nome);
        ListFieldWhere->addItem(campo);
        if (!escolhidos.contains(campo, Qt::CaseInsensitive)) ListFieldOrder->addItem(campo);
    }
    // The criterion as it was on entry, which SpeedButton2Click puts back. It has to be taken
    // before the window is shown and the user starts editing.
    StrWhere = MemoWhere->toPlainText();

    oculto_ = Oculto;
    // Without a window the OK step is called directly. If it refuses the filter, the abort leaves
    // this method before result is assigned.
    if (Oculto) {
        B_OKClick();
        result = ResultCommand;
        return;
    }
    // Anything but OK returns the statement the query already has, so the caller can apply result
    // in either case.
    result = ShowModal() == plat::mrOk ? ResultCommand : MTable->sqlText();
}

// A list can have a current item that is not selected, so both are required; an empty string tells
// the callers that no field is chosen.
QString TF_FiltroGlobal::CampoSelecionado() const {
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::Acrescenta(const QString& texto) {
    // Added at the end as typed, without a line break of its own.
    MemoWhere->moveCursor(QTextCursor::End);
    // Inserts at the cursor. The move to the end also drops any selection, which would otherwise
    // be replaced by the new text.
    MemoWhere->insertPlainText(texto);
}

// Writes a typed value as an SQL literal that suits the column's type; a column that is not found
// is treated as text. An unusable date or number ends in Abort, so the calling button appends
// nothing to the criterion.
QString TF_FiltroGlobal::FormataValor(const QString& campo, const QString& valor) const {
    const plat::Field* f = MTable ? MTable->findField(campo) : nullptr;
    const plat::FieldType tipo = f ? f->dataType() : plat::FieldType::String;
    switch (tipo) {
        case plat::FieldType::Date:
        case plat::FieldType::DateTime: {
            const QDate d = filtro::DataDigitada(valor);
            if (!d.isValid()) {
                plat::MessageDlg(tr("Data Inválida!") + QStringLiteral("\n\r") +
                                     tr("Estilo válido : DD/MM/AAAA"),
                                 plat::MsgDlgType::Error, plat::mbOK);
                plat::Abort();
            }
            // Built from the parsed date and not from the typed text: 5 March 2024 gives
            // TO_DATE('05/03/2024', 'DD-MM-YYYY').
            return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')")
                .arg(d.toString(QStringLiteral("dd/MM/yyyy")));
        }
        case plat::FieldType::Integer:
        case plat::FieldType::Float:
        case plat::FieldType::Numeric:
        case plat::FieldType::Boolean: {
            // Written as a number or not at all: a typed text never becomes SQL.
            QString numero;
            if (!filtro::NumeroSql(valor, &numero)) {
                plat::MessageDlg(
                    tr("Valor inválido para o campo %1: informe um número.").arg(campo),
                    plat::MsgDlgType::Error, plat::mbOK);
                plat::Abort();
            }
            return numero;
        }
        default:
            return filtro::LiteralTexto(valor);
    }
}

void TF_FiltroGlobal::Comparacao(const QString& operador, const QString& titulo) {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        plat::MessageDlg(tr("Selecione um campo disponível!"), plat::MsgDlgType::Error, plat::mbOK);
        return;
    }
    const QString valor = plat::InputBox(titulo, campo, QString());
    // An empty answer leaves the criterion as it is.
    if (valor.isEmpty()) return;
    // The three texts are filled in by a single arg call, so a %1 inside a typed value is not
    // taken for a placeholder. Field VALOR, operator >= and value 10 give "VALOR" >= 10 with the
    // name in quotes.
    Acrescenta(QStringLiteral(" %1 %2 %3")
                   .arg(filtro::NomeAspas(campo), operador, FormataValor(campo, valor)));
}

// Appends a LIKE test. The value is written as text whatever the column's type, without passing
// through FormataValor. Typing ANA gives the pattern ANA% for begins with, %ANA% for contains and
// %ANA for ends with.
void TF_FiltroGlobal::Padrao(const QString& titulo, bool antes, bool depois) {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) throw plat::Exception(tr("Nenhum campo foi selecionado !"));
    const QString valor = plat::InputBox(titulo, campo, QString()).trimmed();
    if (valor.isEmpty()) return;
    const QString padrao = (antes ? QStringLiteral("%") : QString()) + valor +
                           (depois ? QStringLiteral("%") : QString());
    // Both texts must go into one arg call: searching for values ending in 10 makes the pattern
    // %10, which a second chained arg would read as a placeholder.
    Acrescenta(
        QStringLiteral(" %1 like %2").arg(filtro::NomeAspas(campo), filtro::LiteralTexto(padrao)));
}

void TF_FiltroGlobal::Periodo() {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        plat::MessageDlg(tr("Selecione um campo disponível!"), plat::MsgDlgType::Error, plat::mbOK);
        return;
    }
    // Both limits are asked for and converted before anything is appended, so a refusal of either
    // one leaves no half-written BETWEEN in the criterion.
    const QString inicial = FormataValor(campo, plat::InputBox(tr("Valor Inicial"), campo, {}));
    const QString final_ = FormataValor(campo, plat::InputBox(tr("Valor Final"), campo, {}));
    Acrescenta(
        QStringLiteral(" %1 BETWEEN %2 AND %3").arg(filtro::NomeAspas(campo), inicial, final_));
}

void TF_FiltroGlobal::SpeedButton1Click() {
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click() {
    MemoWhere->setPlainText(StrWhere);
}

void TF_FiltroGlobal::B_adicionaClick() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected()) return;
    // Copied before the item is deleted in the next step; takeItem hands the item over to the
    // caller, which must free it.
    const QString campo = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    // The direction is fixed in the entry's text at this moment. Changing the check box later does
    // not affect fields already chosen.
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + QStringLiteral(" desc") : campo);
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected()) return;
    // The direction is dropped, so the field goes back to the available list under its name alone
    // and can be added again either way.
    const QString campo = semDesc(item->text());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(campo);
}

// The text form of the chosen ordering, which DefineOrdenacao reads back. The entries NOME and
// DATA desc become NOME,"DATA desc".
QString TF_FiltroGlobal::OrdenacaoTexto() const {
    // Comma-separated, an entry with a blank in double quotes, as the list window keeps it.
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        const QString e = ListFieldOrderSelect->item(i)->text();
        itens << (e.contains(QLatin1Char(' ')) ? filtro::NomeAspas(e) : e);
    }
    return itens.join(QLatin1Char(','));
}

// Replaces the chosen ordering with the entries of a text as OrdenacaoTexto writes it.
// ListFieldOrder is not updated here; Filtro rebuilds it from this list, so call this before
// Filtro.
void TF_FiltroGlobal::DefineOrdenacao(const QString& textoVirgulas) {
    ListFieldOrderSelect->clear();
    // Commas inside double quotes belong to the entry.
    QString atual;
    bool aspas = false;
    // Ends the current entry. The outer quotes are removed only when there is a blank inside,
    // since that is when OrdenacaoTexto adds them; a quoted name without a blank keeps its quotes.
    // Empty pieces, as between two commas, are dropped.
    auto fecha = [&] {
        QString e = atual.trimmed();
        if (e.size() >= 2 && e.startsWith(QLatin1Char('"')) && e.endsWith(QLatin1Char('"')) &&
            e.contains(QLatin1Char(' ')))
            e = semAspas(e);
        if (!e.isEmpty()) ListFieldOrderSelect->addItem(e);
        atual.clear();
    };
    for (QChar c : textoVirgulas) {
        // A doubled quote flips the flag twice and so leaves it unchanged. The quotes themselves
        // stay in atual, where fecha decides whether to remove them.
        if (c == u'"') aspas = !aspas;
        if (c == u',' && !aspas)
            fecha();
        else
            atual += c;
    }
    // The last entry has no comma after it; without this call it would be lost. For an empty text
    // it adds nothing.
    fecha();
}

// Shows the reason and aborts, so it does not return to its caller. B_OKClick relies on this and
// has no return after its calls.
void TF_FiltroGlobal::RecusaFiltro(const QString& motivo) {
    plat::MessageDlg(tr("Erro no filtro!") + QLatin1Char('\r') +
                         tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") +
                         QLatin1Char('\r') + motivo,
                     plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

// Checks the criterion, the extra condition and each ordering entry, joins them into the final
// statement and tries it on the database. Only when all of that passes does the window close with
// OK or, when hidden, does control return to Filtro.
void TF_FiltroGlobal::B_OKClick() {
    const QString memo = MemoWhere->toPlainText().trimmed();
    const QString extra = CONDICAO_EXTRA.trimmed();
    const QStringList colunas = Colunas();

    // What the user wrote by hand is checked before the database sees it.
    QString motivo;
    // The typed criterion and the caller's extra condition are checked one by one, before they are
    // joined.
    if (!filtro::CriterioValido(memo, colunas, &motivo)) RecusaFiltro(motivo);
    if (!filtro::CriterioValido(extra, colunas, &motivo)) RecusaFiltro(motivo);

    // Each part gets its own parentheses because AND binds tighter than OR: A = 1 OR B = 2 with
    // the extra C = 3 becomes (A = 1 OR B = 2) AND (C = 3). A single part needs them too, for the
    // "and 1 = 0" added to the trial statement. With both parts empty there is no WHERE in the
    // result.
    QString condicao;
    if (!memo.isEmpty() && !extra.isEmpty())
        condicao =
            QStringLiteral("(") + memo + QStringLiteral(") AND (") + extra + QStringLiteral(")");
    else if (!memo.isEmpty())
        condicao = QStringLiteral("(") + memo + QStringLiteral(")");
    else if (!extra.isEmpty())
        condicao = QStringLiteral("(") + extra + QStringLiteral(")");

    QStringList ordem;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        const QString e = ListFieldOrderSelect->item(i)->text().trimmed();
        if (!filtro::OrdenacaoValida(e, colunas))
            RecusaFiltro(tr("Classificação não permitida: %1").arg(e));
        bool desc = false;
        // An ascending entry goes through as it stands. NOME desc becomes "NOME" desc, and a name
        // that already starts with a quote is not quoted again.
        const QString campo = semDesc(e, &desc);
        // A descending entry is the quoted name followed by " desc".
        ordem << (desc ? (campo.startsWith(QLatin1Char('"')) ? campo : filtro::NomeAspas(campo)) +
                             QStringLiteral(" desc")
                       : campo);
    }
    const QString ordenacao = ordem.join(QLatin1Char(','));

    // The original statement becomes a subquery, so the criterion and the ordering work on its
    // result columns and need not be merged with a WHERE or ORDER BY of its own.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    QString teste = base;
    QString resultado = base;
    if (!condicao.isEmpty()) {
        // The trial statement carries the same condition and ordering as the result, plus a test
        // that is always false, so errors show up while no row comes back.
        teste += QStringLiteral(" where ") + condicao + QStringLiteral(" and 1 = 0");
        resultado += QStringLiteral(" where ") + condicao;
    } else {
        teste += QStringLiteral(" where 1 = 0");
    }
    if (!ordenacao.isEmpty()) {
        teste += kMarcaOrderBy + QStringLiteral(" order by ") + ordenacao;
        resultado += kMarcaOrderBy + QStringLiteral(" order by ") + ordenacao;
    }
    ResultCommand = resultado;

    // The database parses the whole statement without returning a row.
    try {
        Query1->close();
        Query1->setSqlText(teste);
        // Values are matched by name, after the text is set. A parameter that the trial statement
        // does not have is skipped.
        for (const auto& p : ParametersValues)
            if (plat::Param* q = Query1->params().findParam(p[1].toString())) q->setValue(p[0]);
        Query1->open();
        Query1->close();
    } catch (const plat::EAbort&) {
        // A silent abort passes on unchanged; it must not reach the next handler, which would
        // report it as an error in the filter.
        throw;
    } catch (const std::exception& e) {
        // Closed first, because RecusaFiltro leaves by way of the abort.
        Query1->close();
        RecusaFiltro(TF_Erro::TextoDaExcecao(e));
    }
    // A hidden run has no modal loop to end; Filtro reads ResultCommand right after the call.
    if (!oculto_) setModalResult(plat::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick() {
    // Makes Filtro hand back the query's present statement instead of ResultCommand.
    setModalResult(plat::mrCancel);
}
