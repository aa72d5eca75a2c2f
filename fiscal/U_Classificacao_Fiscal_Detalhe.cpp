/*
 * Edits one fiscal classification: header fields bound to the dataset behind ds_, and six child
 * lists read by separate queries filtered on the classification's id. The constructor builds
 * controls, queries and dataset rules, FormCreate adds the dialogs and their buttons, and FormShow
 * loads the lists and applies the enabling rules. Adding or modifying a variation first saves the
 * header through GravaEContinua, then rereads the lists. Exit handlers fill descriptions and ids
 * while the user types, and the before-post rule checks the header again. Two PisCofins
 * descriptors let the same methods serve both kinds of buyer.
 */
#include "fiscal/U_Classificacao_Fiscal_Detalhe.h"

#include "database/Rotinas.h"
#include "fiscal/RegrasFiscais.h"
#include "fiscal/U_Classificacao_Fiscal_Variacoes.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "framework/ListaSubregistros.h"
#include "framework/UsoDaJanela.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Transaction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace RegrasFiscais;

namespace {

// The button never takes the focus, so a click leaves it in the editor the user was in, and the
// Tab key skips the button.
QToolButton* Botao(QWidget* pai, const char* nome, const QString& titulo) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(titulo);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    return b;
}

// A grid with its buttons to the right, inside `pai` (a group box or a page).
void GradeComBotoes(QWidget* pai, QWidget* grade, const QList<QToolButton*>& botoes) {
    auto* h = new QHBoxLayout(pai);
    h->addWidget(grade, 1);
    auto* v = new QVBoxLayout;
    for (QToolButton* b : botoes) v->addWidget(b);
    v->addStretch(1);
    h->addLayout(v);
}

// A null query counts as not editing, so callers may pass a dataset that is not there yet. Both
// changing an existing row and inserting a new one count as editing.
bool editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert);
}

// Cuts a text to the length its column or list shows; a text shorter than n comes back whole, so
// no length check is needed before calling.
QString primeiros(const QString& s, int n) {
    return s.left(n);
}

}  // namespace

