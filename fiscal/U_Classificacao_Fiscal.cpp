/*
 * Lists the fiscal classifications with the descriptions of their tax codes and opens the windows
 * that edit or correct them. The constructor builds the query, the statements that write its rows
 * and the grid; FormCreate must follow, as it registers the table and the grid with the base
 * window and creates the editor and the FCP window. One column list feeds both insert and update,
 * so they can't drift apart. The three buttons pass the user's rights to the window they open
 * before running it.
 */
#include "fiscal/U_Classificacao_Fiscal.h"

#include "fiscal/U_ClassificacaoFiscalDetalheGeracaoFCP.h"
#include "fiscal/U_Classificacao_Fiscal_Atualiza_NCM.h"
#include "fiscal/U_Classificacao_Fiscal_CEST.h"
#include "fiscal/U_Classificacao_Fiscal_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/WritePermission.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every column the editor writes, as the update statements name them.
const QStringList& Colunas() {
    // Built once, on first use. The order matters only in that names and values of the insert are
    // both made from it. A column added here joins the insert and the update at once and must
    // exist in the table. Descriptions brought by the joins stay out, because they belong to other
    // tables.
    static const QStringList c = {
        QStringLiteral("ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("CODIGO_CLASSIFICACAO"),
        QStringLiteral("CODIGO_NCM"),
        QStringLiteral("DESCRICAO"),
        QStringLiteral("DESCRICAO_SIF"),
        QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
        QStringLiteral("ALIQUOTA_IPI"),
        QStringLiteral("CODIGO_SITUACAO_IPI"),
        QStringLiteral("ISENCAO_PIS_COFINS"),
        QStringLiteral("CREDITO_PRESUMIDO_PIS_COFINS"),
        QStringLiteral("ISENCAO_PIS_COFINS_FISICA"),
        QStringLiteral("CREDITO_PRESUMIDO_PC_FISICA"),
        QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
        QStringLiteral("ALIQUOTA_PIS"),
        QStringLiteral("ALIQUOTA_COFINS"),
        QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"),
        QStringLiteral("CODIGO_SITUACAO_PC_FISICA"),
        QStringLiteral("ALIQUOTA_PIS_FISICA"),
        QStringLiteral("ALIQUOTA_COFINS_FISICA"),
        QStringLiteral("ID_NATUREZA_RECEITA_PC_FISICA"),
        QStringLiteral("ID_OBSERVACAO_PIS_COFINS"),
        QStringLiteral("ID_OBSERVACAO_PC_FISICA"),
        QStringLiteral("METODO_AJUSTE_PIS_COFINS_A"),
        QStringLiteral("METODO_AJUSTE_PIS_COFINS_B"),
        QStringLiteral("METODO_AJUSTE_PIS_COFINS_C"),
        QStringLiteral("CODIGO_CEST"),
        QStringLiteral("UNIDADE_TRIBUTAVEL"),
        QStringLiteral("CODIGO_IBGE"),
        QStringLiteral("DESCRICAO_IBGE"),
        QStringLiteral("UNIDADE_MEDIDA_IBGE"),
        QStringLiteral("INICIO_VIGENCIA"),
        QStringLiteral("FIM_VIGENCIA"),
        QStringLiteral("POSSUI_EXCECAO_REGRA_DIFAL"),
        QStringLiteral("FORMA_CALCULO_DIFAL"),
    };
    return c;
}

}  // namespace

