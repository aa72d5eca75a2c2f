/*
 * One table describes the twelve kinds of accounting account that a product group can carry, and
 * two functions derive column lists from it. The first assembles a SELECT that resolves each
 * stored account and history key into a readable number and description, and the second lists
 * column names of the same table in a fixed order. Since both loop over the table, a new kind of
 * account reaches the query and the column list through one new entry. The functions keep no state
 * and never touch the database; they only return strings.
 */
#include "registries/ContasDoGrupo.h"

#include <QtGlobal>

// Each entry starts with four SQL names: the account key column, the result alias for the account
// number, the history key column and the result alias for the history code. These go into the SQL
// text as they stand, so they must match the schema and the aliases must be unique. The remaining
// texts are user-facing labels and messages. QT_TRANSLATE_NOOP only marks them for extraction, so
// display code must still translate them at run time under the context "TF_Grupo_Detalhe_Conta".
// The closing flag is true only for CONTA_DESPESA_ESTOQUE, whose label also ends in an asterisk.
// An added entry needs the array size raised too.
const std::array<TipoContaGrupo, 12> kTiposContaGrupo = {{
    {"CONTA_AJUSTE_SAIDA", "NR_CONTA_AJUSTE", "ID_HISTORICO_AJUSTE_SAIDA",
     "CODIGO_HISTORICO_AJUSTE",
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Ajuste Recepção Física (Saída)"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Contábil"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Ajuste Saída inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Ajuste Saída não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Ajuste inválido !"), false},
    {"CONTA_ESTOQUE", "NR_CONTA_ESTOQUE", "ID_HISTORICO_ESTOQUE", "CODIGO_HISTORICO_ESTOQUE",
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Estoque"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Contábil"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Estoque inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Estoque não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Estoque inválido !"), false},
    {"CONTA_DEVOLUCAO_VENDA", "NR_CONTA_DEVVENDA", "ID_HISTORICO_DEVOLUCAO_VENDA",
     "CODIGO_HISTORICO_DEVVENDA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Devolução"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Venda"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Devolução de Venda inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Conta Devolução de Venda não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Devolução de Venda inválido !"),
     false},
    {"CONTA_DEVOLUCAO_COMPRA", "NR_CONTA_DEVCOMPRA", "ID_HISTORICO_DEVOLUCAO_COMPRA",
     "CODIGO_HISTORICO_DEVCOMPRA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Devolução"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Compra"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Devolução de Compra inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Conta Devolução de Compra não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Devolução de Compra inválido !"),
     false},
    {"CONTA_VENDA", "NR_CONTA_VENDA", "ID_HISTORICO_VENDA", "CODIGO_HISTORICO_VENDA",
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Venda"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Venda"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta de Venda inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta de Venda não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico de Venda inválido !"), false},
    {"CONTA_CUSTO", "NR_CONTA_CUSTO", "ID_HISTORICO_CUSTO", "CODIGO_HISTORICO_CUSTO",
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Venda"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Custo"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Custo inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Custo não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Custo inválido !"), false},
    {"CONTA_TRANSFERENCIA_EXPEDIDA", "NR_CONTA_TREXPEDIDA", "ID_HISTORICO_TRANSF_EXPEDIDA",
     "CODIGO_HISTORICO_TREXPEDIDA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Transferência"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Expedida"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Transferência Expedida inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Conta Transferência Expedida não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Código Histórico Transferência Expedida inválido !"),
     false},
    {"CONTA_TRANSFERENCIA_RECEBIDA", "NR_CONTA_TRRECEBIDA", "ID_HISTORICO_TRANSF_RECEBIDA",
     "CODIGO_HISTORICO_TRRECEBIDA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Transferência"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Recebida"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Transferência Recebida inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Conta Transferência Recebida não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta",
                       "Código Histórico Transferência Recebida inválido !"),
     false},
    {"CONTA_ACERTO_ESTOQUE_ENTRADA", "NR_CONTA_ACERTO_BAL_ENT", "ID_HIST_ACERTO_ESTOQUE_ENTRADA",
     "CODIGO_HIST_ACERTO_BAL_ENT", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Balanço"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Acerto Entrada"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Acerto Entrada inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Acerto Entrada não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Acerto Entrada inválido !"),
     false},
    {"CONTA_ACERTO_ESTOQUE_SAIDA", "NR_CONTA_ACERTO_BAL_SAIDA", "ID_HIST_ACERTO_ESTOQUE_SAIDA",
     "CODIGO_HIST_ACERTO_BAL_SAIDA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Balanço"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Acerto Saída"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Acerto Saída inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Acerto Saída não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Acerto Saída inválido !"),
     false},
    {"CONTA_ORDEM_PRODUCAO", "NR_CONTA_ORDEM_PRODUCAO", "ID_HISTORICO_ORDEM_PRODUCAO",
     "CODIGO_HIST_ORDEM_PRODUCAO", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Ordem Produção"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Contábil"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Ordem Produção inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Ordem Produção não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico Ordem Produção inválido !"),
     false},
    {"CONTA_DESPESA_ESTOQUE", "NR_CONTA_DESPESA", "ID_HISTORICO_DESPESA_ESTOQUE",
     "CODIGO_HIST_DESPESA", QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Estoque"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Despesa*"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta Despesa inválida !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Conta de Despesa não é do último nível !"),
     QT_TRANSLATE_NOOP("TF_Grupo_Detalhe_Conta", "Código Histórico de Despesa inválido !"), true},
}};

