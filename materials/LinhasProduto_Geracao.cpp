// Product rows the material editor creates and updates itself: the automatic rows of a
// product by the family's sizes or units and the single billing row of a billable material
// or service.
#include "database/Rotinas.h"
#include "materials/LinhasProduto.h"
#include "platform/Nomes.h"

#include <QScopeGuard>

namespace {

// The lowest tax situation and the lowest ICMS group, as every generated row starts.
void MenoresValoresFiscais(plat::Query& produto) {
    // MIN without GROUP BY returns one row even over an empty table, holding a null, so the null
    // checks below are what catch a table without records.
    auto minimo = [](const QString& sql) {
        plat::Query q;
        q.setDatabaseName(plat::AliasDataBase());
        q.setSql({sql});
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    };
    const QVariant situacao = minimo(QStringLiteral(
        "SELECT /*PRG# 1733*/ MIN(CODIGO_SITUACAO_TRIBUTARIA) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"));
    if (!situacao.isNull())
        produto.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(situacao);
    const QVariant grupo = minimo(QStringLiteral(
        "SELECT /*PRG# 1733*/ MIN(SEQUENCIAL_GRUPO_ICMS) FROM ZELTA_VEN.GRUPO_ICMS"));
    if (!grupo.isNull()) {
        produto.fieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).setValue(grupo);
        // The row carries the group's code and description beside its key, so they are read from
        // that same group; when no record is found, both stay as they were.
        auto g = BuscaRegistro(QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                               QStringLiteral("CODIGO_GRUPO_ICMS, DESCRICAO"),
                               QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), grupo);
        if (g) {
            produto.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS"))
                .setValue(g->valor(QStringLiteral("CODIGO_GRUPO_ICMS")));
            produto.fieldByName(QStringLiteral("DESCRICAO_GRUPO_ICMS"))
                .setValue(g->valor(QStringLiteral("DESCRICAO")));
        }
    }
}

}  // namespace