// Builds the query, its write statements and the controls. Nothing is opened here, and the editor
// and FCP pointers are not ready until FormCreate.
TF_Classificacao_Fiscal::TF_Classificacao_Fiscal(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Classificacao_Fiscal"));
    setWindowTitle(tr("Classificação Fiscal - Tabela TIPI"));
    Q_Classificacao_Fiscal = new plat::Query(this);
    Q_Classificacao_Fiscal->setObjectName(QStringLiteral("Q_Classificacao_Fiscal"));
    // The left joins keep a classification listed even when it has no nature, situation or
    // observation. Nature, PIS/COFINS situation and observation are each joined twice, once for
    // the general setting and once for the FISICA one, under different aliases. Wrapping it all as
    // X turns those aliases into ordinary columns that an outer condition can name.
    Q_Classificacao_Fiscal->setSql({
        QStringLiteral("SELECT X.* FROM ("),
        QStringLiteral("SELECT /*PRG#1500*/ CF.*,"),
        QStringLiteral("       SUBSTR(CF.DESCRICAO, 1, 255) DESCRICAO_REDUZIDA,"),
        QStringLiteral("       NR.CODIGO_NATUREZA_RECEITA, NR.DESCRICAO DESC_NATUREZA_RECEITA_PC,"),
        QStringLiteral("       NRF.CODIGO_NATUREZA_RECEITA CODIGO_NATUREZA_RECEITA_FISICA,"),
        QStringLiteral("       NRF.DESCRICAO DESC_NAT_RECEITA_PC_FISICA,"),
        QStringLiteral("       SI.DESCRICAO DESCRICAO_SITUACAO_IPI,"),
        QStringLiteral("       SP.DESCRICAO DESCRICAO_PIS_COFINS,"),
        QStringLiteral("       SPF.DESCRICAO DESCRICAO_PIS_COFINS_FISICA,"),
        QStringLiteral("       SUBSTR(OB.OBSERVACAO, 1, 255) DESC_OBSERVACAO_PIS_COFINS,"),
        QStringLiteral("       SUBSTR(OBF.OBSERVACAO, 1, 255) DESC_OBSERVACAO_PC_FISICA"),
        QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS NR"),
        QStringLiteral("    ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = "
                       "CF.ID_NATUREZA_RECEITA_PIS_COFINS"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS NRF"),
        QStringLiteral("    ON NRF.ID_NATUREZA_RECEITA_PIS_COFINS = "
                       "CF.ID_NATUREZA_RECEITA_PC_FISICA"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI SI"),
        QStringLiteral("    ON SI.CODIGO_SITUACAO_IPI = CF.CODIGO_SITUACAO_IPI"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP"),
        QStringLiteral("    ON SP.CODIGO_SITUACAO_PIS_COFINS = CF.CODIGO_SITUACAO_PIS_COFINS"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SPF"),
        QStringLiteral("    ON SPF.CODIGO_SITUACAO_PIS_COFINS = CF.CODIGO_SITUACAO_PC_FISICA"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.OBSERVACAO_PIS_COFINS OB"),
        QStringLiteral("    ON OB.ID_OBSERVACAO_PIS_COFINS = CF.ID_OBSERVACAO_PIS_COFINS"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.OBSERVACAO_PIS_COFINS OBF"),
        QStringLiteral("    ON OBF.ID_OBSERVACAO_PIS_COFINS = CF.ID_OBSERVACAO_PC_FISICA"),
        QStringLiteral(" ORDER BY CF.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_CLASSIFICACAO, "
                       "CF.CODIGO_NCM"),
        QStringLiteral(") X"),
    });
    // The rows come from several joined tables, so posted changes are held in the cache and
    // written to CLASSIFICACAO_FISCAL by the statements of the update object below.
    Q_Classificacao_Fiscal->setCachedUpdates(true);
    QStringList valores, atribuicoes;
    // Each column gives a parameter for the insert and an assignment for the update: CODIGO_NCM
    // yields ":CODIGO_NCM" and "CODIGO_NCM = :CODIGO_NCM". The key gives just the parameter, so an
    // update never rewrites it.
    for (const QString& c : Colunas()) {
        valores << QLatin1Char(':') + c;
        if (c != QLatin1String("ID_CLASSIFICACAO_FISCAL"))
            atribuicoes << c + QStringLiteral(" = :") + c;
    }
    Upd_Classificacao_Fiscal.insertSql = {
        QStringLiteral("INSERT /*PRG#1501*/ INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (%1)")
            .arg(Colunas().join(QStringLiteral(", "))),
        QStringLiteral("VALUES (%1)").arg(valores.join(QStringLiteral(", ")))};
    // The row is found by the key as it was read, through the OLD_ parameter, and not by the value
    // now in the buffer.
    Upd_Classificacao_Fiscal.modifySql = {
        QStringLiteral("UPDATE /*PRG#1501*/ ZELTA_FIS.CLASSIFICACAO_FISCAL SET %1")
            .arg(atribuicoes.join(QStringLiteral(", "))),
        QStringLiteral(" WHERE ID_CLASSIFICACAO_FISCAL = :OLD_ID_CLASSIFICACAO_FISCAL")};
    Upd_Classificacao_Fiscal.deleteSql = {
        QStringLiteral("DELETE /*PRG#1501*/ FROM ZELTA_FIS.CLASSIFICACAO_FISCAL"),
        QStringLiteral(" WHERE ID_CLASSIFICACAO_FISCAL = :OLD_ID_CLASSIFICACAO_FISCAL")};
    // Passed by address, so the statements must stay a member of the window and not become a local
    // of the constructor.
    Q_Classificacao_Fiscal->setUpdateObject(&Upd_Classificacao_Fiscal);
    DS_Classificacao_Fiscal = new plat::DataSource(Q_Classificacao_Fiscal, this);
    DS_Classificacao_Fiscal->setObjectName(QStringLiteral("DS_Classificacao_Fiscal"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Classificacao_Fiscal);
    // The grid shows DESCRICAO_REDUZIDA, cut to 255 characters by the query; the full DESCRICAO
    // also comes in the row, through CF.*, for the editor to change.
    DBGrid1->setColumns(
        {{QStringLiteral("ID_CLASSIFICACAO_FISCAL"), tr("Código"), 60, true, {}},
         {QStringLiteral("CODIGO_CLASSIFICACAO"), tr("Classificação"), 80, true, {}},
         {QStringLiteral("CODIGO_NCM"), tr("NCM"), 90, true, {}},
         {QStringLiteral("DESCRICAO_REDUZIDA"), tr("Descrição"), 360, true, {}},
         {QStringLiteral("CODIGO_CEST"), tr("Código CEST"), 90, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);

    B_FCP = NovoBotao(QStringLiteral("B_FCP"), tr("FCP - Fundo Combate Pobreza"),
                      tr("Insere os registros referentes ao Fundo de Combate a Pobreza por faixa "
                         "de Código de Classificação"),
                      B_Sair);
    B_CEST = NovoBotao(QStringLiteral("B_CEST"), tr("CEST"),
                       tr("Corrigir Códigos CEST Divergentes"), B_Sair);
    B_NCM = NovoBotao(QStringLiteral("B_NCM"), tr("NCM"), tr("Atualizar tabela de NCM"), B_Sair);
    plat::connectGuarded(B_FCP, &QToolButton::clicked, this, [this](bool) { B_FCPClick(); });
    plat::connectGuarded(B_CEST, &QToolButton::clicked, this, [this](bool) { B_CESTClick(); });
    plat::connectGuarded(B_NCM, &QToolButton::clicked, this, [this](bool) { B_NCMClick(); });
    resize(760, 460);
}

// The base goes first, then the table and the grid, then the windows that depend on them. The
// editor shares this window's data source, so it works on the row selected in the grid.
void TF_Classificacao_Fiscal::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Classificacao_Fiscal;
    DefineGrade(DBGrid1, false);
    // A widget placed in a toolbar is shown or hidden through the action that wraps it, so the
    // loop finds the action of B_Print; hiding the button itself would not last.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Print) a->setVisible(false);
    DefineEditor(CriaJanela<TF_Classificacao_Fiscal_Detalhe>(DS_Classificacao_Fiscal, this));
    // Created once and used again at each click of B_FCP, while the CEST and NCM windows are
    // created anew each time.
    F_ClassificacaoFiscalDetalheGeracaoFCP =
        CriaJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>(this);
}

TF_Classificacao_Fiscal_Detalhe* TF_Classificacao_Fiscal::Detalhe() const {
    // The cast is unchecked. It holds because FormCreate gives DefineEditor a window of exactly
    // this type, so the two must be changed together.
    return static_cast<TF_Classificacao_Fiscal_Detalhe*>(Editor());
}

// Does nothing when the right is there. NO_Update is a denial: true means that the user may not
// alter.
void TF_Classificacao_Fiscal::ExigeAlteracao() const {
    if (NO_Update) plat::refuseWrite(plat::WriteKind::Update);
}

// The alter right is checked before the window opens. The window lives on between clicks, so the
// rights are copied again each time; FormCreate must have run, or the pointer is still null.
void TF_Classificacao_Fiscal::B_FCPClick() {
    ExigeAlteracao();
    auto* g = F_ClassificacaoFiscalDetalheGeracaoFCP;
    g->NO_Insert = NO_Insert;
    g->NO_Update = NO_Update;
    g->NO_Delete = NO_Delete;
    // The window is given the list's own database, so both work on the same connection.
    g->Banco = Q_Classificacao_Fiscal->database();
    g->exec();
    // A row left in edit or insert is abandoned once the window closes, so its old values can't be
    // posted later over what was done there. In any other state there is nothing to cancel.
    if (Q_Classificacao_Fiscal->state() == plat::DataSetState::Edit ||
        Q_Classificacao_Fiscal->state() == plat::DataSetState::Insert)
        Q_Classificacao_Fiscal->cancel();
}
// Needs no test of the right here: the denial is handed to the window, which opens either way.
void TF_Classificacao_Fiscal::B_CESTClick() {
    JanelaPtr<TF_Classificacao_Fiscal_CEST> j(CriaJanela<TF_Classificacao_Fiscal_CEST>(this));
    j->NO_Update = NO_Update;
    j->exec();
}
void TF_Classificacao_Fiscal::B_NCMClick() {
    JanelaPtr<TF_Classificacao_Fiscal_Atualiza_NCM> j(
        CriaJanela<TF_Classificacao_Fiscal_Atualiza_NCM>(this));
    // All three settings must be in place before exec, because showing the window already reads
    // ChamaServicoAoAbrir. Insert and alter are both passed, since the NCM correction can create
    // classifications as well as change them.
    j->NO_Insert = NO_Insert;
    j->NO_Update = NO_Update;
    j->ChamaServicoAoAbrir = ChamaServicoNcm;
    j->exec();
}
