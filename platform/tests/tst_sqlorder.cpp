// A statement read from its end: every item of its outermost ordering turned round, and
// nothing else; a statement whose reversed rows would not be its rows backwards stays
// unreversed.
#include "platform/SqlOrder.h"

#include <QtTest>

using namespace plat::sql;

// Compares reversedOrder() with reversals written by hand. An expected QString() stands for a
// statement that is not reversed, and QCOMPARE treats null and empty strings as equal, so the rows
// do not tell the two apart.
class TstSqlOrder : public QObject {
    Q_OBJECT
private slots:
    void reversed_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reversed");
        QTest::newRow("plain items")
            << QStringLiteral("SELECT A, B FROM T ORDER BY A, t.B")
            << QStringLiteral("SELECT A, B FROM T ORDER BY A DESC, t.B DESC");
        // PostgreSQL puts nulls last when ascending and first when descending, so turning a plain
        // direction mirrors them too. An explicit NULLS has to be turned along with it: B asc
        // NULLS FIRST becomes B DESC NULLS LAST.
        QTest::newRow("directions and nulls")
            << QStringLiteral("SELECT * FROM T ORDER BY A DESC, B asc NULLS FIRST, C NULLS LAST")
            << QStringLiteral("SELECT * FROM T ORDER BY A, B DESC NULLS LAST, C DESC NULLS FIRST");
        // Commas inside a call or a literal do not separate items, so UPPER(...) gets a single
        // DESC.
        QTest::newRow("inner orderings and expressions")
            << QStringLiteral(
                   "SELECT * FROM (SELECT A FROM T ORDER BY A) X\n/* Clausula ORDER BY */\n"
                   "ORDER BY \"NOME\", UPPER(coalesce(A, 'x, y')), K")
            << QStringLiteral(
                   "SELECT * FROM (SELECT A FROM T ORDER BY A) X\n/* Clausula ORDER BY */\n"
                   "ORDER BY \"NOME\" DESC, UPPER(coalesce(A, 'x, y')) DESC, K DESC");
        QTest::newRow("ORDER BY in a literal")
            << QStringLiteral("SELECT 'ORDER BY Z' FROM T order  by A")
            << QStringLiteral("SELECT 'ORDER BY Z' FROM T order  by A DESC");
        QTest::newRow("no ordering") << QStringLiteral("SELECT A FROM T") << QString();
        QTest::newRow("only an inner ordering")
            << QStringLiteral("SELECT * FROM (SELECT A FROM T ORDER BY A) X") << QString();
        // Reversed, this would give the last ten rows and not the first ten backwards.
        QTest::newRow("limit") << QStringLiteral("SELECT A FROM T ORDER BY A LIMIT 10")
                               << QString();
        QTest::newRow("fetch first")
            << QStringLiteral("SELECT A FROM T ORDER BY A FETCH FIRST 5 ROWS ONLY") << QString();
        QTest::newRow("for update")
            << QStringLiteral("SELECT A FROM T ORDER BY A FOR UPDATE") << QString();
        // USING names an operator in place of a direction, so there is no ASC or DESC to turn.
        QTest::newRow("using") << QStringLiteral("SELECT A FROM T ORDER BY A USING >") << QString();
        QTest::newRow("unbalanced") << QStringLiteral("SELECT A FROM T ORDER BY (A") << QString();
    }
    void reversed() {
        QFETCH(QString, sql);
        QFETCH(QString, reversed);
        QCOMPARE(reversedOrder(sql), reversed);
    }
};

QTEST_MAIN(TstSqlOrder)
#include "tst_sqlorder.moc"
