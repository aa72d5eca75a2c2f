/*
 * Lists the groups of the material families in a grid and keeps them through one cached query,
 * whose write statements are assembled from two column lists. The constructor builds the query,
 * the active/inactive choice and the grid; FormCreate then creates the editor on the same data
 * source and hangs its default and check methods on the query's insert and post events. AbreLista
 * reads the rows, with the chosen situation bound just before the query opens. Starting a new or
 * changed group also marks the editor's Tipo_Operacao, which its posting step reads.
 */
#include "registries/U_Grupo.h"

#include "database/Rotinas.h"
#include "platform/Guard.h"
#include "registries/U_Grupo_Detalhe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The columns both statements write, the key first; the insert adds kSoNaInclusao.
const QStringList kColunas = {
    QStringLiteral("CODIGO_FAMILIA"),
    QStringLiteral("CODIGO_GRUPO"),
    QStringLiteral("NOME"),
    QStringLiteral("CODIGO_EMPENHO"),
    QStringLiteral("SEMANA_COMPRA"),
    QStringLiteral("CONTA_CONTABIL"),
    QStringLiteral("INDICE_TOLERANCIA"),
    QStringLiteral("ID_HISTORICO"),
    QStringLiteral("ATIVO"),
    QStringLiteral("MARGEM"),
    QStringLiteral("GERA_SOLICITACAO_AUTOMATICA"),
    QStringLiteral("PERMITE_TODAS_CONTAS_CONSUMO"),
    QStringLiteral("MARGEM_LUCRO"),
};
// Left out of the UPDATE, so a later change of either field in a stored group does not reach the
// table. The editor matches this by enabling UTILIZA_CUSTO_VENDA_PRODUTO for a new group alone.
const QStringList kSoNaInclusao = {QStringLiteral("EXPORTAR_MODULO_PDV"),
                                   QStringLiteral("UTILIZA_CUSTO_VENDA_PRODUTO")};

// The name is read as NOME_GRUPO: the parameter of each column is the field it comes from.
QString parametro(const QString& coluna) {
    // CODIGO_GRUPO gives ":CODIGO_GRUPO", while NOME gives ":NOME_GRUPO": the query selects the
    // family's name and the group's name and renames both, so no field is called NOME.
    return coluna == u"NOME" ? QStringLiteral(":NOME_GRUPO") : QLatin1Char(':') + coluna;
}

}  // namespace

