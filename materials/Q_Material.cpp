#include "materials/Q_Material.h"

#include "framework/OrdemDoServidor.h"
#include "platform/ListConnection.h"
#include "platform/QueryRefresh.h"

namespace materiais {

namespace {

// How a written column takes its parameter.
enum class Valor {
    Direto,  // :COLUNA as it stands
    Zero,    // an empty value is stored as 0
    Tipo     // a row saved without a kind is a material
};

enum class Onde { Ambos, SoInsert, SoUpdate };

struct Coluna {
    const char* nome;
    Valor valor = Valor::Direto;
    Onde onde = Onde::Ambos;
};

// The columns the material's insert and update statements write, in the table's order.
// Left out on purpose: SITUACAO (the blocking history sets it), the audit columns (the
// database fills them) and the columns the suite's stock, purchase and copy routines keep
// on the row (the other ABC-curve figures, AGENDAMENTO_COMPRA, TIPO_PRODUTO, CODIGO_ANTIGO,
// SEQUENCIAL_PARAMETROS, USUARIO_VISTO, TEMPO_REQUISICAO_MATERIAL, CONTROLA_COTA_CONSUMO,
// CODIGO_SITUACAO_TRIBUTARIA, NCM and the ANTIGO_ prices).
const Coluna kColunas[] = {
    {"CODIGO_MATERIAL"},
    {"NOME"},
    {"TIPO_MATERIAL", Valor::Tipo},
    {"CODIGO_FAMILIA"},
    {"CODIGO_GRUPO"},
    {"CODIGO_MARCA"},
    {"CODIGO_IDENTIFICACAO"},
    {"CODIGO_UNIDADE_MEDIDA"},
    {"CODIGO_ALMOXARIFADO"},
    {"XYZ"},
    {"ABC", Valor::Direto, Onde::SoUpdate},
    {"ENDERECAMENTO"},
    {"CODIGO_BARRA"},
    {"PADRAO_CODIGO_BARRA"},
    {"ESTOQUE_MINIMO"},
    {"ESTOQUE_MAXIMO"},
    {"PERIODO_UTILIZACAO"},
    {"LEAD_TIME", Valor::Zero},
    {"LOTE_ECONOMICO", Valor::Direto, Onde::SoInsert},
    {"FORMA_COMPRA"},
    {"PERMITIR_ALTERACAO_COMPRA"},
    {"MINIMO_PARTICIPANTE"},
    {"APLICACAO_DIRETA"},
    {"OBSERVACAO"},
    {"PRECO_REVENDA"},
    {"PRECO_VISTA", Valor::Zero},
    {"PRECO_PRAZO", Valor::Zero},
    {"PRECO_ATACADO", Valor::Zero},
    {"CUSTO_MERCADO", Valor::Zero},
    {"REDUCAO_ICMS", Valor::Zero},
    {"CLASSIFICACAO_FISCAL"},
    {"ID_CLASSIFICACAO_FISCAL"},
    {"ID_CLASSIF_PIS_COFINS"},
    {"ID_CLASSIFICACAO_COFINS"},
    {"SEQUENCIAL_GRUPO_ICMS"},
    {"ID_LAYOUT_EXP"},
    {"PESO_LIQUIDO"},
    {"PESO_BRUTO"},
    {"LARGURA"},
    {"RAZAO_SOCIAL_FABRICANTE"},
    {"CGC_FABRICANTE"},
    {"PAIS_ORIGEM"},
    {"COMPOSICAO1"},
    {"COMPOSICAO2"},
    {"COMPOSICAO3"},
    {"ARQUIVO1"},
    {"ARQUIVO2"},
    {"ARQUIVO3"},
    {"ARQUIVO4"},
    {"ARQUIVO5"},
    {"UTILIZA_LOTE_VALIDADE"},
    {"DURABILIDADE_EPI", Valor::Zero},
    {"TIPO_VALIDACAO_DURABILIDADE"},
    {"TIPO_DEVOLUCAO_DEFAULT"},
    {"HABILITA_FATURAMENTO"},
    {"DESTACA_IPI_BASE_CALCULO_ICMS"},
    {"ID_TIPO_ITEM_EFD"},
    {"ID_GENERO_ITEM"},
    {"ID_CLASSIFICACAO_ITEM_NFE"},
    {"CODIGO_EX_IPI"},
    {"CODIGO_LST"},
    {"ALIQUOTA_ICMS_INTERNO"},
    {"CODIGO_PRODUTO_ANP"},
    {"ANP_PERCENTUAL_MIXGN"},
    {"DESCRICAO_PRODUTO_ANP"},
    {"PAPEL_IMUNE"},
    {"NUMERO_RECOPI"},
    {"TIPO_SERVICO"},
    {"QUANTIDADE_SERVICO"},
    {"ID_CODIGO_ATIVIDADE"},
    {"ID_GRUPO_PICKING"},
};

QString expressao(const Coluna& c) {
    const QString p = QLatin1Char(':') + QLatin1String(c.nome);
    switch (c.valor) {
        case Valor::Zero:
            // COALESCE rather than NVL: a null bound value has no type of its own, and the
            // suite database's NVL has several numeric forms to choose from.
            return QStringLiteral("COALESCE(%1,0)").arg(p);
        case Valor::Tipo:
            return QStringLiteral("DECODE(%1,NULL,'M',%1)").arg(p);
        case Valor::Direto:
            break;
    }
    return p;
}

bool escreve(const Coluna& c, Onde comando) {
    return c.onde == Onde::Ambos || c.onde == comando;
}

}  // namespace

namespace {

// The list statement's columns and joins, without its filters.
QStringList SelecaoLista() {
    return {
        QStringLiteral("SELECT /*PRG# 1731*/ M.*,"),
        QStringLiteral("       P.DATA_CRIACAO DATA_CRIACAO_PRODUTO,"),
        QStringLiteral("       P.USUARIO_CRIACAO USUARIO_CRIACAO_PRODUTO,"),
        QStringLiteral("       P.DATA_ALTERACAO DATA_ALTERACAO_PRODUTO,"),
        QStringLiteral("       P.USUARIO_ALTERACAO USUARIO_ALTERACAO_PRODUTO,"),
        QStringLiteral("       P.CODIGO_PRODUTO,"),
        QStringLiteral(
            "       TO_NUMBER(ZELTA.SO_NUMERO(P.CODIGO_PRODUTO)) CODIGO_PRODUTO_NUMERO,"),
        QStringLiteral("       P.CODIGO_BARRA codigo_barra_produto,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       P.CODIGO_MATERIAL PRODUTO_MATERIAL,"),
        QStringLiteral("       P.DESCRICAO_FATURAMENTO NOME_PRODUTO,"),
        QStringLiteral("       CFP.CODIGO_CLASSIFICACAO Classificacao_Fiscal_Produto,"),
        QStringLiteral("       LE.DESCRICAO DESCRICAO_LAYOUT_EXP,"),
        QStringLiteral("       M.SITUACAO TIPO,"),
        QStringLiteral("       TD.CODIGO CODIGO_TIPO_DEVOLUCAO,"),
        QStringLiteral("       TD.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,"),
        QStringLiteral("       GI.CODIGO_GRUPO_ICMS,"),
        QStringLiteral("       GI.DESCRICAO,"),
        QStringLiteral("       EFD.CODIGO CODIGO_TIPO_EFD,"),
        QStringLiteral("       EFD.DESCRICAO DESC_TIPO_EFD,"),
        QStringLiteral("       GEN.CODIGO CODIGO_GENERO,"),
        QStringLiteral("       SUBSTR(GEN.DESCRICAO,1,150) DESC_GENERO,"),
        QStringLiteral("       NFE.CODIGO CODIGO_CLASSIFICACAO,"),
        QStringLiteral("       SUBSTR(NFE.DESCRICAO,1,150) DESC_CLASSIFICACAO,"),
        QStringLiteral("       GP.DESCRICAO DESCRICAO_GRUPO_PICKING,"),
        // Last, so that the other columns keep their places: with the material's code, the
        // key of a listed row.
        QStringLiteral("       P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  FROM ZELTA_MAT.V_MATERIAL M"),
        QStringLiteral("  JOIN ZELTA_MAT.GRUPO_USUARIO GU"),
        QStringLiteral("    ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
        QStringLiteral("   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("   AND GU.USUARIO = TRIM(USER)"),
        QStringLiteral("   AND GU.MANUTENCAO = 1"),
        QStringLiteral("  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CFP"),
        QStringLiteral("    ON CFP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  LEFT JOIN ZELTA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP"),
        QStringLiteral("  LEFT JOIN ZELTA_MAT.TIPO_DEVOLUCAO TD"),
        QStringLiteral("    ON TD.ID_TIPO_DEVOLUCAO = M.TIPO_DEVOLUCAO_DEFAULT"),
        QStringLiteral("  LEFT JOIN ZELTA_VEN.GRUPO_ICMS GI"),
        QStringLiteral("    ON GI.SEQUENCIAL_GRUPO_ICMS = M.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral(
            "  LEFT JOIN ZELTA_FIS.TIPO_ITEM_EFD EFD ON EFD.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"),
        QStringLiteral(
            "  LEFT JOIN ZELTA_FIS.GENERO_ITEM GEN ON GEN.ID_GENERO_ITEM = M.ID_GENERO_ITEM"),
        QStringLiteral("  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_ITEM_NFE NFE"),
        QStringLiteral("    ON NFE.ID_CLASSIFICACAO_ITEM_NFE = M.ID_CLASSIFICACAO_ITEM_NFE"),
        QStringLiteral(
            "  LEFT JOIN ZELTA_VEN.GRUPO_PICKING GP ON GP.ID_GRUPO_PICKING = M.ID_GRUPO_PICKING"),
    };
}

// The listed rows of one material as the database has them now, read by the list statement
// without its kind and situation, so that a row keeps showing its material's state. Only
// the row of one product row when `porProduto` (a null product: the material without product
// rows).
void ReleLinhas(plat::Query& q, const QVariant& codigo, bool porProduto, const QVariant& produto) {
    if (!q.active() || codigo.isNull()) return;
    plat::Query novas;
    novas.setDatabase(q.database());
    QStringList sql = SelecaoLista();
    sql << QStringLiteral(" WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    if (porProduto)
        sql << (produto.isNull()
                    ? QStringLiteral("   AND P.SEQUENCIAL_PRODUTO IS NULL")
                    : QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    novas.setSql(sql);
    novas.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
    if (porProduto && !produto.isNull())
        novas.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
    novas.open();
    plat::refreshRows(q, {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("SEQUENCIAL_PRODUTO")},
                      novas);
}

}  // namespace

QStringList SqlListaMateriais() {
    return SelecaoLista() << QStringLiteral(" WHERE M.TIPO_MATERIAL = :tipo_material")
                          << QStringLiteral("   AND M.SITUACAO = :SITUACAO")
                          << QStringLiteral(" ORDER BY M.CODIGO_MATERIAL, P.CODIGO_PRODUTO");
}

void ReleLinhaAtual(plat::Query& q) {
    if (!q.active() || q.isEmpty()) return;
    ReleLinhas(q, q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value(), true,
               q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
}

void ReleLinhasMaterial(plat::Query& q, const QVariant& codigo) {
    ReleLinhas(q, codigo, false, {});
}

QStringList ColunasInsereMaterial() {
    QStringList colunas;
    for (const Coluna& c : kColunas)
        if (escreve(c, Onde::SoInsert)) colunas << QLatin1String(c.nome);
    return colunas;
}

QStringList SqlInsereMaterial() {
    QStringList colunas, valores;
    for (const Coluna& c : kColunas) {
        if (!escreve(c, Onde::SoInsert)) continue;
        colunas << QLatin1String(c.nome);
        valores << expressao(c);
    }
    return {QStringLiteral("INSERT /*PRG# 1731*/ INTO ZELTA_MAT.MATERIAL"),
            QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("VALUES"),
            QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

QStringList SqlAlteraMaterial() {
    QStringList atribuicoes;
    for (const Coluna& c : kColunas)
        if (escreve(c, Onde::SoUpdate))
            atribuicoes << QLatin1String(c.nome) + QStringLiteral(" = ") + expressao(c);
    QStringList linhas{QStringLiteral("UPDATE /*PRG# 1731*/ ZELTA_MAT.MATERIAL SET")};
    for (int i = 0; i < atribuicoes.size(); ++i)
        linhas << QStringLiteral("  ") + atribuicoes[i] +
                      (i + 1 < atribuicoes.size() ? QStringLiteral(",") : QString());
    linhas << QStringLiteral(" WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL");
    return linhas;
}

QStringList SqlExcluiMaterial() {
    return {QStringLiteral("DELETE /*PRG# 1731*/ FROM ZELTA_MAT.MATERIAL"),
            QStringLiteral(" WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL")};
}

QString FormatoExibicao(const QString& campo) {
    static const struct {
        const char* campo;
        const char* formato;
    } formatos[] = {{"ESTOQUE_MINIMO", "##,###,##0.00"},
                    {"ESTOQUE_MAXIMO", "##,###,##0.00"},
                    {"REDUCAO_ICMS", "##0.00 %"},
                    {"PRECO_VISTA", ",0.00"},
                    {"PRECO_PRAZO", ",0.00"},
                    {"PRECO_ATACADO", ",0.00"},
                    {"CUSTO_MERCADO", ",0.00000"},
                    {"PESO_BRUTO", "#0.000"},
                    {"PESO_LIQUIDO", "#0.000"},
                    {"LARGURA", ",0.00"}};
    for (const auto& f : formatos)
        if (campo.compare(QLatin1String(f.campo), Qt::CaseInsensitive) == 0)
            return QLatin1String(f.formato);
    return {};
}

void DefineCampoMaterial(plat::Query& q, const QString& nome, const QVariant& valor) {
    if (q.state() != plat::DataSetState::Edit && q.state() != plat::DataSetState::Insert) q.edit();
    plat::Field& f = q.fieldByName(nome);
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()))
        f.clear();
    else
        f.setValue(valor);
}

void ConfiguraQ_Material(plat::Query& q, plat::UpdateSql& upd) {
    q.setObjectName(QStringLiteral("Q_Material"));
    q.setSql(SqlListaMateriais());
    // A company's materials run to a million rows: the list holds only what is shown and
    // reads the rest by position, whatever the user scrolls to.
    q.setWindowed(true);
    // Its first rows come as soon as the server has them, on a connection of the list's own;
    // the rest is computed behind them.
    plat::setOwnConnection(q, true);
    // Rows of equal values in a clicked title keep one order: by the list's row key last.
    DefineChaveDeOrdem(q, QStringLiteral("SEQUENCIAL_PRODUTO"));
    q.setCachedUpdates(true);
    upd.insertSql = SqlInsereMaterial();
    upd.modifySql = SqlAlteraMaterial();
    upd.deleteSql = SqlExcluiMaterial();
    q.setUpdateObject(&upd);
}

}  // namespace materiais
