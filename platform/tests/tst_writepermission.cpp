// The write permission of a database component: how a statement's writes are read, how
// nested uses combine, what an exemption lets through, and that a refused write is refused
// with the message of its kind before anything reaches the server.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/WritePermission.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QMessageBox>
#include <QSqlQuery>
#include <QtTest>

namespace scratch = supr::test::scratch;

using plat::StatementWrite;
using plat::WriteGrant;
using plat::WriteKind;
using plat::WriteUse;

// Checks how a statement is classified by what it writes, and how the grants of the uses in force
// let it run or stop it. Classification is compared on text alone; the other tests send SQL
// through executa(), which answers the message box, catches the abort and returns the refusal
// text, empty when the statement ran. A sequence shows whether a statement reached the server, and
// a second session counts the rows. Uses and exemptions hold for the C++ scope they are declared
// in, so the braces inside the tests matter. This declaration lets QTest columns carry the list of
// writes.
Q_DECLARE_METATYPE(QList<plat::StatementWrite>)

namespace {

// Also the refusal expected for a block, which is checked against the alter right.
const QString kAlterar = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para alterar registros neste "
    "programa.");
const QString kIncluir = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para incluir registros neste "
    "programa.");
const QString kExcluir = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para excluir registros neste "
    "programa.");

// A list with one write. The table stays empty where the statement names no target that can be
// read, as with a block.
QList<StatementWrite> w(WriteKind k, const QString& table = {}) {
    return {{k, table}};
}

// Knows no parameter, so statements run through executa() have to carry their values in the text.
plat::Database::ParamLookup semParametros() {
    return [](const QString&) { return std::optional<QVariant>(); };
}

}  // namespace

class TstWritePermission : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    // References and not copies: they are bound when the object is built, before initTestCase()
    // opens the sessions, and so follow what is stored there later. They have to be declared after
    // sessions.
    supr::test::TestDatabase*& tdb = sessions.tdb;
    QSqlDatabase& host = sessions.host;
    plat::Database*& db = sessions.db;

    // Runs the statement; the text of the refusal shown, empty when it ran.
    QString executa(const QString& sql, plat::Database* base = nullptr) {
        supr::test::BoxSeen caixa;
        // Declared after caixa and so destroyed before it, because it was given its address.
        const auto resposta = supr::test::answerBox(QMessageBox::Ok, &caixa);
        try {
            (base ? base : db)->run(sql, semParametros());
        } catch (const plat::EAbort&) {
            // An abort without a box gets a text of its own, so it can pass neither for a refusal
            // nor for success.
            return caixa.seen ? caixa.text : QStringLiteral("(silent abort)");
        }
        // A box was shown and yet the statement went on; this is reported as a failure of its own.
        return caixa.seen ? QStringLiteral("(box without abort)") : QString();
    }