TF_Grupo::TF_Grupo(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Grupo"));
    setWindowTitle(tr("Grupos"));
    Q_Grupo = new plat::Query(this);
    Q_Grupo->setObjectName(QStringLiteral("Q_Grupo"));
    Q_Grupo->setSql({
        QStringLiteral(
            "SELECT /*PRG# 1671*/ G.CODIGO_FAMILIA, F.NOME NOME_FAMILIA, G.CODIGO_GRUPO,"),
        QStringLiteral("       G.NOME NOME_GRUPO, G.CODIGO_EMPENHO, E.DESCRICAO, G.SEMANA_COMPRA,"),
        QStringLiteral(
            "       G.CONTA_CONTABIL, C.CONTA NUMERO_CONTA, C.DESCRICAO CONTA_DESCRICAO,"),
        QStringLiteral("       G.INDICE_TOLERANCIA, G.INDICE_TOLERANCIA_VALOR, G.ID_HISTORICO,"),
        QStringLiteral(
            "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO, G.ATIVO, G.MARGEM,"),
        QStringLiteral("       G.GERA_SOLICITACAO_AUTOMATICA, G.PERMITE_TODAS_CONTAS_CONSUMO,"),
        QStringLiteral("       G.EXPORTAR_MODULO_PDV, NVL(G.UTILIZA_CUSTO_VENDA_PRODUTO, 0) "
                       "UTILIZA_CUSTO_VENDA_PRODUTO,"),
        QStringLiteral("       G.MARGEM_LUCRO"),
        QStringLiteral("  FROM ZELTA_MAT.GRUPO G"),
        QStringLiteral("  JOIN ZELTA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
        QStringLiteral(
            "  LEFT OUTER JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = G.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_FIS.CONTA_CONTABIL C"),
        QStringLiteral("    ON C.CODIGO_CONTA_CONTABIL = G.CONTA_CONTABIL"),
        QStringLiteral(
            "  LEFT OUTER JOIN ZELTA_FIS.HISTORICO H ON H.ID_HISTORICO = G.ID_HISTORICO"),
        QStringLiteral(" WHERE G.ATIVO = :ATIVO"),
        QStringLiteral(" ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO"),
    });
    Q_Grupo->setCachedUpdates(true);
    QStringList colunas = kColunas + kSoNaInclusao, valores, atribuicoes;
    // Columns and parameters come from the same list in the same order, which keeps each value of
    // the INSERT under its column. A new column goes into one of the two lists and into the
    // SELECT, under the name parametro returns.
    for (const QString& c : colunas) valores << parametro(c);
    for (const QString& c : kColunas) atribuicoes << c + QStringLiteral(" = ") + parametro(c);
    Upd_Grupo.insertSql = {
        QStringLiteral("INSERT /*PRG# 1671*/ INTO ZELTA_MAT.GRUPO (") +
            colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    // The row is found by the codes it was read with, since the UPDATE may write new ones. Group 5
    // of family 2 renumbered to 9 is updated with 9 in SET and 5 in WHERE.
    const QString chave = QStringLiteral(
        " WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO");
    Upd_Grupo.modifySql = {QStringLiteral("UPDATE /*PRG# 1671*/ ZELTA_MAT.GRUPO SET ") +
                               atribuicoes.join(QStringLiteral(", ")),
                           chave};
    Upd_Grupo.deleteSql = {QStringLiteral("DELETE /*PRG# 1671*/ FROM ZELTA_MAT.GRUPO"), chave};
    Q_Grupo->setUpdateObject(&Upd_Grupo);
    Q_Grupo->beforeOpen = [this](plat::Query& q) {
        // Bound on opening, so one statement serves both situations. RB_Ativados is created
        // further down in the constructor: the query must not be opened before that.
        q.paramByName(QStringLiteral("ATIVO")).setAsInteger(RB_Ativados->isChecked() ? 1 : 0);
    };
    DS_Grupo = new plat::DataSource(Q_Grupo, this);
    DS_Grupo->setObjectName(QStringLiteral("DS_Grupo"));

    RG_Situacao = new QGroupBox(tr("Situação"), Conteudo());
    RG_Situacao->setObjectName(QStringLiteral("RG_Situacao"));
    auto* h = new QHBoxLayout(RG_Situacao);
    RB_Ativados = new QRadioButton(tr("Ativados"), RG_Situacao);
    RB_Ativados->setObjectName(QStringLiteral("RB_Ativados"));
    RB_Desativados = new QRadioButton(tr("Desativados"), RG_Situacao);
    RB_Desativados->setObjectName(QStringLiteral("RB_Desativados"));
    RB_Ativados->setChecked(true);
    h->addWidget(RB_Ativados);
    h->addWidget(RB_Desativados);
    h->addStretch(1);
    auto* situacoes = new QButtonGroup(RG_Situacao);
    situacoes->addButton(RB_Ativados);
    situacoes->addButton(RB_Desativados);
    plat::connectGuarded(situacoes, &QButtonGroup::buttonClicked, this,
                         [this](QAbstractButton*) { AbreLista(); });

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Grupo);
    const QString numero = QStringLiteral("##,###,##0.00");
    DBGrid1->setColumns(
        {{QStringLiteral("CODIGO_FAMILIA"), tr("Código"), 60, true, {}},
         {QStringLiteral("NOME_FAMILIA"), tr("Família"), 180, true, {}},
         {QStringLiteral("CODIGO_GRUPO"), tr("Código"), 60, true, {}},
         {QStringLiteral("NOME_GRUPO"), tr("Grupo"), 200, true, {}},
         {QStringLiteral("DESCRICAO"), tr("Empenho"), 180, true, {}},
         {QStringLiteral("INDICE_TOLERANCIA"), tr("Índice Tolerância"), 100, true, numero},
         {QStringLiteral("NUMERO_CONTA"), tr("Conta Estoque"), 100, true, {}},
         {QStringLiteral("CONTA_DESCRICAO"), tr("Descrição"), 200, true, {}}});
    // Inactive groups stand out in red.
    DBGrid1->setRowTextColor([this](int row) {
        // The row being painted need not be the current record, so its value is read by row
        // number. A null ATIVO reads as an empty string and keeps the default colour.
        plat::Field* ativo = Q_Grupo->findField(QStringLiteral("ATIVO"));
        if (!ativo) return QColor();
        return Q_Grupo->valueAt(row, ativo->index()).toString() == QLatin1String("0")
                   ? QColor(Qt::red)
                   : QColor();
    });
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(RG_Situacao);
    l->addWidget(DBGrid1);
    resize(980, 520);
}

void TF_Grupo::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Grupo;
    DefineGrade(DBGrid1);
    // The editor shares the grid's data source and so works on the list's current row. The two
    // hooks below keep its pointer and need it alive for as long as the query can insert or post.
    auto* editor = CriaJanela<TF_Grupo_Detalhe>(DS_Grupo, this);
    DefineEditor(editor);
    Q_Grupo->afterInsert = [editor](plat::Query& q) { editor->Q_GrupoAfterInsert(q); };
    Q_Grupo->beforePost = [editor](plat::Query& q) { editor->Q_GrupoBeforePost(q); };
}

void TF_Grupo::FormShow() {
    TF_EntryGrid2::FormShow();
    const bool porEmpresa = LeConfiguracao(QStringLiteral("utiliza_grupo_contas")).toDouble() == 1;
    DBGrid1->setColumnVisible(QStringLiteral("NUMERO_CONTA"), !porEmpresa);
    DBGrid1->setColumnVisible(QStringLiteral("CONTA_DESCRICAO"), !porEmpresa);
    const bool unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toDouble() == 1;
    QList<plat::GridColumn> colunas = DBGrid1->gridModel()->columns();
    // Index 4 is the DESCRICAO column of the constructor's list; a column added before it would
    // move this title to another one.
    colunas[4].title = unificado ? tr("Conta Contábil") : tr("Empenho");
    DBGrid1->setColumns(colunas);
    if (!Q_Grupo->active()) AbreLista();
}

void TF_Grupo::AbreLista() {
    Q_Grupo->close();
    Q_Grupo->open();
}

// The cast holds because FormCreate registers a TF_Grupo_Detalhe as the editor. The callers below
// test the result for null.
TF_Grupo_Detalhe* TF_Grupo::F_Grupo_Detalhe() const {
    return static_cast<TF_Grupo_Detalhe*>(Editor());
}

// The marker is set before the base step starts the new group; Q_GrupoBeforePost works it out
// again from the row's own state when the row is posted.
void TF_Grupo::Novo() {
    if (F_Grupo_Detalhe()) F_Grupo_Detalhe()->Tipo_Operacao = QStringLiteral("I");
    TF_EntryGrid2::Novo();
}

void TF_Grupo::B_AlteraClick() {
    if (F_Grupo_Detalhe()) F_Grupo_Detalhe()->Tipo_Operacao = QStringLiteral("U");
    TF_EntryGrid2::B_AlteraClick();
}