// The data source must arrive with its dataset already attached: the rules near the end of this
// constructor are assigned to that dataset without a null check. The dialogs are left to
// FormCreate, which needs the list data sources built here.
TF_Classificacao_Fiscal_Detalhe::TF_Classificacao_Fiscal_Detalhe(plat::DataSource* ds,
                                                                 QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Classificacao_Fiscal_Detalhe"));
    setWindowTitle(tr("Detalhes Classificação Fiscal - Tabela TIPI"));

    // ---- Header.
    auto* cabecalho = new QWidget(Conteudo());
    // Controls made through this helper are bound to the classification's data source, so what is
    // typed goes into the header row and is saved with it, unlike the child lists, which have
    // queries of their own.
    Formulario f(cabecalho, ds);
    ID_CLASSIFICACAO_FISCAL = f.edit(QStringLiteral("ID_CLASSIFICACAO_FISCAL"), tr("Código"));
    // The key is drawn from a sequence when the row is inserted and links the child rows, so it is
    // shown but can be neither typed nor reached with Tab.
    ID_CLASSIFICACAO_FISCAL->setReadOnly(true);
    ID_CLASSIFICACAO_FISCAL->setFocusPolicy(Qt::NoFocus);
    CODIGO_CLASSIFICACAO = f.edit(QStringLiteral("CODIGO_CLASSIFICACAO"), tr("Classificação"));
    CODIGO_NCM = f.edit(QStringLiteral("CODIGO_NCM"), tr("Código NCM"));
    SoDigitosEPontos(CODIGO_NCM);
    DESCRICAO = ligaCampo(new plat::DBMemo(cabecalho), ds, QStringLiteral("DESCRICAO"));
    DESCRICAO->setMaximumHeight(60);
    f.linha(DESCRICAO, tr("Descrição"));
    // The description field is left empty because the header shows the CEST code alone. Its search
    // is attached further down, once the dataset rules are in place.
    CampoCodigo* cest = f.codigo(QStringLiteral("CODIGO_CEST"), {}, tr("Código CEST"));
    CODIGO_CEST = cest->codigo();
    CODIGO_CEST->setToolTip(tr("Código Especificador da Substituição Tributária"));
    SoDigitosEPontos(CODIGO_CEST);
    Pesquisa_CODIGO_CEST = cest->botao();
    UNIDADE_TRIBUTAVEL =
        ligaCampo(new plat::DBComboBox(cabecalho), ds, QStringLiteral("UNIDADE_TRIBUTAVEL"));
    // The first entry is empty so that a classification can be left without a unit.
    UNIDADE_TRIBUTAVEL->addItems(
        {QString(), QStringLiteral("KG"), QStringLiteral("1000UN"), QStringLiteral("PARES"),
         QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("QUILAT"),
         QStringLiteral("DUZIA"), QStringLiteral("TON"), QStringLiteral("G")});
    f.linha(UNIDADE_TRIBUTAVEL, tr("Unidade Trib(Exterior)"));
    INICIO_VIGENCIA =
        ligaCampo(new plat::DBDateEdit(cabecalho), ds, QStringLiteral("INICIO_VIGENCIA"));
    f.linha(INICIO_VIGENCIA, tr("Início Vigência"));
    FIM_VIGENCIA = ligaCampo(new plat::DBDateEdit(cabecalho), ds, QStringLiteral("FIM_VIGENCIA"));
    f.linha(FIM_VIGENCIA, tr("Fim Vigência"));

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TS_IPI = criaPagina(PageControl1, "TS_IPI", tr("IPI"));
    TS_PisCofins = criaPagina(PageControl1, "TS_PisCofins", tr("PIS/COFINS "));
    TS_FCP = criaPagina(PageControl1, "TS_FCP", tr("FCP - Fundo Combate Pobreza"));
    TS_IBGE = criaPagina(PageControl1, "TS_IBGE", tr("IBGE"));
    TS_DIFAL = criaPagina(PageControl1, "TS_DIFAL", tr("DIFAL"));
    // The PIS/COFINS tab holds a second level of tabs. Code that wants to show one of the inner
    // pages has to select the page in PageControl1 as well as in PageControl2.
    PageControl2 = new QTabWidget(TS_PisCofins);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    (new QVBoxLayout(TS_PisCofins))->addWidget(PageControl2);
    TS_PessoaJuridica = criaPagina(PageControl2, "TS_PessoaJuridica", tr("Pessoa Jurídica"));
    TS_PessoaFisica =
        criaPagina(PageControl2, "TS_PessoaFisica", tr("Consumidor Final/Pessoa Física"));
    TS_Clientes = criaPagina(PageControl2, "TS_Clientes", tr("Clientes"));
    TS_Apuracao = criaPagina(PageControl2, "TS_Apuracao", tr("Apuração Pis/Cofins"));

    // ---- IPI.
    {
        auto* topo = new QWidget(TS_IPI);
        Formulario p(topo, ds);
        CampoCodigo* s =
            p.codigo(QStringLiteral("CODIGO_SITUACAO_IPI"),
                     QStringLiteral("DESCRICAO_SITUACAO_IPI"), tr("Situação Tributária"));
        CODIGO_SITUACAO_IPI = s->codigo();
        Pesquisa_CODIGO_SITUACAO_IPI = s->botao();
        DESCRICAO_SITUACAO_IPI = s->descricao();
        // The function given to escolhe only returns the picked code. The exit handler is what
        // applies the consequences of the situation, on the tax type and on the rate.
        s->escolhe([] {
             return F_PesquisaGlobal2->Open(
                 QStringLiteral("SELECT /*PRG#1501*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO "
                                "\"Descrição\" FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI ORDER BY "
                                "CODIGO_SITUACAO_IPI"),
                 1, 2, 1, pgWordSearch);
         })->saida([this] { CODIGO_SITUACAO_IPIExit(); });
        // The stored values are 1, 2 and 3, in the order of the captions; the CFOP variation list
        // below translates the same numbers in its SQL.
        CODIGO_TIPO_TRIBUTACAO =
            p.opcoes(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), tr("Tipo Tributação"),
                     {tr("Tributado"), tr("Isento"), tr("Outros")}, {"1", "2", "3"});
        // The rate and its percent sign share a small row of their own, and both labels are kept
        // as members, because CODIGO_TIPO_TRIBUTACAOChange hands the three controls together to
        // the rule that treats them as one group.
        auto* aliquota = new QWidget(topo);
        auto* h = new QHBoxLayout(aliquota);
        h->setContentsMargins(0, 0, 0, 0);
        ALIQUOTA_IPI =
            ligaCampo(new plat::DBNumericEdit(aliquota), ds, QStringLiteral("ALIQUOTA_IPI"));
        ALIQUOTA_IPI->setDecimals(2);
        ALIQUOTA_IPI->setMaximumWidth(90);
        Label_Percentual_IPI = new QLabel(QStringLiteral("%"), aliquota);
        Label_Percentual_IPI->setObjectName(QStringLiteral("Label_Percentual_IPI"));
        h->addWidget(ALIQUOTA_IPI);
        h->addWidget(Label_Percentual_IPI);
        h->addStretch(1);
        Label_ALIQUOTA_IPI = p.linha(aliquota, tr("Alíquota"));
        Label_ALIQUOTA_IPI->setObjectName(QStringLiteral("Label_ALIQUOTA_IPI"));

        auto* suspensao = new QGroupBox(tr("Clientes com Suspensão IPI"), TS_IPI);
        suspensao->setObjectName(QStringLiteral("GroupBox_ClienteSuspensao"));
        auto* variacoes = new QGroupBox(tr("Variações IPI por CFOP"), TS_IPI);
        variacoes->setObjectName(QStringLiteral("GroupBox_IPI_CFOP"));
        auto* l = new QVBoxLayout(TS_IPI);
        l->addWidget(topo);
        l->addWidget(suspensao, 1);
        l->addWidget(variacoes, 1);

        // Customers are joined in for their name, which is display only: the insert statement
        // below stores just the customer code and the two ids.
        Q_ClienteSuspensao = CriaSubregistro(
            "Q_ClienteSuspensao",
            {QStringLiteral("SELECT /*PRG#1501*/ S.ID_CLASSIFICACAO_FIS_SEM_IPI, "
                            "S.ID_CLASSIFICACAO_FISCAL, S.CODIGO_CLIENTE, C.RAZAO_SOCIAL"),
             QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FIS_SEM_IPI S"),
             QStringLiteral("  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"),
             QStringLiteral(" WHERE S.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
             QStringLiteral(" ORDER BY S.CODIGO_CLIENTE")},
            Upd_ClienteSuspensao, DS_ClienteSuspensao);
        // There is no update statement because rows of this list are only added and deleted; a
        // customer entered by mistake is removed and added again.
        Upd_ClienteSuspensao.insertSql = {
            QStringLiteral(
                "INSERT /*PRG#1501*/ INTO ZELTA_FIS.CLASSIFICACAO_FIS_SEM_IPI "
                "(ID_CLASSIFICACAO_FIS_SEM_IPI, CODIGO_CLIENTE, ID_CLASSIFICACAO_FISCAL)"),
            QStringLiteral("VALUES (:ID_CLASSIFICACAO_FIS_SEM_IPI, :CODIGO_CLIENTE, "
                           ":ID_CLASSIFICACAO_FISCAL)")};
        Upd_ClienteSuspensao.deleteSql = {
            QStringLiteral("DELETE /*PRG#1501*/ FROM ZELTA_FIS.CLASSIFICACAO_FIS_SEM_IPI"),
            QStringLiteral(
                " WHERE ID_CLASSIFICACAO_FIS_SEM_IPI = :OLD_ID_CLASSIFICACAO_FIS_SEM_IPI")};
        DBGrid_ClienteSuspensao = new TDBGrid(suspensao);
        DBGrid_ClienteSuspensao->setObjectName(QStringLiteral("DBGrid_ClienteSuspensao"));
        DBGrid_ClienteSuspensao->setDataSource(DS_ClienteSuspensao);
        DBGrid_ClienteSuspensao->setColumns(
            {{QStringLiteral("CODIGO_CLIENTE"), tr("Código"), 70, true, {}},
             {QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social"), 300, true, {}}});
        B_Inclui_ClienteSuspensao = Botao(suspensao, "B_Inclui_ClienteSuspensao", tr("&Adiciona"));
        B_Exclui_ClienteSuspensao = Botao(suspensao, "B_Exclui_ClienteSuspensao", tr("&Exclui"));
        GradeComBotoes(suspensao, DBGrid_ClienteSuspensao,
                       {B_Inclui_ClienteSuspensao, B_Exclui_ClienteSuspensao});

        // Type 1 reads as taxed and 3 as other, while everything else, including a null type,
        // falls into the exempt text. The outer joins keep a variation in the list even when its
        // CFOP or its situation has no match.
        Q_IPI_CFOP = CriaSubregistro(
            "Q_IPI_CFOP",
            {QStringLiteral("SELECT /*PRG#1501*/ C.ID_CLASSIFICACAO_FISCAL_CFOP, "
                            "C.ID_CLASSIFICACAO_FISCAL, C.CODIGO_NATUREZA_OPERACAO, "
                            "C.TIPO_TRIBUTACAO_IPI, C.ALIQUOTA_IPI, C.OBSERVACAO, "
                            "C.CODIGO_SITUACAO_IPI,"),
             QStringLiteral(
                 "       CASE C.TIPO_TRIBUTACAO_IPI WHEN 1 THEN '(1) Tributado' WHEN 3 "
                 "THEN '(3) Outros' ELSE '(2) Isento' END DESCRICAO_TIPO_TRIBUTACAO_IPI,"),
             QStringLiteral("       SUBSTR(C.OBSERVACAO, 1, 200) OBSERVACAO_REDUZIDA,"),
             QStringLiteral("       N.NOME DESCRICAO_CFOP, S.DESCRICAO DESCRICAO_SITUACAO_IPI"),
             QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_CFOP C"),
             QStringLiteral("  LEFT JOIN ZELTA_MAT.NATUREZA_OPERACAO N"),
             QStringLiteral("    ON N.CODIGO_NATUREZA_OPERACAO = C.CODIGO_NATUREZA_OPERACAO"),
             QStringLiteral("  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI S"),
             QStringLiteral("    ON S.CODIGO_SITUACAO_IPI = C.CODIGO_SITUACAO_IPI"),
             QStringLiteral(" WHERE C.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
             QStringLiteral(" ORDER BY C.CODIGO_NATUREZA_OPERACAO")},
            Upd_IPI_CFOP, DS_IPI_CFOP);
        // The descriptions and the shortened note exist only in the select. They must stay out of
        // these statements, which write the table's own columns.
        Upd_IPI_CFOP.insertSql = {
            QStringLiteral("INSERT /*PRG#1501*/ INTO ZELTA_FIS.CLASSIFICACAO_FISCAL_CFOP "
                           "(ID_CLASSIFICACAO_FISCAL_CFOP, ID_CLASSIFICACAO_FISCAL, "
                           "CODIGO_NATUREZA_OPERACAO, TIPO_TRIBUTACAO_IPI, ALIQUOTA_IPI, "
                           "OBSERVACAO, CODIGO_SITUACAO_IPI)"),
            QStringLiteral("VALUES (:ID_CLASSIFICACAO_FISCAL_CFOP, :ID_CLASSIFICACAO_FISCAL, "
                           ":CODIGO_NATUREZA_OPERACAO, :TIPO_TRIBUTACAO_IPI, :ALIQUOTA_IPI, "
                           ":OBSERVACAO, :CODIGO_SITUACAO_IPI)")};
        // The OLD_ parameter addresses the row by the key it had when it was read, so the WHERE
        // clause does not depend on values edited since.
        Upd_IPI_CFOP.modifySql = {
            QStringLiteral("UPDATE /*PRG#1501*/ ZELTA_FIS.CLASSIFICACAO_FISCAL_CFOP SET "
                           "CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, "
                           "TIPO_TRIBUTACAO_IPI = :TIPO_TRIBUTACAO_IPI, ALIQUOTA_IPI = "
                           ":ALIQUOTA_IPI, OBSERVACAO = :OBSERVACAO, CODIGO_SITUACAO_IPI = "
                           ":CODIGO_SITUACAO_IPI"),
            QStringLiteral(
                " WHERE ID_CLASSIFICACAO_FISCAL_CFOP = :OLD_ID_CLASSIFICACAO_FISCAL_CFOP")};
        Upd_IPI_CFOP.deleteSql = {
            QStringLiteral("DELETE /*PRG#1501*/ FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_CFOP"),
            QStringLiteral(
                " WHERE ID_CLASSIFICACAO_FISCAL_CFOP = :OLD_ID_CLASSIFICACAO_FISCAL_CFOP")};
        DBGrid_IPI_CFOP = new TDBGrid(variacoes);
        DBGrid_IPI_CFOP->setObjectName(QStringLiteral("DBGrid_IPI_CFOP"));
        DBGrid_IPI_CFOP->setDataSource(DS_IPI_CFOP);
        DBGrid_IPI_CFOP->setColumns(
            {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), tr("CFOP"), 60, true, {}},
             {QStringLiteral("DESCRICAO_SITUACAO_IPI"), tr("Situação Tributária"), 180, true, {}},
             {QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO_IPI"),
              tr("Tipo Tributação"),
              100,
              true,
              {}},
             {QStringLiteral("ALIQUOTA_IPI"), tr("% Alíquota"), 70, true, QStringLiteral("##0.00")},
             {QStringLiteral("OBSERVACAO_REDUZIDA"), tr("Observação"), 200, true, {}}});
        B_Adiciona_IPI_CFOP = Botao(variacoes, "B_Adiciona_IPI_CFOP", tr("&Adiciona"));
        B_Modifica_IPI_CFOP = Botao(variacoes, "B_Modifica_IPI_CFOP", tr("&Modifica"));
        B_Exclui_IPI_CFOP = Botao(variacoes, "B_Exclui_IPI_CFOP", tr("&Exclui"));
        GradeComBotoes(variacoes, DBGrid_IPI_CFOP,
                       {B_Adiciona_IPI_CFOP, B_Modifica_IPI_CFOP, B_Exclui_IPI_CFOP});
    }

    // ---- PIS/COFINS of both kinds of buyer.
    Juridica = {u'J',
                QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                QStringLiteral("DESCRICAO_PIS_COFINS"),
                QStringLiteral("ALIQUOTA_PIS"),
                QStringLiteral("ALIQUOTA_COFINS"),
                QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"),
                QStringLiteral("CODIGO_NATUREZA_RECEITA"),
                QStringLiteral("DESC_NATUREZA_RECEITA_PC"),
                QStringLiteral("ID_OBSERVACAO_PIS_COFINS"),
                QStringLiteral("DESC_OBSERVACAO_PIS_COFINS")};
    // The members follow the same order as in the corporate descriptor above: kind, situation and
    // its description, the two rates, then the id, code and description of the revenue nature,
    // then the note's id and description. A swapped pair would still compile and bind a control to
    // the wrong column.
    Fisica = {u'F',
              QStringLiteral("CODIGO_SITUACAO_PC_FISICA"),
              QStringLiteral("DESCRICAO_PIS_COFINS_FISICA"),
              QStringLiteral("ALIQUOTA_PIS_FISICA"),
              QStringLiteral("ALIQUOTA_COFINS_FISICA"),
              QStringLiteral("ID_NATUREZA_RECEITA_PC_FISICA"),
              QStringLiteral("CODIGO_NATUREZA_RECEITA_FISICA"),
              QStringLiteral("DESC_NAT_RECEITA_PC_FISICA"),
              QStringLiteral("ID_OBSERVACAO_PC_FISICA"),
              QStringLiteral("DESC_OBSERVACAO_PC_FISICA")};
    // These calls must come before the CFOP grids are built: they give each page the layout that
    // the grid's group box is later added to, and layout() would be null without it.
    CriaPisCofins(Juridica, TS_PessoaJuridica);
    CriaPisCofins(Fisica, TS_PessoaFisica);

    // Both kinds of buyer have a table with the same columns and a different key, so one text
    // serves both. With the key ID_CLASSIFICACAO_PC, P.%1 becomes P.ID_CLASSIFICACAO_PC. The CFOP
    // is joined strictly, so a row without a matching one is not listed, whereas situation,
    // revenue nature and note may be missing.
    const auto sqlPisCofins = [](const QString& tabela, const QString& chave) {
        return QStringList{
            QStringLiteral("SELECT /*PRG#1501*/ P.%1, P.ID_CLASSIFICACAO_FISCAL, "
                           "P.CODIGO_NATUREZA_OPERACAO, P.CODIGO_SITUACAO_PIS_COFINS, "
                           "P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS, P.ID_NATUREZA_RECEITA_PIS_COFINS, "
                           "P.ID_OBSERVACAO_PIS_COFINS,")
                .arg(chave),
            QStringLiteral("       N.NOME NATUREZA_OPERACAO, S.DESCRICAO SITUACAO_TRIBUTARIA,"),
            QStringLiteral("       P.CODIGO_SITUACAO_PIS_COFINS || ' - ' || S.DESCRICAO "
                           "CONCAT_SITUACAO,"),
            QStringLiteral("       NR.CODIGO_NATUREZA_RECEITA, NR.DESCRICAO "
                           "DESC_NATUREZA_RECEITA_PC,"),
            QStringLiteral("       NR.CODIGO_NATUREZA_RECEITA || ' - ' || NR.DESCRICAO "
                           "CONCAT_NATUREZA_RECEITA_PC,"),
            QStringLiteral("       SUBSTR(O.OBSERVACAO, 1, 250) DESC_OBSERVACAO_PIS_COFINS"),
            QStringLiteral("  FROM %1 P").arg(tabela),
            QStringLiteral("  JOIN ZELTA_MAT.NATUREZA_OPERACAO N"),
            QStringLiteral("    ON N.CODIGO_NATUREZA_OPERACAO = P.CODIGO_NATUREZA_OPERACAO"),
            QStringLiteral("  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S"),
            QStringLiteral("    ON S.CODIGO_SITUACAO_PIS_COFINS = P.CODIGO_SITUACAO_PIS_COFINS"),
            QStringLiteral("  LEFT JOIN ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS NR"),
            QStringLiteral("    ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = "
                           "P.ID_NATUREZA_RECEITA_PIS_COFINS"),
            QStringLiteral("  LEFT JOIN ZELTA_FIS.OBSERVACAO_PIS_COFINS O"),
            QStringLiteral("    ON O.ID_OBSERVACAO_PIS_COFINS = P.ID_OBSERVACAO_PIS_COFINS"),
            QStringLiteral(" WHERE P.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
            QStringLiteral(" ORDER BY P.CODIGO_NATUREZA_OPERACAO")};
    };
    // Fills the write statements for the same pair of tables. The column names are equal to the
    // field names of the select above, because the parameters take their values from those fields.
    const auto updPisCofins = [](plat::UpdateSql& u, const QString& tabela, const QString& chave) {
        u.insertSql = {
            QStringLiteral("INSERT /*PRG#1501*/ INTO %1 (%2, ID_CLASSIFICACAO_FISCAL, "
                           "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, "
                           "ALIQUOTA_COFINS, ID_NATUREZA_RECEITA_PIS_COFINS, "
                           "ID_OBSERVACAO_PIS_COFINS)")
                .arg(tabela, chave),
            QStringLiteral("VALUES (:%1, :ID_CLASSIFICACAO_FISCAL, :CODIGO_NATUREZA_OPERACAO, "
                           ":CODIGO_SITUACAO_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, "
                           ":ID_NATUREZA_RECEITA_PIS_COFINS, :ID_OBSERVACAO_PIS_COFINS)")
                .arg(chave)};
        // The table name and the key go in by separate arg calls, one for each string. Joining the
        // strings first would change which text replaces %1.
        u.modifySql = {
            QStringLiteral("UPDATE /*PRG#1501*/ %1 SET CODIGO_NATUREZA_OPERACAO = "
                           ":CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS = "
                           ":CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS = :ALIQUOTA_PIS, "
                           "ALIQUOTA_COFINS = :ALIQUOTA_COFINS, ID_NATUREZA_RECEITA_PIS_COFINS = "
                           ":ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS = "
                           ":ID_OBSERVACAO_PIS_COFINS")
                .arg(tabela),
            QStringLiteral(" WHERE %1 = :OLD_%1").arg(chave)};
        // The marker appears twice and one arg call replaces both: ID_CLASSIFICACAO_PC gives WHERE
        // ID_CLASSIFICACAO_PC = :OLD_ID_CLASSIFICACAO_PC.
        u.deleteSql = {QStringLiteral("DELETE /*PRG#1501*/ FROM %1").arg(tabela),
                       QStringLiteral(" WHERE %1 = :OLD_%1").arg(chave)};
    };
    // The columns use the joined code and description texts of the shared select, for example 01 -
    // Name, so this grid fits either query without change.
    auto gradePisCofins = [this](QWidget* pagina, const char* nome, plat::DataSource* d) {
        auto* g = new TDBGrid(pagina);
        g->setObjectName(QLatin1String(nome));
        g->setDataSource(d);
        g->setColumns(
            {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), tr("CFOP"), 60, true, {}},
             {QStringLiteral("CONCAT_SITUACAO"), tr("Situação Tributária"), 200, true, {}},
             {QStringLiteral("ALIQUOTA_PIS"), tr("Alíquota PIS"), 80, true,
              QStringLiteral("##0.00")},
             {QStringLiteral("ALIQUOTA_COFINS"), tr("Alíquota COFINS"), 80, true,
              QStringLiteral("##0.00")},
             {QStringLiteral("CONCAT_NATUREZA_RECEITA_PC"),
              tr("Natureza Receita  Não Tributada"),
              200,
              true,
              {}}});
        return g;
    };
    {
        const QString t = QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_PC");
        // The list is created first and its statements are filled in right after; they have to be
        // complete before the first applyUpdates on the list, which comes much later, from a
        // dialog.
        Q_CFOP_PIS_COFINS = CriaSubregistro("Q_CFOP_PIS_COFINS",
                                            sqlPisCofins(t, QStringLiteral("ID_CLASSIFICACAO_PC")),
                                            Upd_CFOP_PIS_COFINS, DS_CFOP_PIS_COFINS);
        updPisCofins(Upd_CFOP_PIS_COFINS, t, QStringLiteral("ID_CLASSIFICACAO_PC"));
        auto* grupo = new QGroupBox(tr("Variação PIS/COFINS por CFOP"), TS_PessoaJuridica);
        TS_PessoaJuridica->layout()->addWidget(grupo);
        DBGrid_CFOP_PIS_COFINS =
            gradePisCofins(grupo, "DBGrid_CFOP_PIS_COFINS", DS_CFOP_PIS_COFINS);
        B_Adiciona_CFOP_PIS_COFINS = Botao(grupo, "B_Adiciona_CFOP_PIS_COFINS", tr("&Adiciona"));
        B_Modifica_CFOP_PIS_COFINS = Botao(grupo, "B_Modifica_CFOP_PIS_COFINS", tr("&Modifica"));
        B_Exclui_CFOP_PIS_COFINS = Botao(grupo, "B_Exclui_CFOP_PIS_COFINS", tr("&Exclui"));
        GradeComBotoes(
            grupo, DBGrid_CFOP_PIS_COFINS,
            {B_Adiciona_CFOP_PIS_COFINS, B_Modifica_CFOP_PIS_COFINS, B_Exclui_CFOP_PIS_COFINS});
    }
    {
        // Same construction as the block above with the individual buyer's table and key. A change
        // to the layout or to the buttons of one normally has to be repeated in the other.
        const QString t = QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA");
        Q_CFOP_PIS_COFINS_FISICA =
            CriaSubregistro("Q_CFOP_PIS_COFINS_FISICA",
                            sqlPisCofins(t, QStringLiteral("ID_CLASSIFICACAO_PC_FISICA")),
                            Upd_CFOP_PIS_COFINS_FISICA, DS_CFOP_PIS_COFINS_FISICA);
        updPisCofins(Upd_CFOP_PIS_COFINS_FISICA, t, QStringLiteral("ID_CLASSIFICACAO_PC_FISICA"));
        auto* grupo = new QGroupBox(tr("Variação PIS/COFINS por CFOP"), TS_PessoaFisica);
        TS_PessoaFisica->layout()->addWidget(grupo);
        DBGrid_CFOP_PIS_COFINS_FISICA =
            gradePisCofins(grupo, "DBGrid_CFOP_PIS_COFINS_FISICA", DS_CFOP_PIS_COFINS_FISICA);
        B_Adiciona_CFOP_PIS_COFINS_FISICA =
            Botao(grupo, "B_Adiciona_CFOP_PIS_COFINS_FISICA", tr("&Adiciona"));
        B_Modifica_CFOP_PIS_COFINS_FISICA =
            Botao(grupo, "B_Modifica_CFOP_PIS_COFINS_FISICA", tr("&Modifica"));
        B_Exclui_CFOP_PIS_COFINS_FISICA =
            Botao(grupo, "B_Exclui_CFOP_PIS_COFINS_FISICA", tr("&Exclui"));
        GradeComBotoes(grupo, DBGrid_CFOP_PIS_COFINS_FISICA,
                       {B_Adiciona_CFOP_PIS_COFINS_FISICA, B_Modifica_CFOP_PIS_COFINS_FISICA,
                        B_Exclui_CFOP_PIS_COFINS_FISICA});
    }

    // ---- By customer.
    {
        // Customer and situation are joined strictly here, so a row lacking either does not appear
        // in the list, whereas the revenue nature and the note are optional. This differs from the
        // CFOP lists, where the situation may be missing.
        Q_ClientePisCofins = CriaSubregistro(
            "Q_ClientePisCofins",
            {QStringLiteral("SELECT /*PRG#1501*/ P.ID_CF_CLIENTE, P.ID_CLASSIFICACAO_FISCAL, "
                            "P.CODIGO_CLIENTE, P.CODIGO_SITUACAO_PIS_COFINS, P.ALIQUOTA_PIS, "
                            "P.ALIQUOTA_COFINS, P.ID_NATUREZA_RECEITA_PIS_COFINS, "
                            "P.ID_OBSERVACAO_PIS_COFINS,"),
             QStringLiteral("       C.RAZAO_SOCIAL, S.DESCRICAO DESC_SITUACAO_TRIBUTARIA,"),
             QStringLiteral("       NR.CODIGO_NATUREZA_RECEITA, SUBSTR(NR.OBSERVACAO, 1, 250) "
                            "OBS_NATUREZA_RECEITA,"),
             QStringLiteral("       SUBSTR(O.OBSERVACAO, 1, 250) DESC_OBSERVACAO"),
             QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE P"),
             QStringLiteral("  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
             QStringLiteral("  JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S"),
             QStringLiteral("    ON S.CODIGO_SITUACAO_PIS_COFINS = P.CODIGO_SITUACAO_PIS_COFINS"),
             QStringLiteral("  LEFT JOIN ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS NR"),
             QStringLiteral("    ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = "
                            "P.ID_NATUREZA_RECEITA_PIS_COFINS"),
             QStringLiteral("  LEFT JOIN ZELTA_FIS.OBSERVACAO_PIS_COFINS O"),
             QStringLiteral("    ON O.ID_OBSERVACAO_PIS_COFINS = P.ID_OBSERVACAO_PIS_COFINS"),
             QStringLiteral(" WHERE P.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
             QStringLiteral(" ORDER BY P.CODIGO_CLIENTE")},
            Upd_ClientePisCofins, DS_ClientePisCofins);
        // The customer's name and the description texts come from the joins and are not stored;
        // the row keeps the customer's code and the ids of what it refers to.
        Upd_ClientePisCofins.insertSql = {
            QStringLiteral("INSERT /*PRG#1501*/ INTO ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE "
                           "(ID_CF_CLIENTE, ID_CLASSIFICACAO_FISCAL, CODIGO_CLIENTE, "
                           "CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, "
                           "ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS)"),
            QStringLiteral("VALUES (:ID_CF_CLIENTE, :ID_CLASSIFICACAO_FISCAL, :CODIGO_CLIENTE, "
                           ":CODIGO_SITUACAO_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, "
                           ":ID_NATUREZA_RECEITA_PIS_COFINS, :ID_OBSERVACAO_PIS_COFINS)")};
        Upd_ClientePisCofins.modifySql = {
            QStringLiteral("UPDATE /*PRG#1501*/ ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE SET "
                           "CODIGO_CLIENTE = :CODIGO_CLIENTE, CODIGO_SITUACAO_PIS_COFINS = "
                           ":CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS = :ALIQUOTA_PIS, "
                           "ALIQUOTA_COFINS = :ALIQUOTA_COFINS, ID_NATUREZA_RECEITA_PIS_COFINS = "
                           ":ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS = "
                           ":ID_OBSERVACAO_PIS_COFINS"),
            QStringLiteral(" WHERE ID_CF_CLIENTE = :OLD_ID_CF_CLIENTE")};
        // The row is found by its own key and not by classification and customer, so changing the
        // customer of a variation remains a plain update of the same row.
        Upd_ClientePisCofins.deleteSql = {
            QStringLiteral("DELETE /*PRG#1501*/ FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE"),
            QStringLiteral(" WHERE ID_CF_CLIENTE = :OLD_ID_CF_CLIENTE")};
        auto* grupo = new QGroupBox(tr("Variação PIS/COFINS por Cliente"), TS_Clientes);
        (new QVBoxLayout(TS_Clientes))->addWidget(grupo);
        DBGrid_ClientePisCofins = new TDBGrid(grupo);
        DBGrid_ClientePisCofins->setObjectName(QStringLiteral("DBGrid_ClientePisCofins"));
        DBGrid_ClientePisCofins->setDataSource(DS_ClientePisCofins);
        DBGrid_ClientePisCofins->setColumns(
            {{QStringLiteral("CODIGO_CLIENTE"), tr("Código Cliente"), 70, true, {}},
             {QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social"), 200, true, {}},
             {QStringLiteral("DESC_SITUACAO_TRIBUTARIA"), tr("Situação Tributária"), 160, true, {}},
             {QStringLiteral("ALIQUOTA_PIS"), tr("Alíquota PIS"), 70, true,
              QStringLiteral("##0.00")},
             {QStringLiteral("ALIQUOTA_COFINS"), tr("Alíquota COFINS"), 70, true,
              QStringLiteral("##0.00")},
             {QStringLiteral("OBS_NATUREZA_RECEITA"),
              tr("Natureza Receita Não Tributada"),
              160,
              true,
              {}},
             {QStringLiteral("DESC_OBSERVACAO"), tr("Observação"), 160, true, {}}});
        B_Adiciona_ClientePisCofins = Botao(grupo, "B_Adiciona_ClientePisCofins", tr("&Adiciona"));
        B_Modifica_ClientePisCofins = Botao(grupo, "B_Modifica_ClientePisCofins", tr("&Modifica"));
        B_Exclui_ClientePisCofins = Botao(grupo, "B_Exclui_ClientePisCofins", tr("&Exclui"));
        GradeComBotoes(
            grupo, DBGrid_ClientePisCofins,
            {B_Adiciona_ClientePisCofins, B_Modifica_ClientePisCofins, B_Exclui_ClientePisCofins});
    }

    // ---- Adjustment methods.
    {
        // These three marks are fields of the classification itself, not a child list: they are
        // saved with the header and start at 0 on a new row.
        Formulario p(TS_Apuracao, ds);
        METODO_AJUSTE_PIS_COFINS_A = p.marca(QStringLiteral("METODO_AJUSTE_PIS_COFINS_A"),
                                             tr("Método de Calculo para Ajuste de PIS/COFINS - A"));
        METODO_AJUSTE_PIS_COFINS_B = p.marca(QStringLiteral("METODO_AJUSTE_PIS_COFINS_B"),
                                             tr("Método de Calculo para Ajuste de PIS/COFINS - B"));
        METODO_AJUSTE_PIS_COFINS_C = p.marca(QStringLiteral("METODO_AJUSTE_PIS_COFINS_C"),
                                             tr("Método de Calculo para Ajuste de PIS/COFINS - C"));
        for (auto* c :
             {METODO_AJUSTE_PIS_COFINS_A, METODO_AJUSTE_PIS_COFINS_B, METODO_AJUSTE_PIS_COFINS_C})
            c->setToolTip(tr("Método que será calculado o ajuste"));
    }

    // ---- FCP by state.
    {
        // Both rates come from the variation row, and the strict join with the state table means
        // that a row with an unknown state is left out of the list.
        Q_FundoCombatePobreza = CriaSubregistro(
            "Q_FundoCombatePobreza",
            {QStringLiteral("SELECT /*PRG#1501*/ F.ID_CLASSIFICACAO_FISCAL_FCP, "
                            "F.ID_CLASSIFICACAO_FISCAL, F.UF, F.ALIQUOTA_FCP, F.ALIQUOTA_ICMS, "
                            "E.NOME NOME_ESTADO"),
             QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP F"),
             QStringLiteral("  JOIN ZELTA_MAT.ESTADO E ON E.UF = F.UF"),
             QStringLiteral(" WHERE F.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
             QStringLiteral(" ORDER BY F.UF")},
            Upd_FundoCombatePobreza, DS_FundoCombatePobreza);
        // The key comes from the table's own default.
        Upd_FundoCombatePobreza.insertSql = {
            QStringLiteral("INSERT /*PRG#1501*/ INTO ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP "
                           "(ID_CLASSIFICACAO_FISCAL, UF, ALIQUOTA_FCP, ALIQUOTA_ICMS)"),
            QStringLiteral(
                "VALUES (:ID_CLASSIFICACAO_FISCAL, :UF, :ALIQUOTA_FCP, :ALIQUOTA_ICMS)")};
        // The key is absent from the SET list because it identifies the row; the state may be
        // changed like the rates.
        Upd_FundoCombatePobreza.modifySql = {
            QStringLiteral("UPDATE /*PRG#1501*/ ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP SET UF = :UF, "
                           "ALIQUOTA_FCP = :ALIQUOTA_FCP, ALIQUOTA_ICMS = :ALIQUOTA_ICMS"),
            QStringLiteral(
                " WHERE ID_CLASSIFICACAO_FISCAL_FCP = :OLD_ID_CLASSIFICACAO_FISCAL_FCP")};
        Upd_FundoCombatePobreza.deleteSql = {
            QStringLiteral("DELETE /*PRG#1501*/ FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP"),
            QStringLiteral(
                " WHERE ID_CLASSIFICACAO_FISCAL_FCP = :OLD_ID_CLASSIFICACAO_FISCAL_FCP")};
        DBGrid_FundoCombatePobreza = new TDBGrid(TS_FCP);
        DBGrid_FundoCombatePobreza->setObjectName(QStringLiteral("DBGrid_FundoCombatePobreza"));
        DBGrid_FundoCombatePobreza->setDataSource(DS_FundoCombatePobreza);
        DBGrid_FundoCombatePobreza->setColumns(
            {{QStringLiteral("UF"), tr("Estado"), 60, true, {}},
             {QStringLiteral("ALIQUOTA_FCP"), tr("% Alíquota"), 80, true, QStringLiteral("##0.00")},
             {QStringLiteral("ALIQUOTA_ICMS"), tr("Somente se Alíquota ICMS igual (%)"), 200, true,
              QStringLiteral("##0.00")}});
        // Unlike the other lists, this one has no group box: the grid and its buttons are laid out
        // directly on the page, so the page must not receive another layout.
        B_Adiciona_FCP = Botao(TS_FCP, "B_Adiciona_FCP", tr("&Adiciona"));
        B_Modifica_FCP = Botao(TS_FCP, "B_Modifica_FCP", tr("&Modifica"));
        B_Exclui_FCP = Botao(TS_FCP, "B_Exclui_FCP", tr("&Exclui"));
        GradeComBotoes(TS_FCP, DBGrid_FundoCombatePobreza,
                       {B_Adiciona_FCP, B_Modifica_FCP, B_Exclui_FCP});
    }

    // ---- IBGE and DIFAL.
    {
        // Each page gets its own form helper over the same data source, so fields on different
        // tabs still belong to one header row and are saved or cancelled together.
        Formulario p(TS_IBGE, ds);
        CODIGO_IBGE = p.edit(QStringLiteral("CODIGO_IBGE"), tr("Código IBGE"));
        DESCRICAO_IBGE = p.edit(QStringLiteral("DESCRICAO_IBGE"), tr("Descrição IBGE"));
        DESCRICAO_IBGE->setCharCase(plat::CharCase::Upper);
        UNIDADE_MEDIDA_IBGE =
            p.edit(QStringLiteral("UNIDADE_MEDIDA_IBGE"), tr("Unidade Medida IBGE"));
        UNIDADE_MEDIDA_IBGE->setCharCase(plat::CharCase::Upper);
        Formulario d(TS_DIFAL, ds);
        POSSUI_EXCECAO_REGRA_DIFAL = d.marca(QStringLiteral("POSSUI_EXCECAO_REGRA_DIFAL"),
                                             tr("Possui exceção para a regra de Cálculo do DIFAL"));
        // The stored letters are U for the single base and D for the double one. The choice is
        // usable only while the exception mark above it is set, which
        // POSSUI_EXCECAO_REGRA_DIFALChange enforces.
        FORMA_CALCULO_DIFAL =
            d.opcoes(QStringLiteral("FORMA_CALCULO_DIFAL"), tr("Forma Cálculo Difal"),
                     {tr("Base Única (Por Fora)"), tr("Base Dupla (Por Dentro)")}, {"U", "D"});
        auto* nota = new QLabel(tr("* Marcar esse campo quando o NCM possuir exceção para regra de "
                                   "cálculo geral do DIFAL que fica no Cadastro de Fornecedor."),
                                TS_DIFAL);
        nota->setWordWrap(true);
        d.linha(nota, {});
    }

    // The header stays above the tabs and keeps its height; the stretch of 1 gives the remaining
    // space to the pages.
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(cabecalho);
    l->addWidget(PageControl1, 1);
    resize(860, 720);

    // ---- Rules.
    Classificacao()->afterInsert = [](plat::Query& q) {
        // The id is taken at insertion and not at saving, so the child lists can already be opened
        // with it; for a new classification they simply come back empty.
        q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_FIS.SQ_CLASSIFICACAO_FISCAL")));
        // A new classification starts as taxed, the first of the three types. The change reaches
        // the rate controls through the fieldChanged handler below.
        q.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsInteger(1);
        // The marks start at 0 instead of null. Some of these columns have no control in this
        // window, so this is the one place here that gives them a value.
        for (const char* c : {"ISENCAO_PIS_COFINS", "CREDITO_PRESUMIDO_PIS_COFINS",
                              "CREDITO_PRESUMIDO_PC_FISICA", "ISENCAO_PIS_COFINS_FISICA",
                              "METODO_AJUSTE_PIS_COFINS_A", "METODO_AJUSTE_PIS_COFINS_B",
                              "METODO_AJUSTE_PIS_COFINS_C", "POSSUI_EXCECAO_REGRA_DIFAL"})
            q.fieldByName(QLatin1String(c)).setAsInteger(0);
        // U goes together with the exception mark at 0: the choice of the calculation form is
        // disabled then, yet the row still carries a definite value.
        q.fieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).setAsString(QStringLiteral("U"));
    };
    // Attached to the dataset itself, so the checks run on every post of the header, including the
    // save that GravaEContinua makes before a variation is added.
    Classificacao()->beforePost = [this](plat::Query& q) { Q_Classificacao_FiscalBeforePost(q); };

    cest->pesquisa([this] {
        plat::Query* q = Classificacao();
        if (!q || !q->active()) return;
        const QString ncm = q->fieldByName(QStringLiteral("CODIGO_NCM")).asString();
        // The classification's NCM goes in as a quote-doubled literal.
        const QVariant v = F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT /*PRG#1501*/ CODIGO_CEST \"Código CEST\", DESCRICAO "
                           "\"Descririção CEST\", NCM \"NCM\" FROM "
                           "TABLE(ZELTA_FIS.PKG_CEST_NCM_PERMITIDO.CEST_PERMITIDO(%1)) "
                           "ORDER BY 1")
                .arg(Literal(ncm)),
            1, 2, 1, pgWordSearch);
        // A search can be made while the row is only being viewed, and a field can be set only in
        // edit, so the row is put in edit first if it is not there already.
        if (!editando(q)) q->edit();
        // Closing the search without a result empties the CEST, which the before-post rule accepts
        // because the code is optional.
        q->fieldByName(QStringLiteral("CODIGO_CEST")).setValue(v.isNull() ? QVariant() : v);
    });

    // Listens to the fields and not to the controls, so the rules also run when code changes a
    // value, as the after-insert rule does. A notification without a field is ignored.
    plat::connectGuarded(ds_, &plat::DataSource::fieldChanged, this, [this](plat::Field* campo) {
        if (!campo) return;
        // The name is put in upper case because the comparisons below are case sensitive.
        const QString nome = campo->fieldName().toUpper();
        if (nome == QLatin1String("CODIGO_TIPO_TRIBUTACAO"))
            CODIGO_TIPO_TRIBUTACAOChange();
        else if (nome == QLatin1String("POSSUI_EXCECAO_REGRA_DIFAL"))
            POSSUI_EXCECAO_REGRA_DIFALChange();
    });
    // Takes a member function, so the two plain buttons need no handler of their own. The buttons
    // of the other lists also need a query and a dialog and are connected in LigaVariacao.
    auto clique = [this](QToolButton* b, void (TF_Classificacao_Fiscal_Detalhe::*fn)()) {
        plat::connectGuarded(b, &QToolButton::clicked, this, [this, fn](bool) { (this->*fn)(); });
    };
    clique(B_Inclui_ClienteSuspensao,
           &TF_Classificacao_Fiscal_Detalhe::B_Inclui_ClienteSuspensaoClick);
    clique(B_Exclui_ClienteSuspensao,
           &TF_Classificacao_Fiscal_Detalhe::B_Exclui_ClienteSuspensaoClick);
    // The null stands in the place of the modify button, which this list does not have. Wrapper
    // objects are kept in listas_, as LigaVariacao does for the other lists.
    listas_ << new ListaSubregistros(DBGrid_ClienteSuspensao, B_Inclui_ClienteSuspensao, nullptr,
                                     B_Exclui_ClienteSuspensao,
                                     QStringLiteral("PopupMenu_ClienteSuspensao"));
}

// Creates the query and the data source of one child list, both owned by the window, and leaves it
// closed until AbreSubregistros supplies the id. The update object is passed by address, so it
// must live as long as the query; the callers pass members of the window.
plat::Query* TF_Classificacao_Fiscal_Detalhe::CriaSubregistro(const char* nome,
                                                              const QStringList& sql,
                                                              plat::UpdateSql& upd,
                                                              plat::DataSource*& ds) {
    auto* q = new plat::Query(this);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    // Posting a row changes the cache only. The database sees it when applyUpdates runs, which is
    // why a failed write can be taken back with cancelUpdates.
    q->setCachedUpdates(true);
    q->setUpdateObject(&upd);
    ds = new plat::DataSource(q, this);
    // Drops the two leading characters of the query's name, so Q_IPI_CFOP gives DS_IPI_CFOP. A
    // name without the Q_ prefix would lose two letters of its own.
    ds->setObjectName(QStringLiteral("DS_") + QLatin1String(nome).mid(2));
    // Nothing bound to the list can start an edit by itself; rows are changed through the dialogs
    // and the buttons, which also take care of saving the header.
    ds->setAutoEdit(false);
    return q;
}

// Builds the fields of one kind of buyer and stores the controls in its descriptor, so that the
// exit handlers, the enabling rule and the before-post rule can work from the descriptor alone. It
// also records the page, which the checks bring to the front when they refuse a value.
void TF_Classificacao_Fiscal_Detalhe::CriaPisCofins(PisCofins& k, QWidget* pagina) {
    k.pagina = pagina;
    auto* topo = new QWidget(pagina);
    Formulario p(topo, ds_);
    k.campoSituacao = p.codigo(k.situacao, k.descSituacao, tr("Situação Tributária"));
    k.pis = p.numero(k.aliquotaPis, tr("Alíquota PIS"), 2);
    k.cofins = p.numero(k.aliquotaCofins, tr("Alíquota COFINS"), 2);
    k.campoNatureza =
        p.codigo(k.codigoNatureza, k.descNatureza, tr("Natureza Receita Não Tributada"));
    k.campoObservacao = p.codigo(k.idObservacao, k.descObservacao, tr("Observação PIS/COFINS"));
    (new QVBoxLayout(pagina))->addWidget(topo);

    // The handlers keep a pointer to the descriptor and run long after this call, so k must be a
    // member of the window, as Juridica and Fisica are. Capturing a copy would miss later changes
    // to it.
    PisCofins* kp = &k;
    k.campoSituacao
        ->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1501*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", "
                               "DESCRICAO \"Descrição\" FROM "
                               "ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ORDER BY "
                               "CODIGO_SITUACAO_PIS_COFINS"),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this, kp] { SituacaoPisCofinsExit(*kp); });
    k.campoNatureza
        ->pesquisa([this, kp] {
            // The list is limited to the revenue natures of the situation currently in the row, so
            // the situation has to be chosen first. The same code is later looked up together with
            // that situation.
            plat::Query* q = Classificacao();
            const QVariant v = F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1501*/ CODIGO_NATUREZA_RECEITA \"Código\", DESCRICAO "
                               "\"Descrição\", ID_NATUREZA_RECEITA_PIS_COFINS \"ID\" FROM "
                               "ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS WHERE "
                               "CODIGO_SITUACAO_PIS_COFINS = %1 ORDER BY 1")
                    .arg(Literal(q->fieldByName(kp->situacao).asString())),
                1, 2, 1, pgWordSearch);
            if (!editando(q)) q->edit();
            if (v.isNull()) {
                q->fieldByName(kp->idNatureza).clear();
                q->fieldByName(kp->descNatureza).clear();
                return;
            }
            // The search returns the code, while the row also needs the id and the description.
            // The exit handler is called directly to look them up, the same way as for a typed
            // code.
            q->fieldByName(kp->codigoNatureza).setValue(v);
            NaturezaReceitaExit(*kp);
        })
        ->saida([this, kp] { NaturezaReceitaExit(*kp); });
    k.campoObservacao
        ->pesquisa([this, kp] {
            plat::Query* q = Classificacao();
            const QVariant v = F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1501*/ ID_OBSERVACAO_PIS_COFINS \"Código\", "
                               "SUBSTR(OBSERVACAO, 1, 250) \"Observação\" FROM "
                               "ZELTA_FIS.OBSERVACAO_PIS_COFINS ORDER BY 1"),
                1, 2, 1, pgWordSearch);
            if (!editando(q)) q->edit();
            // Here the picked value is the id itself. A null goes through the same path:
            // ObservacaoExit finds the field empty and clears the description too.
            q->fieldByName(kp->idObservacao).setValue(v.isNull() ? QVariant() : v);
            ObservacaoExit(*kp);
        })
        ->saida([this, kp] { ObservacaoExit(*kp); });
}