private slots:
    void initTestCase() {
        sessions.open();
        // A temporary sequence exists only in the session that made it, so db has to work on the
        // same session as host for nextval() to find it.
        scratch::exec(host, QStringLiteral("CREATE TEMP SEQUENCE sq_escrita"));
    }

    void cleanupTestCase() { sessions.close(); }

    // QTest calls this before each data row as well, so rows left by one case do not reach the
    // next.
    void init() { scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item")); }

    void tiposDeComando_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<StatementWrite>>("escritas");
        const QString item = QStringLiteral("PUBLIC.SCRATCH_ITEM");
        QTest::newRow("select") << "SELECT * FROM public.scratch_item" << QList<StatementWrite>();
        // FOR UPDATE locks rows but changes no data, so the word UPDATE here is no write.
        QTest::newRow("select for update")
            << "select id from scratch_item for update" << QList<StatementWrite>();
        // Drawing a number moves the sequence, yet it counts as reading.
        QTest::newRow("sequence") << "SELECT nextval('zelta_mat.sq_codigo_material')"
                                  << QList<StatementWrite>();
        QTest::newRow("insert") << "INSERT INTO public.scratch_item (id) VALUES (1)"
                                << w(WriteKind::Insert, item);
        QTest::newRow("comment first")
            << "/*PRG# 1731*/ insert into Zelta_Mat.Material (codigo_material) values (1)"
            << w(WriteKind::Insert, "ZELTA_MAT.MATERIAL");
        QTest::newRow("comments and blanks")
            << "\n  -- linha\n /* a /* dentro */ b */\tUPDATE ONLY x.t SET a = 1"
            << w(WriteKind::Update, "X.T");
        QTest::newRow("update in a comment")
            << "SELECT 1 /* UPDATE x SET a = 1 */ FROM dual" << QList<StatementWrite>();
        // In an E literal the backslash keeps the quote from closing it, so the DELETE behind the
        // semicolon is still text.
        QTest::newRow("delete in a literal")
            << "SELECT 'DELETE FROM t', E'\\'; DELETE FROM t' FROM x" << QList<StatementWrite>();
        QTest::newRow("oracle delete without from")
            << "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave"
            << w(WriteKind::Delete, "ZELTA.CLAUSULA_IN");
        QTest::newRow("delete from") << "delete from \"zelta_ven\".produto where 1=1"
                                     << w(WriteKind::Delete, "ZELTA_VEN.PRODUTO");
        // A MERGE can insert, update and delete, so it is classed as a block, though its target
        // table is still given.
        QTest::newRow("merge") << "MERGE INTO a.b USING c ON (1=1) WHEN MATCHED THEN DELETE"
                               << w(WriteKind::Block, "A.B");
        // The verb behind the WITH list decides, not the SELECT inside it.
        QTest::newRow("with insert")
            << "WITH n AS (SELECT 1 id) INSERT INTO public.scratch_item SELECT id FROM n"
            << w(WriteKind::Insert, item);
        QTest::newRow("with recursive select")
            << "WITH RECURSIVE r (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3) "
               "SELECT * FROM r"
            << QList<StatementWrite>();
        // Writes inside the WITH list count even though the main statement only selects; they are
        // listed in the order of the text.
        QTest::newRow("data-modifying with")
            << "WITH d AS MATERIALIZED (DELETE FROM a.t RETURNING *), "
               "u AS (UPDATE a.u SET x = 1 RETURNING *) SELECT * FROM d"
            << QList<StatementWrite>{{WriteKind::Delete, "A.T"}, {WriteKind::Update, "A.U"}};
        QTest::newRow("with inside a sub-query")
            << "SELECT * FROM (WITH d AS (DELETE FROM a.t RETURNING *) SELECT * FROM d) x"
            << w(WriteKind::Delete, "A.T");
        QTest::newRow("parenthesised") << "(SELECT 1) UNION (SELECT 2)" << QList<StatementWrite>();
        QTest::newRow("second statement")
            << "SELECT 1; DELETE FROM a.t" << w(WriteKind::Delete, "A.T");
        QTest::newRow("oracle block") << "BEGIN zelta.pkg.proc(:x); END;" << w(WriteKind::Block);
        QTest::newRow("declare block")
            << "DECLARE v NUMBER; BEGIN v := 1; END;" << w(WriteKind::Block);
        // DECLARE opens a block or a cursor. The words between the name and CURSOR vary, so they
        // have to be passed over before deciding.
        QTest::newRow("cursor") << "DECLARE c1 NO SCROLL CURSOR WITH HOLD FOR SELECT 1"
                                << QList<StatementWrite>();
        QTest::newRow("binary cursor") << "declare c2 binary insensitive scroll cursor for select 1"
                                       << QList<StatementWrite>();
        // The body is a quoted string and is not read: one block without a table, and no separate
        // delete.
        QTest::newRow("do") << "DO $$BEGIN DELETE FROM t; END$$" << w(WriteKind::Block);
        QTest::newRow("call") << "CALL x.y()" << w(WriteKind::Block);
        // SELECT INTO creates a table, so it is no plain read.
        QTest::newRow("select into a table")
            << "SELECT * INTO novo FROM a.t" << w(WriteKind::Block);
        QTest::newRow("truncate") << "TRUNCATE TABLE a.t" << w(WriteKind::Delete, "A.T");
        QTest::newRow("copy in") << "COPY a.t FROM STDIN" << w(WriteKind::Insert, "A.T");
        QTest::newRow("copy out") << "COPY (SELECT 1) TO STDOUT" << QList<StatementWrite>();
        QTest::newRow("schema change") << "CREATE TABLE x (a int)" << w(WriteKind::Block);
        QTest::newRow("session") << "SET ROLE zelta_user" << QList<StatementWrite>();
        QTest::newRow("cursor reads") << "FETCH FORWARD 200 FROM c1" << QList<StatementWrite>();
        // A quoted word is a name and no keyword. Text that starts with no known verb counts as a
        // block and not as a read.
        QTest::newRow("quoted word") << "\"DELETE\"" << w(WriteKind::Block);
        QTest::newRow("empty") << " /* nada */ " << QList<StatementWrite>();
    }
    void tiposDeComando() {
        QFETCH(QString, sql);
        QFETCH(QList<StatementWrite>, escritas);
        QCOMPARE(plat::statementWrites(sql), escritas);
    }

    // A block of one procedure call reaches runPrepared as a plain SELECT: it keeps a mark.
    void blocoMarcado() {
        const QStringList p =
            db->prepare(QStringLiteral("/*PRG# 1*/ BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;"),
                        semParametros());
        QCOMPARE(p.size(), 1);
        QVERIFY2(p[0].contains(QLatin1String("set_empresa")), qPrintable(p[0]));
        QVERIFY(plat::isBlock(QStringLiteral("/*PRG# 1*/ BEGIN X; END;")));
        QVERIFY(!plat::isBlock(QStringLiteral("SELECT 1 FROM DUAL")));
        QVERIFY(!plat::isBlock(QStringLiteral("DECLARE c CURSOR FOR SELECT 1")));
        WriteUse ver(db, WriteGrant::none());
        // Refused although its adapted text is a SELECT, while the real SELECT below passes under
        // the same grant.
        QCOMPARE(executa(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;")), kAlterar);
        QCOMPARE(executa(QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL")),
                 QString());
    }

    // Each kind needs its right; the record's own table needs the record's right too. The
    // refused statement never reaches the server: its sequence does not move.
    void recusaAntesDeEnviar_data() {
        QTest::addColumn<bool>("inclui");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");
        QTest::addColumn<QString>("tabelaDoRegistro");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("recusa");
        const QString ins =
            QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (nextval('sq_escrita'))");
        const QString upd =
            QStringLiteral("UPDATE public.scratch_item SET id = nextval('sq_escrita')");
        const QString del =
            QStringLiteral("DELETE FROM public.scratch_item WHERE id = nextval('sq_escrita')");
        // A block needs the alter right, and each statement in it the right of its kind.
        const QString blk = QStringLiteral(
            "BEGIN UPDATE public.scratch_item SET nome = 'b' WHERE id = nextval('sq_escrita'); "
            "END;");
        // Needs two rights: alter for the block and its UPDATE, insert for the statement inside.
        // With only one of them the refusal names the other; id < 0 matches no row, so the UPDATE
        // changes nothing.
        const QString blkIns = QStringLiteral(
            "BEGIN INSERT INTO public.scratch_item (id) VALUES (nextval('sq_escrita')); "
            "UPDATE public.scratch_item SET nome = 'b' WHERE id < 0; END;");
        QTest::newRow("nothing: insert") << false << false << false << "" << ins << kIncluir;
        QTest::newRow("nothing: update") << false << false << false << "" << upd << kAlterar;
        QTest::newRow("nothing: delete") << false << false << false << "" << del << kExcluir;
        QTest::newRow("nothing: block") << false << false << false << "" << blk << kAlterar;
        QTest::newRow("update only: insert") << false << true << false << "" << ins << kIncluir;
        QTest::newRow("update only: block") << false << true << false << "" << blk << "";
        QTest::newRow("update only: block inserting")
            << false << true << false << "" << blkIns << kIncluir;
        QTest::newRow("insert only: block inserting")
            << true << false << false << "" << blkIns << kAlterar;
        QTest::newRow("insert and update: block inserting")
            << true << true << false << "" << blkIns << "";
        QTest::newRow("delete only: update") << false << false << true << "" << upd << kAlterar;
        QTest::newRow("insert only: insert") << true << false << false << "" << ins << "";
        QTest::newRow("all") << true << true << true << "" << upd << "";
        QTest::newRow("record: insert")
            << true << true << true << "public.scratch_item" << ins << kIncluir;
        // The record's table is given without a schema here and must still match
        // public.scratch_item.
        QTest::newRow("record: delete")
            << true << true << true << "SCRATCH_ITEM" << del << kExcluir;
        // The grant closes only insert and remove for the record's table, so an update of it still
        // passes.
        QTest::newRow("record: update") << true << true << true << "scratch_item" << upd << "";
        QTest::newRow("other record: insert") << true << true << true << "a.t" << ins << "";
    }
    void recusaAntesDeEnviar() {
        QFETCH(bool, inclui);
        QFETCH(bool, altera);
        QFETCH(bool, exclui);
        QFETCH(QString, tabelaDoRegistro);
        QFETCH(QString, sql);
        QFETCH(QString, recusa);
        // The false marks the sequence as not yet called; the first nextval() turns is_called to
        // true.
        scratch::exec(host, QStringLiteral("SELECT setval('sq_escrita', 1, false)"));
        // UPDATE and DELETE need a row to look at: on an empty table nextval() would never be
        // evaluated, and a statement that was sent would look as if it had not been.
        scratch::exec(host, QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (100)"));
        WriteGrant g = WriteGrant::kinds(inclui, altera, exclui);
        if (!tabelaDoRegistro.isEmpty()) {
            // In upper case, the form in which statementWrites() gives table names.
            g.recordTable = tabelaDoRegistro.toUpper();
            g.recordInsert = false;
            g.recordRemove = false;
        }
        WriteUse uso(db, g);
        QCOMPARE(executa(sql), recusa);
        // Sequences are not rolled back, so this shows that a statement was sent even if its
        // changes were undone.
        const bool enviado =
            scratch::scalar(host, QStringLiteral("SELECT is_called FROM sq_escrita")).toBool();
        QCOMPARE(enviado, recusa.isEmpty());
        QVERIFY(!db->inTransaction());
    }

    // Inside an open transaction the refusal leaves the transaction as it was.
    void recusaNaTransacao() {
        db->startTransaction();
        // No use is in force yet, so this insert passes and is still pending when the DELETE is
        // refused.
        db->execute(QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (7)"));
        {
            WriteUse ver(db, WriteGrant::none());
            QCOMPARE(executa(QStringLiteral("DELETE FROM public.scratch_item")), kExcluir);
        }
        db->commit();
        // Counted from the other session, which sees only committed rows: the refusal has neither
        // aborted nor ended the transaction.
        QCOMPARE(scratch::countItems(sessions.other, QStringLiteral("id = 7")), 1);
    }

    // A use intersects with the uses it nests in, up to one of its own.
    void aninhamento() {
        const QString ins = QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (1)");
        QCOMPARE(executa(ins), QString());  // no use: everything passes
        {
            WriteUse chamador(db, WriteGrant::kinds(false, true, true));
            {
                // Asks for everything but gets only what the outer use has too, so insert stays
                // closed and update stays open.
                WriteUse sub(db, WriteGrant::all());
                QVERIFY(!sub.allows(WriteKind::Insert));
                QVERIFY(sub.allows(WriteKind::Update));
                QCOMPARE(executa(ins), kIncluir);
                {
                    // A list opened from the editor: its own rights alone.
                    WriteUse lista(db, WriteGrant::all(), WriteUse::Nesting::Own);
                    // With Own the outer uses no longer count, so this insert passes although
                    // chamador denies it.
                    QCOMPARE(
                        executa(QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (2)")),
                        QString());
                    // Nests in lista in the usual way and narrows it to nothing.
                    WriteUse ver(db, WriteGrant::none());
                    QCOMPARE(executa(QStringLiteral("UPDATE public.scratch_item SET nome = 'x'")),
                             kAlterar);
                }
                // Changes a use already in force. chamador still allows updates, so the refusal
                // that follows comes from the new grant alone.
                sub.setGrant(WriteGrant::none());
                QCOMPARE(executa(QStringLiteral("UPDATE public.scratch_item SET nome = 'y'")),
                         kAlterar);
            }
            // sub has ended, so the rights are those of chamador again, which include delete.
            QCOMPARE(executa(QStringLiteral("DELETE FROM public.scratch_item WHERE id = 2")),
                     QString());
            QVERIFY(!plat::writeAllowed(db, WriteKind::Insert));
        }
        QVERIFY(plat::writeAllowed(db, WriteKind::Insert));
        // Row 1 from the first insert is left: row 2 was deleted above, and the refused insert
        // added nothing.
        QCOMPARE(scratch::countItems(sessions.other), 1);
    }

    // Statements that are not the user's data pass a use that allows nothing, and only on the
    // component exempted.
    void isencao() {
        // A second component on the same connection under another database name, to show that the
        // exemption goes by the name and not by the connection.
        plat::Database outro;
        outro.setDatabaseName(QStringLiteral("Outro_Base"));
        outro.attachHandle(tdb->connectionName());
        WriteUse ver(db, WriteGrant::none());
        WriteUse verOutro(&outro, WriteGrant::none());
        {
            plat::WriteExempt isento(QStringLiteral("data_base"));
            QCOMPARE(executa(QStringLiteral("INSERT INTO public.scratch_item (id) VALUES (3)")),
                     QString());
            QCOMPARE(executa(QStringLiteral("DELETE FROM public.scratch_item"), &outro), kExcluir);
        }
        // The exemption ended with its scope, so the same component is refused again.
        QCOMPARE(executa(QStringLiteral("DELETE FROM public.scratch_item")), kExcluir);
        // Row 3 was let in by the exemption and is still there, since both deletes were refused.
        QCOMPARE(scratch::countItems(sessions.other, QStringLiteral("id = 3")), 1);
    }
};

QTEST_MAIN(TstWritePermission)
#include "tst_writepermission.moc"
