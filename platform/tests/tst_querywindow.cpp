// Windowed reading against the real server: navigation by position across the blocks the
// data set holds, the rows held staying bounded wherever the user goes, cached changes
// layered over the cursor's rows through apply, commit and cancel until the data set is
// reopened, a transaction open when it opens, and errors while reading.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Query.h"
#include "platform/QueryRefresh.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

namespace {

const int kWindow = 200;  // two blocks: the smallest window there is

int cursorsOpen(const QSqlDatabase& c) {
    return scratch::scalar(c, QStringLiteral("SELECT count(*) FROM pg_cursors")).toInt();
}

}  // namespace

class TstQueryWindow : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;
    Database*& db = sessions.db;
    UpdateSql upd;

    std::unique_ptr<Query> series(int rows) {
        auto q = std::make_unique<Query>();
        q->setSqlText(QStringLiteral("SELECT g AS n, 'linha ' || g AS texto"
                                     " FROM generate_series(1, %1) g ORDER BY g")
                          .arg(rows));
        q->setWindowed(true);
        q->setWindowRows(kWindow);
        return q;
    }

    std::unique_ptr<Query> items() {
        auto q = std::make_unique<Query>();
        q->setSqlText(QStringLiteral("SELECT id, nome FROM public.scratch_item ORDER BY id"));
        q->setWindowed(true);
        q->setWindowRows(kWindow);
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        return q;
    }

    static int id(Query& q) { return q.fieldByName(QStringLiteral("id")).asInteger(); }
    static int idAt(Query& q, int row) { return q.valueAt(row, 0).toInt(); }

    // What a record editor does on save: post, apply in a transaction, commit the cache.
    void save(Query& q) {
        db->startTransaction();
        try {
            if (q.state() != DataSetState::Browse) q.post();
            q.applyUpdates();
            db->commit();
        } catch (...) {
            db->rollback();
            throw;
        }
        q.commitUpdates();
    }

