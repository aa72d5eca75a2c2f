// The Oracle -> PostgreSQL statement adapter, the parameter parser and the literal
// binding. Each construct is a table of input -> expected statements; a few cases run
// against the real suite database to show that the output is what PostgreSQL accepts.
#include "platform/Exceptions.h"
#include "platform/SqlAdapter.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <limits>

using plat::sql::adaptToPostgres;
using plat::sql::bindParams;
using plat::sql::paramNames;
using plat::sql::toLiteral;

// Drives the statement adapter with tables of Oracle text and the PostgreSQL statements expected
// from it, then the parameter scanner and the literal writer that turn adapted text into something
// the server can run. Rows filled by the _data slots reach the adapter through check(), which
// compares the whole list of statements. The server cases adapt, bind and execute on one
// connection that server() opens on first use and whose transaction stays open until
// cleanupTestCase(). This macro skips them when PGHOST is empty; QSKIP returns from the enclosing
// function, so it has to stand in the test itself and not in a helper.
#define SKIP_WITHOUT_SERVER()                  \
    if (qEnvironmentVariableIsEmpty("PGHOST")) \
    QSKIP("no suite database in the environment (scripts/db)")

class TstSqlAdapter : public QObject {
    Q_OBJECT

private:
    // The order of the two values has to match the order in columns(). The result is a list
    // because one input can give no statement, one or several.
    static void row(const char* name, const QString& in, const QStringList& out) {
        QTest::newRow(name) << in << out;
    }
    // Has to run before the first row(), since QTest needs the columns before it takes data. The
    // types must be the ones check() fetches.
    static void columns() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
    }
    // QFETCH reads the row of the running test, so this works from a helper. A failing QCOMPARE
    // returns only from check(), and the calling test goes on.
    static void check() {
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        QCOMPARE(adaptToPostgres(input), expected);
    }