// Asks the data source each time instead of keeping the pointer, so a dataset exchanged behind it
// is followed. The result may be null, which several callers test.
plat::Query* TF_Classificacao_Fiscal_Detalhe::Classificacao() const {
    return ds_->dataSet();
}

bool TF_Classificacao_Fiscal_Detalhe::EditandoClassificacao() const {
    return editando(Classificacao());
}

// The dialogs are created here, over the data sources the constructor made, and must exist before
// LigaVariacao, whose click handlers keep their pointers.
void TF_Classificacao_Fiscal_Detalhe::FormCreate() {
    TF_DetailGrid2::FormCreate();
    F_Classificacao_Fiscal_Detalhe_IPI_CFOP =
        CriaJanela<TF_Classificacao_Fiscal_Detalhe_IPI_CFOP>(DS_IPI_CFOP, this);
    F_ClassificacaoFiscalDetalhePISCOFINSCFOP =
        CriaJanela<TF_ClassificacaoFiscalDetalhePISCOFINSCFOP>(DS_CFOP_PIS_COFINS, this);
    F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica =
        CriaJanela<TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica>(DS_CFOP_PIS_COFINS_FISICA,
                                                                     this);
    F_ClassificacaoFiscalDetalheCliente =
        CriaJanela<TF_ClassificacaoFiscalDetalheCliente>(DS_ClientePisCofins, this);
    F_ClassificacaoFiscalDetalheFCP =
        CriaJanela<TF_ClassificacaoFiscalDetalheFCP>(DS_FundoCombatePobreza, this);
    // The dialogs get a function and not a value, because they are created once while the current
    // classification changes. Each call reads the id of the row that is current at that moment.
    const auto id = [this] {
        return Classificacao()->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
    };
    F_Classificacao_Fiscal_Detalhe_IPI_CFOP->classificacao = id;
    F_ClassificacaoFiscalDetalhePISCOFINSCFOP->classificacao = id;
    F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica->classificacao = id;
    F_ClassificacaoFiscalDetalheCliente->classificacao = id;
    F_ClassificacaoFiscalDetalheFCP->classificacao = id;
    // The dialogs descend from two different bases, each with its own ExcluiRegistro, while
    // LigaVariacao takes only their common base. Wrapping the deletion in a function lets one
    // method serve both; exclui5 does the same for the other base.
    const auto exclui2 = [](TF_DetailGrid2* d) {
        return [d](plat::Query* q) { d->ExcluiRegistro(q); };
    };
    const auto exclui5 = [](TF_DetailGrid5* d) {
        return [d](plat::Query* q) { d->ExcluiRegistro(q); };
    };
    LigaVariacao(B_Adiciona_IPI_CFOP, B_Modifica_IPI_CFOP, B_Exclui_IPI_CFOP, DBGrid_IPI_CFOP,
                 Q_IPI_CFOP, F_Classificacao_Fiscal_Detalhe_IPI_CFOP,
                 exclui2(F_Classificacao_Fiscal_Detalhe_IPI_CFOP), false);
    LigaVariacao(B_Adiciona_CFOP_PIS_COFINS, B_Modifica_CFOP_PIS_COFINS, B_Exclui_CFOP_PIS_COFINS,
                 DBGrid_CFOP_PIS_COFINS, Q_CFOP_PIS_COFINS,
                 F_ClassificacaoFiscalDetalhePISCOFINSCFOP,
                 exclui2(F_ClassificacaoFiscalDetalhePISCOFINSCFOP), false);
    LigaVariacao(B_Adiciona_CFOP_PIS_COFINS_FISICA, B_Modifica_CFOP_PIS_COFINS_FISICA,
                 B_Exclui_CFOP_PIS_COFINS_FISICA, DBGrid_CFOP_PIS_COFINS_FISICA,
                 Q_CFOP_PIS_COFINS_FISICA, F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica,
                 exclui2(F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica), false);
    // The last argument is true for the customer and FCP lists: deleting there saves the header
    // first and lets errors through, while the lists by CFOP above leave the header alone and
    // report a failure in one message.
    LigaVariacao(B_Adiciona_ClientePisCofins, B_Modifica_ClientePisCofins,
                 B_Exclui_ClientePisCofins, DBGrid_ClientePisCofins, Q_ClientePisCofins,
                 F_ClassificacaoFiscalDetalheCliente, exclui5(F_ClassificacaoFiscalDetalheCliente),
                 true);
    LigaVariacao(B_Adiciona_FCP, B_Modifica_FCP, B_Exclui_FCP, DBGrid_FundoCombatePobreza,
                 Q_FundoCombatePobreza, F_ClassificacaoFiscalDetalheFCP,
                 exclui5(F_ClassificacaoFiscalDetalheFCP), true);
    // Sorting by a click on the column title is connected for this grid alone.
    plat::connectGuarded(
        DBGrid_IPI_CFOP, &plat::Grid::titleClicked, this,
        [this](const QString& campo, int) { OrdenaPeloTitulo(DBGrid_IPI_CFOP, campo); });
}

