// Database1's component against the real server: alias and parameters, the host's
// session shared by attaching, a connection of its own, autocommit, and transactions in
// which a failed statement is undone alone.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QtTest>

namespace scratch = supr::test::scratch;

using plat::Database;

namespace {

// Runs the SQL through the component, so the component's handling of the text is exercised and not
// just the driver. The lambda supplies no value for any parameter name, so this suits statements
// without parameters. A fresh result stands before its first row, hence the next(). A statement
// that returns no row gives an invalid QVariant, which toInt() reads as 0.
QVariant firstValue(Database& db, const QString& sql) {
    QSqlQuery q = db.run(sql, [](const QString&) { return std::optional<QVariant>(); });
    return q.next() ? q.value(0) : QVariant();
}

}  // namespace

// Test slots build their own Database on the stack and share three things from sessions: the host
// connection that components attach to, a second connection named other, and the test database. A
// row counted through other has been committed, so comparing host and other tells a pending change
// from a kept one.
class TstDatabase : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    // These references alias members of sessions, so sessions must stay declared before them, as
    // members are initialised in declaration order. Binding to the pointer itself, not to a copy,
    // lets tdb follow whatever sessions.open() puts there later.
    supr::test::TestDatabase*& tdb = sessions.tdb;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;

    // Connection settings in the NAME=value form that setParams() takes. Host, port and user come
    // from the environment, and no password entry is given. The company is just another entry
    // here: the test's own afterConnect handler reads it and applies it to the session.
    QStringList ownParams(const QString& dbName, int company) const {
        return {QStringLiteral("SERVER NAME=") + qEnvironmentVariable("PGHOST"),
                QStringLiteral("PORT=") + qEnvironmentVariable("PGPORT"),
                QStringLiteral("DATABASE NAME=") + dbName,
                QStringLiteral("USER NAME=") + qEnvironmentVariable("PGUSER"),
                QStringLiteral("DEFAULT COMPANY=%1").arg(company)};
    }