private slots:
    void initTestCase() {
        sessions.open();
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO public.scratch_item (id, nome) VALUES (:ID, :NOME)")};
        upd.modifySql =
            QStringList{QStringLiteral("UPDATE public.scratch_item SET id = :ID, nome = :NOME"),
                        QStringLiteral(" WHERE id = :OLD_ID")};
        upd.deleteSql =
            QStringList{QStringLiteral("DELETE FROM public.scratch_item WHERE id = :OLD_ID")};
    }

    void cleanupTestCase() { sessions.close(); }

    void init() {
        scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item"));
        scratch::exec(host,
                      QStringLiteral("INSERT INTO public.scratch_item (id, nome)"
                                     " SELECT g, 'item ' || g FROM generate_series(1, 1000) g"));
        QVERIFY(!db->inTransaction());
    }

    // The count comes from the server; rows are read by position as navigation reaches
    // them, forwards, backwards and by jumps, and what is held never grows past the window.
    void navigationByPosition() {
        auto q = series(5000);
        q->open();
        QVERIFY(q->readsByPosition());
        QCOMPARE(q->recordCount(), 5000);
        QCOMPARE(q->fetchedCount(), 5000);
        QVERIFY(!q->canFetchMore());
        QVERIFY(q->rowsHeld() <= kWindow);
        QCOMPARE(cursorsOpen(host), 1);
        QVERIFY(!db->inTransaction());

        Field& n = q->fieldByName(QStringLiteral("n"));
        // Forwards through every row: each block boundary crossed, the window stays small.
        int expected = 1;
        long long sum = 0;
        for (q->first(); !q->eof(); q->next()) {
            QCOMPARE(n.asInteger(), expected++);
            sum += n.asInteger();
            QVERIFY(q->rowsHeld() <= kWindow);
        }
        QCOMPARE(expected, 5001);
        QCOMPARE(sum, 5000LL * 5001 / 2);
        QCOMPARE(q->recNo(), 4999);

        // Backwards across a boundary the window no longer holds.
        q->moveTo(301);
        q->prior();
        q->prior();
        QCOMPARE(n.asInteger(), 300);
        QCOMPARE(q->recNo(), 299);
        QCOMPARE(q->fieldByName(QStringLiteral("texto")).asString(), QStringLiteral("linha 300"));

        // Reading a row for a grid does not move the current row, and the current row's
        // fields stay readable whatever the grid reads meanwhile.
        for (int row : {4321, 17, 2500, 4999, 0, 3333})
            QCOMPARE(q->valueAt(row, 0).toInt(), row + 1);
        QCOMPARE(q->recNo(), 299);
        QCOMPARE(n.asInteger(), 300);
        QVERIFY(q->rowsHeld() <= kWindow);

        q->last();
        QVERIFY(q->eof());
        QCOMPARE(n.asInteger(), 5000);
        q->next();
        QCOMPARE(q->recNo(), 4999);
        q->first();
        QVERIFY(q->bof());
        QCOMPARE(n.asInteger(), 1);
        QVERIFY(!q->valueAt(5000, 0).isValid());
        QVERIFY(!q->valueAt(-1, 0).isValid());

        q->close();
        QCOMPARE(q->rowsHeld(), 0);
        QCOMPARE(cursorsOpen(host), 0);

        // A result smaller than a block, and an empty one.
        auto small = series(7);
        small->open();
        QCOMPARE(small->recordCount(), 7);
        small->last();
        QCOMPARE(small->fieldByName(QStringLiteral("n")).asInteger(), 7);
        auto none = series(0);
        none->open();
        QVERIFY(none->isEmpty());
        QVERIFY(none->eof());
        QCOMPARE(none->recNo(), -1);
    }

    // Rows changed, added and deleted stay where the user left them while the window moves
    // away and back, are written by applyUpdates, and stay over the cursor's rows after
    // commitUpdates until the data set is reopened.
    void changesLayeredOverTheCursor() {
        auto q = items();
        q->open();
        QCOMPARE(q->recordCount(), 1000);

        q->moveTo(500);
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("mudado"));
        q->post();
        QCOMPARE(q->updateStatus(), UpdateStatus::Modified);

        q->moveTo(10);
        q->insert();  // before row 10: rows from there on move down one
        q->fieldByName(QStringLiteral("id")).setAsInteger(5001);
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("novo"));
        q->post();
        QCOMPARE(q->recNo(), 10);
        QCOMPARE(q->recordCount(), 1001);
        QCOMPARE(idAt(*q, 9), 10);
        QCOMPARE(idAt(*q, 10), 5001);
        QCOMPARE(idAt(*q, 11), 11);

        q->moveTo(700);
        QCOMPARE(id(*q), 700);
        q->deleteRecord();
        QCOMPARE(q->recordCount(), 1000);
        QCOMPARE(id(*q), 701);
        QCOMPARE(idAt(*q, 699), 699);

        q->append();
        q->fieldByName(QStringLiteral("id")).setAsInteger(6000);
        q->post();
        QCOMPARE(q->recNo(), 1000);

        // Away to the other end and back: the window was replaced, the changes were not.
        q->first();
        q->last();
        QCOMPARE(id(*q), 6000);
        q->moveTo(501);
        QCOMPARE(id(*q), 501);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("mudado"));
        QCOMPARE(q->updateStatusAt(501), UpdateStatus::Modified);
        QCOMPARE(q->updateStatusAt(10), UpdateStatus::Inserted);
        QVERIFY(q->rowsHeld() <= kWindow + 5);

        QVERIFY(q->updatesPending());
        save(*q);
        QVERIFY(!q->updatesPending());
        QCOMPARE(scratch::countItems(other), 1001);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 501 AND nome = 'mudado'")), 1);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id IN (5001, 6000)")), 2);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 700")), 0);

        // Committed, the changes still stand over the cursor's rows, where they were made.
        QCOMPARE(q->recordCount(), 1001);
        QCOMPARE(idAt(*q, 10), 5001);
        QCOMPARE(idAt(*q, 700), 701);
        QCOMPARE(q->valueAt(501, 1).toString(), QStringLiteral("mudado"));
        QCOMPARE(q->updateStatusAt(10), UpdateStatus::Unmodified);

        // Further changes cancelled: back to the committed state, not to the cursor's.
        q->moveTo(20);
        q->deleteRecord();
        q->moveTo(501);
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("outra vez"));
        q->post();
        q->moveTo(3);
        q->insert();
        q->fieldByName(QStringLiteral("id")).setAsInteger(7000);
        q->post();
        QCOMPARE(q->recordCount(), 1001);
        q->cancelUpdates();
        QCOMPARE(q->recordCount(), 1001);
        QCOMPARE(idAt(*q, 3), 4);
        QCOMPARE(idAt(*q, 20), 20);
        QCOMPARE(idAt(*q, 10), 5001);
        QCOMPARE(q->valueAt(501, 1).toString(), QStringLiteral("mudado"));
        QVERIFY(!q->updatesPending());

        // Written at once without cached updates: also layered.
        q->setCachedUpdates(false);
        q->moveTo(900);
        const int gone = id(*q);
        q->deleteRecord();
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = %1").arg(gone)), 0);
        QCOMPARE(q->recordCount(), 1000);
        QVERIFY(idAt(*q, 900) != gone);
        q->setCachedUpdates(true);

        // Reopened: the server's rows in the server's order, nothing layered.
        q->close();
        q->open();
        QCOMPARE(q->recordCount(), 1000);
        QCOMPARE(idAt(*q, 10), 11);
        q->last();
        QCOMPARE(id(*q), 6000);
        q->prior();
        QCOMPARE(id(*q), 5001);
        QVERIFY(q->rowsHeld() <= kWindow);
        for (int row : {0, 10, 500, 999})
            QCOMPARE(q->updateStatusAt(row), UpdateStatus::Unmodified);
    }

    // Rows read again by their key take the place of the rows held and of the cursor's rows
    // read later, until the data set is reopened; a row with a cached change keeps it.
    void rowsReadAgain() {
        auto q = items();
        q->open();
        q->moveTo(6);
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("meu"));
        q->post();
        q->moveTo(5);
        scratch::exec(other, QStringLiteral("UPDATE public.scratch_item SET nome = 'fora ' || id"
                                            " WHERE id IN (6, 7, 900)"));
        Query fresh;
        fresh.setSqlText(QStringLiteral(
            "SELECT id, nome FROM public.scratch_item WHERE id IN (6, 7, 900) ORDER BY id"));
        fresh.open();
        int changes = 0;
        connect(q.get(), &Query::dataSetChanged, this, [&] { ++changes; });
        QCOMPARE(refreshRows(*q, {QStringLiteral("ID")}, fresh), 1);
        QCOMPARE(changes, 1);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("fora 6"));
        QCOMPARE(q->valueAt(6, 1).toString(), QStringLiteral("meu"));
        QCOMPARE(q->valueAt(7, 1).toString(), QStringLiteral("item 8"));
        q->moveTo(899);
        QCOMPARE(id(*q), 900);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("fora 900"));
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).oldValue().toString(),
                 QStringLiteral("fora 900"));
        q->cancelUpdates();
        q->close();
        scratch::exec(other, QStringLiteral("UPDATE public.scratch_item SET nome = 'depois'"
                                            " WHERE id = 6"));
        q->open();
        QCOMPARE(q->valueAt(5, 1).toString(), QStringLiteral("depois"));
    }

    // A save that fails leaves the layered changes pending, for a retry that writes once.
    void failedApplyKeepsTheLayer() {
        auto q = items();
        q->open();
        q->moveTo(250);
        q->edit();
        q->fieldByName(QStringLiteral("id")).setAsInteger(1);  // taken: the key refuses it
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, save(*q));
        QVERIFY(q->updatesPending());
        q->moveTo(990);
        q->moveTo(250);
        QCOMPARE(id(*q), 1);
        q->edit();
        q->fieldByName(QStringLiteral("id")).setAsInteger(2500);
        save(*q);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 2500")), 1);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 251")), 0);
        QCOMPARE(idAt(*q, 250), 2500);
    }

    // Opened while a transaction is open, it reads the plain way: a rollback cannot take
    // its rows.
    void openedInsideATransaction() {
        db->startTransaction();
        auto q = series(3000);
        q->open();
        QVERIFY(q->windowed());
        QVERIFY(!q->readsByPosition());
        db->rollback();
        QCOMPARE(q->recordCount(), 3000);
        q->last();
        QCOMPARE(q->fieldByName(QStringLiteral("n")).asInteger(), 3000);

        // Opened outside: transactions that come and go leave its cursor alone.
        auto outside = series(3000);
        outside->open();
        QVERIFY(outside->readsByPosition());
        db->startTransaction();
        outside->moveTo(2000);
        db->rollback();
        outside->moveTo(500);
        outside->moveTo(2999);
        QCOMPARE(outside->fieldByName(QStringLiteral("n")).asInteger(), 3000);
    }

    // A result the server cannot finish fails the opening; a cursor lost while open fails
    // navigation with the server's error and leaves the data set where it was.
    void readErrors() {
        auto bad = std::make_unique<Query>();
        bad->setWindowed(true);
        bad->setSqlText(QStringLiteral(
            "SELECT g, 1 / (2500 - g) AS r FROM generate_series(1, 3000) g ORDER BY g"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, bad->open());
        QVERIFY(!bad->active());
        QCOMPARE(cursorsOpen(host), 0);

        auto q = series(3000);
        q->open();
        q->moveTo(150);
        scratch::exec(host, QStringLiteral("CLOSE ALL"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->moveTo(2500));
        QCOMPARE(q->recNo(), 150);
        QCOMPARE(q->fieldByName(QStringLiteral("n")).asInteger(), 151);
        QVERIFY(!q->valueAt(2600, 0).isValid());    // a grid's read fails quietly
        QCOMPARE(q->valueAt(151, 0).toInt(), 152);  // what is held still shows
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->last());
        q->close();
        q->open();
        q->last();
        QCOMPARE(q->fieldByName(QStringLiteral("n")).asInteger(), 3000);
    }
};

QTEST_MAIN(TstQueryWindow)
#include "tst_querywindow.moc"