// Connects the three buttons of a child list to its dialog. Adding and modifying share one
// sequence: save the header, open the dialog, reread the lists. The handlers keep the query, the
// dialog and the deletion function, so all of them must outlive the buttons' use.
void TF_Classificacao_Fiscal_Detalhe::LigaVariacao(QToolButton* adiciona, QToolButton* modifica,
                                                   QToolButton* exclui, TDBGrid* grade,
                                                   plat::Query* q, TF_DetailGridBase* dialogo,
                                                   std::function<void(plat::Query*)> excluir,
                                                   bool gravaAoExcluir) {
    plat::connectGuarded(adiciona, &QToolButton::clicked, this, [this, q, dialogo](bool) {
        // The parent row has to be in the database before a variation refers to it. If a check
        // refuses the header, the exception leaves the handler and the dialog does not open.
        GravaEContinua();
        dialogo->NovoRegistro(q);
        AbreSubregistros();
    });
    plat::connectGuarded(modifica, &QToolButton::clicked, this, [this, q, dialogo](bool) {
        // The header is saved before the list is tested, so this click stores pending header
        // changes even when there is no variation to modify.
        GravaEContinua();
        if (!q->active() || q->isEmpty()) return;
        dialogo->AlteraRegistro(q);
        // Rereading brings the joined descriptions up to date, which the edited row in the cache
        // does not get from the database by itself.
        AbreSubregistros();
    });
    plat::connectGuarded(exclui, &QToolButton::clicked, this,
                         [this, q, excluir, gravaAoExcluir](bool) {
                             if (gravaAoExcluir) GravaEContinua();
                             if (!q->active() || q->isEmpty()) return;
                             if (gravaAoExcluir) {
                                 // Errors are left to the guarded connection here; the single
                                 // message below belongs to the other lists.
                                 excluir(q);
                                 return;
                             }
                             // The variation lists by CFOP report any failure with one message and
                             // keep the row.
                             try {
                                 excluir(q);
                             } catch (const plat::EAbort&) {
                                 // Handled before the general case so that a deletion the user
                                 // gave up ends without an error message.
                                 throw;
                             } catch (const std::exception&) {
                                 // The deletion is still pending in the cache after a failure.
                                 // Cancelling it brings the row back to the grid and keeps it from
                                 // being sent with a later change.
                                 q->cancelUpdates();
                                 plat::MessageDlg(tr("Problema ao excluir o registro"),
                                                  plat::MsgDlgType::Error, plat::mbOK);
                             }
                         });
    // The menu's name is derived from the grid's, for example DBGrid_IPI_CFOP_Menu, so the grid
    // must have its object name before this call.
    listas_ << new ListaSubregistros(grade, adiciona, modifica, exclui,
                                     grade->objectName() + QStringLiteral("_Menu"),
                                     Qt::AltModifier);
}