private slots:
    void packageCalls_data() {
        columns();
        // Schema and package merge into one PostgreSQL schema name, ZELTA.PKG_ZELTA becoming
        // zelta$pkg_zelta, and the empty parentheses are added because PostgreSQL calls no
        // function without them. The alias keeps its case and FROM dual goes.
        row("without parentheses", "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual",
            {"select zelta$pkg_zelta.get_empresa() EMPRESA"});
        row("inside NVL",
            "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
            "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) "
            "NO_UPDATE, NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL",
            {"SELECT NVL(zelta$pkg_zelta.get_no_insert(),0) NO_INSERT, "
             "NVL(zelta$pkg_zelta.get_no_update(),0) "
             "NO_UPDATE, NVL(zelta$pkg_zelta.get_no_delete(),0) NO_DELETE"});
        row("with arguments and a parameter",
            "select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual",
            {"select zelta$pkg_erro.mensagem_erro(:1) mensagem"});
        row("in a condition",
            "SELECT * FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA",
            {"SELECT * FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = "
             "zelta$pkg_zelta.get_empresa()"});
        // The TABLE( ) wrapper is taken off with its own closing parenthesis, while the call's
        // arguments and the alias t stay.
        row("table function in FROM",
            "SELECT * FROM TABLE(zelta.pkg_rpl.lista(:a, 2)) t WHERE 1 = 1",
            {"SELECT * FROM zelta$pkg_rpl.lista(:a, 2) t WHERE 1 = 1"});
        // A two-part name standing where a value is expected is read as a function call. The
        // blanks around the whole statement are trimmed as well.
        row("schema function without parentheses",
            " select (ZELTA_MAT.ULTIMA_IDENTIFICACAO) result from dual ",
            {"select (zelta_mat.ultima_identificacao()) result"});
        row("schema function with arguments untouched",
            "SELECT X.* FROM ZELTA_MAT.V_MARCA X WHERE ZELTA.PERMISSAO_EMPRESA(X.CODIGO_EMPRESA) = "
            "1",
            {"SELECT X.* FROM ZELTA_MAT.V_MARCA X WHERE ZELTA.PERMISSAO_EMPRESA(X.CODIGO_EMPRESA) "
             "= 1"});
        // Alias.column and schema.table have the same two-part shape as a schema function, so
        // position has to decide: adding parentheses to LINHA.SEQUENCIAL_LINHA or to a name after
        // FROM or JOIN would break the statement.
        row("tables and columns untouched",
            "SELECT LINHA.SEQUENCIAL_LINHA FROM ZELTA_VEN.LINHA, ZELTA_MAT.MARCA M "
            "JOIN ZELTA.EMPRESAS_PERMITIDAS E ON E.CODIGO_EMPRESA = M.CODIGO_EMPRESA",
            {"SELECT LINHA.SEQUENCIAL_LINHA FROM ZELTA_VEN.LINHA, ZELTA_MAT.MARCA M "
             "JOIN ZELTA.EMPRESAS_PERMITIDAS E ON E.CODIGO_EMPRESA = M.CODIGO_EMPRESA"});
        row("insert and update targets untouched",
            "INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )",
            {"INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"});
    }
    void packageCalls() { check(); }

    void clockUserSequences_data() {
        columns();
        row("SYSDATE with a mixed-case alias", "SELECT SYSDATE \"Data\" FROM DUAL",
            {"SELECT zelta.sysdate() \"Data\""});
        row("SYSDATE in arithmetic", "select trunc(sysdate) - 30 d from dual",
            {"select trunc(zelta.sysdate()) - 30 d"});
        // The first user is a value and becomes a call; the quoted one is an alias and is only
        // folded to lower case.
        row("USER with the quoted alias USER", "select user \"USER\" from dual",
            {"select zelta.db_user() \"user\""});
        // USERNAME begins with USER but is another word, so matching has to be on whole words.
        row("USER in a condition", "SELECT name USERNAME FROM x.users WHERE name = USER",
            {"SELECT name USERNAME FROM x.users WHERE name = zelta.db_user()"});
        // After a dot the word is a column and after AS an alias, so neither is replaced.
        row("USER as a column of a table and after AS", "SELECT t.user, 1 AS user FROM t",
            {"SELECT t.user, 1 AS user FROM t"});
        // The sequence name moves into a text literal in lower case, because nextval() takes the
        // name as an argument and not as a prefix. The next row shows that the schema is optional.
        row("two-part NEXTVAL", "SELECT ZELTA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL SEQUENCIAL FROM DUAL",
            {"SELECT nextval('zelta_mat.sq_codigo_material') SEQUENCIAL"});
        row("one-part NEXTVAL", "SELECT x.NEXTVAL SEQUENCIAL FROM DUAL",
            {"SELECT nextval('x') SEQUENCIAL"});
        row("NEXTVAL in VALUES and CURRVAL",
            "insert into t (a, b) VALUES (zelta_ven.sq_produto_similar_pallet.nextval, "
            "zelta_ven.sq_x.CurrVal)",
            {"insert into t (a, b) VALUES (nextval('zelta_ven.sq_produto_similar_pallet'), "
             "currval('zelta_ven.sq_x'))"});
    }
    void clockUserSequences() { check(); }

    void dualAndDelete_data() {
        columns();
        row("FROM DUAL followed by WHERE", "SELECT 1 x FROM Dual WHERE EXISTS (SELECT 1 FROM t)",
            {"SELECT 1 x WHERE EXISTS (SELECT 1 FROM t)"});
        // The alias d belongs to dual and has to go with it; left behind, it would follow the 1
        // and become a column alias.
        row("FROM DUAL with an alias, in a subquery", "select (select 1 from dual d) a from t",
            {"select (select 1) a from t"});
        row("dual as a column name stays", "select t.dual from t", {"select t.dual from t"});
        // Cutting out FROM DUAL must leave a blank between what stood on either side. In the
        // second item "1 -" and "-1" pushed together would read "1 --1", and the rest of the line
        // would turn into a comment.
        row("dropped text does not fuse its neighbours",
            "select :a from dual::int, 1 - from dual-1", {"select :a ::int, 1 - -1"});
        // As the target of an UPDATE, dual cannot be dropped, so it becomes the table zelta.dual.
        row("UPDATE DUAL", "UPDATE DUAL SET DUMMY = DUMMY",
            {"UPDATE zelta.dual SET dummy = dummy"});
        row("DELETE without FROM", "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave",
            {"DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave"});
        // FROM is inserted right before the table name, behind the tag, so the comment stays next
        // to the verb.
        row("DELETE with a program tag",
            "delete /*PRG#4174*/ zelta.zelta_session where name like '*BDE*%'",
            {"delete /*PRG#4174*/ FROM zelta.zelta_session where name like '*BDE*%'"});
        row("DELETE FROM untouched", "DELETE FROM t WHERE a = 1;", {"DELETE FROM t WHERE a = 1"});
    }
    void dualAndDelete() { check(); }

    void blocks_data() {
        columns();
        // BEGIN and END go and the procedure call becomes a SELECT of the function with the same
        // arguments.
        row("package procedure", "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;",
            {"SELECT zelta$pkg_zelta.set_empresa(:empresa)"});
        row("schema procedure without arguments", "BEGIN ZELTA.SET_NLS_PARAMETERS; END;",
            {"SELECT zelta.set_nls_parameters()"});
        // A block gives one list entry per inner statement, in the order of the block. END follows
        // the last semicolon without a blank and must still be recognised.
        row("pieces joined without separators",
            "BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
            "DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
            {"SELECT zelta_fis$pkg_inconsistencia_contabil.zera_inconsistencia()",
             "DELETE FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"});
        // NULL; yields no entry and the label after END is dropped, so three inner statements give
        // two. The rewriting of SYSDATE applies inside the block too.
        row("lower case, newlines, label, DML with parameters",
            "begin\n  zelta.pkg_zelta.set_empresa(nvl(:a, 1));\n  null;\n"
            "  update t set x = sysdate where id = :id;\nend blk;",
            {"SELECT zelta$pkg_zelta.set_empresa(nvl(:a, 1))",
             "update t set x = zelta.sysdate() where id = :id"});
        row("semicolon inside a literal", "BEGIN insert into t values ('a;b'); END;",
            {"insert into t values ('a;b')"});
        // The list is empty here, and also for text holding only a comment, so a caller that loops
        // over it sends nothing.
        row("empty block", "BEGIN NULL; END;", {});
        row("blank text", "  -- nothing\n", {});
        row("trailing semicolons", "select 1 from t;;", {"select 1 from t"});
    }
    void blocks() { check(); }

    void subqueries_data() {
        columns();
        // Oracle takes a subquery in FROM without an alias where PostgreSQL may insist on one, so
        // a generated name is put right behind the closing parenthesis.
        row("filter builder wrapping", "SELECT * FROM ( select a from t ) where a = 1",
            {"SELECT * FROM ( select a from t ) sq1 where a = 1"});
        row("markers after the subquery keep their place",
            "SELECT * FROM (\nselect a from t\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */",
            {"SELECT * FROM (\nselect a from t\n) sq1\n/* Clausula WHERE */\n/* Clausula ORDER BY "
             "*/"});
        // Numbers are given in the order in which the parentheses close: the innermost select is
        // sq1, the one around it sq2, and the two that follow sq3 and sq4.
        row("nested, at end of text, joined",
            "select * from (select * from (select 1 from dual)), (select 2 b from t) join (select "
            "3 c from u) on 1=1",
            {"select * from (select * from (select 1) sq1) sq2, (select 2 b from t) sq3 join "
             "(select 3 c from u) sq4 on 1=1"});
        // An alias is recognised with or without AS; a second one behind it would be a syntax
        // error.
        row("aliased subqueries untouched",
            "SELECT T.*  FROM (select 1 a from t) T , (select 2 from u) AS \"Q\"",
            {"SELECT T.*  FROM (select 1 a from t) T , (select 2 from u) AS \"q\""});
        // This parenthesised select is the source of the INSERT and no item of a FROM list, so an
        // alias would be invalid. The same holds for the IN list in the next row.
        row("insert from a parenthesised select untouched", "INSERT INTO t (SELECT a FROM u)",
            {"INSERT INTO t (SELECT a FROM u)"});
        row("IN subquery untouched",
            "select a from t where a in (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)",
            {"select a from t where a in (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)"});
    }
    void subqueries() { check(); }

    void identifiersAndPassThrough_data() {
        columns();
        // PostgreSQL folds unquoted names to lower case, so a quoted "NOME" has to become "nome"
        // to reach the same column. A name with a lower-case letter is left alone. Only ASCII
        // letters fold, which is why DESCRIÇÃO comes out as descriÇÃo.
        row("upper-case quoted names fold, mixed case stays",
            "SELECT \"NOME\", \"SEQUENCIAL\", \"Data\", \"Descrição\", \"DESCRIÇÃO\" FROM t ORDER "
            "BY \"NOME\" ASC",
            {"SELECT \"nome\", \"sequencial\", \"Data\", \"Descrição\", \"descriÇÃo\" FROM t ORDER "
             "BY \"nome\" ASC"});
        row("comments, tags and literals kept",
            "SELECT /*PRG# 1731*/ M.*, 'FROM DUAL SYSDATE :x' s -- USER\nFROM t M /* Clausula "
            "WHERE */",
            {"SELECT /*PRG# 1731*/ M.*, 'FROM DUAL SYSDATE :x' s -- USER\nFROM t M /* Clausula "
             "WHERE */"});
        // Passing through means no rewriting at all: the (+) and CONNECT BY come out as they went
        // in, and it is left to the server to accept them or not.
        row("orafce functions and Oracle forms pass through",
            "SELECT DECODE(I.COMPRA,1,'SIM','NÃO') A, to_char(R.dose,'99990D000') B, "
            "TO_DATE('01/02/2024', 'DD-MM-YYYY') C, SUBSTR(x, 1, 2) D FROM t I, r R WHERE I.a = "
            "R.a (+) CONNECT BY PRIOR a = b",
            {"SELECT DECODE(I.COMPRA,1,'SIM','NÃO') A, to_char(R.dose,'99990D000') B, "
             "TO_DATE('01/02/2024', 'DD-MM-YYYY') C, SUBSTR(x, 1, 2) D FROM t I, r R WHERE I.a = "
             "R.a (+) CONNECT BY PRIOR a = b"});
        row("casts and parameters untouched", "select :a::int, :OLD_X, :1 from t where b=:b",
            {"select :a::int, :OLD_X, :1 from t where b=:b"});
        // An open literal runs to the end of the text, so the words "from dual" count as its
        // content and are not removed.
        row("unterminated literal", "select 'abc from dual", {"select 'abc from dual"});
    }
    void identifiersAndPassThrough() { check(); }

    void setRoleDropsThePassword_data() {
        columns();
        row("plain", "SET ROLE ZELTA_USER IDENTIFIED BY S3cr3t-Pw", {"SET ROLE zelta_user"});
        row("quoted password and trailing semicolon",
            "set role Zelta_Admin identified by \"S3cr3t-Pw\";", {"SET ROLE zelta_admin"});
        // The statement is cut after the first role name, so role B is lost together with both
        // passwords.
        row("literal password and a second role",
            "SET ROLE A IDENTIFIED BY 'S3cr3t-Pw', B IDENTIFIED BY S3cr3t-Pw", {"SET ROLE a"});
        row("unterminated literal", "SET ROLE A IDENTIFIED BY 'S3cr3t-Pw", {"SET ROLE a"});
        // IDENTIFIED must not be taken for the role name when the name is absent.
        row("without a role name", "SET ROLE IDENTIFIED BY S3cr3t-Pw", {"SET ROLE"});
        // A password may hold quotes, semicolons and comment marks, so the text is not split at
        // them: whatever follows IDENTIFIED is dropped to the end, here including "select 1". The
        // leading comment goes too.
        row("password with statement syntax",
            "/*c*/ set role ZELTA_USER identified by a'b;\n--/*S3cr3t*/; select 1",
            {"SET ROLE zelta_user"});
        row("inside a block", "BEGIN SET ROLE ZELTA_USER IDENTIFIED BY S3cr3t; END;",
            {"SET ROLE zelta_user"});
    }
    void setRoleDropsThePassword() {
        check();
        QFETCH(QString, input);
        // Still runs when the comparison in check() failed, so a changed expectation cannot hide a
        // password left in the output.
        for (const QString& s : adaptToPostgres(input))
            QVERIFY(!s.contains(QLatin1String("S3cr3t")));
    }

    void paramNamesInOrder_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        // The first spelling wins: :A is listed and the later :a adds nothing. Digits alone are a
        // valid name.
        QTest::newRow("each once, any case")
            << "update t set a = :A, b = :OLD_X where c = :a and d = :1"
            << QStringList{"A", "OLD_X", "1"};
        QTest::newRow("skipped places") << "select ':no', \":no\", x::int, y := 1 -- :no\n/* :no "
                                           "/* :no */ :no */ from t where z = :yes"
                                        << QStringList{"yes"};
        QTest::newRow("unicode and suite characters")
            << "select :Descrição, :x$y#z from t" << QStringList{"Descrição", "x$y#z"};
    }
    void paramNamesInOrder() {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QCOMPARE(paramNames(sql), names);
    }

    void literals_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("null") << QVariant() << "NULL";
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<int>()) << "NULL";
        // Empty text is written as NULL, which is how Oracle treats it.
        QTest::newRow("empty text") << QVariant(QString("")) << "NULL";
        QTest::newRow("text with quote") << QVariant("it's") << "'it''s'";
        // The value is a\'b. The E prefix makes the backslash an escape whatever the server
        // setting, so backslash and quote are each doubled, giving E'a\\''b'.
        QTest::newRow("text with backslash") << QVariant("a\\'b") << "E'a\\\\''b'";
        QTest::newRow("int") << QVariant(42) << "42";
        // The parentheses keep the sign away from the text before it: a-:n with a bare -5 would
        // become a--5, and -- opens a comment.
        QTest::newRow("negative") << QVariant(-5) << "(-5)";
        QTest::newRow("big unsigned")
            << QVariant(std::numeric_limits<qulonglong>::max()) << "18446744073709551615";
        QTest::newRow("double shortest") << QVariant(0.1) << "0.1";
        QTest::newRow("double no exponent") << QVariant(1e20) << "100000000000000000000";
        QTest::newRow("small double") << QVariant(-1.5e-7) << "(-0.00000015)";
        // Widened to double, 0.1f is 0.10000000149011612, so the shortest form has to be worked
        // out at float precision.
        QTest::newRow("float") << QVariant(0.1f) << "0.1";
        QTest::newRow("bool") << QVariant(true) << "1";
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "DATE '2024-02-29'";
        QTest::newRow("invalid date") << QVariant(QDate()) << "NULL";
        QTest::newRow("date time") << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))
                                   << "TIMESTAMP '2024-01-02 03:04:05'";
        // The length is given because the first byte is zero and would otherwise end the array.
        // The quote is byte 27 in hex and needs no doubling.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff'", 3)) << "'\\x00ff27'::bytea";
    }
    void literals() {
        QFETCH(QVariant, value);
        QFETCH(QString, literal);
        QCOMPARE(toLiteral(value), literal);
    }

    void literalRefusals_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("NaN") << QVariant(std::nan(""));
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
        // Joined from pieces because a zero inside a C string would end it. PostgreSQL text cannot
        // hold that character, so the value is refused and not cut short.
        QTest::newRow("NUL in text") << QVariant(QString("a") + QChar(0) + "b");
        QTest::newRow("list") << QVariant(QStringList{"a"});
    }
    void literalRefusals() {
        QFETCH(QVariant, value);
        QVERIFY_THROWS_EXCEPTION(plat::Exception, toLiteral(value));
    }

    void bindReplacesOnlyParameters() {
        const QString sql =
            "select ':a' q, \":a\" , x::text, a-:n /* :a */ from t where a = :a and b = :A";
        // The scanner hands over the name as spelled in the statement, so ignoring case is up to
        // the lookup: both :a and :A arrive here. Returning nullopt means the parameter is
        // unknown, which is different from a null value.
        const QString bound = bindParams(sql, [](const QString& name) -> std::optional<QVariant> {
            if (name.compare("a", Qt::CaseInsensitive) == 0) return QVariant("v");
            if (name == "n") return QVariant(-3);
            return std::nullopt;
        });
        QCOMPARE(
            bound,
            "select ':a' q, \":a\" , x::text, a-(-3) /* :a */ from t where a = 'v' and b = 'v'");
        // Neighbours must not merge with a bound value. Without the added blank, :a'x' would
        // become 'v''x', which is one literal containing a quote, and :a:a would fail in the same
        // way.
        const QString glued = bindParams("select :n-:n, :a'x', :a:a", [](const QString& name) {
            return std::optional<QVariant>(name == "n" ? QVariant(-3) : QVariant("v"));
        });
        QCOMPARE(glued, "select (-3)-(-3), 'v' 'x', 'v' 'v'");
        try {
            // An unknown parameter raises an exception naming it without the colon; it does not
            // turn into NULL.
            bindParams("select :missing", [](const QString&) { return std::optional<QVariant>(); });
            QFAIL("no exception");
        } catch (const plat::Exception& e) {
            QCOMPARE(e.message(), "Parameter 'missing' not found");
        }
    }

    // The module's statements, adapted and bound, run on the suite database and give what
    // the module reads from them. One transaction, rolled back at the end.
    void adaptedStatementsRunOnServer_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("firstValue");  // of the last output statement; "" = not checked
        QTest::newRow("nls") << "BEGIN ZELTA.SET_NLS_PARAMETERS; END;"
                             << "";
        QTest::newRow("set company") << "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"
                                     << "";
        // Expects the company that the row above set on the same connection, so the two rows have
        // to keep this order.
        QTest::newRow("get company") << "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"
                                     << "1";
        QTest::newRow("rights") << "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                                   "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                                   "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"
                                << "";
        // The user name is expected in upper case. If PGUSER is not set, the expected text is
        // empty and the value is not compared.
        QTest::newRow("user") << "select user \"USER\" from dual"
                              << qEnvironmentVariable("PGUSER").toUpper();
        // Thirty days back, cut to the day and thirty days forward is today again, so the result
        // is 1 at any hour.
        QTest::newRow("clock arithmetic")
            << "SELECT DECODE(TRUNC(SYSDATE - 30) + 30, TRUNC(SYSDATE), 1, 0) \"Data\" FROM DUAL"
            << "1";
        QTest::newRow("date mask") << "SELECT TO_CHAR(TO_DATE('01/02/2024', 'DD-MM-YYYY'), "
                                      "'dd/mm/yyyy hh24:mi:ss') FROM DUAL"
                                   << "01/02/2024 00:00:00";
        QTest::newRow("decode") << "SELECT DECODE(:Chave,0,'SIM','NÃO') FROM DUAL"
                                << "SIM";
        QTest::newRow("sequence") << "SELECT ZELTA_MAT.SQ_FAMILIA.NEXTVAL SEQUENCIAL FROM DUAL"
                                  << "";
        QTest::newRow("key list") << "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave"
                                  << "";
        QTest::newRow("wrapped without alias")
            << "SELECT * FROM (\nselect 1 a from dual\n)\n/* Clausula WHERE */\nwhere a = 1\n/* "
               "Clausula ORDER BY */"
            << "1";
        QTest::newRow("harmless update") << "UPDATE DUAL SET DUMMY = DUMMY"
                                         << "";
        QTest::newRow("block with DML")
            << "BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
               "DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"
            << "";
        QTest::newRow("error text") << "select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"
                                    << "";
    }
    void adaptedStatementsRunOnServer() {
        QFETCH(QString, oracle);
        QFETCH(QString, firstValue);
        SKIP_WITHOUT_SERVER();
        QSqlDatabase db = server();
        // The keys are lower case because the lookup below lowers the name first: :Chave finds
        // "chave".
        const QHash<QString, QVariant> values{{"empresa", 1.0}, {"chave", 0}, {"1", "erro"}};
        QSqlQuery q(db);
        for (const QString& statement : adaptToPostgres(oracle)) {
            const QString sql =
                bindParams(statement, [&](const QString& name) -> std::optional<QVariant> {
                    return values.contains(name.toLower()) ? std::optional(values[name.toLower()])
                                                           : std::nullopt;
                });
            // A failed statement leaves the shared PostgreSQL transaction aborted, so rows after
            // it fail as well; the first failure is the one to look at.
            QVERIFY2(q.exec(sql), qPrintable(sql + " -> " + q.lastError().text()));
        }
        // q is reused for each statement, so at this point it holds the result of the last one.
        if (!firstValue.isEmpty()) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), firstValue);
        }
    }

    // Hostile values go to the real server and come back unchanged: they bound as data.
    void injectionBindsAsData_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << "x' OR '1'='1";
        QTest::newRow("backslash quote") << "\\'; DROP TABLE t; --";
        QTest::newRow("comment markers") << "*/ select 1 /* -- x";
        QTest::newRow("dollar quoting") << "$$; select 1; $$ $a$";
        // Text put in for one parameter must not be scanned again, or the :a inside this value
        // would be looked up as a parameter.
        QTest::newRow("parameter inside") << ":a :1 ::int";
        // Covers a character outside the basic plane, which QString stores as two units, and a
        // direction control character.
        QTest::newRow("unicode") << "Ação ü 𝄞 \u202e";
    }
    void injectionBindsAsData() {
        QFETCH(QString, value);
        SKIP_WITHOUT_SERVER();
        QSqlQuery q(server());
        // Joining with '' gives the first column the type text. The second puts a cast directly
        // behind a parameter and lets the server compare two separately written copies of the
        // value.
        const QString sql =
            bindParams("select :v || '' r, :v::text = :v same",
                       [&](const QString&) { return std::optional<QVariant>(value); });
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), value);
        QCOMPARE(q.value(1).toBool(), true);
    }

    void cleanupTestCase() {
        // Without a server the connection was never opened, and there is nothing to roll back.
        if (!QSqlDatabase::contains(kConnection)) return;
        {
            // This handle lives in a block of its own because removeDatabase() warns about a
            // connection still in use while a copy of it exists.
            QSqlDatabase db = QSqlDatabase::database(kConnection);
            db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }

private:
    static constexpr const char* kConnection = "adapter";

    // The suite database named by the PG* environment (scripts/db), in one transaction
    // that cleanupTestCase rolls back so that the demo data stays as it was.
    static QSqlDatabase server() {
        // Later rows get the connection already open, and with it the same transaction, so they
        // see what earlier rows changed.
        if (QSqlDatabase::contains(kConnection)) return QSqlDatabase::database(kConnection);
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", kConnection);
        if (!db.open() || !db.transaction())
            qFatal("cannot open the suite database: %s", qPrintable(db.lastError().text()));
        return db;
    }
};

QTEST_MAIN(TstSqlAdapter)
#include "tst_sqladapter.moc"
