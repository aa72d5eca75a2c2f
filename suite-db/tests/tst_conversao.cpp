// The original server's implicit conversions between text, numbers and dates, as the suite
// database gives them: text compared with a number is read as a number, a number or a date
// under LIKE, UPPER and LOWER is read as its text, dates in the session's format.
#include <QtTest>

#include "suite-db/tests/sql_support.h"
#include "tests/support/TestDatabase.h"

using supr::test::suitedb::exec;
using supr::test::suitedb::rows;
using supr::test::suitedb::value;
namespace suitedb = supr::test::suitedb;

class TstConversao : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;

    QSqlDatabase c_;

private slots:
    void initTestCase() {
        c_ = db_.connection();
        // A table of each kind of column the suite has, with a text key made of digits.
        exec(c_,
             "create temporary table t (codigo varchar(3), numero numeric(12,2), inteiro integer,"
             " dia date, momento timestamp(0))");
        exec(c_,
             "insert into t values ('051', 12.50, 7, date '2024-02-01',"
             " timestamp '2024-03-05 10:20:30')");
        exec(c_, "insert into t values ('7', 0.5, 1051, date '2023-12-31', null)");
        exec(c_, "select zelta.set_nls_parameters()");
    }

    // Each condition picks the rows whose codigo it lists (in order, ";" between), as the
    // original server.
    void condicoes_data() {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("codigos");
        // Text against a number: the text is read as a number, leading zeros and all.
        QTest::newRow("texto = número") << "codigo = 51"
                                        << "051";
        QTest::newRow("número = texto") << "51 = codigo"
                                        << "051";
        QTest::newRow("texto = número decimal") << "codigo = 7.0"
                                                << "7";
        QTest::newRow("texto <> número") << "codigo <> 51"
                                         << "7";
        QTest::newRow("texto < número, como número") << "codigo < 10"
                                                     << "7";
        QTest::newRow("texto >= número") << "codigo >= 10"
                                         << "051";
        QTest::newRow("texto in números") << "codigo in (1, 51)"
                                          << "051";
        QTest::newRow("texto between números") << "codigo between 50 and 60"
                                               << "051";
        QTest::newRow("inteiro > coluna de texto") << "inteiro > codigo"
                                                   << "7";
        QTest::newRow("número = coluna de texto") << "numero * 0 + 51 = codigo"
                                                  << "051";
        // A text literal against a number or a date column: read as the column's type.
        QTest::newRow("número = texto literal") << "numero = '12.5'"
                                                << "051";
        QTest::newRow("data = texto literal, dia primeiro") << "dia = '01/02/2024'"
                                                            << "051";
        // LIKE, NOT LIKE, UPPER and LOWER on numbers and dates read their text.
        QTest::newRow("like em número") << "numero like '12.5'"
                                        << "051";
        QTest::newRow("like em número sem zero à esquerda") << "numero like '.5'"
                                                            << "7";
        QTest::newRow("like em inteiro") << "inteiro like '10%'"
                                         << "7";
        QTest::newRow("not like em número") << "numero not like '12%'"
                                            << "7";
        QTest::newRow("like em data") << "dia like '%/02/2024'"
                                      << "051";
        QTest::newRow("like em data e hora, sem a hora") << "momento like '05/03/2024'"
                                                         << "051";
        QTest::newRow("like com escape") << "numero like '12\\_5' escape '\\'"
                                         << "";
        QTest::newRow("like sem escape") << "numero like '12_5'"
                                         << "051";
        QTest::newRow("upper de número") << "upper(numero) like '%.5'"
                                         << "051;7";
        QTest::newRow("upper de data") << "upper(dia) = '31/12/2023'"
                                       << "7";
        QTest::newRow("lower de inteiro") << "lower(inteiro) = '1051'"
                                          << "7";
        // What PostgreSQL already resolves stays as it was.
        QTest::newRow("texto = texto") << "codigo = '051'"
                                       << "051";
        QTest::newRow("texto like texto") << "codigo like '0%'"
                                          << "051";
        QTest::newRow("upper de texto") << "upper(codigo) = '7'"
                                        << "7";
    }
    void condicoes() {
        QFETCH(QString, condicao);
        QFETCH(QString, codigos);
        QCOMPARE(
            rows(c_, QStringLiteral("select codigo from t where %1 order by codigo").arg(condicao)),
            codigos);
    }

    // Text that is not a number against a number is an error, as on the original server.
    void textoQueNaoENumero() {
        QVERIFY(suitedb::errorOf(
                    c_, "select 1 from zelta_mat.unidade_medida where codigo_unidade_medida = 1")
                    .endsWith(QStringLiteral("[SQLSTATE 22P02]")));
    }

    // Dates become text in the session's format; without one, day first.
    void formatoDaSessao() {
        exec(c_, "set orafce.nls_date_format = 'YYYY-MM-DD'");
        const QString noFormato = value(c_, "select upper(date '2024-02-01')").toString();
        exec(c_, "reset orafce.nls_date_format");
        const QString semFormato = value(c_, "select upper(date '2024-02-01')").toString();
        exec(c_, "select zelta.set_nls_parameters()");
        QCOMPARE(noFormato, QStringLiteral("2024-02-01"));
        QCOMPARE(semFormato, QStringLiteral("01/02/2024"));
    }
};

QTEST_MAIN(TstConversao)
#include "tst_conversao.moc"
