// The fiscal classification's stored services: the inclusion and validity update of an NCM
// from the fiscal service, the CEST codes allowed for an NCM and the classifications whose
// CEST does not fit, and the variations going with their classification.
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "suite-db/tests/sql_support.h"
#include "tests/support/TestDatabase.h"

using namespace supr::test::suitedb;
namespace suitedb = supr::test::suitedb;

// The tests share one connection, and what they write lies between a begin and a rollback. Demo
// rows such as classifications 3 and 10 are therefore unchanged when the next test reads them.
class TstClassificacaoFiscal : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;
    QSqlDatabase host_;

private slots:
    void initTestCase() { host_ = db_.connection(); }
    void cleanupTestCase() { closeLogins(); }

    void incluirNcm_data() {
        QTest::addColumn<int>("igual");
        QTest::addColumn<int>("formatar");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("idIgualCodigo");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("vigencia");
        // The call passes both spellings of the NCM, and formatar decides which one must be
        // stored: 0 expects 12345678, 1 expects 1234.56.78. The expected validity holds two
        // columns at once, start and end, already joined by the bar that rows() puts between them.
        QTest::newRow("id do sequencial, NCM sem pontos")
            << 0 << 0 << "timestamp '2024-01-31 13:45:00'"
            << "null" << false << "12345678"
            << "2024-01-31T13:45:00|null";
        QTest::newRow("id igual ao código, NCM formatado")
            << 1 << 1 << "timestamp '2024-01-31 00:00:00'"
            << "timestamp '2030-12-31 00:00:00'" << true << "1234.56.78"
            << "2024-01-31T00:00:00|2030-12-31T00:00:00";
        QTest::newRow("data zero é vazia")
            << 0 << 0 << "timestamp '1899-12-30 00:00:00'"
            << "timestamp '1899-12-30 00:00:00'" << false << "12345678"
            << "null|null";
    }
    void incluirNcm() {
        QFETCH(int, igual);
        QFETCH(int, formatar);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(bool, idIgualCodigo);
        QFETCH(QString, ncm);
        QFETCH(QString, vigencia);
        exec(host_, "begin");
        // The description carries a semicolon and a doubled quote, so the stored text must come
        // back as one piece with a single quote. The dates are spliced in as SQL fragments, which
        // lets a data row pass the bare keyword null.
        const QString erro = QStringLiteral(
            "select zelta_fis$pkg_classificacao_fiscal.incluir_ncm('Nova; d''água', %1, 7001, "
            "'12345678', '1234.56.78', %2, %3, %4, '06', 0.5, 1.25)");
        // Each arg call fills the lowest placeholders still open: igual takes %1, formatar %2, and
        // the last call takes %3 and %4 together.
        exec(host_, erro.arg(igual).arg(formatar).arg(inicio, fim));
        // The row is looked up by its classification code, because its id equals 7001 only when
        // igual is 1. The first column turns that comparison into true or false.
        const QString linha =
            rows(host_,
                 "select id_classificacao_fiscal = 7001, codigo_ncm, descricao, "
                 "to_char(inicio_vigencia, 'YYYY-MM-DD\"T\"HH24:MI:SS'), "
                 "to_char(fim_vigencia, 'YYYY-MM-DD\"T\"HH24:MI:SS'), codigo_situacao_pc_fisica, "
                 "aliquota_pis_fisica, aliquota_cofins_fisica, codigo_tipo_tributacao "
                 "from zelta_fis.classificacao_fiscal where codigo_classificacao = 7001");
        // The rollback comes before the comparison because a failing QCOMPARE returns from the
        // function at once and would leave the transaction open for the next test.
        exec(host_, "rollback");
        // The second data row expects "true|1234.56.78|Nova;
        // d'água|2024-01-31T00:00:00|2030-12-31T00:00:00|06|0.5|1.25|1". The final 1, the taxation
        // type, is not an argument of the call, so the database side has to supply it.
        QCOMPARE(linha, QStringLiteral("%1|%2|Nova; d'água|%3|06|0.5|1.25|1")
                            .arg(idIgualCodigo ? "true" : "false", ncm, vigencia));
    }

    void atualizaNcm() {
        exec(host_, "begin");
        // The zero date given as the end must be stored as null, just as on inclusion.
        exec(host_,
             "select zelta_fis$pkg_classificacao_fiscal.atualiza_ncm(3, timestamp '2020-02-01', "
             "timestamp '1899-12-30')");
        const QString a = rows(host_,
                               "select to_char(inicio_vigencia, 'YYYY-MM-DD'), fim_vigencia from "
                               "zelta_fis.classificacao_fiscal where id_classificacao_fiscal = 3");
        // Each call writes both ends of the validity: the null start here has to erase the
        // 2020-02-01 that the first call stored, not leave it standing.
        exec(host_,
             "select zelta_fis$pkg_classificacao_fiscal.atualiza_ncm(3, null, timestamp "
             "'2025-06-30')");
        const QString b = rows(host_,
                               "select inicio_vigencia, to_char(fim_vigencia, 'YYYY-MM-DD') from "
                               "zelta_fis.classificacao_fiscal where id_classificacao_fiscal = 3");
        exec(host_, "rollback");
        QCOMPARE(a, QStringLiteral("2020-02-01|null"));
        QCOMPARE(b, QStringLiteral("null|2025-06-30"));
    }

    // Exact NCMs by their digits, prefixes cut to the CEST's first 9 characters.
    void cestPermitido_data() {
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("cests");
        QTest::newRow("exato, com pontos") << "0402.10.10"
                                           << "17.012.00";
        QTest::newRow("exato, sem pontos") << "04021010"
                                           << "17.012.00";
        QTest::newRow("prefixo") << "04069090"
                                 << "17.016.00";
        QTest::newRow("nenhum") << "25010020"
                                << "";
        // An NCM of two digits is shorter than the prefixes, and a prefix must not match merely
        // because it begins with the NCM. The empty expectation stands for no rows.
        QTest::newRow("prefixo mais longo que o NCM") << "04"
                                                      << "";
    }
    void cestPermitido() {
        QFETCH(QString, ncm);
        QFETCH(QString, cests);
        QCOMPARE(rows(host_,
                      "select codigo_cest from zelta_fis$pkg_cest_ncm_permitido.cest_permitido(?) "
                      "order by 1",
                      {ncm}),
                 cests);
    }

    void cestDivergente() {
        // The demo's cheese carries the milk-powder CEST; butter's fits; an expired
        // classification is left out; an empty CEST is no divergence.
        QCOMPARE(rows(host_,
                      "select id_classificacao_fiscal, codigo_cest_atual, codigo_cest_sugerido, "
                      "atualiza from zelta_fis$pkg_cest_ncm_permitido.ppl_cest_divergente('0', 0)"),
                 QStringLiteral("10|17.012.00|17.016.00|0"));
        exec(host_, "begin");
        // Both classifications get a CEST that fits nothing. 3 must then appear without a
        // suggestion, while 99 must stay out of the list although its CEST is now just as wrong.
        exec(host_,
             "update zelta_fis.classificacao_fiscal set codigo_cest = '99.999.99' "
             "where id_classificacao_fiscal in (3, 99)");
        // There is no order by, so the expected order, 3 before 10, is the one the function itself
        // delivers.
        const QString divergentes = rows(host_,
                                         "select id_classificacao_fiscal, codigo_cest_sugerido "
                                         "from zelta_fis$pkg_cest_ncm_permitido."
                                         "ppl_cest_divergente('0', 0)");
        // 3 still diverges at this point, so getting 10 alone shows that the NCM given narrows the
        // list.
        const QString doNcm = rows(host_,
                                   "select id_classificacao_fiscal from "
                                   "zelta_fis$pkg_cest_ncm_permitido.ppl_cest_divergente("
                                   "'0406.10.10', 1)");
        exec(host_, "rollback");
        QCOMPARE(divergentes, QStringLiteral("3|null;10|17.016.00"));
        QCOMPARE(doNcm, QStringLiteral("10"));
    }

    // The variations go with their classification; duplicates are stopped at commit.
    void subregistros() {
        exec(host_, "begin");
        exec(host_,
             "insert into zelta_fis.classificacao_fiscal_fcp (id_classificacao_fiscal, uf, "
             "aliquota_fcp) values (3, 'MS', 1)");
        QVERIFY(value(host_,
                      "select id_classificacao_fiscal_fcp from zelta_fis.classificacao_fiscal_fcp "
                      "where id_classificacao_fiscal = 3")
                    .isValid());
        // This goes through errorOf because exec would end the program on the expected refusal.
        // The error comes back from this second insert itself, for the same classification and
        // state.
        const QString duplicada = errorOf(host_,
                                          "insert into zelta_fis.classificacao_fiscal_fcp "
                                          "(id_classificacao_fiscal, uf, aliquota_fcp) values (3, "
                                          "'MS', 2)");
        // After a failed statement PostgreSQL refuses further work in the transaction until it is
        // rolled back, so the deletion part below starts with a begin of its own.
        exec(host_, "rollback");
        QVERIFY2(duplicada.contains("uk_classificacao_fiscal_fcp"), qPrintable(duplicada));
        exec(host_, "begin");
        exec(host_,
             "insert into zelta_fis.classificacao_fiscal (id_classificacao_fiscal, "
             "codigo_classificacao, codigo_ncm, descricao) values (7002, 7002, '04012010', 'X')");
        // One row goes into each of the three dependent tables first; without them the zero counts
        // after the delete would prove nothing.
        exec(host_,
             "insert into zelta_fis.classificacao_fiscal_cfop (id_classificacao_fiscal_cfop, "
             "id_classificacao_fiscal, codigo_natureza_operacao) values (7002, 7002, 5101)");
        exec(host_,
             "insert into zelta_fis.classificacao_fiscal_pc (id_classificacao_pc, "
             "id_classificacao_fiscal, codigo_natureza_operacao) values (7002, 7002, 5101)");
        exec(host_,
             "insert into zelta_fis.classificacao_fiscal_fcp (id_classificacao_fiscal, uf, "
             "aliquota_fcp) values (7002, 'RJ', 2)");
        exec(host_,
             "delete from zelta_fis.classificacao_fiscal where id_classificacao_fiscal = 7002");
        // The three counts are subqueries of a single row, so they arrive as one string, "0|0|0",
        // and a leftover shows by its position which table kept it.
        const QString restantes =
            rows(host_,
                 "select (select count(*) from zelta_fis.classificacao_fiscal_cfop where "
                 "id_classificacao_fiscal = 7002), (select count(*) from "
                 "zelta_fis.classificacao_fiscal_pc "
                 "where id_classificacao_fiscal = 7002), (select count(*) from "
                 "zelta_fis.classificacao_fiscal_fcp where id_classificacao_fiscal = 7002)");
        exec(host_, "rollback");
        QCOMPARE(restantes, QStringLiteral("0|0|0"));
    }
};

QTEST_GUILESS_MAIN(TstClassificacaoFiscal)
#include "tst_classificacao_fiscal.moc"