// Stores the header while the user goes on working in the window. It does nothing when the header
// is not being edited, since the row is then already stored.
void TF_Classificacao_Fiscal_Detalhe::GravaEContinua() {
    if (!EditandoClassificacao()) return;
    // A read-only use writes nothing; its variations cannot be reached either.
    if (UsoSomenteLeitura(this)) plat::Abort();
    // Saving ends the edit, so Altera follows to let the user continue with the header. A refusal
    // raised while saving skips it, and the dialog that was about to open as well.
    Grava();
    Altera();
}

// Loads the six child lists for the current classification. They are not linked to the header
// automatically, so this has to be called whenever the header row changes or a dialog may have
// written something.
void TF_Classificacao_Fiscal_Detalhe::AbreSubregistros() {
    const QVariant id =
        Classificacao()->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
    for (plat::Query* q : {Q_IPI_CFOP, Q_ClienteSuspensao, Q_CFOP_PIS_COFINS,
                           Q_CFOP_PIS_COFINS_FISICA, Q_ClientePisCofins, Q_FundoCombatePobreza}) {
        // Closing first makes the query run again with the new id; an open list would keep showing
        // the rows of the previous one.
        q->close();
        q->paramByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).setValue(id);
        q->open();
    }
}

void TF_Classificacao_Fiscal_Detalhe::FormShow() {
    // Set before the base class shows the window. The id comes first on the form but is read-only,
    // so the classification code is where typing starts.
    FirstTabField = CODIGO_CLASSIFICACAO;
    TF_DetailGrid2::FormShow();
    // The window is reused for different rows, so both tab levels return to their first page
    // instead of staying where the last user action or refusal left them.
    PageControl1->setCurrentWidget(TS_IPI);
    PageControl2->setCurrentWidget(TS_PessoaJuridica);
    plat::Query* q = Classificacao();
    if (!q || !q->active()) return;
    // T stands for both kinds of buyer, so the revenue nature fields of either page are set
    // according to the row just shown.
    desabilitaCampos(u'T');
    AbreSubregistros();
    // Each showing starts from its own row: without an IPI situation there is no zero rate.
    TributadoAliquotaZero = 0;
    // The situation rule receives this control and may change it, so a state left by the previous
    // row is undone before the rule runs for the new one.
    CODIGO_TIPO_TRIBUTACAO->setEnabled(true);
    // With a situation, its handler is given the type rule as a callback. Without one, the type
    // rule is called directly, so the rate controls still fit the row.
    if (!Vazio(q->fieldByName(QStringLiteral("CODIGO_SITUACAO_IPI")).value()))
        CODIGO_SITUACAO_IPIExit();
    else
        CODIGO_TIPO_TRIBUTACAOChange();
    SituacaoPisCofinsExit(Juridica);
    // Called by hand because showing an existing row does not have to change the field, and the
    // fieldChanged handler might then never run.
    POSSUI_EXCECAO_REGRA_DIFALChange();
}

