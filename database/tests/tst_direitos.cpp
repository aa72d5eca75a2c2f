// The user's rights in the running program, read from the suite's permission rows for the
// session's login: a program's own row wins over the user's row for every program, and
// only a flag of exactly 1 forbids.
#include "database/Direitos.h"
#include "platform/Database.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using Flags = QList<bool>;  // NO_Insert, NO_Update, NO_Delete

class TestDireitos : public QObject {
    Q_OBJECT

    supr::test::TestDatabase db_;
    plat::Database database1_;

    void run(const QString& sql) {
        QSqlQuery q(db_.connection());
        if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }

private slots:
    void initTestCase() {
        database1_.setDatabaseName(QStringLiteral("Data_Base"));
        database1_.attachHandle(db_.connectionName());
        // Rows of the test's own login: every program, and programs 10 and 20 of their own.
        run("insert into zelta.permissao_programa values (zelta.db_user(), null, null, 1, 0)");
        run("insert into zelta.permissao_programa values (zelta.db_user(), 10, 1, 0, 1)");
        run("insert into zelta.permissao_programa values (zelta.db_user(), 20, 2, null, 1)");
        // Another user's rows never count.
        run("insert into zelta.permissao_programa values ('OUTRO_USUARIO', 30, 1, 1, 1)");
    }

    void leDireitos_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<Flags>("esperado");
        QTest::newRow("row of every program") << "99" << Flags{false, true, false};
        QTest::newRow("program's own row wins") << "10" << Flags{true, false, true};
        QTest::newRow("a flag other than 1 allows") << "20" << Flags{false, false, true};
        QTest::newRow("another user's row") << "30" << Flags{false, true, false};
        QTest::newRow("no program set") << "null" << Flags{false, true, false};
    }
    void leDireitos() {
        QFETCH(QString, programa);
        QFETCH(Flags, esperado);
        run(QStringLiteral("select \"zelta$pkg_zelta\".set_programa(%1)").arg(programa));
        const Direitos d = LeDireitos();
        QCOMPARE((Flags{d.NO_Insert, d.NO_Update, d.NO_Delete}), esperado);
    }

    void semLinhaTudoPermitido() {
        run("delete from zelta.permissao_programa where usuario = zelta.db_user()");
        run("select \"zelta$pkg_zelta\".set_programa(10)");
        const Direitos d = LeDireitos();
        QCOMPARE((Flags{d.NO_Insert, d.NO_Update, d.NO_Delete}), (Flags{false, false, false}));
    }

    // A rights query that cannot run stops the caller: nobody gets rights by accident.
    void falhaChegaAoChamador() {
        database1_.detachHandle();
        QVERIFY_THROWS_EXCEPTION(std::exception, LeDireitos());
        database1_.attachHandle(db_.connectionName());
    }
};

QTEST_MAIN(TestDireitos)
#include "tst_direitos.moc"
