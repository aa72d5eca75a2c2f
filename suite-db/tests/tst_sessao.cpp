// What each database session keeps to itself: the session-private tables, the clock with its
// test offset, and the user name the suite sees.
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "tests/support/TestDatabase.h"

namespace {

// Gives the first column of the first row, or an invalid QVariant when there is no row, which then
// reads as 0 or as an empty string. A failing statement ends the program through qFatal, so a
// comparison cannot take an SQL error for a value.
QVariant value(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.next() ? q.value(0) : QVariant();
}

// A failure is logged as a warning and returned, so that QVERIFY marks the test and the program
// goes on. The row count is written after a failure too; Qt then gives -1.
bool run(const QSqlDatabase& db, const QString& sql, int* rows = nullptr) {
    QSqlQuery q(db);
    const bool ok = q.exec(sql);
    if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    if (rows) *rows = q.numRowsAffected();
    return ok;
}

}  // namespace

// The tests share both sessions and run in the order they are declared, so what a test inserts or
// sets has to be undone before it ends. A check that fails returns from its slot at once and skips
// the clean-up below it, which can make later tests fail as well.
class TstSessao : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;
    QSqlDatabase a_;
    QSqlDatabase b_;

private slots:
    void initTestCase() {
        a_ = db_.connection();
        // A connection of its own, hence a second server session; another handle on the first
        // connection would share its session and prove nothing about privacy.
        b_ = db_.openSession(QStringLiteral("second"));
    }

    // The insert keeps its %1 for the number, which tells the rows apart. The key condition
    // selects the test's rows and nothing else it relies on.
    void privateTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("key");
        QTest::newRow("clausula_in")
            << "zelta.clausula_in"
            << "insert into zelta.clausula_in (chave, numero) values (0, %1)"
            << "chave = 0";
        // The same name goes in twice from one session and both rows must count, so the test needs
        // the name not to be unique within a session.
        QTest::newRow("zelta_session")
            << "zelta.zelta_session"
            << "insert into zelta.zelta_session (name, c_value, n_value) "
               "values ('*BDE*LANGUAGE', '3', %1)"
            << "name like '*BDE*%'";
    }

    // Two hosts on the same database never see, nor consume, each other's rows.
    void privateTables() {
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, key);
        // Both arguments go in with a single call, so the text of the key condition, which may
        // hold a % of its own, is not searched for placeholders again.
        const QString count = QStringLiteral("select count(*) from %1 where %2").arg(table, key);

        // Two rows against one: if the sessions saw each other's rows, both counts would be 3.
        QVERIFY(run(a_, insert.arg(1)));
        QVERIFY(run(a_, insert.arg(2)));
        QVERIFY(run(b_, insert.arg(3)));
        QCOMPARE(value(a_, count).toInt(), 2);
        QCOMPARE(value(b_, count).toInt(), 1);

        // The starting -1 matches no expected count. The condition fits the rows of both sessions,
        // yet only the one inserted by the deleting session may go.
        int deleted = -1;
        QVERIFY(run(b_, QStringLiteral("delete from %1 where %2").arg(table, key), &deleted));
        QCOMPARE(deleted, 1);
        QCOMPARE(value(a_, count).toInt(), 2);
        QCOMPARE(value(b_, count).toInt(), 0);

        // An update that names every row still reaches only the session's own.
        QVERIFY(run(b_, insert.arg(4)));
        // The first session still holds rows 1 and 2, the second now holds row 4. Setting 9 must
        // report two rows changed, and the second session must still find its 4.
        int updated = -1;
        QVERIFY(
            run(a_,
                QStringLiteral("update %1 set %2 where %3")
                    .arg(table, table.endsWith("clausula_in") ? "numero = 9" : "n_value = 9", key),
                &updated));
        QCOMPARE(updated, 2);
        QCOMPARE(value(b_, count + (table.endsWith("clausula_in") ? " and numero = 4"
                                                                  : " and n_value = 4"))
                     .toInt(),
                 1);

        QVERIFY(run(a_, QStringLiteral("delete from %1 where %2").arg(table, key)));
        QVERIFY(run(b_, QStringLiteral("delete from %1 where %2").arg(table, key)));
    }

    // The session column cannot be used to write into another session.
    void privateTablesRefuseForeignRows() {
        // Queried directly because the failure is expected here and run() would log a warning for
        // it.
        QSqlQuery q(a_);
        QVERIFY(!q.exec("select count(*) from zelta.clausula_in_dados"));
        QVERIFY(!q.exec("insert into zelta.clausula_in_dados (sessao, chave) values ('1@1', 0)"));
    }

    void clausulaInTypes() {
        // The values are passed as text, so the columns' own types must convert them. Each row
        // fills one value column and leaves the other two null.
        QVERIFY(run(a_, "insert into zelta.clausula_in (chave, numero) values (0, '12.5')"));
        QVERIFY(run(a_, "insert into zelta.clausula_in (chave, data) values (0, '31/01/2024')"));
        QVERIFY(run(a_, "insert into zelta.clausula_in (chave, caracter) values (0, 'ABC')"));
        // The list holds 12.5 and two nulls. No code equals 12.5, and a comparison with null is
        // not true, so the count is 0. A type mismatch between code and list would end the program
        // in value().
        QCOMPARE(value(a_,
                       "select count(*) from zelta_mat.material where codigo_material in "
                       "(select numero from zelta.clausula_in where chave = 0)")
                     .toInt(),
                 0);
        // Only one row has a date, so the first row is the right one. With 31 in front, the text
        // can only be read day first.
        QCOMPARE(
            value(
                a_,
                "select to_char(data, 'YYYY-MM-DD') from zelta.clausula_in where data is not null")
                .toString(),
            QStringLiteral("2024-01-31"));
        QVERIFY(run(a_, "delete from zelta.clausula_in where chave = 0"));
        // Counts without a key, so it also depends on the earlier tests having removed their rows.
        QCOMPARE(value(a_, "select count(*) from zelta.clausula_in").toInt(), 0);
    }

    // The clean-up of ended sessions' rows, which every host runs when it connects, leaves
    // the rows of live sessions alone.
    void cleanUpKeepsLiveSessions() {
        QSqlDatabase c = db_.openSession(QStringLiteral("third"));
        QVERIFY(run(c, "insert into zelta.clausula_in (chave, numero) values (7, 1)"));
        QVERIFY(run(c, "insert into zelta.zelta_session (name, c_value) values ('*BDE*X', 'c')"));
        // Same key and name as the third session's rows, so a clean-up that went by these instead
        // of by session would take this row too.
        QVERIFY(run(a_, "insert into zelta.clausula_in (chave, numero) values (7, 1)"));
        QVERIFY(run(a_, "insert into zelta.zelta_session (name, c_value) values ('*BDE*X', 'a')"));
        c.close();
        // Run from a session other than the one whose rows are checked, so the survivors belong to
        // somebody else who is still connected.
        QVERIFY(run(b_, "select zelta.set_nls_parameters()"));
        QCOMPARE(value(a_, "select count(*) from zelta.clausula_in where chave = 7").toInt(), 1);
        QCOMPARE(
            value(a_, "select c_value from zelta.zelta_session where name = '*BDE*X'").toString(),
            QStringLiteral("a"));
        QVERIFY(run(a_, "delete from zelta.clausula_in where chave = 7"));
        QVERIFY(run(a_, "delete from zelta.zelta_session where name = '*BDE*X'"));
    }

    // SYSDATE is the server's local clock to the second, shifted by the session's test offset.
    void sysdateFollowsLocalClockAndOffset() {
        // The server drops the fraction of the second: a call at 10:00:00.7 returns 10:00:00,
        // earlier than the true start. The extra second on each side allows for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime server = value(a_, "select zelta.sysdate()").toDateTime();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QVERIFY2(server >= before && server <= after, qPrintable(server.toString(Qt::ISODate)));
        QCOMPARE(server.time().msec(), 0);

        // The offset is in seconds. At 10:00:00.7 the shifted clock reads 13:00:01, which is 10800
        // whole seconds ahead; less 10801 that leaves -1, within the tolerance of 2.
        QVERIFY(run(a_, "set zelta.clock_offset = '10801'"));
        const QDateTime shifted = value(a_, "select zelta.sysdate()").toDateTime();
        QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(shifted) - 10801) <= 2);
        // Only this session's clock moves.
        QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(
                    value(b_, "select zelta.sysdate()").toDateTime())) <= 2);

        // A negative offset sets the clock back, so adding 10800 brings the difference near zero.
        // Full date-times are compared, so crossing midnight does no harm.
        QVERIFY(run(a_, "set zelta.clock_offset = '-10800'"));
        QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(
                         value(a_, "select zelta.sysdate()").toDateTime()) +
                     10800) <= 2);
        QVERIFY(run(a_, "set zelta.clock_offset = ''"));
        QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(
                    value(a_, "select zelta.sysdate()").toDateTime())) <= 2);
        QVERIFY(run(a_, "reset zelta.clock_offset"));
    }

    // USER is the login in upper case, also after SET ROLE.
    void dbUserIsTheLogin() {
        // The expected name is read from the environment, so PGUSER must be set to the login the
        // connection uses.
        const QString login = qEnvironmentVariable("PGUSER").toUpper();
        QCOMPARE(value(a_, "select zelta.db_user()").toString(), login);
        QVERIFY(run(a_, "set role zelta_user"));
        // Proves that the role change took effect; otherwise the next comparison would hold
        // trivially.
        QCOMPARE(value(a_, "select current_user").toString(), QStringLiteral("zelta_user"));
        QCOMPARE(value(a_, "select zelta.db_user()").toString(), login);
        // The role reaches what the module needs.
        QVERIFY(value(a_, "select count(*) from zelta_mat.material").toInt() > 0);
        QVERIFY(run(a_, "insert into zelta.clausula_in (chave, numero) values (5, 1)"));
        QVERIFY(run(a_, "delete from zelta.clausula_in where chave = 5"));
        // The tests that follow use the same session and must run as the login again.
        QVERIFY(run(a_, "reset role"));
    }

    // The session settings every login gets, on any database of the cluster.
    void sessionSettings() {
        QCOMPARE(value(a_, "select current_setting('lc_messages')").toString(),
                 QStringLiteral("C"));
        // PostgreSQL searches pg_catalog first unless the path lists it. Naming it second lets the
        // functions in the oracle schema win over built-in ones of the same name and arguments.
        QCOMPARE(value(a_, "select current_setting('search_path')").toString(),
                 QStringLiteral("oracle, pg_catalog, public"));
        QCOMPARE(value(a_, "select to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'YYYY-MM-DD')")
                     .toString(),
                 QStringLiteral("2024-03-05"));
        // nvl, decode and dual carry no schema, so this works only through the search path: nvl
        // gives x, decode finds 1 equal to 1 and gives y.
        QCOMPARE(
            value(a_, "select nvl(null::text, 'x') || decode(1, 1, 'y', 'n') from dual").toString(),
            QStringLiteral("xy"));
        // The cast has no format, so the session's date style decides. Month first would give
        // 2024-05-03.
        QCOMPARE(value(a_, "select to_char('05/03/2024'::timestamp, 'YYYY-MM-DD')").toString(),
                 QStringLiteral("2024-03-05"));
    }

    // Statements that select from dual count on exactly one row, so an update must report one and
    // an insert must be refused.
    void updateDualTouchesOneRow() {
        int rows = -1;
        QVERIFY(run(a_, "update zelta.dual set dummy = dummy", &rows));
        QCOMPARE(rows, 1);
        QSqlQuery q(a_);
        QVERIFY(!q.exec("insert into zelta.dual values ('Y')"));
        QCOMPARE(value(a_, "select count(*) from zelta.dual").toInt(), 1);
    }
};

// Supplies the main function with its application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstSessao)
#include "tst_sessao.moc"
