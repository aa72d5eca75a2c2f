// The stored routines the material and product windows call: price-table inclusion, the
// initial parameters of product rows, the stock figures by warehouse and date, and the
// active label positions of a product.
#include <QtTest>

#include "suite-db/tests/sql_support.h"
#include "tests/support/TestDatabase.h"

using namespace supr::test::suitedb;

namespace {

// As the price-table dialog calls the procedure: named parameters, flags as numbers.
const char* const kIncluiPreco =
    "select zelta_ven$pkg_item_preco.inclui_produto_item_preco(p_preco => ?, "
    "p_sequencial_produto => ?, p_sequencial_tabela_preco => ?, p_escolha_user => ?, "
    "permite_desconto => ?, venda_liberada => ?, permite_alterar_preco => ?, sob_consulta => ?)";

// As validarEstoqueProduto reads the labels of a product that are still in stock.
const char* const kEtiquetasAtivas =
    "select string_agg(codigo_almoxarifado::text, ',') from (select codigo_almoxarifado from "
    "zelta.v_posicao_etiqueta where sequencial_produto = ? and cancelado = 0 and expedido = 0 "
    "and tipo = 'E' union select codigo_almoxarifado from zelta.v_posicao_etiqueta where "
    "sequencial_produto = ? and cancelado = 0 and expedido = 0 and tipo = 'G' and "
    "liberado_entrada = 1 and liberado_saida = 0) s";

}  // namespace

class TstServicos : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;
    QSqlDatabase host_;

    QString itens(int produto) {
        return rows(host_,
                    "select sequencial_tabela_preco, preco, permite_desconto, venda_liberada, "
                    "permite_alterar_preco, sob_consulta from zelta_ven.item_preco "
                    "where sequencial_produto = ? order by 1",
                    {produto});
    }