bool TF_Classificacao_Fiscal_Detalhe::FormClose() {
    // If the base class refuses to close, the lists stay open, as the user goes on working in the
    // window.
    if (!TF_DetailGrid2::FormClose()) return false;
    for (plat::Query* q :
         {Q_IPI_CFOP, Q_ClienteSuspensao, Q_CFOP_PIS_COFINS, Q_CFOP_PIS_COFINS_FISICA})
        q->close();
    return true;
}

// Hands the shared IPI rule this window's field names, the type control and the zero-rate flag.
// The callback lets the rule have the rate controls adjusted afterwards, even when the type's
// value itself has not changed.
void TF_Classificacao_Fiscal_Detalhe::CODIGO_SITUACAO_IPIExit() {
    RegrasFiscais::SituacaoIpiExit(*Classificacao(), QStringLiteral("CODIGO_SITUACAO_IPI"),
                                   QStringLiteral("DESCRICAO_SITUACAO_IPI"),
                                   QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), CODIGO_TIPO_TRIBUTACAO,
                                   TributadoAliquotaZero, CODIGO_SITUACAO_IPI,
                                   [this] { CODIGO_TIPO_TRIBUTACAOChange(); });
}

// Reached from a change of the field, from the situation rule and from FormShow. It uses
// TributadoAliquotaZero as it stands, so the flag has to be set before this call, as FormShow
// does.
void TF_Classificacao_Fiscal_Detalhe::CODIGO_TIPO_TRIBUTACAOChange() {
    plat::Query* q = Classificacao();
    if (!q) return;
    TipoTributacaoIpi(*q, QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), QStringLiteral("ALIQUOTA_IPI"),
                      TributadoAliquotaZero,
                      {ALIQUOTA_IPI, Label_ALIQUOTA_IPI, Label_Percentual_IPI});
}