private slots:
    void initTestCase() { sessions.open(false); }

    void cleanupTestCase() { sessions.close(); }

    // Runs before each test. Rows committed by an earlier test would upset the counts and collide
    // with the ids 1 and 2 that the tests insert again.
    void init() { scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item")); }

    void aliasAndParams() {
        Database db;
        db.setDatabaseName(QStringLiteral("Data_Base"));
        // The alias keeps its spelling, but lookup ignores case and must return this very
        // component.
        for (const char* spelling : {"Data_Base", "data_base", "Data_base", "DATA_BASE"})
            QCOMPARE(Database::findByAlias(QLatin1String(spelling)), &db);
        QVERIFY(!Database::findByAlias(QStringLiteral("Other_Base")));

        // Setting parameters opens nothing. Names are matched without regard to case, so "default
        // company" finds "DEFAULT COMPANY=3" and yields "3", while a name that was not given
        // yields an empty string.
        db.setParams({QStringLiteral("SERVER NAME=srv"), QStringLiteral("DEFAULT COMPANY=3"),
                      QStringLiteral("LANGUAGE=2"),
                      QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT")});
        QCOMPARE(db.paramValue(QStringLiteral("default company")), QStringLiteral("3"));
        QCOMPARE(db.paramValue(QStringLiteral("Sqlpassthru Mode")),
                 QStringLiteral("SHARED AUTOCOMMIT"));
        QCOMPARE(db.paramValue(QStringLiteral("PASSWORD")), QString());
        QVERIFY(!db.connected());
    }

    void aliasGoneWithComponent() {
        {
            // The inner scope destroys the component. Its alias has to go with it, or the later
            // lookup would return a dangling pointer.
            Database db;
            db.setDatabaseName(QStringLiteral("Temp_Base"));
            QVERIFY(Database::findByAlias(QStringLiteral("temp_base")));
        }
        QVERIFY(!Database::findByAlias(QStringLiteral("temp_base")));
    }

    // Attached, the component is the host's session: its company and its transaction.
    void attachSharesSession() {
        Database db;
        bool afterConnectRan = false;
        // Set before attaching, so that a call made during attachHandle() would be noticed.
        // Attaching joins a session that is already set up, so the handler must stay silent.
        db.afterConnect = [&](Database&) { afterConnectRan = true; };
        db.attachHandle(tdb->connectionName());
        QVERIFY(db.connected());
        QCOMPARE(db.handle(), tdb->connectionName());
        QVERIFY(!afterConnectRan);

        // The text says :empresa and the value is bound as EMPRESA, so parameter names match in
        // any case. The host then reads back the 2 that was set here.
        db.execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                   {{QStringLiteral("EMPRESA"), 2}});
        QCOMPARE(
            scratch::scalar(host, QStringLiteral("SELECT zelta$pkg_zelta.get_empresa()")).toInt(),
            2);
        // The same check in the other direction. It also puts the host session back on company 1,
        // which ownConnectionRunsAfterConnect() expects to find there.
        scratch::exec(host, QStringLiteral("SELECT zelta$pkg_zelta.set_empresa(1)"));
        QCOMPARE(
            firstValue(db, QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"))
                .toInt(),
            1);
        // Equal backend process ids show that both sides talk through one server session, not
        // through two with equal settings.
        QCOMPARE(firstValue(db, QStringLiteral("SELECT pg_backend_pid()")),
                 scratch::scalar(host, QStringLiteral("SELECT pg_backend_pid()")));

        // The host's own statements run inside the component's transaction.
        db.startTransaction();
        scratch::exec(host, QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (1)"));
        // The row is not committed, so other counts 0. The component's rollback then removes a row
        // that was inserted through the host.
        QCOMPARE(scratch::countItems(other), 0);
        db.rollback();
        QCOMPARE(scratch::countItems(host), 0);

        // Detaching lets go of the handle without closing it: the connection still belongs to the
        // host.
        db.detachHandle();
        QVERIFY(!db.connected());
        QVERIFY(host.isOpen());
    }

    void attachUnknownHandleFails() {
        Database db;
        QVERIFY_THROWS_EXCEPTION(plat::Exception,
                                 db.attachHandle(QStringLiteral("no_such_connection")));
        QVERIFY(!db.connected());
        // With no connection, execute() must throw and not fall back on some other open
        // connection.
        QVERIFY_THROWS_EXCEPTION(plat::Exception, db.execute(QStringLiteral("SELECT 1 FROM DUAL")));
    }

    void ownConnectionRunsAfterConnect() {
        Database db;
        db.setDatabaseName(QStringLiteral("Own_Base"));
        db.setParams(ownParams(tdb->databaseName(), 2));
        int runs = 0;
        // The handler gets the component itself and can already run statements on it, though
        // open() has not returned yet. A missing or non-numeric company falls back to 1; here the
        // entry says 2.
        db.afterConnect = [&](Database& self) {
            ++runs;
            bool ok = false;
            int company = self.paramValue(QStringLiteral("DEFAULT COMPANY")).toInt(&ok);
            self.execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                         {{QStringLiteral("empresa"), ok ? company : 1}});
        };
        db.open();
        QVERIFY(db.connected());
        QCOMPARE(runs, 1);
        // An empty handle marks a connection the component opened itself, while an attached one
        // reports the host's connection name.
        QVERIFY(db.handle().isEmpty());
        QCOMPARE(
            firstValue(db, QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"))
                .toInt(),
            2);
        QVERIFY(firstValue(db, QStringLiteral("SELECT pg_backend_pid()")) !=
                scratch::scalar(host, QStringLiteral("SELECT pg_backend_pid()")));
        QCOMPARE(
            scratch::scalar(host, QStringLiteral("SELECT zelta$pkg_zelta.get_empresa()")).toInt(),
            1);

        // Taken before close(), because the name is needed afterwards to check that Qt's
        // connection registry has dropped it.
        const QString qtName = db.connection().connectionName();
        db.close();
        QVERIFY(!db.connected());
        QVERIFY(!QSqlDatabase::contains(qtName));
    }

    void ownConnectionFailure() {
        Database db;
        db.setParams(ownParams(QStringLiteral("no_such_database_h3"), 1));
        bool ran = false;
        db.afterConnect = [&](Database&) { ran = true; };
        try {
            db.open();
            QFAIL("open() succeeded on a missing database");
        } catch (const plat::EDatabaseError& e) {
            const QString password =
                plat::settings::value(QStringLiteral("database/password")).toString();
            // Guarded because every string contains the empty string: with no password configured,
            // the check would fail for no reason.
            if (!password.isEmpty()) QVERIFY(!e.message().contains(password));
            QVERIFY(e.message().contains(QStringLiteral("no_such_database_h3")));
        }
        QVERIFY(!ran);
        QVERIFY(!db.connected());

        // A failing afterConnect leaves nothing half-open.
        Database second;
        second.setParams(ownParams(tdb->databaseName(), 1));
        // The database exists this time, so the connection succeeds and the handler is what fails.
        // That connected() is false afterwards shows open() undoing its own work before passing
        // EAbort on.
        second.afterConnect = [](Database&) { plat::Abort(); };
        QVERIFY_THROWS_EXCEPTION(plat::EAbort, second.open());
        QVERIFY(!second.connected());
    }

    void autocommitOutsideTransaction() {
        Database db;
        db.attachHandle(tdb->connectionName());
        QVERIFY(!db.inTransaction());
        // execute() returns the number of affected rows, 1 here. The row is visible to other at
        // once without a commit, and the null transaction id shows that the host session has no
        // writing transaction left open.
        QCOMPARE(
            db.execute(
                QStringLiteral("INSERT INTO public.scratch_item (id, nome) VALUES (:id, :nome)"),
                {{QStringLiteral("id"), 1}, {QStringLiteral("nome"), QStringLiteral("um")}}),
            1);
        QCOMPARE(scratch::countItems(other), 1);
        QCOMPARE(scratch::scalar(host, QStringLiteral("SELECT txid_current_if_assigned() IS NULL"))
                     .toBool(),
                 true);
    }

    // A block runs as one unit outside a transaction: all of it or nothing.
    void blockIsOneUnit() {
        Database db;
        db.attachHandle(tdb->connectionName());
        // The second insert repeats id 1 and fails, so the first one must vanish too: other counts
        // 0, not 1.
        QVERIFY_THROWS_EXCEPTION(
            plat::EDatabaseError,
            db.execute(QStringLiteral("BEGIN INSERT INTO public.scratch_item (id) VALUES (1); "
                                      "INSERT INTO public.scratch_item (id) VALUES (1); END;")));
        QCOMPARE(scratch::countItems(other), 0);
        QVERIFY(!db.inTransaction());
        db.execute(
            QStringLiteral("BEGIN INSERT INTO public.scratch_item (id) VALUES (1); "
                           "INSERT INTO public.scratch_item (id) VALUES (2); END;"));
        QCOMPARE(scratch::countItems(other), 2);
    }

    void failedStatementKeepsTransaction() {
        Database db;
        db.attachHandle(tdb->connectionName());
        const QString insert =
            QStringLiteral("INSERT INTO public.scratch_item (id, nome) VALUES (:id, 'x')");
        db.startTransaction();
        QVERIFY(db.inTransaction());
        // Starting twice is refused, and the refusal leaves the running transaction usable for the
        // inserts below.
        QVERIFY_THROWS_EXCEPTION(plat::Exception, db.startTransaction());
        db.execute(insert, {{QStringLiteral("id"), 1}});
        try {
            // PostgreSQL normally rejects every further statement in a transaction once one has
            // failed. The insert of id 2 below can work only if this duplicate was undone alone.
            // After the commit other counts 2, ids 1 and 2.
            db.execute(insert, {{QStringLiteral("id"), 1}});
            QFAIL("duplicate key accepted");
        } catch (const plat::EDatabaseError& e) {
            // 23505 is the SQLSTATE for a unique violation. The message carries the server's text
            // and that code at its end, but not the SQL that was run.
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
            QVERIFY(e.message().endsWith(QStringLiteral(" [SQLSTATE 23505]")));
            QVERIFY(e.message().contains(
                QStringLiteral("duplicate key value violates unique constraint")));
            QVERIFY(!e.message().contains(QStringLiteral("INSERT")));
        }
        QVERIFY(db.inTransaction());
        db.execute(insert, {{QStringLiteral("id"), 2}});
        QCOMPARE(scratch::countItems(other), 0);
        db.commit();
        QVERIFY(!db.inTransaction());
        QCOMPARE(scratch::countItems(other), 2);

        db.startTransaction();
        // PostgreSQL requires FROM after DELETE, so this form works only because the component
        // adapts the text before sending it.
        db.execute(QStringLiteral("DELETE public.scratch_item WHERE id = :id"),
                   {{QStringLiteral("id"), 1}});
        db.rollback();
        QCOMPARE(scratch::countItems(other), 2);
        // The rollback has already ended the transaction, so there is nothing left to commit and
        // the call throws.
        QVERIFY_THROWS_EXCEPTION(plat::Exception, db.commit());
    }

    // Components attached to the same host connection see one transaction.
    void transactionSharedBetweenComponents() {
        // The transaction state goes with the connection, not with the component: b sees what a
        // started, may not start a second one, and can end it for both.
        Database a;
        Database b;
        a.attachHandle(tdb->connectionName());
        b.attachHandle(tdb->connectionName());
        a.startTransaction();
        QVERIFY(b.inTransaction());
        QVERIFY_THROWS_EXCEPTION(plat::Exception, b.startTransaction());
        b.rollback();
        QVERIFY(!a.inTransaction());
    }
};

QTEST_MAIN(TstDatabase)
#include "tst_database.moc"
