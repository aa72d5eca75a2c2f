// The statement of a title click as the server gets it: the wrapped statement's own
// ordering moved out as tie-breakers after the clicked title, ending in the row key; any
// statement it cannot read that way goes as it is.
#include "framework/OrdemDoServidor.h"

#include <QtTest>

// Checks OrdemComDesempate() by comparing text alone, with no server involved. The rows of
// desempate_data() give a statement, a row key and the statement expected back, and desempate()
// runs once per row against one fixed list of result columns. Rows whose statement must stay as it
// is pass the same string as input and expectation.
class TstOrdemDoServidor : public QObject {
    Q_OBJECT
private slots:
    void desempate_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("enviado");
        const QString marca = QStringLiteral("\n/* Clausula ORDER BY */\n");
        // The ORDER BY B inside the MAX subquery sits one parenthesis deeper and must stay. The
        // wrapped statement's own ordering moves out, losing the M. and P. prefixes, which mean
        // nothing outside the wrapper, and keeping its DESC.
        QTest::newRow("ordem de dentro e chave")
            << QStringLiteral(
                   "SELECT * FROM (SELECT M.*, P.CODIGO_PRODUTO FROM T M, U P"
                   " WHERE M.A = (SELECT MAX(B) FROM V ORDER BY B)"
                   " ORDER BY M.CODIGO_MATERIAL, P.CODIGO_PRODUTO DESC) X") +
                   marca + QStringLiteral("ORDER BY \"NOME\"")
            << QStringLiteral("SEQUENCIAL_PRODUTO")
            << QStringLiteral(
                   "SELECT * FROM (SELECT M.*, P.CODIGO_PRODUTO FROM T M, U P"
                   " WHERE M.A = (SELECT MAX(B) FROM V ORDER BY B)) X") +
                   marca +
                   QStringLiteral(
                       "ORDER BY \"NOME\", CODIGO_MATERIAL, CODIGO_PRODUTO DESC,"
                       " SEQUENCIAL_PRODUTO");
        QTest::newRow("sem ordem de dentro")
            << QStringLiteral("SELECT * FROM (SELECT NOME, SEQUENCIAL_PRODUTO FROM T) X") + marca +
                   QStringLiteral("ORDER BY \"NOME\" DESC")
            << QStringLiteral("SEQUENCIAL_PRODUTO")
            << QStringLiteral("SELECT * FROM (SELECT NOME, SEQUENCIAL_PRODUTO FROM T) X") + marca +
                   QStringLiteral("ORDER BY \"NOME\" DESC, SEQUENCIAL_PRODUTO");
        const QString expressao =
            QStringLiteral("SELECT * FROM (SELECT NOME FROM T ORDER BY UPPER(NOME)) X") + marca +
            QStringLiteral("ORDER BY \"NOME\"");
        // UPPER(NOME) is no plain column that could be named outside the wrapper, so nothing is
        // moved.
        QTest::newRow("expressão fica") << expressao << QString() << expressao;
        const QString outraColuna =
            QStringLiteral("SELECT * FROM (SELECT NOME FROM T ORDER BY T.CODIGO) X") + marca +
            QStringLiteral("ORDER BY \"NOME\"");
        // CODIGO is missing from the column list in desempate(), so the outer statement could not
        // sort by it.
        QTest::newRow("coluna fora do resultado") << outraColuna << QString() << outraColuna;
        const QString semEmbrulho = QStringLiteral("SELECT NOME FROM T ORDER BY NOME");
        // A key is given here, yet without the wrapper and its marker it is not appended.
        QTest::newRow("sem embrulho")
            << semEmbrulho << QStringLiteral("SEQUENCIAL_PRODUTO") << semEmbrulho;
        const QString texto =
            QStringLiteral("SELECT * FROM (SELECT NOME FROM T WHERE NOME = ') ORDER BY X') X") +
            marca + QStringLiteral("ORDER BY \"NOME\"");
        // The parenthesis and the ORDER BY belong to a quoted value; cutting there would break the
        // literal.
        QTest::newRow("ORDER BY num texto") << texto << QString() << texto;
    }
    void desempate() {
        QFETCH(QString, sql);
        QFETCH(QString, chave);
        QFETCH(QString, enviado);
        const QStringList campos{QStringLiteral("CODIGO_MATERIAL"),
                                 QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("NOME"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO")};
        QCOMPARE(OrdemComDesempate(sql, campos, chave), enviado);
    }
};

QTEST_MAIN(TstOrdemDoServidor)
#include "tst_ordemdoservidor.moc"