// Applies the shared PIS/COFINS rule to one kind of buyer, then adjusts its revenue nature fields,
// since whether these are needed depends on the situation just left.
void TF_Classificacao_Fiscal_Detalhe::SituacaoPisCofinsExit(PisCofins& k) {
    RegrasFiscais::SituacaoPisCofinsExit(*Classificacao(), k.situacao, k.descSituacao,
                                         k.aliquotaPis, k.aliquotaCofins, k.pis, k.cofins, nullptr,
                                         int(plat::MsgDlgType::Error), k.campoSituacao->codigo());
    // The focus moves to the PIS rate only if it is still in the situation's editor. When the user
    // has clicked elsewhere, or the rate is hidden or disabled, it stays where it is.
    if (k.pis->isVisible() && k.pis->isEnabled() && k.campoSituacao->codigo()->hasFocus())
        k.pis->setFocus();
    desabilitaCampos(k.tipo);
}

// Applies the revenue nature rule to the descriptors that match the letter: J or F picks one, T
// takes both. The three field names passed along are the id, the description and the code, which
// belong together.
void TF_Classificacao_Fiscal_Detalhe::desabilitaCampos(QChar tipo) {
    plat::Query* q = Classificacao();
    if (!q) return;
    for (PisCofins* k : {&Juridica, &Fisica})
        if (tipo == u'T' || tipo == k->tipo)
            RegraNatureza(*q, k->situacao, k->campoNatureza->codigo(), k->campoNatureza->botao(),
                          {k->idNatureza, k->descNatureza, k->codigoNatureza});
}

// Turns the typed code into the id and the description. The row stores the id, so the three fields
// have to change together; an empty code therefore empties the other two.
void TF_Classificacao_Fiscal_Detalhe::NaturezaReceitaExit(PisCofins& k) {
    plat::Query* q = Classificacao();
    // Leaving the field while only viewing must not change the row, and setting a field outside
    // edit would fail.
    if (!EditandoClassificacao()) return;
    const QVariant codigo = q->fieldByName(k.codigoNatureza).value();
    if (Vazio(codigo)) {
        q->fieldByName(k.idNatureza).clear();
        q->fieldByName(k.descNatureza).clear();
        return;
    }
    // The code is looked up together with the situation, so a code that exists only under another
    // situation counts as not found.
    const NaturezaReceita n = LeNaturezaReceita(q->fieldByName(k.situacao).value(), codigo);
    if (!n.encontrada) {
        q->fieldByName(k.idNatureza).clear();
        q->fieldByName(k.descNatureza).clear();
        // The id and description are cleared before the refusal, so no stale id stays behind a
        // wrong code. Recusa has to leave by exception, otherwise the lines below would store the
        // empty lookup result.
        Recusa(tr("Natureza Receita Não Tributada Não Cadastrada!"), k.campoNatureza->codigo(),
               int(plat::MsgDlgType::Error));
    }
    q->fieldByName(k.idNatureza).setValue(n.id);
    q->fieldByName(k.descNatureza).setAsString(n.descricao);
}

