// A windowed list reading through a connection of its own, against the real server: the
// first rows arrive while the rest is still being computed (a statement that sleeps 3 s at
// row 1,001 of 200,000), the window keeps running meanwhile, the exact count replaces the
// planner's estimate, a new opening or a close during the rest cancels it and never gets its
// stale result, a row error in the rest, the host's session copied, and a connection that
// cannot be opened (the list reads on the host's connection then).
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace plat;
namespace scratch = supr::test::scratch;

namespace {

const int kRows = 200000;

// The longest pause of the event loop, seen by a 20 ms timer.
struct Ticks {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    Ticks() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 n = clock.elapsed();
            worst = std::max(worst, n - last);
            last = n;
        });
        clock.start();
        timer.start(20);
    }
};

}  // namespace

class TstListConnection : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;
    Database* db = nullptr;
    QTemporaryDir dir;
    QByteArray settingsBefore;
    UpdateSql upd;

    // The installation's settings with some lines more (the idle time, a password).
    void useSettings(const QString& extra) {
        QFile in(QString::fromLocal8Bit(settingsBefore));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(in.readAll());
        if (extra.contains(QLatin1String("password=")))
            text.replace(QRegularExpression(QStringLiteral("(?m)^password=.*$")), QString());
        QFile out(dir.filePath(QStringLiteral("suprimentos.ini")));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((text + QLatin1Char('\n') + extra + QLatin1Char('\n')).toUtf8());
        out.close();
        qputenv("SUPRIMENTOS_SETTINGS", out.fileName().toLocal8Bit());
        settings::reload();
    }

    std::unique_ptr<Query> list(const QString& sql) {
        auto q = std::make_unique<Query>();
        q->setSqlText(sql);
        q->setWindowed(true);
        setOwnConnection(*q, true);
        return q;
    }

    // Rows in order, the 1,001st of them 3 s late: the rest takes that long to compute.
    static QString slow(const QString& where = QStringLiteral("true")) {
        return QStringLiteral(
                   "SELECT id, nome, CASE WHEN id = 1001 THEN pg_sleep(3)::text END"
                   " AS pausa FROM public.scratch_muitas WHERE %1")
            .arg(where);
    }

    int listSessions(const QString& state = QString()) {
        return scratch::scalar(
                   other,
                   QStringLiteral("SELECT count(*) FROM pg_stat_activity"
                                  " WHERE application_name = 'Suprimentos lista'"
                                  " AND datname = current_database()%1")
                       .arg(state.isEmpty() ? QString()
                                            : QStringLiteral(" AND state = '%1'").arg(state)))
            .toInt();
    }

    // A list whose transaction went idle: the worker is computing the rest now.
    std::unique_ptr<Query> computingTheRest() {
        useSettings(QStringLiteral("[list]\nidle_ms=200"));
        auto q = list(slow());
        q->open();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(listSessions(QStringLiteral("active")), 1, 5000); }();
        return q;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        settingsBefore = qgetenv("SUPRIMENTOS_SETTINGS");
        sessions.open();
        const QString dba = qEnvironmentVariable("SUPRIMENTOS_DBA_USER");
        QSqlDatabase c = sessions.tdb->openSession(QStringLiteral("dba_muitas"));
        if (!dba.isEmpty()) {
            c.close();
            c.setUserName(dba);
            QVERIFY(c.open());
        }
        scratch::exec(c,
                      QStringLiteral("CREATE TABLE public.scratch_muitas (id integer, nome text)"));
        scratch::exec(c, QStringLiteral("INSERT INTO public.scratch_muitas SELECT g, 'linha ' || g"
                                        " FROM generate_series(1, %1) g")
                             .arg(kRows));
        scratch::exec(c, QStringLiteral("CREATE INDEX ON public.scratch_muitas (id)"));
        scratch::exec(c, QStringLiteral("GRANT SELECT ON public.scratch_muitas TO PUBLIC"));
        scratch::exec(c, QStringLiteral("ANALYZE public.scratch_muitas"));
        // Equal values and nulls in two columns, for positions counted by the server.
        scratch::exec(c, QStringLiteral("CREATE TABLE public.scratch_ordem"
                                        " (id integer PRIMARY KEY, a integer, b text)"));
        scratch::exec(c, QStringLiteral("INSERT INTO public.scratch_ordem SELECT g,"
                                        " CASE WHEN g % 7 = 0 THEN NULL ELSE g % 13 END,"
                                        " CASE WHEN g % 5 = 0 THEN NULL ELSE chr(65 + g % 4) END"
                                        " FROM generate_series(1, 400) g"));
        scratch::exec(c, QStringLiteral("GRANT SELECT ON public.scratch_ordem TO PUBLIC"));
        db = new Database;
        db->setDatabaseName(QStringLiteral("Data_Base"));
        db->attachHandle(sessions.tdb->connectionName());
    }

    void cleanup() {
        setExceptionHandler({});
        if (!settingsBefore.isEmpty()) qputenv("SUPRIMENTOS_SETTINGS", settingsBefore);
        settings::reload();
    }

    void cleanupTestCase() {
        delete db;
        joinListReaders();
        sessions.close();
    }

    // The first block is there when open() returns; the count comes behind it while the
    // window runs on, and the grid's rows follow it.
    void firstScreenBeforeTheRest() {
        useSettings(QStringLiteral("[list]\nidle_ms=300"));
        auto q = list(slow());
        q->open();
        QVERIFY(readsOnOwnConnection(*q));
        QVERIFY(countPending(*q));
        QCOMPARE(q->valueAt(0, 0).toInt(), 1);
        QCOMPARE(q->valueAt(99, 0).toInt(), 100);
        DataSource ds(q.get());
        Grid grid;
        grid.setDataSource(&ds);
        grid.resize(600, 400);
        grid.show();
        auto* sign = grid.findChild<QLabel*>(QStringLiteral("contagemPendente"));
        QVERIFY(sign && sign->isVisible());
        Ticks ticks;
        QTRY_VERIFY_WITH_TIMEOUT(!countPending(*q), 30000);
        QVERIFY(!sign->isVisible());
        QCOMPARE(q->recordCount(), kRows);
        QCOMPARE(grid.model()->rowCount(), kRows);
        QVERIFY(ticks.worst < 500);
        QCOMPARE(listSessions(QStringLiteral("idle in transaction")), 0);
        // Rows far down are read by position now.
        q->moveTo(kRows - 1);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), kRows);
    }

    // A new opening while the rest is computing cancels it: its count never lands on the
    // new statement, and the new rows are those of the new statement.
    void reopenWhileTheRestComputes() {
        auto q = computingTheRest();
        // The old statement sleeps on for about 3 s unless the reopen cancels it.
        QElapsedTimer t;
        t.start();
        q->close();
        q->setSqlText(slow(QStringLiteral("id <= 150")));
        q->open();
        QVERIFY2(t.elapsed() < 2000, "the running statement was not cancelled");
        QCOMPARE(q->valueAt(0, 0).toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!countPending(*q), 5000);
        QCOMPARE(q->recordCount(), 150);
        QTest::qWait(3500);
        QCOMPARE(q->recordCount(), 150);
        QCOMPARE(q->valueAt(149, 0).toInt(), 150);
        QCOMPARE(listSessions(QStringLiteral("active")), 0);
    }

    // Closing during the rest returns at once; no session or thread of the list remains.
    void closeWhileTheRestComputes() {
        auto q = computingTheRest();
        QElapsedTimer t;
        t.start();
        q.reset();
        joinListReaders();
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(listReadersRunning(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(listSessions(), 0, 3000);
    }

    // A row the server cannot compute past the first screen: the error shows once and the
    // rows read stay.
    void errorInTheRest() {
        useSettings(QStringLiteral("[list]\nidle_ms=200"));
        QStringList shown;
        setExceptionHandler(
            [&shown](const std::exception& e) { shown << QString::fromUtf8(e.what()); });
        auto q = list(
            QStringLiteral("SELECT id, 1 / (id - 5000) AS inverso FROM public.scratch_muitas"));
        q->open();
        QCOMPARE(q->valueAt(0, 0).toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!countPending(*q), 5000);
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY2(shown.front().contains(QLatin1String("22012")), qPrintable(shown.front()));
        QCOMPARE(q->recordCount(), 100);
        QCOMPARE(q->valueAt(99, 0).toInt(), 100);
        QTest::qWait(300);
        QCOMPARE(shown.size(), 1);
    }

    // The list's connection is the host's session: user, role, how dates are written, the
    // company; for itself read-only, without JIT, planned for the whole result.
    void hostSessionCopied() {
        const QString dateStyle =
            scratch::scalar(host, QStringLiteral("SELECT current_setting('DateStyle')")).toString();
        scratch::exec(host, QStringLiteral("SET DateStyle = 'SQL, DMY'"));
        scratch::exec(host, QStringLiteral("SELECT set_config('zelta.empresa', '7', false)"));
        auto q = list(QStringLiteral(
            "SELECT session_user AS su, current_user AS cu, current_setting('DateStyle') AS ds,"
            " current_setting('zelta.empresa', true) AS empresa, current_setting('jit') AS jit,"
            " current_setting('join_collapse_limit') AS juncoes,"
            " current_setting('transaction_read_only') AS ro,"
            " current_setting('application_name') AS app, pg_backend_pid() AS pid"));
        q->open();
        QVERIFY(readsOnOwnConnection(*q));
        QCOMPARE(q->fieldByName(QStringLiteral("su")).asString(),
                 scratch::scalar(host, QStringLiteral("SELECT session_user")).toString());
        QCOMPARE(q->fieldByName(QStringLiteral("cu")).asString(),
                 scratch::scalar(host, QStringLiteral("SELECT current_user")).toString());
        QCOMPARE(q->fieldByName(QStringLiteral("ds")).asString(), QStringLiteral("SQL, DMY"));
        QCOMPARE(q->fieldByName(QStringLiteral("empresa")).asString(), QStringLiteral("7"));
        QCOMPARE(q->fieldByName(QStringLiteral("jit")).asString(), QStringLiteral("off"));
        QCOMPARE(q->fieldByName(QStringLiteral("juncoes")).asString(), QStringLiteral("16"));
        QCOMPARE(q->fieldByName(QStringLiteral("ro")).asString(), QStringLiteral("on"));
        QCOMPARE(q->fieldByName(QStringLiteral("app")).asString(),
                 QStringLiteral("Suprimentos lista"));
        QVERIFY(q->fieldByName(QStringLiteral("pid")).asInteger() !=
                scratch::scalar(host, QStringLiteral("SELECT pg_backend_pid()")).toInt());
        QVERIFY(sentText(*q).contains(QLatin1String("pg_backend_pid()")));
        scratch::exec(host,
                      QStringLiteral("SELECT set_config('DateStyle', '%1', false)").arg(dateStyle));
    }

    // Changes layered over the rows read before the count and after it stay through the
    // count's arrival, a save and a cancel.
    void editsOverTheRest() {
        useSettings(QStringLiteral("[list]\nidle_ms=300"));
        scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item"));
        scratch::exec(host,
                      QStringLiteral("INSERT INTO public.scratch_item (id, nome)"
                                     " SELECT g, 'item ' || g FROM generate_series(1, 1000) g"));
        UpdateSql upd;
        upd.modifySql =
            QStringList{QStringLiteral("UPDATE public.scratch_item SET nome = :NOME"
                                       " WHERE id = :OLD_ID")};
        auto q = list(QStringLiteral("SELECT id, nome FROM public.scratch_item ORDER BY id"));
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
        QVERIFY(countPending(*q));
        auto rename = [&q](int row, const QString& nome) {
            q->moveTo(row);
            q->edit();
            q->fieldByName(QStringLiteral("nome")).setAsString(nome);
            q->post();
        };
        rename(10, QStringLiteral("antes"));
        QTRY_VERIFY_WITH_TIMEOUT(!countPending(*q), 5000);
        QCOMPARE(q->recordCount(), 1000);
        QCOMPARE(q->valueAt(10, 1).toString(), QStringLiteral("antes"));
        db->startTransaction();
        q->applyUpdates();
        db->commit();
        q->commitUpdates();
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'antes'")), 1);
        rename(900, QStringLiteral("depois"));
        QCOMPARE(q->valueAt(900, 1).toString(), QStringLiteral("depois"));
        q->cancelUpdates();
        QCOMPARE(q->valueAt(900, 1).toString(), QStringLiteral("item 901"));
        QCOMPARE(q->valueAt(10, 1).toString(), QStringLiteral("antes"));
    }

    // Idle far longer than the idle time: the transaction committed by itself, and the list
    // scrolls and reopens in another order without error; no session of the list is left
    // idle in a transaction.
    void idleThenScrollAndSort() {
        useSettings(QStringLiteral("[list]\nidle_ms=1000"));
        auto q = list(QStringLiteral("SELECT id, nome FROM public.scratch_muitas"));
        q->open();
        QTest::qWait(5000);
        QVERIFY(!countPending(*q));
        QCOMPARE(listSessions(QStringLiteral("idle in transaction")), 0);
        q->moveTo(150000);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 150001);
        q->close();
        q->setSqlText(
            QStringLiteral("SELECT id, nome FROM public.scratch_muitas ORDER BY id DESC"));
        q->open();
        QCOMPARE(q->valueAt(0, 0).toInt(), kRows);
        q->last();
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 1);
        // The last screen came from the end; once the count is known no transaction stays.
        QCOMPARE(q->recordCount(), kRows);
        QCOMPARE(listSessions(QStringLiteral("idle in transaction")), 0);
    }

    // Ctrl+End before the count: the last screen at once, read from the end in the list's
    // transaction, at the end of the estimate (here a hundredth of the true count); when
    // the count comes, the same row is current at its true place. After the count, the end
    // by position.
    void lastScreenBeforeAndAfterTheCount() {
        useSettings(QStringLiteral("[list]\nidle_ms=60000"));
        auto q = list(slow(QStringLiteral("id % 2 = 1")) + QStringLiteral(" ORDER BY id"));
        q->open();
        QVERIFY(countPending(*q));
        DataSource ds(q.get());
        Grid grid;
        grid.setDataSource(&ds);
        grid.resize(600, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        // The rest sleeps 3 s at its 501st row.
        QVERIFY2(t.elapsed() < 2000, "the last screen waited for the rest");
        QVERIFY(countPending(*q));
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), kRows - 1);
        QCOMPARE(q->valueAt(q->recNo() - 99, 0).toInt(), kRows - 199);
        QCOMPARE(grid.currentIndex().row(), q->recNo());
        const int estimated = q->recNo();
        QVERIFY(estimated < kRows / 2 - 1);
        QCOMPARE(q->recordCount(), kRows / 2);
        QCOMPARE(q->recNo(), kRows / 2 - 1);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), kRows - 1);
        QTRY_COMPARE(grid.currentIndex().row(), kRows / 2 - 1);
        QCOMPARE(q->valueAt(kRows / 2 - 100, 0).toInt(), kRows - 199);
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 1);
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(q->recNo(), kRows / 2 - 1);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), kRows - 1);
        QCOMPARE(q->valueAt(kRows / 2 - 101, 0).toInt(), kRows - 201);
    }

    // A far row found by its key: the server counts the rows before it, the module reads
    // only its block, and the rest is still not computed.
    void farRowByKey() {
        useSettings(QStringLiteral("[list]\nidle_ms=60000"));
        auto q = list(QStringLiteral("SELECT id, nome FROM public.scratch_muitas ORDER BY id"));
        q->open();
        QVERIFY(locateByKey(*q, {QStringLiteral("ID")}, {150000}));
        QCOMPARE(q->recNo(), 149999);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("linha 150000"));
        QVERIFY(countPending(*q));
        QVERIFY2(q->rowsHeld() <= 200, qPrintable(QString::number(q->rowsHeld())));
        QVERIFY(!locateByKey(*q, {QStringLiteral("ID")}, {kRows + 5}));
        QCOMPARE(q->recNo(), 149999);
    }

    // Positions counted by the server follow the ordering's directions, its equal values and
    // where it puts nulls, on the list's connection and on the host's.
    void positionByKey_data() {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<bool>("propria");
        const QStringList ordens{QStringLiteral("o.a, o.id"), QStringLiteral("a DESC, id DESC"),
                                 QStringLiteral("a NULLS FIRST, b DESC NULLS LAST, id"),
                                 QStringLiteral("b, a DESC, id")};
        for (const QString& o : ordens) {
            QTest::newRow(qPrintable(o + QStringLiteral(" (own)"))) << o << true;
            QTest::newRow(qPrintable(o + QStringLiteral(" (host)"))) << o << false;
        }
    }
    void positionByKey() {
        QFETCH(QString, ordem);
        QFETCH(bool, propria);
        useSettings(propria ? QStringLiteral("[list]\nidle_ms=60000")
                            : QStringLiteral("[database]\npassword=not-the-password"));
        auto q = list(
            QStringLiteral("SELECT o.id, o.a, o.b FROM public.scratch_ordem o ORDER BY ") + ordem);
        q->open();
        QCOMPARE(readsOnOwnConnection(*q), propria);
        for (const int id : {1, 7, 10, 35, 200, 400}) {
            const int expected =
                scratch::scalar(other,
                                QStringLiteral("SELECT n FROM (SELECT id, row_number() OVER"
                                               " (ORDER BY %1) - 1 n FROM public.scratch_ordem o)"
                                               " s WHERE id = %2")
                                    .arg(ordem)
                                    .arg(id))
                    .toInt();
            QVERIFY(locateByKey(*q, {QStringLiteral("ID")}, {id}));
            QCOMPARE(q->recNo(), expected);
            QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), id);
        }
    }

    // The server ends the list's session while its transaction is open (here from the
    // test's session; its idle-in-transaction time-out does the same): the list reconnects
    // and reopens at the current row, whether the loss is met by a read or by the idle
    // commit, and no error is shown.
    void reconnectsAtTheCurrentRow_data() {
        QTest::addColumn<bool>("idle");
        QTest::newRow("a read") << false;
        QTest::newRow("the idle commit") << true;
    }
    void reconnectsAtTheCurrentRow() {
        QFETCH(bool, idle);
        QStringList shown;
        setExceptionHandler(
            [&shown](const std::exception& e) { shown << QString::fromUtf8(e.what()); });
        useSettings(idle ? QStringLiteral("[list]\nidle_ms=1500")
                         : QStringLiteral("[list]\nidle_ms=60000"));
        auto q = list(QStringLiteral("SELECT id, nome FROM public.scratch_muitas ORDER BY id"));
        q->open();
        QVERIFY(locateByKey(*q, {QStringLiteral("ID")}, {150}));
        QCOMPARE(q->recNo(), 149);
        const int pid =
            scratch::scalar(other, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE"
                                                  " application_name = 'Suprimentos lista'"
                                                  " AND datname = current_database()"))
                .toInt();
        QVERIFY(pid > 0);
        QVERIFY(scratch::scalar(other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid))
                    .toBool());
        QTRY_COMPARE_WITH_TIMEOUT(listSessions(), 0, 3000);
        if (!idle) QVERIFY(!guard([&] { q->moveTo(5000); }));
        QTRY_COMPARE_WITH_TIMEOUT(listSessions(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(readsOnOwnConnection(*q) && q->recNo() == 149, 10000);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 150);
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        q->moveTo(5000);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 5001);
    }

    // A connection the server refuses: the list reads on the host's connection.
    void connectionRefused() {
        useSettings(QStringLiteral("[database]\npassword=not-the-password"));
        auto q = list(slow(QStringLiteral("id <= 300")));
        q->open();
        QVERIFY(!readsOnOwnConnection(*q));
        QVERIFY(q->readsByPosition());
        QCOMPARE(q->recordCount(), 300);
        QCOMPARE(q->valueAt(299, 0).toInt(), 300);
    }
};

QTEST_MAIN(TstListConnection)
#include "tst_listconnection.moc"
