// The stored services the module calls: error texts, rights per program, the company of the
// session, and the small helper functions.
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "suite-db/tests/sql_support.h"
#include "tests/support/TestDatabase.h"

using namespace supr::test::suitedb;
namespace suitedb = supr::test::suitedb;

// Runs SQL through a real database session and compares the stored functions' answers with literal
// expected texts. Qt Test calls the private slots in the order declared and feeds each `_data`
// table row by row to the slot of the same name. Nearly everything goes through the one session in
// `host_`, so its role, running program and table rows carry over from one test to the next. Tests
// that switch the role or add rights therefore put them back. Second sessions are opened only
// where a result must depend on the login or the session.
class TstPacotes : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;
    // A handle to the connection of `db_`. It is declared after `db_` and so is destroyed before
    // it.
    QSqlDatabase host_;

    // The error text is bound as a parameter, so the quotes and line breaks of a server message
    // need no escaping.
    QString mensagem(const QString& erro) {
        return value(host_, "select zelta$pkg_erro.mensagem_erro(?)", {erro}).toString();
    }

    // This member hides the free function of the same name, so the call has to be qualified with
    // the namespace alias.
    QSqlDatabase loginAs(const QString& user) { return suitedb::loginAs(db_.databaseName(), user); }

private slots:
    void initTestCase() { host_ = db_.connection(); }

    // Qt Test calls this once after the last test, while `db_` still exists.
    void cleanupTestCase() { closeLogins(); }

    // Each statement must fail on the data already loaded. A missing family 1 or material 1001
    // would make an update or delete touch no row and raise no error.
    void mensagemErro_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unique")
            << "insert into zelta_mat.familia (codigo_familia, nome) values (1, 'X')"
            << "Registro duplicado! Já existe um registro com esta chave (restrição PK_FAMILIA).";
        // This row and the next break the same constraint from opposite sides: here the parent 99
        // is missing, there family 1 still has groups. The constraint name alone therefore cannot
        // choose the text, and the table named differs too.
        QTest::newRow("fk insert") << "insert into zelta_mat.grupo (codigo_familia, codigo_grupo, "
                                      "nome) values (99, 1, 'X')"
                                   << "Registro relacionado não encontrado! O valor informado não "
                                      "existe na tabela FAMILIA "
                                      "(restrição FK_GRUPO_FAMILIA).";
        QTest::newRow("fk delete")
            << "delete from zelta_mat.familia where codigo_familia = 1"
            << "Registro não pode ser excluído ou alterado! Existem registros dependentes "
               "na tabela GRUPO (restrição FK_GRUPO_FAMILIA).";
        QTest::newRow("not null") << "insert into zelta_mat.familia (codigo_familia) values (50)"
                                  << "Campo obrigatório não informado: NOME (tabela FAMILIA).";
        QTest::newRow("check")
            << "update zelta_mat.material set tipo_material = 'X' where codigo_material = 1001"
            << "Valor não permitido! O registro não atende à restrição "
               "CK_MATERIAL_TIPO_MATERIAL da tabela MATERIAL.";
        // 61 characters are one more than the column takes, and the 60 in the expected text is the
        // column's limit, not the length given.
        QTest::newRow("too long")
            << "update zelta_mat.familia set nome = rpad('x', 61, 'x') where codigo_familia = 1"
            << "Valor muito longo! O campo aceita no máximo 60 caracteres.";
    }

    // Real server errors become the user's message, with or without the state tag.
    void mensagemErro() {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        const QString erro = errorOf(host_, statement);
        QVERIFY2(!erro.isEmpty(), "the statement should have failed");
        QCOMPARE(mensagem(erro), expected);
        // If the tag is absent, `indexOf` gives -1 and `left(-1)` returns the whole string.
        const QString semEstado = erro.left(erro.indexOf(" [SQLSTATE"));
        QCOMPARE(mensagem(semEstado), expected);
        // The main line alone (no DETAIL, no "ERROR:") is still recognised.
        const QString linha =
            semEstado.section('\n', 0, 0).remove(QRegularExpression("^ERROR:\\s*"));
        // Only the part before the first '!' is compared, for example "Registro duplicado",
        // because the details may be lost with the other lines. The "not null" text has no '!', so
        // there the whole sentence is required.
        QVERIFY2(mensagem(linha).startsWith(expected.section('!', 0, 0)),
                 qPrintable(mensagem(linha)));
    }

    // Anything else reaches the user as it came, also a tagged state without a message.
    void mensagemErroPassesOthersThrough_data() {
        QTest::addColumn<QString>("erro");
        // A real server error, produced while the table is being built, for a state that has no
        // text of its own.
        QTest::newRow("division") << errorOf(db_.connection(), "select 1/0");
        QTest::newRow("module") << "Sequence x não existe!";
        QTest::newRow("state only") << "something odd [SQLSTATE 40001]";
        QTest::newRow("empty") << "";
    }
    void mensagemErroPassesOthersThrough() {
        QFETCH(QString, erro);
        // The input is also the expected value, so even a trailing state tag has to survive.
        QCOMPARE(mensagem(erro), erro);
    }

    void rights_data() {
        QTest::addColumn<QString>("user");
        // A `QVariant` column, so that an empty variant can stand for a session with no running
        // program.
        QTest::addColumn<QVariant>("program");
        QTest::addColumn<QString>("expected");  // insert/update/delete
        QTest::newRow("maria everything") << "maria" << QVariant(1731) << "null/null/null";
        // 1 means the right is denied and null that it is granted: joao may update in program 1731
        // but not insert or delete. In the next row, another program, only delete stays denied.
        QTest::newRow("joao in materials") << "joao" << QVariant(1731) << "1/null/1";
        QTest::newRow("joao elsewhere") << "joao" << QVariant(1617) << "null/null/1";
        QTest::newRow("joao no program") << "joao" << QVariant() << "null/null/1";
    }

    // Rights follow the login (not the role) and the session's running program.
    void rights() {
        QFETCH(QString, user);
        QFETCH(QVariant, program);
        QFETCH(QString, expected);
        // `host_` is itself logged in as maria, so only other users need a new session.
        QSqlDatabase db = user == "maria" ? host_ : loginAs(user);
        // `set role` changes the current user but not the session user, which is what the rights
        // have to be looked up by.
        exec(db, "set role zelta_user");
        // An empty variant carries no type, so a null of type double is bound in its place.
        value(db, "select zelta$pkg_zelta.set_programa(?)",
              {program.isNull() ? QVariant(QMetaType(QMetaType::Double)) : program});
        QCOMPARE(nullOr(value(db, "select zelta$pkg_zelta.get_programa()")),
                 program.isNull() ? QString("null") : program.toString());
        const QString got = nullOr(value(db, "select zelta$pkg_zelta.get_no_insert()")) + '/' +
                            nullOr(value(db, "select zelta$pkg_zelta.get_no_update()")) + '/' +
                            nullOr(value(db, "select zelta$pkg_zelta.get_no_delete()"));
        // A failing `QCOMPARE` leaves the function at once, so the role is reset before the rights
        // are compared.
        exec(db, "reset role");
        QCOMPARE(got, expected);
    }

    // A test (or the demo data) changes rights through the table; a row for the program wins
    // over the user's row for every program, and 0 means allowed.
    void rightsFromTable() {
        // The null program makes this the row for every program, and it denies all three rights.
        // The user is stored in upper case although the login is written "maria".
        exec(host_, "insert into zelta.permissao_programa values ('MARIA', null, 1, 1, 1)");
        exec(host_, "insert into zelta.permissao_programa values ('MARIA', 4174, 0, 1, null)");
        // Program 4174 has its own row 0, 1, null, which gives null, 1, null. The null for delete
        // also means allowed: it does not fall back to the 1 of the general row.
        value(host_, "select zelta$pkg_zelta.set_programa(?)", {4174});
        QCOMPARE(nullOr(value(host_, "select zelta$pkg_zelta.get_no_insert()")), QString("null"));
        QCOMPARE(nullOr(value(host_, "select zelta$pkg_zelta.get_no_update()")), QString("1"));
        QCOMPARE(nullOr(value(host_, "select zelta$pkg_zelta.get_no_delete()")), QString("null"));
        // Program 1 has no row of its own, so the general row applies.
        value(host_, "select zelta$pkg_zelta.set_programa(?)", {1});
        QCOMPARE(nullOr(value(host_, "select zelta$pkg_zelta.get_no_insert()")), QString("1"));
        // The next read sees the deletion without another `set_programa`, so rights must be read
        // from the table at each call and not kept from when the program was set. Removing the
        // rows also restores maria's rights for later tests.
        exec(host_, "delete from zelta.permissao_programa where usuario = 'MARIA'");
        QCOMPARE(nullOr(value(host_, "select zelta$pkg_zelta.get_no_insert()")), QString("null"));
    }

    // The current company belongs to the session; the companies allowed, to the login.
    void empresaPerSession() {
        // A second session on the same database, to show that setting company 2 there leaves
        // company 1 in `host_`.
        QSqlDatabase other = db_.openSession("other");
        QCOMPARE(value(host_, "select zelta$pkg_zelta.get_empresa()").toInt(), 1);
        value(other, "select zelta$pkg_zelta.set_empresa(?)", {2});
        QCOMPARE(value(other, "select zelta$pkg_zelta.get_empresa()").toInt(), 2);
        QCOMPARE(value(host_, "select zelta$pkg_zelta.get_empresa()").toInt(), 1);
        QCOMPARE(value(other,
                       "select razao_social from zelta_fis.empresa "
                       "where codigo_empresa = zelta$pkg_zelta.get_empresa()")
                     .toString(),
                 QString("Frigorífico Vale do Taquari S.A."));
        // A rolled-back transaction does not undo the choice made before it.
        exec(host_, "begin");
        exec(host_, "rollback");
        QCOMPARE(value(host_, "select zelta$pkg_zelta.get_empresa()").toInt(), 1);

        QSqlDatabase joao = loginAs("joao");
        QCOMPARE(
            value(joao,
                  "select string_agg(codigo_empresa::text, ',') from zelta.empresas_permitidas")
                .toString(),
            QString("1"));
        // Company 2 gives 0 for joao but 1 for the login of `host_`, so the answer depends on who
        // asks. Company 3 is refused even to the latter.
        QCOMPARE(value(joao, "select zelta.permissao_empresa(2)").toInt(), 0);
        QCOMPARE(value(joao, "select zelta.permissao_empresa(1)").toInt(), 1);
        QCOMPARE(value(host_, "select zelta.permissao_empresa(2)").toInt(), 1);
        QCOMPARE(value(host_, "select zelta.permissao_empresa(3)").toInt(), 0);
    }

    // Each full code in a row name is the base plus its check digit. Digits are weighted 1, 3, 1,
    // 3 from the left: 400638133393 sums to 89, and 1 more reaches the next multiple of 10.
    void ean13_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("digit");
        QTest::newRow("4006381333931") << "400638133393"
                                       << "1";
        QTest::newRow("5901234123457") << "590123412345"
                                       << "7";
        QTest::newRow("9780306406157") << "978030640615"
                                       << "7";
        // The leading zeros count towards the twelve digits, so the base must stay text; as a
        // number it would be too short.
        QTest::newRow("0012345678905") << "001234567890"
                                       << "5";
        QTest::newRow("7891000100103") << "789100010010"
                                       << "3";
        // The sum is 0, and 10 minus its remainder would give 10, so this case must wrap to the
        // single digit 0.
        QTest::newRow("sum multiple of 10") << "000000000000"
                                            << "0";
        QTest::newRow("letters") << "78910001001A"
                                 << "null";
        QTest::newRow("too short") << "78910001001"
                                   << "null";
    }
    void ean13() {
        QFETCH(QString, base);
        QFETCH(QString, digit);
        // As the product editor calls it: type first, base as text.
        QCOMPARE(nullOr(value(host_, "select zelta.gera_digito_barcode(?, ?)", {13, base})), digit);
        // With literals the server has to find the function from an integer and an untyped string,
        // a different lookup from the bound call above.
        QCOMPARE(nullOr(value(host_, "select zelta.gera_digito_barcode(13, '" + base + "')")),
                 digit);
    }

    void textHelpers() {
        QCOMPARE(value(host_, "select zelta.so_numero('12.345.678/0001-90 a b')").toString(),
                 QString("12345678000190"));
        // No digits: null, so that the product list's numeric code of such a code is null.
        QVERIFY(value(host_, "select zelta.so_numero('ABC-X')").isNull());
        // PostgreSQL's own `to_number` takes a format as well, so this relies on a one-argument
        // version in the database that passes null through.
        QVERIFY(value(host_, "select to_number(zelta.so_numero('ABC-X'))").isNull());
        QCOMPARE(value(host_, "select zelta.formata_cnpj('12345678000190')").toString(),
                 QString("12.345.678/0001-90"));
        // Eleven digits take the 3-3-3-2 layout, and a number already formatted comes back the
        // same. Any other length, such as 123 below, is returned unchanged.
        QCOMPARE(value(host_, "select zelta.formata_cnpj('123.456.789-01')").toString(),
                 QString("123.456.789-01"));
        QCOMPARE(value(host_, "select zelta.formata_cnpj('12345678901')").toString(),
                 QString("123.456.789-01"));
        QCOMPARE(value(host_, "select zelta.formata_cnpj('123')").toString(), QString("123"));
    }

    // The audit columns are the database's, with the login that made the change.
    void materialAudit() {
        exec(host_, "set role zelta_user");
        // The insert names 'OUTRO' as creator, which must be overruled by the login even though
        // the role is `zelta_user`.
        exec(host_,
             "insert into zelta_mat.material (codigo_material, nome, usuario_criacao) "
             "values (nextval('zelta_mat.sq_codigo_material'), 'TESTE', 'OUTRO')");
        // One null would make the whole concatenation null, so the changing user, still empty
        // after an insert, is shown as '-'. Type and status are not given in the insert and come
        // from the database.
        const QString created =
            "select usuario_criacao || '/' || (data_criacao is not null) || '/' || "
            "coalesce(usuario_alteracao, '-') || '/' || tipo_material || situacao "
            "from zelta_mat.material where nome = 'TESTE'";
        QCOMPARE(value(host_, created).toString(), QString("MARIA/true/-/MD"));
        // The name is set to itself so that the query still finds the row. The creator 'X' must be
        // ignored, while the changing user goes from '-' to MARIA.
        exec(host_,
             "update zelta_mat.material set nome = 'TESTE', usuario_criacao = 'X' where nome = "
             "'TESTE'");
        QCOMPARE(value(host_, created).toString(), QString("MARIA/true/MARIA/MD"));
        exec(host_, "reset role");
    }

    // Each changed column of a material goes to both change logs, under the login's name;
    // an update that changes nothing logs nothing.
    void materialChangeLog() {
        exec(host_, "set role zelta_user");
        // Three columns are set but the expected logs hold two: `codigo_grupo` must leave no
        // entry.
        exec(host_,
             "update zelta_mat.material set nome = 'SAL GROSSO', codigo_grupo = 3, "
             "codigo_unidade_medida = 'SC' where codigo_material = 1003");
        // Any entry from this update would lengthen the aggregated strings below and fail both
        // comparisons.
        exec(host_, "update zelta_mat.material set nome = nome where codigo_material = 1003");
        exec(host_, "reset role");
        // This log has one row per column, so ordering by field name keeps the result stable. A
        // null old value is turned into an empty text, because `string_agg` would otherwise skip
        // that row.
        QCOMPARE(
            value(
                host_,
                "select string_agg(nome_campo || '=' || coalesce(valor_anterior, '') || '>' || "
                "valor_atual || '@' || usuario, ';' order by nome_campo) from zelta.parametro_log "
                "where nome_tabela = 'ZELTA_MAT.MATERIAL' and chave_tabela = '1003'")
                .toString(),
            QString("CODIGO_UNIDADE_MEDIDA=KG>SC@MARIA;NOME=SAL REFINADO>SAL GROSSO@MARIA"));
        // Here one row holds the whole update, with columns joined by '#' and the user once. A
        // second row would show up after a ';'.
        QCOMPARE(value(host_,
                       "select string_agg(valores1 || '@' || usuario, ';') from "
                       "dalvessa$aud.log_auditoria "
                       "where dono = 'ZELTA_MAT' and tabela = 'MATERIAL' and chave = '1003'")
                     .toString(),
                 QString("CODIGO_UNIDADE_MEDIDA:KG»SC#NOME:SAL REFINADO»SAL GROSSO@MARIA"));
    }

    // The module's role reaches every table, sequence and function of the suite's schemas,
    // also those that later files add; only the stores behind the session-private views and
    // the one-row DUAL are kept from it.
    void zeltaUserReachesEverything() {
        const QString schemas = "(n.nspname like 'zelta%' or n.nspname = 'dalvessa$aud')";
        // The query collects the names of objects that fail the check, so a failure prints which
        // ones. `string_agg` over no rows is null, and `coalesce` makes that the empty text
        // expected.
        QCOMPARE(
            value(host_,
                  "select coalesce(string_agg(n.nspname || '.' || c.relname, ', '), '') "
                  "from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                  "where " +
                      schemas +
                      " and c.relkind in ('r', 'v') "
                      "and c.relname not in ('zelta_session_dados', 'clausula_in_dados', 'dual') "
                      "and not has_table_privilege('zelta_user', c.oid, 'select, insert, update, "
                      "delete')")
                .toString(),
            QString());
        // `has_sequence_privilege` raises an error for anything but a sequence, and SQL does not
        // promise to test `and` conditions in order. The `case` makes sure the kind is checked
        // first.
        QCOMPARE(value(host_,
                       "select coalesce(string_agg(n.nspname || '.' || c.relname, ', '), '') "
                       "from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                       "where " +
                           schemas +
                           " and c.relkind = 'S' "
                           "and case when c.relkind = 'S' then not "
                           "has_sequence_privilege('zelta_user', c.oid, 'usage') end")
                     .toString(),
                 QString());
        // Execute on a function is of no use without usage on its schema, so both are required.
        QCOMPARE(value(host_,
                       "select coalesce(string_agg(n.nspname || '.' || p.proname, ', '), '') "
                       "from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
                       "where " +
                           schemas +
                           " and p.proname <> 'concede_esquema' "
                           "and not (has_schema_privilege('zelta_user', n.oid, 'usage') "
                           "and has_function_privilege('zelta_user', p.oid, 'execute'))")
                     .toString(),
                 QString());
    }

    // The integration service exists with its three resources, and is not configured.
    void integrationDemo() {
        // Ordering by id fixes the sequence of the three resources. If the service had a url, no
        // row would match and the comparison would fail.
        QCOMPARE(value(host_,
                       "select string_agg(r.nome_recurso || '=' || r.stored_procedure, ',' order "
                       "by r.id_integracao_recurso) "
                       "from zelta_mat.integracao_recurso r join zelta_mat.integracao_api a using "
                       "(id_integracao_api) "
                       "where a.nome = 'DalvessaWebhooks' and a.url is null")
                     .toString(),
                 QString("Familia=familia,Grupos=grupos,Produtos=produtos"));
        // `nextval` really advances the sequence, which proves that it exists and can be used.
        QVERIFY(value(host_, "select nextval('zelta_mat.sq_integracao_log')").toInt() > 0);
    }
};

// The class is defined in a .cpp file, so its moc code has to be included after it, or the
// `Q_OBJECT` members would be undefined at link time.
QTEST_MAIN(TstPacotes)
#include "tst_pacotes.moc"