// Reopens the rows, reads the family's sizes (T) or units (U), then appends and writes one row per
// item read. Existing rows, another family type or a family without items end it before the
// material is saved.
void LinhasProduto::GeraProdutosAutomaticos() {
    AbreProdutos();
    if (!Q_Produto->isEmpty()) return;
    const QVariant familia = Campo(QStringLiteral("CODIGO_FAMILIA"));
    const QString tipo =
        BuscaValor(QStringLiteral("ZELTA_MAT.FAMILIA"), QStringLiteral("TIPO_PRODUTO"),
                   QStringLiteral("CODIGO_FAMILIA"), familia)
            .toString();
    // Both statements name the columns the loop reads alike. The line comes by LEFT JOIN, so a
    // family without one still gives its rows, with null line code and description.
    std::unique_ptr<plat::Query> itens;
    if (tipo == QLatin1String("T"))
        itens = Abre(
            {QStringLiteral("SELECT /*PRG# 1733*/ FT.*, L.CODIGO_LINHA, L.DESCRICAO"),
             QStringLiteral("  FROM ZELTA_MAT.FAMILIA_TAMANHO FT"),
             QStringLiteral("  JOIN ZELTA_VEN.TAMANHO T ON T.CODIGO_TAMANHO = FT.CODIGO_TAMANHO"),
             QStringLiteral("  JOIN ZELTA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = FT.CODIGO_FAMILIA"),
             QStringLiteral(
                 "  LEFT JOIN ZELTA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = F.SEQUENCIAL_LINHA"),
             QStringLiteral(" WHERE FT.CODIGO_FAMILIA = :CODIGO_FAMILIA"),
             QStringLiteral(" ORDER BY FT.ID_FAMILIA_TAMANHO")},
            {{QStringLiteral("CODIGO_FAMILIA"), familia}});
    else if (tipo == QLatin1String("U"))
        itens = Abre(
            {QStringLiteral("SELECT /*PRG# 1733*/ FU.*, L.CODIGO_LINHA, L.DESCRICAO"),
             QStringLiteral("  FROM ZELTA_MAT.FAMILIA_UNIDADE_MEDIDA FU"),
             QStringLiteral("  JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
                            "FU.CODIGO_UNIDADE_MEDIDA"),
             QStringLiteral("  JOIN ZELTA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = FU.CODIGO_FAMILIA"),
             QStringLiteral(
                 "  LEFT JOIN ZELTA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = F.SEQUENCIAL_LINHA"),
             QStringLiteral(" WHERE FU.CODIGO_FAMILIA = :CODIGO_FAMILIA"),
             QStringLiteral(" ORDER BY FU.ID_FAMILIA_UNIDADE_MEDIDA")},
            {{QStringLiteral("CODIGO_FAMILIA"), familia}});
    else
        return;
    if (itens->isEmpty()) return;
    // Saved only now that there are rows to create, and before the loop, since the rows refer to
    // the material's record.
    GravaMaterial();
    // A generated row is new: its child lists can only be filled once it exists, so they
    // are asked for when the product editor saves or closes on it, not here.
    const bool validar = ValidarTabelasFilhasProduto;
    ValidarTabelasFilhasProduto = false;
    // Puts the previous setting back at the normal end and also when a refused row throws; left
    // false, the flag would skip the child list check for later rows.
    auto volta = qScopeGuard([this, validar] { ValidarTabelasFilhasProduto = validar; });
    // Format 'f' with 0 decimals gives plain digits: 1234567 stays "1234567", where the default
    // format would give "1.23457e+06".
    const QString codigo =
        QString::number(Campo(QStringLiteral("CODIGO_MATERIAL")).toDouble(), 'f', 0);
    for (itens->first(); !itens->eof(); itens->next()) {
        Q_Produto->append();
        const QString prefixo = itens->fieldByName(QStringLiteral("PREFIXO")).asString();
        const QString sufixo = itens->fieldByName(QStringLiteral("SUFIXO")).asString();
        QString produto = codigo;
        if (!prefixo.isEmpty()) produto = prefixo + codigo;
        if (!sufixo.isEmpty()) produto = codigo + sufixo;
        auto define = [this](const char* campo, const QVariant& v) {
            Q_Produto->fieldByName(QLatin1String(campo)).setValue(v);
        };
        define("CODIGO_PRODUTO", produto);
        define("DESCRICAO_FATURAMENTO", Campo(QStringLiteral("NOME")).toString().left(90));
        define("TIPO", tipo);
        if (tipo == QLatin1String("T"))
            define("CODIGO_TAMANHO", itens->fieldByName(QStringLiteral("CODIGO_TAMANHO")).value());
        else
            define("CODIGO_UNIDADE_MEDIDA",
                   itens->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
        // The bar code repeats the product code: material 1200 with suffix P and no prefix gives
        // 1200P in both fields.
        define("CODIGO_BARRA", produto);
        // Oracle treats an empty string as null, so a single space is what gives the column a
        // value.
        define("ESPECIE_VOLUME", QStringLiteral(" "));
        define("CLASSIFICACAO_FISCAL", QStringLiteral(" "));
        // A product's row needs a classification of its own before it may be posted; a
        // generated row starts from its material's, or every generation would be refused.
        if (Q_Produto->fieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"))
                .asString()
                .trimmed()
                .isEmpty())
            define("CODIGO_CLASSIFICACAO_FISCAL",
                   Campo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")));
        define("PESO_BRUTO", 1);
        define("PESO_LIQUIDO", 1);
        define("CODIGO_LINHA", itens->fieldByName(QStringLiteral("CODIGO_LINHA")).value());
        define("DESCRICAO_LINHA", itens->fieldByName(QStringLiteral("DESCRICAO")).value());
        define("SUBSTITUICAO_PIS_COFINS", 0);
        MenoresValoresFiscais(*Q_Produto);
        // A refused row stops the generation there and goes; the rows written before it
        // remain.
        try {
            Q_Produto->applyCurrent();
        } catch (...) {
            // An insert still open is cancelled first, then the cached changes go, and the
            // reopening reads back the rows already written. The rethrow comes last, once the data
            // set is in order.
            if (Q_Produto->state() != plat::DataSetState::Browse) Q_Produto->cancel();
            Q_Produto->cancelUpdates();
            AbreProdutos();
            throw;
        }
    }
    // Each row was already sent by applyCurrent; this settles them in the cache, so none counts as
    // pending when the rows are reopened.
    Q_Produto->commitUpdates();
    AbreProdutos();
}

// Writes nothing to the database: GravaLinhaFaturamento does that later. The line is taken from
// the family as it is now, so a later change of family is not followed here.
void LinhasProduto::IniciaLinhaFaturamento() {
    Q_Produto->append();
    Q_Produto->fieldByName(QStringLiteral("ESPECIE_VOLUME")).setValue(QStringLiteral(" "));
    const QVariant linha =
        BuscaValor(QStringLiteral("ZELTA_MAT.FAMILIA"), QStringLiteral("SEQUENCIAL_LINHA"),
                   QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA")));
    // The result is null both for a family without a line and for a line not found; the three line
    // fields are then cleared together, so they cannot disagree.
    auto l = linha.isNull()
                 ? nullptr
                 : BuscaRegistro(QStringLiteral("ZELTA_VEN.LINHA"),
                                 QStringLiteral("CODIGO_LINHA, DESCRICAO, SEQUENCIAL_LINHA"),
                                 QStringLiteral("SEQUENCIAL_LINHA"), linha);
    Q_Produto->fieldByName(QStringLiteral("CODIGO_LINHA"))
        .setValue(l ? QVariant(l->valor(QStringLiteral("CODIGO_LINHA"))) : QVariant());
    Q_Produto->fieldByName(QStringLiteral("DESCRICAO_LINHA"))
        .setValue(l ? QVariant(l->valor(QStringLiteral("DESCRICAO"))) : QVariant());
    Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
        .setValue(l ? QVariant(l->valor(QStringLiteral("SEQUENCIAL_LINHA"))) : QVariant());
    MenoresValoresFiscais(*Q_Produto);
}

// Takes a row in insert, edit or browse. commitUpdates is reached only when applyCurrent did not
// throw, so a refused row is never settled as written.
void LinhasProduto::GravaLinhaFaturamento() {
    try {
        if (Q_Produto->state() == plat::DataSetState::Browse) Q_Produto->edit();
        if (Q_Produto->fieldByName(QStringLiteral("ESPECIE_VOLUME")).asString().isEmpty())
            Q_Produto->fieldByName(QStringLiteral("ESPECIE_VOLUME")).setValue(QStringLiteral(" "));
        Q_Produto->applyCurrent();
        Q_Produto->commitUpdates();
    } catch (...) {
        // cancel ends an insert or edit still open; cancelUpdates drops a change that was posted
        // to the cache but refused by the database.
        if (Q_Produto->state() != plat::DataSetState::Browse) Q_Produto->cancel();
        Q_Produto->cancelUpdates();
        throw;
    }
}

// Closed or empty rows are left alone, so the caller need not check first. Otherwise only the
// current row is deleted.
void LinhasProduto::ExcluiLinhaFaturamento() {
    if (!Q_Produto->active() || Q_Produto->isEmpty()) return;
    Q_Produto->deleteRecord();
    Q_Produto->applyUpdates();
}

void LinhasProduto::IniciaParametros() {
    plat::Query bloco;
    bloco.setDatabaseName(plat::AliasDataBase());
    bloco.setSql(
        {QStringLiteral("BEGIN"),
         QStringLiteral("  ZELTA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(:CODIGO_MATERIAL);"),
         QStringLiteral("END;")});
    // Sent as text in plain digits, so a large code does not take exponent form; a null code would
    // go as 0.
    bloco.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setAsString(QString::number(Campo(QStringLiteral("CODIGO_MATERIAL")).toDouble(), 'f', 0));
    bloco.execSql();
}

// Goes through the open rows and writes each before moving to the next, ending past the last one.
// Closed rows are not updated. An error is not caught here: it stops the loop at that row and
// reaches the caller.
void LinhasProduto::SegueMaterial(plat::Query& material, const QVariant& descricaoFaturamento) {
    if (!Q_Produto->active()) return;
    for (Q_Produto->first(); !Q_Produto->eof(); Q_Produto->next()) {
        Q_Produto->edit();
        Q_Produto->fieldByName(QStringLiteral("CODIGO_BARRA"))
            .setValue(material.fieldByName(QStringLiteral("CODIGO_BARRA")).value());
        Q_Produto->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))
            .setValue(material.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value());
        // The update statement writes every column from the row as it was read: without
        // the new description it would put the old one back.
        if (!descricaoFaturamento.isNull())
            Q_Produto->fieldByName(QStringLiteral("DESCRICAO_FATURAMENTO"))
                .setValue(descricaoFaturamento);
        Q_Produto->applyCurrent();
    }
}