private slots:
    void initTestCase() {
        host_ = db_.connection();
        exec(host_, "set role zelta_user");
    }

    // "Todas": every active table of the companies whose warehouses stock the material, and
    // only those that do not list the product yet; "Específica": the one table, replaced.
    void priceTables() {
        // The picanha is stocked only by the meat plant (table 3); table 4 is cancelled.
        QCOMPARE(itens(5), QString());
        exec(host_, kIncluiPreco, {45.9, 5, QVariant(), 1, 1, 1, 0, 0});
        QCOMPARE(itens(5), QString("3|45.9|1|1|0|0"));

        exec(host_,
             "insert into zelta_mat.estoque (codigo_almoxarifado, codigo_material) values (1, "
             "2003)");
        exec(host_, kIncluiPreco, {50, 5, QVariant(), 1, 0, 0, 1, 1});
        QCOMPARE(itens(5), QString("1|50|0|0|1|1;2|50|0|0|1|1;3|45.9|1|1|0|0"));

        exec(host_, kIncluiPreco, {47, 5, 3, 2, 0, 1, 0, 0});
        exec(host_,
             "select zelta_ven$pkg_item_preco.inclui_produto_item_preco(30, 5, 4, 2, 0, 1, 0, 0)");
        QCOMPARE(itens(5), QString("1|50|0|0|1|1;2|50|0|0|1|1;3|47|0|1|0|0;4|30|0|1|0|0"));
    }

    void priceTablesRefuse_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        QTest::newRow("no product")
            << "select zelta_ven$pkg_item_preco.inclui_produto_item_preco(1, 999999, null, 1, 0, "
               "1, 0, 0)"
            << "Produto 999999 não cadastrado!";
        QTest::newRow("no table")
            << "select zelta_ven$pkg_item_preco.inclui_produto_item_preco(1, 5, 999, 2, 0, 1, 0, 0)"
            << "Tabela de preço 999 não cadastrada!";
        QTest::newRow("unknown choice")
            << "select zelta_ven$pkg_item_preco.inclui_produto_item_preco(1, 5, 1, 3, 0, 1, 0, 0)"
            << "Opção de inclusão na tabela de preço inválida: 3";
    }
    void priceTablesRefuse() {
        QFETCH(QString, call);
        QFETCH(QString, message);
        const QString before = itens(5);
        const QString erro = errorOf(host_, call);
        QVERIFY2(erro.contains(message), qPrintable(erro));
        QCOMPARE(itens(5), before);
    }

    // The material's product rows get what they lack and the material's classification;
    // what they have stays, and other materials' rows are not touched.
    void initialProductParameters() {
        exec(host_,
             "update zelta_ven.produto set converte_caixa = null, tipo_frete = null, "
             "metodo_conversao_unidade = 'A', codigo_familia = null, codigo_marca = null "
             "where codigo_material in (2001, 2002)");
        exec(host_, "select zelta_ven$pkg_produto.setar_parametros_inciais(?)", {"2001"});
        QCOMPARE(rows(host_,
                      "select codigo_material, converte_caixa, tipo_frete, "
                      "metodo_conversao_unidade, codigo_familia, codigo_marca "
                      "from zelta_ven.produto where codigo_material in (2001, 2002) "
                      "order by sequencial_produto"),
                 QString("2001|A|C|A|3|1;2001|A|C|A|3|1;2002|null|null|A|null|null;"
                         "2002|null|null|A|null|null"));
    }

    // Quantity on hand at a moment, average cost per company, last receipt and issue, and
    // the balances by day from which the editor takes the material's warehouses.
    void stockFigures() {
        exec(host_,
             "insert into zelta_mat.estoque (codigo_almoxarifado, codigo_material) values (3, "
             "10001)");
        exec(host_,
             "insert into zelta_mat.conta_corrente_estoque (codigo_almoxarifado, codigo_material, "
             "data_movimento, tipo_movimento, quantidade, valor_unitario) values "
             "(2, 10001, timestamp '2026-01-05 10:00:00', 'E', 10, 2), "
             "(2, 10001, timestamp '2026-01-10 10:00:00', 'E', 30, 4), "
             "(2, 10001, timestamp '2026-01-12 15:00:00', 'S', 15, 0), "
             "(3, 10001, timestamp '2026-01-20 09:00:00', 'E', 5, 100)");
        QCOMPARE(
            rows(host_,
                 "select zelta_mat.estoque_atual_almoxarifado(10001, 2, timestamp "
                 "'2026-01-11 00:00:00'), zelta_mat.estoque_atual_almoxarifado(10001, 2, "
                 "timestamp '2026-01-12 23:59:59'), zelta_mat.estoque_atual_almoxarifado(10001, "
                 "3, zelta.sysdate()), zelta_mat.custo_medio(10001, timestamp "
                 "'2026-01-31 00:00:00', 1), zelta_mat.custo_medio(10001, timestamp "
                 "'2026-01-31 00:00:00', 2), zelta_mat.custo_medio(10001, timestamp "
                 "'2026-01-01 00:00:00', 1)"),
            QString("40|25|5|3.5|100|0"));
        QCOMPARE(
            rows(host_,
                 "select to_char(zelta_mat.data_ultima_entrada(10001, timestamp "
                 "'2026-01-09 00:00:00'), 'DD/MM/YYYY'), to_char(zelta_mat.data_ultima_entrada("
                 "10001, zelta.sysdate()), 'DD/MM/YYYY'), to_char(zelta_mat.data_ultima_saida("
                 "10001), 'DD/MM/YYYY HH24:MI')"),
            QString("05/01/2026|20/01/2026|12/01/2026 15:00"));
        QCOMPARE(rows(host_,
                      "select codigo_almoxarifado, to_char(data_saldo, 'DD/MM/YYYY HH24:MI'), "
                      "quantidade from zelta_mat.saldo_estoque where codigo_material = 10001 "
                      "order by 1, 2"),
                 QString("2|05/01/2026 00:00|10;2|10/01/2026 00:00|40;2|12/01/2026 00:00|25;"
                         "3|20/01/2026 00:00|5"));
        // A stock row with movements stays.
        QVERIFY(!errorOf(host_,
                         "delete from zelta_mat.estoque where codigo_almoxarifado = 2 and "
                         "codigo_material = 10001")
                     .isEmpty());
    }

    // Labels neither cancelled nor shipped: in stock (E), or received and not yet released
    // (G); the first warehouse is the one the product editor reports.
    void activeLabels() {
        QCOMPARE(value(host_, kEtiquetasAtivas, {5, 5}).toString(), QString("4"));
        QVERIFY(value(host_, kEtiquetasAtivas, {1, 1}).isNull());
        exec(host_,
             "insert into zelta_ven.etiqueta (sequencial_produto, codigo_almoxarifado, tipo, "
             "liberado_entrada, liberado_saida) values (1, 2, 'G', 1, 0), (1, 1, 'G', 1, 1), "
             "(1, 1, 'E', 0, 0)");
        exec(host_,
             "update zelta_ven.etiqueta set cancelado = 1 where sequencial_produto = 1 and tipo = "
             "'E'");
        QCOMPARE(value(host_, kEtiquetasAtivas, {1, 1}).toString(), QString("2"));
    }
};

QTEST_MAIN(TstServicos)
#include "tst_servicos.moc"
