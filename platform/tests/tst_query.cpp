// The module's data set against the real server: SQL lines and parameters, fields and
// their types, editing events, cached updates through the update object (and the save
// life cycle of the record editors built on them), and reading on demand.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Query.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

namespace {

// Takes the table's own columns, six of them as navigation() counts, and gives no order, so it
// suits only tests whose result holds at most one row.
const QString kItems = QStringLiteral("SELECT * FROM public.scratch_item");

}  // namespace

// The tests share the table public.scratch_item and work through two sessions. Queries and
// fixtures run on host, whose cursors and transactions the tests inspect; other is a second
// session, so what it counts is what has been committed. Each test starts from an empty table,
// which init() provides, and must leave no transaction open for the next one.
class TstQuery : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    // tdb and db are references to the pointers inside sessions, bound at construction, so they
    // follow what sessions.open() sets later. They have to be declared after sessions, which they
    // refer to.
    supr::test::TestDatabase*& tdb = sessions.tdb;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;
    Database*& db = sessions.db;
    // Shared by the queries that items() makes and filled once in initTestCase(). A test that
    // needs other statements sets an UpdateSql of its own on its query, since a change here would
    // reach the tests that run later.
    UpdateSql upd;

    std::unique_ptr<Query> items() {
        auto q = std::make_unique<Query>();
        q->setSql({QStringLiteral("SELECT /*PRG# 1*/ id, nome, valor, obs, dados, quando"),
                   QStringLiteral("  FROM public.scratch_item"),
                   QStringLiteral("/* Clausula WHERE */"),
                   QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY id")});
        // With cached updates post() only stores the row in the cache, applyUpdates() writes it to
        // the server, and commitUpdates() makes the written values the original ones.
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        return q;
    }

    // Writes the row on host by pasting the values into the statement: nome must hold no quote,
    // and valor is SQL text, so that the default NULL is the keyword and not a string. The
    // two-argument arg() fills both places in one pass, so a percent sign in nome is not taken for
    // a place marker.
    void addItem(int id, const QString& nome, const QString& valor = QStringLiteral("NULL")) {
        scratch::exec(host,
                      QStringLiteral(
                          "INSERT INTO public.scratch_item (id, nome, valor) VALUES (%1, '%2', %3)")
                          .arg(id)
                          .arg(nome, valor));
    }

    // What a record editor does on save: post, apply, the commit hook, commit; on any
    // failure roll back and leave the row in edit state.
    void save(Query& q, const std::function<void()>& onCommit = {}) {
        // Joins a transaction that is already open and then leaves the commit to the caller. The
        // failure path makes no such difference: it rolls back whatever transaction is open, the
        // caller's too.
        const bool own = !db->inTransaction();
        if (own) db->startTransaction();
        try {
            // post() stands inside the try because a beforePost check may throw. In that case
            // nothing has been written yet, and the transaction begun above still has to be ended.
            q.post();
            q.applyUpdates();
            if (onCommit) onCommit();
            if (own) db->commit();
        } catch (...) {
            if (db->inTransaction()) db->rollback();
            // After a failure past post() the row is back in browse state, so it is opened again
            // for the user to correct. A new row refused by post() itself is still in insert state
            // and stays so, as saveLifeCycle() checks.
            q.edit();
            throw;
        }
        // Runs only after the write went through. Forgetting the changes any earlier would leave a
        // retry after a failed hook or commit with nothing to write.
        q.commitUpdates();
    }

private slots:
    void initTestCase() {
        sessions.open();
        // The parameters take the values of the fields of the same name. The column quando is in
        // neither this statement nor the modify one, so tests that need it write it with SQL of
        // their own.
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, obs, dados)"),
            QStringLiteral("VALUES (:ID, :NOME, :VALOR, :OBS, :DADOS)")};
        // The row is found by the key as it was read and may get a new one: with id changed from 1
        // to 2, :OLD_ID is 1 and :ID is 2.
        upd.modifySql = QStringList{
            QStringLiteral("UPDATE public.scratch_item"),
            QStringLiteral(
                "   SET id = :ID, nome = :NOME, valor = :VALOR, obs = :OBS, dados = :DADOS"),
            QStringLiteral(" WHERE id = :OLD_ID")};
        // Oracle's form without FROM, which PostgreSQL's own grammar does not accept. The tests
        // that delete through this statement therefore also check that the dialect is translated
        // on the way to the server.
        upd.deleteSql =
            QStringList{QStringLiteral("DELETE public.scratch_item WHERE id = :OLD_ID")};
    }

    void cleanupTestCase() { sessions.close(); }

    // Qt Test calls this before each test function and again before each data row, so rows of a
    // data-driven test do not see each other's items. The check after the delete catches a
    // transaction that the preceding test left open.
    void init() {
        scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item"));
        QVERIFY(!db->inTransaction());
    }

    void sqlLinesAndParams() {
        Query q;
        QCOMPARE(q.databaseName(), QStringLiteral("Data_Base"));
        // Only Codigo and valor are parameters here. The other colons stand in a line comment, in
        // a string literal and in the :: of a cast. The lines must be joined with line breaks, as
        // the next check asks, or the comment after M.* would swallow the FROM.
        const QStringList lines{QStringLiteral("SELECT /*PRG# 1731*/ M.* -- :nao"),
                                QStringLiteral("  FROM public.scratch_item M"),
                                QStringLiteral(" WHERE M.nome <> ':literal' AND M.id = :Codigo"),
                                QStringLiteral("/* Clausula WHERE */"),
                                QStringLiteral("   AND M.valor > :valor::numeric")};
        q.setSql(lines);
        QCOMPARE(q.sql(), lines);
        QCOMPARE(q.sqlText(), lines.join(QLatin1Char('\n')));
        QCOMPARE(q.params().names(),
                 (QStringList{QStringLiteral("Codigo"), QStringLiteral("valor")}));

        q.paramByName(QStringLiteral("CODIGO")).setAsInteger(7);
        q.paramByName(QStringLiteral("valor")).setAsFloat(1.5);
        // The parameter was written as Codigo, set as CODIGO and is found as codigo: one parameter
        // whatever the case, while names() keeps the spelling of the statement.
        QCOMPARE(q.params().findParam(QStringLiteral("codigo"))->dataType(), FieldType::Integer);
        // Editing the lines in place keeps the values of parameters that stay.
        q.sql()[4] = QStringLiteral("   AND M.obs = :OLD_OBS");
        // sql() gives the lines themselves, so the edit above reaches the data set without a call
        // to setSql(). The parameter list has to follow it: valor is gone, OLD_OBS is new and
        // null, and Codigo keeps its 7.
        QCOMPARE(q.params().names(),
                 (QStringList{QStringLiteral("Codigo"), QStringLiteral("OLD_OBS")}));
        QCOMPARE(q.paramByName(QStringLiteral("codigo")).value(), QVariant(qint64(7)));
        QVERIFY(q.paramByName(QStringLiteral("old_obs")).isNull());
        // A parameter that left the statement is an error when asked for by name, not an empty
        // value.
        QVERIFY_THROWS_EXCEPTION(Exception, q.paramByName(QStringLiteral("valor")));

        addItem(7, QStringLiteral("sete"));
        q.paramByName(QStringLiteral("OLD_OBS"))
            .setAsString(QString());  // empty text binds as NULL
        // Row 7 has a null obs and the parameter is null as well. A plain = between two nulls is
        // not true in SQL and would find nothing; IS NOT DISTINCT FROM treats them as equal.
        q.sql()[4] = QStringLiteral("   AND M.obs IS NOT DISTINCT FROM :OLD_OBS");
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("sete"));
        // Opening leaves the lines as they were written; whatever is rewritten for the server must
        // not show up in sql().
        QCOMPARE(q.sql(), QStringList(lines.mid(0, 4))
                              << QStringLiteral("   AND M.obs IS NOT DISTINCT FROM :OLD_OBS"));
        // :x and :X are one parameter, listed once in the spelling met first, and the names come
        // in the order of the text.
        QCOMPARE(parseParamNames(QStringLiteral("a = :x and b = :X and c = :old_y")),
                 (QStringList{QStringLiteral("x"), QStringLiteral("old_y")}));
    }

    // Values reach the server as data whatever they hold, and come back as they went.
    void paramRoundTrip_data() {
        // Qt Test pairs this function with paramRoundTrip() by its name. The expected value has a
        // column of its own because not every value returns in the type it was sent: the integer
        // 42 comes back from valor as 42.0.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // Holds what would end or change a statement if the text were pasted into it: a quote, a
        // backslash, both comment openings, a parameter name, dollar quotes and a semicolon, with
        // accented letters at the end.
        const QString hostile =
            QStringLiteral("O'Brien \\ -- /* :x */ $$ ; DROP TABLE x; \"q\" ção");
        QTest::newRow("text") << "obs" << QVariant(hostile) << QVariant(hostile);
        QTest::newRow("empty text is null") << "nome" << QVariant(QString()) << QVariant();
        QTest::newRow("number") << "valor" << QVariant(1234.56) << QVariant(1234.56);
        QTest::newRow("integer") << "valor" << QVariant(qint64(42)) << QVariant(42.0);
        QTest::newRow("long text") << "obs" << QVariant(QString(20000, QLatin1Char('x')))
                                   << QVariant(QString(20000, QLatin1Char('x')));
        // Every byte value once, so a zero byte, a quote, a backslash or a byte that is not valid
        // UTF-8 must pass unchanged.
        QByteArray bytes;
        for (int i = 0; i < 256; ++i) bytes.append(char(i));
        QTest::newRow("bytes") << "dados" << QVariant(bytes) << QVariant(bytes);
        const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
        QTest::newRow("date and time") << "quando" << QVariant(when) << QVariant(when);
        // quando keeps a time as well, so a bare date returns as midnight of that day.
        QTest::newRow("date") << "quando" << QVariant(QDate(2024, 5, 6))
                              << QVariant(QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    }

    // Writes one value through a parameter and reads it back with a second Query, so the
    // comparison is with what the server stored. The column name is pasted in by arg(), because
    // only values can be bound, not names.
    void paramRoundTrip() {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        Query ins;
        ins.setSqlText(
            QStringLiteral("INSERT INTO public.scratch_item (id, %1) VALUES (:ID, :Valor)")
                .arg(column));
        ins.paramByName(QStringLiteral("id")).setAsInteger(1);
        ins.paramByName(QStringLiteral("VALOR")).setValue(value);
        ins.execSql();
        QCOMPARE(ins.rowsAffected(), 1);
        Query sel;
        sel.setSql({QStringLiteral("SELECT %1 FROM public.scratch_item").arg(column),
                    QStringLiteral(" WHERE id = :id")});
        // The key is bound as text on purpose: it must still meet the integer column.
        sel.paramByName(QStringLiteral("id")).setAsString(QStringLiteral("1"));
        sel.open();
        QCOMPARE(sel.field(0).value(), expected);
    }

    // Names look as the original server reports them: what PostgreSQL folded to lower case
    // in upper case, a name quoted on purpose as written; lookup by name in any case.
    void fieldNamesAsTheOriginalServer_data() {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("lookups");  // each name in another case
        QTest::newRow("unquoted") << "SELECT id, nome AS Descricao FROM public.scratch_item"
                                  << QStringList{"ID", "DESCRICAO"}
                                  << QStringList{"id", "Descricao"};
        QTest::newRow("quoted mixed case")
            << "SELECT id AS \"Código\", nome \"Nome do item\" FROM public.scratch_item"
            << QStringList{"Código", "Nome do item"} << QStringList{"CÓDIGO", "nome do item"};
        QTest::newRow("quoted upper case") << "SELECT id AS \"ROWID\" FROM public.scratch_item"
                                           << QStringList{"ROWID"} << QStringList{"rowid"};
        // PostgreSQL with a multibyte encoding folds only the ASCII letters of an unquoted name,
        // so the server reports descriÇÃo. The data set has to raise the remaining small letters
        // to show DESCRIÇÃO and still find the column by the folded form.
        QTest::newRow("accented, unquoted")
            << "SELECT id AS DESCRIÇÃO, count(*) FROM public.scratch_item GROUP BY id"
            << QStringList{"DESCRIÇÃO", "COUNT"} << QStringList{"descriÇÃo", "count"};
    }
    void fieldNamesAsTheOriginalServer() {
        QFETCH(QString, select);
        QFETCH(QStringList, names);
        QFETCH(QStringList, lookups);
        addItem(1, QStringLiteral("um"));
        Query q;
        q.setSqlText(select);
        q.open();
        QCOMPARE(q.fieldNames(), names);
        for (int i = 0; i < names.size(); ++i) QCOMPARE(q.field(i).fieldName(), names[i]);
        for (int i = 0; i < lookups.size(); ++i) {
            QVERIFY2(q.findField(lookups[i]), qPrintable(lookups[i]));
            // Checks the position too, so a lookup that ignores case cannot pass by returning some
            // other column.
            QCOMPARE(q.fieldByName(lookups[i]).index(), i);
        }
        // A name as shown finds its column again in SQL (quoted, as the title click does).
        q.close();
        // The name goes in quoted as shown, for example "DESCRICAO" where PostgreSQL knows the
        // column as descricao. Sent unchanged it would name no column, so the opening succeeds
        // only if the quoted name is matched to the folded one.
        q.setSqlText(QStringLiteral("SELECT * FROM (%1) x ORDER BY \"%2\"").arg(select, names[0]));
        q.open();
        QCOMPARE(q.fieldNames(), names);
    }

    // Values bound against columns of another type meet them as on the original server:
    // text is read as a number, a number or a date under LIKE/UPPER as its text. The values
    // stay data: a hostile text is compared, never run.
    void boundValuesAgainstAnotherType_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QList<int>>("ids");
        // Two rows are expected because the comparison is between numbers: '123' and '0123' are
        // both 123. As text only the first would match.
        QTest::newRow("number against text") << "nome = :v" << QVariant(123) << QList<int>{1, 2};
        QTest::newRow("fraction against text") << "nome = :v" << QVariant(4.5) << QList<int>{3};
        QTest::newRow("digits against number") << "valor = :v" << QVariant("12.5") << QList<int>{1};
        QTest::newRow("digits against integer") << "id = :v" << QVariant(" 02 ") << QList<int>{2};
        // Read day first this is 2 March, which leaves out row 1 of 1 March. Read month first it
        // would be 3 February and both rows would match.
        QTest::newRow("date text against date")
            << "quando >= :v" << QVariant("02/03/2024") << QList<int>{2};
        QTest::newRow("like on a number") << "valor LIKE :v" << QVariant("12%") << QList<int>{1};
        // Row 1 is at 10:00 and still matches a pattern that ends in the year, so the text of a
        // date used with LIKE is day, month and year without the time.
        QTest::newRow("like on a date")
            << "quando LIKE :v" << QVariant("%/03/2024") << QList<int>{1, 2};
        // 0.25 has to read as .25, the way Oracle writes a fraction without the leading zero.
        // PostgreSQL's own text is 0.25, which the pattern would miss.
        QTest::newRow("upper of a number")
            << "UPPER(valor) LIKE :v" << QVariant(".%") << QList<int>{2};
        // Pasted into the statement this would add a condition that is true for each row and
        // return all three. As a bound value it is just a text that no date equals.
        QTest::newRow("hostile text")
            << "UPPER(quando) LIKE :v" << QVariant("x' OR '1'='1") << QList<int>{};
    }
    void boundValuesAgainstAnotherType() {
        QFETCH(QString, condition);
        QFETCH(QVariant, value);
        QFETCH(QList<int>, ids);
        scratch::exec(host,
                      QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, quando)"
                                     " VALUES (1, '123', 12.5, '2024-03-01 10:00'),"
                                     " (2, '0123', 0.25, '2024-03-02 00:00'),"
                                     " (3, '4.50', NULL, NULL)"));
        Query q;
        q.setSql({QStringLiteral("SELECT id FROM public.scratch_item"),
                  QStringLiteral(" WHERE ") + condition, QStringLiteral(" ORDER BY id")});
        q.paramByName(QStringLiteral("v")).setValue(value);
        q.open();
        QList<int> found;
        // The usual way through a data set: a result without rows is at eof from the start, so the
        // loop does not run and the hostile text leaves found empty.
        for (; !q.eof(); q.next()) found << q.field(0).asInteger();
        QCOMPARE(found, ids);
    }

    void fieldsAndTypes() {
        // There is no column list, so the values depend on the order of the table's columns: id,
        // nome, valor, obs, dados, quando.
        scratch::exec(host, QStringLiteral(
                                "INSERT INTO public.scratch_item VALUES "
                                "(1, 'um', 12.5, 'longo', '\\x0102'::bytea, '2024-03-01 10:20:30'),"
                                "(2, NULL, NULL, NULL, NULL, NULL)"));
        auto q = items();
        q->open();
        QVERIFY(q->active());
        QCOMPARE(q->state(), DataSetState::Browse);
        QCOMPARE(q->fieldNames(), (QStringList{"ID", "NOME", "VALOR", "OBS", "DADOS", "QUANDO"}));
        // One type for each column, in the order of the names checked above. obs and nome both
        // hold text, yet obs is a Memo and counts as a blob, which nome does not.
        const QList<FieldType> types{FieldType::Integer, FieldType::String, FieldType::Float,
                                     FieldType::Memo,    FieldType::Blob,   FieldType::DateTime};
        for (int i = 0; i < types.size(); ++i) QCOMPARE(q->field(i).dataType(), types[i]);
        QVERIFY(q->fieldByName(QStringLiteral("OBS")).isBlob());
        QVERIFY(!q->fieldByName(QStringLiteral("Nome")).isBlob());

        QCOMPARE(q->fieldByName(QStringLiteral("ID")).value(), QVariant(1));
        QCOMPARE(q->fieldByName(QStringLiteral("valor")).asFloat(), 12.5);
        QCOMPARE(q->fieldByName(QStringLiteral("valor")).asString(), QStringLiteral("12.5"));
        QCOMPARE(q->fieldByName(QStringLiteral("dados")).value().toByteArray(),
                 QByteArray("\x01\x02"));
        QCOMPARE(q->fieldByName(QStringLiteral("quando")).asDateTime(),
                 QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
        QCOMPARE(q->fieldByName(QStringLiteral("quando")).asString(),
                 QStringLiteral("01/03/2024 10:20:30"));

        q->next();
        // A null reads as empty text, 0 or 0.0 and does not throw, so only isNull() can tell it
        // from a real zero or an empty text.
        for (const char* name : {"nome", "valor", "obs", "dados", "quando"}) {
            const Field& f = q->fieldByName(QLatin1String(name));
            QVERIFY(f.isNull());
            QCOMPARE(f.asString(), QString());
            QCOMPARE(f.asInteger(), 0);
            QCOMPARE(f.asFloat(), 0.0);
        }
        try {
            q->fieldByName(QStringLiteral("NAO_EXISTE"));
            QFAIL("unknown field found");
        } catch (const Exception& e) {
            QCOMPARE(e.message(), QStringLiteral("Field 'NAO_EXISTE' not found"));
        }
        // The data set is in browse state here, and a field takes a value only after edit() or
        // insert().
        QVERIFY_THROWS_EXCEPTION(
            Exception, q->fieldByName(QStringLiteral("nome")).setValue(QStringLiteral("x")));

        // Oracle-dialect expressions give orafce's own types.
        Query oracle;
        oracle.setSql(
            {QStringLiteral(
                 "SELECT TO_DATE('01/02/2024 13:14:15', 'dd/mm/yyyy hh24:mi:ss') \"Data\","),
             QStringLiteral("       TRUNC(SYSDATE) HOJE, CAST('abc' AS VARCHAR2(10)) TEXTO"),
             QStringLiteral("  FROM DUAL")});
        oracle.open();
        QCOMPARE(oracle.fieldByName(QStringLiteral("data")).dataType(), FieldType::DateTime);
        QCOMPARE(oracle.fieldByName(QStringLiteral("Data")).asDateTime(),
                 QDateTime(QDate(2024, 2, 1), QTime(13, 14, 15)));
        // SYSDATE differs on each run, so only the time is compared: TRUNC must have brought it to
        // midnight.
        QCOMPARE(oracle.fieldByName(QStringLiteral("HOJE")).asDateTime().time(), QTime(0, 0));
        QCOMPARE(oracle.fieldByName(QStringLiteral("texto")).dataType(), FieldType::String);
        QCOMPARE(oracle.fieldByName(QStringLiteral("texto")).asString(), QStringLiteral("abc"));
    }

    void navigation() {
        for (int i = 1; i <= 3; ++i) addItem(i, QStringLiteral("n%1").arg(i));
        auto q = items();
        QStringList scrolls;
        // Records the id at each move of the current row. The list compared further down therefore
        // shows which calls moved it and which did not.
        q->afterScroll = [&](Query& s) {
            scrolls << s.fieldByName(QStringLiteral("id")).asString();
        };
        q->open();
        QVERIFY(q->bof());
        QVERIFY(!q->eof());
        int seen = 0;
        for (; !q->eof(); q->next()) ++seen;
        QCOMPARE(seen, 3);
        // The next() that reaches eof stays on the last row, here row 2 counted from 0, and fires
        // no afterScroll. That is why prior() then lands on id 2, and why the scroll list has 3
        // only once before it.
        QCOMPARE(q->recNo(), 2);
        q->prior();
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 2);
        q->first();
        QVERIFY(q->bof());
        q->last();
        QVERIFY(q->eof());
        QCOMPARE(q->recordCount(), 3);
        QCOMPARE(scrolls, (QStringList{"1", "2", "3", "2", "1", "3"}));

        // The lines edited in place while open: opening again runs the new statement.
        q->sql()[4] = QStringLiteral("ORDER BY id DESC");
        q->open();
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 3);
        // A title click's statement: wrapped, with the marker and a quoted upper-case name.
        const QString inner = q->sqlText();
        // The statement goes in whole, with its own ORDER BY and markers, as a subquery. Setting
        // new lines closes the data set, unlike the edit in place above, which takes effect at the
        // next open().
        q->setSql({QStringLiteral("SELECT * FROM (") + inner + QStringLiteral(") X"),
                   QStringLiteral("/* Clausula ORDER BY */"),
                   QStringLiteral("ORDER BY \"NOME\" DESC /* ORDER DESC */")});
        QVERIFY(!q->active());
        q->open();
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("n3"));
        q->close();
        QVERIFY(!q->active());
        QCOMPARE(q->state(), DataSetState::Inactive);

        Query empty;
        // A result without rows still has its six columns. bof and eof are both true then, and
        // recNo is -1, so code must not use recNo as an index before checking isEmpty().
        empty.setSqlText(kItems + QStringLiteral(" WHERE false"));
        empty.open();
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.bof() && empty.eof());
        QCOMPARE(empty.recNo(), -1);
        QCOMPARE(empty.fieldCount(), 6);
    }

    void eventsInOrder() {
        addItem(1, QStringLiteral("um"));
        addItem(2, QStringLiteral("dois"));
        auto q = items();
        QStringList log;
        q->beforeInsert = [&](Query&) { log << "beforeInsert"; };
        q->onNewRecord = [&](Query& s) {
            // Logs the state as a number to show that the data set already takes field values when
            // the event runs. The default set in the next step depends on it.
            log << "onNewRecord:" + QString::number(int(s.state()));
            s.fieldByName(QStringLiteral("valor")).setAsFloat(0);
        };
        q->afterInsert = [&](Query&) { log << "afterInsert"; };
        q->beforeEdit = [&](Query&) { log << "beforeEdit"; };
        q->afterEdit = [&](Query&) { log << "afterEdit"; };
        q->beforePost = [&](Query&) { log << "beforePost"; };
        q->afterPost = [&](Query&) { log << "afterPost"; };
        q->beforeCancel = [&](Query&) { log << "beforeCancel"; };
        q->afterCancel = [&](Query&) { log << "afterCancel"; };
        q->beforeDelete = [&](Query&) { log << "beforeDelete"; };
        q->afterDelete = [&](Query&) { log << "afterDelete"; };
        q->open();
        QSignalSpy states(q.get(), &Query::stateChanged);
        QSignalSpy changes(q.get(), &Query::fieldChanged);

        q->insert();
        QCOMPARE(q->state(), DataSetState::Insert);
        QCOMPARE(q->fieldByName(QStringLiteral("valor")).value(), QVariant(0.0));
        q->fieldByName(QStringLiteral("id")).setAsInteger(3);
        q->post();
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("tres"));
        q->cancel();
        // cancel() goes back to the row as last posted, not to before the insert: the row with id
        // 3 stays in the cache and its nome is null again.
        QVERIFY(q->fieldByName(QStringLiteral("nome")).isNull());
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("tres"));
        q->next();  // leaving a changed row posts it
        QCOMPARE(q->state(), DataSetState::Browse);
        q->prior();
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("tres"));
        q->deleteRecord();
        QCOMPARE(log, (QStringList{"beforeInsert", "onNewRecord:3", "afterInsert", "beforePost",
                                   "afterPost", "beforeEdit", "afterEdit", "beforeCancel",
                                   "afterCancel", "beforeEdit", "afterEdit", "beforePost",
                                   "afterPost", "beforeDelete", "afterDelete"}));
        // Six changes of state: insert, post, edit, cancel, edit, and the post made by next().
        // Deleting starts and ends in browse state and adds none.
        QCOMPARE(states.size(), 6);
        // Four assignments: valor in onNewRecord, id, and nome twice. Taking the value back in
        // cancel() is not reported as a field change.
        QCOMPARE(changes.size(), 4);

        // An insert left without a change is dropped, not posted.
        log.clear();
        // onNewRecord sets valor to 0 here as well, yet the row counts as unchanged: defaults
        // given by the event do not make a new row worth posting. The two rows read at the start
        // remain.
        q->insert();
        q->next();
        QCOMPARE(q->recordCount(), 2);
        QVERIFY(log.contains("beforeCancel"));
        QVERIFY(!log.contains("beforePost"));
    }

    void silentAbortInBeforeEvents() {
        addItem(1, QStringLiteral("um"));
        auto q = items();
        q->open();
        // Abort() throws EAbort, which reaches the caller of insert(). The event comes before any
        // change, so the state stays browse and no row is added.
        q->beforeInsert = [](Query&) { Abort(); };
        QVERIFY_THROWS_EXCEPTION(EAbort, q->insert());
        QCOMPARE(q->state(), DataSetState::Browse);
        QCOMPARE(q->fetchedCount(), 1);

        q->beforePost = [](Query&) { Abort(); };
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("novo"));
        // A refused post keeps the row in edit state with the typed text and puts nothing in the
        // cache, so the user can go on from there.
        QVERIFY_THROWS_EXCEPTION(EAbort, q->post());
        QCOMPARE(q->state(), DataSetState::Edit);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("novo"));
        QVERIFY(!q->updatesPending());
        // Leaves the edit without posting; beforePost still aborts, so any other way out of the
        // row would throw again.
        q->cancel();

        q->beforeDelete = [](Query&) { Abort(); };
        QVERIFY_THROWS_EXCEPTION(EAbort, q->deleteRecord());
        QCOMPARE(q->fetchedCount(), 1);
        QVERIFY(!q->updatesPending());
    }

    // A save that fails at post, at apply or in the commit hook, retried once the cause
    // is gone, leaves exactly one row: the cache is as it was before applyUpdates.
    void saveLifeCycle_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("existing");
        for (const char* f : {"post", "apply", "hook"}) {
            QTest::addRow("insert, %s", f) << QString::fromLatin1(f) << false;
            QTest::addRow("modify, %s", f) << QString::fromLatin1(f) << true;
        }
    }

    void saveLifeCycle() {
        QFETCH(QString, failure);
        QFETCH(bool, existing);
        if (existing) addItem(10, QStringLiteral("antes"), QStringLiteral("1"));
        auto q = items();
        // The handlers capture both flags by reference, so clearing them later removes the cause
        // of the failure without building the query anew.
        bool failPost = failure == "post";
        bool failHook = failure == "hook";
        q->beforePost = [&](Query&) {
            if (failPost) throw Exception(QStringLiteral("check failed"));
        };
        q->open();
        if (existing) {
            q->edit();
        } else {
            q->insert();
            q->fieldByName(QStringLiteral("id")).setAsInteger(10);
        }
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("depois"));
        // A negative valor breaks the table's check, which the server applies only when the row is
        // written. So the save gets past post() and fails in applyUpdates().
        q->fieldByName(QStringLiteral("valor")).setAsFloat(failure == "apply" ? -5 : 5);
        int hookRuns = 0;
        const auto hook = [&] {
            ++hookRuns;
            if (failHook) throw Exception(QStringLiteral("integration refused"));
        };

        QVERIFY_THROWS_EXCEPTION(Exception, save(*q, hook));
        QVERIFY(!db->inTransaction());
        // A new row that never reached the cache is still being inserted.
        QCOMPARE(q->state(), failPost && !existing ? DataSetState::Insert : DataSetState::Edit);
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'depois'")), 0);
        // Counted from the other session after the rollback: the existing row is still there as it
        // was, and a new one has left nothing.
        QCOMPARE(scratch::countItems(other), existing ? 1 : 0);

        failPost = failHook = false;
        q->fieldByName(QStringLiteral("valor")).setAsFloat(5);
        save(*q, hook);
        QCOMPARE(scratch::countItems(other), 1);
        QCOMPARE(
            scratch::countItems(other, QStringLiteral("id = 10 AND nome = 'depois' AND valor = 5")),
            1);
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->updateStatus(), UpdateStatus::Unmodified);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).oldValue(),
                 QVariant(QStringLiteral("depois")));
        // The hook runs after applyUpdates(), so a failure at post or apply skips it in the first
        // save and it runs once in all. When the hook itself fails it runs in both saves.
        QCOMPARE(hookRuns, failure == "hook" ? 2 : 1);
    }

    void applyFailureLeavesCacheUntouched() {
        addItem(1, QStringLiteral("um"), QStringLiteral("1"));
        addItem(2, QStringLiteral("dois"), QStringLiteral("2"));
        auto q = items();
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("UM"));
        // Moving on posts the first row to the cache, so two changed rows are waiting when the
        // second one is refused.
        q->next();
        q->edit();
        q->fieldByName(QStringLiteral("valor")).setAsFloat(-1);  // violates the check
        q->post();
        QCOMPARE(q->updateStatusAt(0), UpdateStatus::Modified);
        // Outside a transaction the rows are written all or nothing.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->applyUpdates());
        QVERIFY(!db->inTransaction());
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'UM'")), 0);
        QCOMPARE(q->updateStatusAt(0), UpdateStatus::Modified);
        QCOMPARE(q->updateStatusAt(1), UpdateStatus::Modified);
        q->edit();
        q->fieldByName(QStringLiteral("valor")).setAsFloat(3);
        // The row is still being edited, with no post() before this call: applyUpdates() posts it
        // first, or the 3 would not reach the server.
        q->applyUpdates();
        QCOMPARE(scratch::countItems(
                     other, QStringLiteral("(id = 1 AND nome = 'UM') OR (id = 2 AND valor = 3)")),
                 2);
        QVERIFY(q->updatesPending());  // applied, not forgotten
        q->commitUpdates();
        QVERIFY(!q->updatesPending());
    }

    void modifyThatChangesTheKey() {
        addItem(1, QStringLiteral("um"));
        // A bystander: the count of two at the end shows that the changes of key neither touched
        // this row nor added another.
        addItem(5, QStringLiteral("cinco"));
        auto q = items();
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("id")).setAsInteger(2);
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 2 AND nome = 'um'")), 1);
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 1")), 0);
        // The new key is now the original one.
        q->edit();
        // This second change must look for id 2. Had commitUpdates() not made the new key the
        // original one, :OLD_ID would still be 1 and the write would find no row.
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("dois"));
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 2 AND nome = 'dois'")), 1);
        QCOMPARE(scratch::countItems(other), 2);
    }

    // The values of :OLD_ parameters are those read, however many times the row was
    // posted to the cache since.
    void oldParamsTakeValuesAsRead() {
        addItem(1, QStringLiteral("um"));
        UpdateSql strict;
        // The condition includes the old nome, so the write finds its row only if :old_nome is
        // 'um', the value read. With the value of the first post, 'primeiro', it would match
        // nothing and fail.
        strict.modifySql =
            QStringList{QStringLiteral("UPDATE public.scratch_item SET nome = :NOME"),
                        QStringLiteral(" WHERE id = :OLD_ID AND nome = :old_nome")};
        auto q = items();
        q->setUpdateObject(&strict);
        q->open();
        for (const char* nome : {"primeiro", "segundo"}) {
            q->edit();
            q->fieldByName(QStringLiteral("nome")).setAsString(QLatin1String(nome));
            q->post();
        }
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).oldValue(), QVariant(QStringLiteral("um")));
        q->applyUpdates();
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'segundo'")), 1);
    }

    void writeThatFindsNoRowFails_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("modify") << false;
        QTest::newRow("delete") << true;
    }

    void writeThatFindsNoRowFails() {
        QFETCH(bool, remove);
        addItem(1, QStringLiteral("um"));
        auto q = items();
        q->open();
        // Changes the key behind the data set's back after it has read the row, so a write that
        // looks for id 1 is valid SQL but affects no row.
        scratch::exec(other, QStringLiteral("UPDATE public.scratch_item SET id = 99"));
        if (remove) {
            q->deleteRecord();
        } else {
            q->edit();
            q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
            q->post();
        }
        try {
            // The server reports no error for a statement that matches nothing. The data set must
            // look at the number of rows itself and throw, and the change stays pending.
            q->applyUpdates();
            QFAIL("a write that found no row passed as saved");
        } catch (const EDatabaseError& e) {
            QVERIFY(e.message().contains(
                QStringLiteral("Record not found or changed by another user")));
        }
        QVERIFY(q->updatesPending());
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 99 AND nome = 'um'")), 1);

        // Without cached updates the write happens at post and fails there.
        auto direct = items();
        direct->setCachedUpdates(false);
        direct->setSqlText(kItems);
        scratch::exec(other, QStringLiteral("DELETE FROM public.scratch_item"));
        addItem(1, QStringLiteral("um"));
        direct->open();
        // The row is removed after it was read, so the direct write at post() finds nothing. The
        // edit stays open with the user's text instead of ending as if it had been saved.
        scratch::exec(other, QStringLiteral("DELETE FROM public.scratch_item"));
        direct->edit();
        direct->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, direct->post());
        QCOMPARE(direct->state(), DataSetState::Edit);
    }

    void withoutCachedUpdatesWritesAtOnce() {
        auto q = items();
        q->setCachedUpdates(false);
        q->open();
        q->insert();
        q->fieldByName(QStringLiteral("id")).setAsInteger(4);
        q->post();
        QCOMPARE(scratch::countItems(other, QStringLiteral("id = 4")), 1);
        QVERIFY(!q->updatesPending());
        q->deleteRecord();
        QCOMPARE(scratch::countItems(other), 0);
        QVERIFY(q->isEmpty());

        // Without an update object there is no statement to write the row with. post() has to say
        // so, and the row stays in insert state rather than being dropped.
        q->setUpdateObject(nullptr);
        q->insert();
        q->fieldByName(QStringLiteral("id")).setAsInteger(5);
        QVERIFY_THROWS_EXCEPTION(Exception, q->post());
        QCOMPARE(q->state(), DataSetState::Insert);
        QCOMPARE(scratch::countItems(other), 0);
    }

    void cancelUpdatesRestoresRowsAsRead() {
        for (int i = 1; i <= 3; ++i) addItem(i, QStringLiteral("n%1").arg(i));
        auto q = items();
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("mudado"));
        q->post();
        q->next();
        q->deleteRecord();
        QCOMPARE(q->fetchedCount(), 2);
        q->append();
        q->fieldByName(QStringLiteral("id")).setAsInteger(9);
        q->post();
        // Three rows, less the deleted one, plus the appended one: the new row is at index 2.
        QCOMPARE(q->updateStatusAt(2), UpdateStatus::Inserted);
        q->cancelUpdates();
        QVERIFY(!q->updatesPending());
        // Undoes the three kinds of change together: the edited name returns, the deleted row is
        // back in its old place and the appended one is gone.
        QCOMPARE(q->fetchedCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(q->valueAt(i, 0), QVariant(i + 1));
            QCOMPARE(q->valueAt(i, 1), QVariant(QStringLiteral("n%1").arg(i + 1)));
        }
        q->applyUpdates();  // nothing left to write
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome LIKE 'n%'")), 3);
    }

    void onUpdateRecordDoesTheRow() {
        addItem(1, QStringLiteral("um"));
        addItem(2, QStringLiteral("dois"));
        auto q = items();
        QStringList seen;
        q->onUpdateRecord = [&](Query& s, UpdateKind kind) {
            // Records the kind, the old nome and the current one. For a deleted row the fields
            // must show that row while the event runs, although it has already left the visible
            // rows: hence dois>dois.
            seen << QStringLiteral("%1:%2>%3")
                        .arg(int(kind))
                        .arg(s.fieldByName(QStringLiteral("nome")).oldValue().toString(),
                             s.fieldByName(QStringLiteral("nome")).asString());
            // True means that the row is dealt with and no statement runs. This handler deletes
            // nothing, so both rows are still in the table afterwards; for the modify it returns
            // false and the update statement is used.
            return kind == UpdateKind::Delete;  // deletes handled here, the rest by the statements
        };
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("UM"));
        q->post();
        q->next();
        q->deleteRecord();
        q->applyUpdates();
        QCOMPARE(seen, (QStringList{"0:um>UM", "2:dois>dois"}));
        QCOMPARE(scratch::countItems(other), 2);
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'UM'")), 1);
    }

    // The list window's reload: the modify statement swapped for a harmless one.
    void harmlessModifyStatement() {
        addItem(1, QStringLiteral("um"));
        UpdateSql dual;
        // It uses no parameter and changes nothing, but it has to hit DUAL's row: a write that
        // affects no row is an error.
        dual.modifySql = QStringList{QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")};
        auto q = items();
        q->setUpdateObject(&dual);
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("do servidor"));
        // Posts the open edit and runs the harmless statement. With commitUpdates() the row then
        // shows the new text as if it had been read, while the table keeps the old one.
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("do servidor"));
        QCOMPARE(scratch::countItems(other, QStringLiteral("nome = 'um'")), 1);
    }

    // What RegistroAlterado reads: blob changes, old and new values, null fields of a new row.
    void changeDetectionApi() {
        scratch::exec(
            host, QStringLiteral(
                      "INSERT INTO public.scratch_item (id, nome, obs) VALUES (1, 'um', 'texto')"));
        auto q = items();
        q->open();
        // The references are kept across edit(), cancel() and the values set in between, so a
        // Field always shows the current row and is no copy of its value.
        Field& obs = q->fieldByName(QStringLiteral("obs"));
        Field& nome = q->fieldByName(QStringLiteral("nome"));
        QVERIFY(!obs.modified());
        q->edit();
        // Assigning the text it already has does not count as a change. For nome, set to another
        // text and back, the test compares the value with oldValue() instead of asking modified().
        obs.setAsString(QStringLiteral("texto"));
        QVERIFY(!obs.modified());
        obs.setAsString(QStringLiteral("outro"));
        QVERIFY(obs.modified());
        QCOMPARE(obs.oldValue(), QVariant(QStringLiteral("texto")));
        nome.setAsString(QStringLiteral("dois"));
        nome.setAsString(QStringLiteral("um"));
        QCOMPARE(nome.asString(), nome.oldValue().toString());
        q->cancel();
        QVERIFY(!obs.modified());
        QCOMPARE(obs.asString(), QStringLiteral("texto"));

        q->insert();
        for (int i = 0; i < q->fieldCount(); ++i) QVERIFY(q->field(i).isNull());
        // The length is given because the data begins with a zero byte; without it QByteArray
        // would stop there and be empty.
        q->fieldByName(QStringLiteral("dados")).setValue(QByteArray("\x00\x01", 2));
        QVERIFY(q->fieldByName(QStringLiteral("dados")).modified());
        q->cancel();
    }

    // A large result is read as the user moves, with no transaction left open.
    void readsOnDemand() {
        Query q;
        q.setSqlText(QStringLiteral(
            "SELECT g AS n, 'linha ' || g AS texto FROM generate_series(1, 10000) g ORDER BY g"));
        // Connected before open(), so the first block is counted too; the move further down brings
        // the second signal.
        QSignalSpy fetched(&q, &Query::rowsFetched);
        q.open();
        QVERIFY(q.fetchedCount() < 10000);
        QVERIFY(q.fetchedCount() >= 100);
        QVERIFY(q.canFetchMore());
        // pg_cursors lists only the cursors of the session that asks, so the question goes to
        // host. The cursor is there although no transaction is open, which in PostgreSQL takes one
        // declared WITH HOLD.
        QCOMPARE(scratch::scalar(host, QStringLiteral("SELECT count(*) FROM pg_cursors")).toInt(),
                 1);
        const QString pid =
            scratch::scalar(host, QStringLiteral("SELECT pg_backend_pid()")).toString();
        // Asked from the other session, because host would find itself active while running the
        // question. Plain idle, not idle in transaction, shows that reading on demand holds no
        // transaction.
        QCOMPARE(scratch::scalar(
                     other, QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = ") + pid)
                     .toString(),
                 QStringLiteral("idle"));
        QVERIFY(!db->inTransaction());

        const int before = q.fetchedCount();
        q.moveTo(before + 10);
        // Rows are counted from 0 and n from 1: with 100 rows read the move goes to row 110, which
        // holds 111.
        QCOMPARE(q.fieldByName(QStringLiteral("N")).asInteger(), before + 11);
        QVERIFY(q.fetchedCount() > before);
        QVERIFY(fetched.size() >= 2);

        q.last();
        QCOMPARE(q.fetchedCount(), 10000);
        QCOMPARE(q.fieldByName(QStringLiteral("texto")).asString(), QStringLiteral("linha 10000"));
        QVERIFY(!q.canFetchMore());
        // The cursor is closed as soon as the last row is read, without waiting for the data set
        // to close.
        QCOMPARE(scratch::scalar(host, QStringLiteral("SELECT count(*) FROM pg_cursors")).toInt(),
                 0);
        // now() is the start of the transaction and statement_timestamp() that of the statement.
        // They are equal when the statement runs in a transaction of its own and would differ
        // inside one opened earlier.
        QCOMPARE(
            scratch::scalar(host, QStringLiteral("SELECT now() = statement_timestamp()")).toBool(),
            true);
    }

    void cursorSurvivesRollbackOfItsTransaction() {
        db->startTransaction();
        Query q;
        q.setSqlText(QStringLiteral("SELECT g FROM generate_series(1, 3000) g ORDER BY g"));
        q.open();
        QVERIFY(q.fetchedCount() < 3000);
        // PostgreSQL drops a cursor together with the transaction that declared it, when that is
        // rolled back. The data set must still deliver all 3000 rows, so it cannot go on relying
        // on that cursor.
        db->rollback();
        QCOMPARE(q.recordCount(), 3000);
        q.last();
        QCOMPARE(q.fieldByName(QStringLiteral("g")).asInteger(), 3000);

        // Declared before the transaction: untouched by its rollback and still read on demand.
        Query outside;
        outside.setSqlText(QStringLiteral("SELECT g FROM generate_series(1, 3000) g ORDER BY g"));
        outside.open();
        db->startTransaction();
        db->rollback();
        QVERIFY(outside.canFetchMore());
        QCOMPARE(outside.recordCount(), 3000);
    }

    void openErrors() {
        Query q;
        q.setSqlText(QStringLiteral("SELECT nao_existe FROM public.scratch_item"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q.open());
        QVERIFY(!q.active());
        // A failed opening must not leave a cursor behind on the session.
        QCOMPARE(scratch::scalar(host, QStringLiteral("SELECT count(*) FROM pg_cursors")).toInt(),
                 0);

        Query unknownAlias;
        unknownAlias.setDatabaseName(QStringLiteral("Nenhum"));
        unknownAlias.setSqlText(kItems);
        // An unknown name is accepted when it is set and reported at open(), as that is when the
        // database is needed.
        QVERIFY_THROWS_EXCEPTION(Exception, unknownAlias.open());

        Query missingParam;
        missingParam.setSqlText(kItems + QStringLiteral(" WHERE id = :id"));
        missingParam.open();  // an unset parameter is NULL
        QVERIFY(missingParam.isEmpty());

        Query exec;
        // The form without FROM must work through execSql() as well. With :id at 1 the condition
        // takes row 2 and not row 1, so one row is affected.
        exec.setSqlText(QStringLiteral("DELETE public.scratch_item WHERE id > :id"));
        addItem(1, QStringLiteral("um"));
        addItem(2, QStringLiteral("dois"));
        exec.paramByName(QStringLiteral("ID")).setAsInteger(1);
        exec.execSql();
        QCOMPARE(exec.rowsAffected(), 1);
    }

    void closingTheDatabaseClosesItsDataSets() {
        // Declared before the query, so it is destroyed after it and the query's pointer to it
        // stays valid to the end.
        Database own;
        own.attachHandle(tdb->connectionName());
        Query q;
        q.setDatabase(&own);
        q.setSqlText(QStringLiteral("SELECT g FROM generate_series(1, 1000) g"));
        q.open();
        // An open data set is listed with its database. close() goes through that list, closes the
        // query and ends its cursor, and the list is empty afterwards.
        QCOMPARE(own.dataSets(), QList<Query*>{&q});
        own.close();
        QVERIFY(!q.active());
        QVERIFY(own.dataSets().isEmpty());
        QCOMPARE(scratch::scalar(host, QStringLiteral("SELECT count(*) FROM pg_cursors")).toInt(),
                 0);
    }
};

// The test class is defined in this source file, so the generated moc file has to be included
// after it, or the Q_OBJECT parts would not link.
QTEST_MAIN(TstQuery)
#include "tst_query.moc"
