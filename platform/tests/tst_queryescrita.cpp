// Rows written ahead of the save's applyUpdates (applyCurrent): inside a transaction the row
// counts as written in that transaction only, so a rolled-back save leaves it pending as it
// was and the retry writes it exactly once; a commit leaves it saved.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

class TstQueryEscrita : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;
    Database*& db = sessions.db;
    UpdateSql upd;

    std::unique_ptr<Query> items() {
        auto q = std::make_unique<Query>();
        q->setSql({QStringLiteral("SELECT id, nome, valor FROM public.scratch_item ORDER BY id")});
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
        return q;
    }

    // A save as the record editors run it: post (its after-post step writes the row ahead),
    // apply, a commit hook that may fail, commit; on failure the row goes back into edit.
    bool save(Query& q, bool hookFails) {
        try {
            Transaction t(*db);
            q.post();
            q.applyUpdates();
            if (hookFails) throw Exception(QStringLiteral("hook refused"));
            t.commit();
        } catch (const Exception&) {
            q.edit();
            return false;
        }
        q.commitUpdates();
        return true;
    }

    int committed(const QString& where) { return scratch::countItems(other, where); }

private slots:
    void initTestCase() {
        sessions.open();
        upd.insertSql = QStringList{QStringLiteral(
            "INSERT INTO public.scratch_item (id, nome, valor) VALUES (:ID, :NOME, :VALOR)")};
        upd.modifySql = QStringList{QStringLiteral(
            "UPDATE public.scratch_item SET id = :ID, nome = :NOME, valor = :VALOR WHERE id = "
            ":OLD_ID")};
        upd.deleteSql =
            QStringList{QStringLiteral("DELETE public.scratch_item WHERE id = :OLD_ID")};
    }
    void cleanupTestCase() { sessions.close(); }
    void init() { scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item")); }

    // A new row written by the after-post step, then the hook fails and the save rolls back:
    // the row is a pending insert again; the retry inserts it once and commits it.
    void rolledBackInsertIsPendingAgainAndRetriesOnce_data() {
        QTest::addColumn<bool>("changedBeforeRetry");
        QTest::newRow("same values") << false;
        QTest::newRow("changed before retry") << true;
    }
    void rolledBackInsertIsPendingAgainAndRetriesOnce() {
        QFETCH(bool, changedBeforeRetry);
        auto q = items();
        int writes = 0;
        q->afterPost = [&](Query& x) {
            x.applyCurrent();
            ++writes;
        };
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(1);
        q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("um"));
        QVERIFY(!save(*q, true));
        QCOMPARE(writes, 1);
        QCOMPARE(committed(QStringLiteral("true")), 0);
        QCOMPARE(q->state(), DataSetState::Edit);
        QCOMPARE(q->updateStatus(), UpdateStatus::Inserted);
        QVERIFY(q->updatesPending());
        if (changedBeforeRetry)
            q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("dois"));
        QVERIFY(save(*q, false));
        QCOMPARE(committed(QStringLiteral("true")), 1);
        QCOMPARE(
            committed(QStringLiteral("id = 1 AND nome = '%1'")
                          .arg(changedBeforeRetry ? QStringLiteral("dois") : QStringLiteral("um"))),
            1);
        QVERIFY(!q->updatesPending());
    }

    // An existing row changed and written ahead: the base apply does not write it a second
    // time (a modify that found its row changed would fail), a rollback makes it a pending
    // modify keyed by the stored key, and the retry changes the stored row.
    void writtenModifyIsSkippedByApplyAndRestoredByRollback() {
        scratch::exec(
            host, QStringLiteral("INSERT INTO public.scratch_item (id, nome) VALUES (5, 'cinco')"));
        auto q = items();
        q->afterPost = [](Query& x) { x.applyCurrent(); };
        q->edit();
        q->fieldByName(QStringLiteral("ID")).setValue(6);
        q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("seis"));
        QVERIFY(!save(*q, true));
        QCOMPARE(committed(QStringLiteral("id = 5 AND nome = 'cinco'")), 1);
        QCOMPARE(q->updateStatus(), UpdateStatus::Modified);
        QCOMPARE(q->fieldByName(QStringLiteral("ID")).oldValue().toInt(), 5);
        QVERIFY(save(*q, false));
        QCOMPARE(committed(QStringLiteral("true")), 1);
        QCOMPARE(committed(QStringLiteral("id = 6 AND nome = 'seis'")), 1);
    }

    // Changed again after the early write, in the same save: the later change is written by
    // the base apply; committed, both are in the row.
    void changeAfterEarlyWriteIsAppliedOnTop() {
        auto q = items();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(3);
        q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("tres"));
        {
            Transaction t(*db);
            q->applyCurrent();
            q->edit();
            q->fieldByName(QStringLiteral("VALOR")).setValue(7);
            q->post();
            q->applyUpdates();
            t.commit();
        }
        q->commitUpdates();
        QCOMPARE(committed(QStringLiteral("id = 3 AND nome = 'tres' AND valor = 7")), 1);
    }

    // Inserted early, changed again and then rolled back: the row is one pending insert with
    // the latest values, never a modify of a row that does not exist.
    void rollbackAfterChangeOnTopIsOneInsert() {
        auto q = items();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(4);
        {
            Transaction t(*db);
            q->applyCurrent();
            q->edit();
            q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("quatro"));
            q->post();
        }
        QCOMPARE(q->updateStatus(), UpdateStatus::Inserted);
        {
            Transaction t(*db);
            q->applyUpdates();
            t.commit();
        }
        q->commitUpdates();
        QCOMPARE(committed(QStringLiteral("id = 4 AND nome = 'quatro'")), 1);
    }

    // Outside a transaction the early write commits at once and leaves nothing pending; a
    // later rollback of another transaction does not bring it back.
    void outsideTransactionCommitsAtOnce() {
        auto q = items();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(8);
        q->applyCurrent();
        QCOMPARE(committed(QStringLiteral("id = 8")), 1);
        QVERIFY(!q->updatesPending());
        {
            Transaction t(*db);
            q->edit();
            q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("oito"));
            q->applyCurrent();
        }
        QCOMPARE(q->updateStatus(), UpdateStatus::Modified);
        QCOMPARE(committed(QStringLiteral("id = 8 AND nome IS NULL")), 1);
    }

    // A committed early write is not undone by the rollback of a later transaction.
    void commitClearsTheMark() {
        auto q = items();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(9);
        {
            Transaction t(*db);
            q->applyCurrent();
            t.commit();
        }
        {
            Transaction t(*db);
            scratch::exec(host, QStringLiteral("SELECT 1"));
        }
        QCOMPARE(q->updateStatus(), UpdateStatus::Unmodified);
        QVERIFY(!q->updatesPending());
        QCOMPARE(committed(QStringLiteral("id = 9")), 1);
    }

    // A refused early write changes nothing: the row stays pending as it was.
    void refusedWriteLeavesRowPending() {
        auto q = items();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setValue(10);
        q->fieldByName(QStringLiteral("VALOR")).setValue(-1);  // the table refuses it
        Transaction t(*db);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->applyCurrent());
        QCOMPARE(q->updateStatus(), UpdateStatus::Inserted);
    }
};

QTEST_GUILESS_MAIN(TstQueryEscrita)
#include "tst_queryescrita.moc"