// Returns the query as a list of fragments, in order. Every fragment after the first begins with a
// space, so they can be joined with or without line breaks. The caller must bind :CODIGO_FAMILIA
// and :CODIGO_GRUPO; the result can hold several rows, sorted by company.
QStringList SqlGrupoConta() {
    // The last fixed column has no trailing comma because each generated column line brings its
    // own leading one.
    QStringList colunas = {QStringLiteral("SELECT /*PRG # 1672*/ X.*, EM.RAZAO_SOCIAL,"),
                           QStringLiteral("       OC.DESCRICAO DESCRICAO_OBJ_AJUSTE")};
    // Joins are collected apart from the columns because SQL wants all select items before FROM
    // and the joins after it, while the loop produces both together.
    QStringList juncoes;
    // Numbers the table aliases from 1, so the same two tables can be joined twelve times each as
    // C1 to C12 and H1 to H12.
    int n = 0;
    for (const TipoContaGrupo& t : kTiposContaGrupo) {
        ++n;
        // For the first entry this gives "C1.CONTA NR_CONTA_AJUSTE, C1.DESCRICAO
        // DESCRICAO_NR_CONTA_AJUSTE", then the same pattern for H1 with CODIGO_HISTORICO_AJUSTE.
        // Each arg() call fills every occurrence of the lowest remaining marker, so the number
        // must come before the name. Code reading the result depends on these aliases, including
        // the DESCRICAO_ prefix.
        colunas << QStringLiteral("     , C%1.CONTA %2, C%1.DESCRICAO DESCRICAO_%2")
                       .arg(n)
                       .arg(QLatin1String(t.numero))
                << QStringLiteral("     , H%1.CODIGO_HISTORICO %2, H%1.DESCRICAO DESCRICAO_%2")
                       .arg(n)
                       .arg(QLatin1String(t.codigoHistorico));
        // Outer joins keep the row when an account or history key is null or has no match; its
        // number and description then come back null. An inner join here would hide any group that
        // lacks just one of the twelve accounts.
        juncoes << QStringLiteral(
                       "  LEFT OUTER JOIN ZELTA_FIS.CONTA_CONTABIL C%1 ON "
                       "C%1.CODIGO_CONTA_CONTABIL = X.%2")
                       .arg(n)
                       .arg(QLatin1String(t.conta))
                << QStringLiteral(
                       "  LEFT OUTER JOIN ZELTA_FIS.HISTORICO H%1 ON H%1.ID_HISTORICO = X.%2")
                       .arg(n)
                       .arg(QLatin1String(t.historico));
    }
    // The company join is an inner one, so a row whose CODIGO_EMPRESA has no match in EMPRESA is
    // left out, whereas a missing cost object only leaves its description null. The collected
    // joins must follow FROM and precede WHERE.
    return colunas
           << QStringLiteral("  FROM ZELTA_MAT.GRUPO_CONTA_CONTABIL X")
           << QStringLiteral("  JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = X.CODIGO_EMPRESA")
           << QStringLiteral("  LEFT OUTER JOIN ZELTA_GER.OBJETO_CUSTO OC")
           << QStringLiteral("    ON OC.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJ_CUSTO_AJUSTE_SAIDA")
           << juncoes
           << QStringLiteral(
                  " WHERE X.CODIGO_FAMILIA = :CODIGO_FAMILIA AND X.CODIGO_GRUPO = :CODIGO_GRUPO")
           << QStringLiteral(" ORDER BY X.CODIGO_EMPRESA");
}

// Gives 27 names: three fixed ones, then an account key and a history key for each of the twelve
// entries. They are the stored columns, not the aliases of the query. CODIGO_EMPRESA is not among
// them, so code that needs it has to add it.
QStringList ColunasGrupoConta() {
    QStringList r = {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"),
                     QStringLiteral("CODIGO_OBJ_CUSTO_AJUSTE_SAIDA")};
    // The account comes directly before its history, in table order, so reordering the table also
    // shifts positions here; CONTA_AJUSTE_SAIDA is at index 3 and ID_HISTORICO_AJUSTE_SAIDA at
    // index 4.
    for (const TipoContaGrupo& t : kTiposContaGrupo)
        r << QLatin1String(t.conta) << QLatin1String(t.historico);
    return r;
}