// Works like NaturezaReceitaExit, except that the user types the id itself, so only the
// description has to be found.
void TF_Classificacao_Fiscal_Detalhe::ObservacaoExit(PisCofins& k) {
    plat::Query* q = Classificacao();
    if (!EditandoClassificacao()) return;
    const QVariant id = q->fieldByName(k.idObservacao).value();
    if (Vazio(id)) {
        q->fieldByName(k.idObservacao).clear();
        q->fieldByName(k.descObservacao).clear();
        return;
    }
    const QVariant texto =
        BuscaValor(QStringLiteral("ZELTA_FIS.OBSERVACAO_PIS_COFINS"), QStringLiteral("OBSERVACAO"),
                   QStringLiteral("ID_OBSERVACAO_PIS_COFINS"), id);
    // An unknown id is removed from the row along with its description before the refusal, so the
    // invalid reference cannot be saved by trying again.
    if (texto.isNull()) {
        q->fieldByName(k.idObservacao).clear();
        q->fieldByName(k.descObservacao).clear();
        Recusa(tr("ATENÇÃO: Observação PIS/COFINS inválida!"), k.campoObservacao->codigo(),
               int(plat::MsgDlgType::Information));
    }
    // The cut at 250 characters is the same one the searches and lists make with SUBSTR, so the
    // text looks the same typed in or picked.
    q->fieldByName(k.descObservacao).setAsString(primeiros(texto.toString(), 250));
}

// The calculation form can be chosen only while the exception mark is 1. Its stored value is not
// touched here, so setting the mark again brings back the earlier choice.
void TF_Classificacao_Fiscal_Detalhe::POSSUI_EXCECAO_REGRA_DIFALChange() {
    plat::Query* q = Classificacao();
    if (!q || !q->active()) return;
    FORMA_CALCULO_DIFAL->setEnabled(
        q->fieldByName(QStringLiteral("POSSUI_EXCECAO_REGRA_DIFAL")).asInteger() == 1);
}

// Last check before the header is written, whether the user saves or GravaEContinua does. Each
// Recusa has to stop the post by exception, so the order of the blocks decides which message the
// user sees first.
void TF_Classificacao_Fiscal_Detalhe::Q_Classificacao_FiscalBeforePost(plat::Query& q) {
    // A row still being edited in these lists is posted to its cache first, so that it is not left
    // half open while the header is saved.
    for (plat::Query* s : {Q_IPI_CFOP, Q_CFOP_PIS_COFINS, Q_CFOP_PIS_COFINS_FISICA})
        if (editando(s)) s->post();
    plat::Field& ipi = q.fieldByName(QStringLiteral("ALIQUOTA_IPI"));
    // An empty rate is stored as 0, so the column does not hold null after a save from this
    // window.
    if (ipi.isNull() || ipi.asFloat() == 0) ipi.setAsFloat(0);
    const int erro = int(plat::MsgDlgType::Error);
    const QString ncm = q.fieldByName(QStringLiteral("CODIGO_NCM")).asString().trimmed();
    if (ncm.isEmpty())
        Recusa(tr("Por favor informe o código NCM da Classificação Fiscal!"), CODIGO_NCM, erro);
    // Text with anything but digits and points (a paste, a drop) is refused whole.
    const int digitosNcm = SoNumeros(ncm).size();
    // The points do not count towards the length: 8471.30.12 has 8 digits and passes, 84 passes as
    // a chapter, and 8471 is refused with 4.
    if (!ApenasDigitosEPontos(ncm) || (digitosNcm != 8 && digitosNcm != 2))
        Recusa(tr("Código NCM inválido, é necessário informar 8 ou 2 digitos!"), CODIGO_NCM, erro);
    const QString cest = q.fieldByName(QStringLiteral("CODIGO_CEST")).asString().trimmed();
    // An empty CEST is accepted. One that is filled in needs 7 digits besides its points, so
    // 21.031.00 passes and 21.031 is refused with 5.
    if (!cest.isEmpty() && (!ApenasDigitosEPontos(cest) || SoNumeros(cest).size() != 7))
        Recusa(tr("Código CEST inválido, é necessário informar 7 digitos!"), CODIGO_CEST, erro);
    // Any answer other than N means the situation requires a revenue nature, so the code may not
    // be empty. The corporate page is checked first and the individual one only if it passes.
    for (PisCofins* k : {&Juridica, &Fisica}) {
        if (obrigaNaturezaReceitaNTributada(q.fieldByName(k->situacao).value()) != u'N' &&
            Vazio(q.fieldByName(k->codigoNatureza).value())) {
            // The pages are brought to the front before the refusal, because the control it points
            // to may be on a hidden tab and could not take the focus there.
            PageControl1->setCurrentWidget(TS_PisCofins);
            PageControl2->setCurrentWidget(k->pagina);
            Recusa(MensagemErroNaturezaReceita(), k->campoNatureza->codigo(),
                   int(plat::MsgDlgType::Warning));
        }
    }
    // The short description is derived from the full one on each post, so a value set in it
    // elsewhere is overwritten here. It takes the first 255 characters.
    q.fieldByName(QStringLiteral("DESCRICAO_REDUZIDA"))
        .setAsString(primeiros(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), 255));
    // The situation may have been changed after the nature was chosen, leaving an id that belongs
    // to the old one. This loop reads the nature's own situation and compares. A row without a
    // nature is skipped, as the loop above has already decided whether it may be missing.
    for (PisCofins* k : {&Juridica, &Fisica}) {
        const QVariant natureza = q.fieldByName(k->idNatureza).value();
        if (Vazio(natureza)) continue;
        const QVariant situacao =
            BuscaValor(QStringLiteral("ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS"),
                       QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                       QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"), natureza);
        // The codes are compared as text, so a leading zero matters. An id that is no longer in
        // the table gives an empty text and is refused unless the situation is empty too.
        if (situacao.toString() != q.fieldByName(k->situacao).asString()) {
            PageControl1->setCurrentWidget(TS_PisCofins);
            PageControl2->setCurrentWidget(k->pagina);
            Recusa(k->tipo == u'J'
                       ? tr("ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a "
                            "Situação Tributária de PIS/COFINS informada. Por favor Verifique")
                       : tr("ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a "
                            "Situação Tributária de PIS/COFINS(Consumidor Final/Pessoa Física) "
                            "informada. Por favor Verifique"),
                   k->campoNatureza->codigo(), erro);
        }
    }
    const plat::Field& inicio = q.fieldByName(QStringLiteral("INICIO_VIGENCIA"));
    const plat::Field& fim = q.fieldByName(QStringLiteral("FIM_VIGENCIA"));
    // The period is checked only when both ends are given, so an open start or end is accepted.
    // The same moment for both passes, since only an earlier end is refused.
    if (!inicio.isNull() && !fim.isNull() && fim.asDateTime() < inicio.asDateTime())
        Recusa(tr("ATENÇÃO: Data de vigência inicial maior que a data de vigência final. Por "
                  "favor Verifique"),
               FIM_VIGENCIA, erro);
}

// Adds one customer directly from the search, without a dialog. The search comes before the header
// is saved, so giving it up leaves the header's pending edit untouched.
void TF_Classificacao_Fiscal_Detalhe::B_Inclui_ClienteSuspensaoClick() {
    plat::Query* q = Classificacao();
    if (!q || !q->active()) return;
    const QVariant id = q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
    // Customers already listed for this classification are left out of the search, which prevents
    // picking the same one twice. The check reads the database table, where each addition is
    // committed as soon as it is made.
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#1501*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL "
                       "\"Razão Social\" FROM ZELTA_FIN.CLIENTE C WHERE NOT EXISTS (SELECT 1 FROM "
                       "ZELTA_FIS.CLASSIFICACAO_FIS_SEM_IPI S WHERE S.CODIGO_CLIENTE = "
                       "C.CODIGO_CLIENTE AND S.ID_CLASSIFICACAO_FISCAL = %1) ORDER BY 1")
            .arg(Numero(id)),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    // From here on the header must be stored, because the new row refers to its id. A refused save
    // ends the method before the transaction begins.
    GravaEContinua();
    plat::Transaction t(Q_ClienteSuspensao->database());
    Q_ClienteSuspensao->append();
    // The key is drawn from the sequence here because the insert statement names it, unlike the
    // FCP list, whose key the table supplies.
    Q_ClienteSuspensao->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FIS_SEM_IPI"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_FIS.SQ_CLASSIFICACAO_FIS_SEM_IPI")));
    Q_ClienteSuspensao->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))
        .setValue(q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value());
    Q_ClienteSuspensao->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigo);
    Q_ClienteSuspensao->post();
    try {
        // The post above filled only the cache; this sends the insert, and the commit makes it
        // permanent. If either fails, the pending row is dropped from the cache so that it is not
        // sent again later.
        Q_ClienteSuspensao->applyUpdates();
        t.commit();
    } catch (...) {
        Q_ClienteSuspensao->cancelUpdates();
        throw;
    }
    // Called after the commit, so the cache forgets the pending change only once the database
    // holds it.
    Q_ClienteSuspensao->commitUpdates();
    // The appended row has no customer name, since that comes from the join. Reading the list
    // again fills it in and puts the row in its order by customer code.
    Q_ClienteSuspensao->close();
    Q_ClienteSuspensao->open();
}

// Deletes the current customer after a confirmation. The header is not saved first: the parent of
// an existing row is already in the database.
void TF_Classificacao_Fiscal_Detalhe::B_Exclui_ClienteSuspensaoClick() {
    if (!Q_ClienteSuspensao->active() || Q_ClienteSuspensao->isEmpty()) return;
    if (plat::MessageDlg(tr("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    plat::Transaction t(Q_ClienteSuspensao->database());
    try {
        Q_ClienteSuspensao->deleteRecord();
        Q_ClienteSuspensao->applyUpdates();
        t.commit();
    } catch (...) {
        // The database is rolled back before the cache is restored, so the row reappears in the
        // grid matching what is stored. A header still in edit is cancelled as well, and the error
        // goes on to the caller.
        t.rollback();
        Q_ClienteSuspensao->cancelUpdates();
        if (EditandoClassificacao()) Classificacao()->cancel();
        throw;
    }
    // Needed after the commit so that the deletion no longer counts as pending; no rereading is
    // necessary, because the row has already left the cache.
    Q_ClienteSuspensao->commitUpdates();
}
