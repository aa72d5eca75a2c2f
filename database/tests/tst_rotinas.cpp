// The shared database routines against a clone of the demo database, through the module's
// database component attached to the test's "host" connection.
#include "database/Rotinas.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The tests share one connection and one cloned database. A failed QCOMPARE or QVERIFY returns
// from its function at once, so a test that changes the session's company, the clock, the
// configuration or the integration's URL keeps its results in variables, puts things back and only
// then checks. Keep that order in new tests, or one failure will spread to the tests after it.
class TestRotinas : public QObject {
    Q_OBJECT

    supr::test::TestDatabase db_;
    plat::Database database1_;

    // Reads the expected value with a plain QSqlQuery, apart from the routines under test. A
    // statement that fails or gives no row ends the whole program through qFatal, so use it only
    // where a row is certain, as with an aggregate.
    QVariant scalar(const QString& sql) {
        QSqlQuery q(db_.connection());
        if (!q.exec(sql) || !q.next())
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return q.value(0);
    }
    // Runs in the same session that the routines use, which is why a company set here, an open
    // transaction or a clock offset is seen by the next routine called.
    void run(const QString& sql) {
        QSqlQuery q(db_.connection());
        if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }

private slots:
    // Runs once before the other tests. The routines take no connection argument; they reach the
    // database through this component, so nothing below works until it is attached.
    void initTestCase() {
        database1_.setDatabaseName(QStringLiteral("Data_Base"));
        database1_.attachHandle(db_.connectionName());
    }

    void nomeEmpresaSemConsulta_data() {
        QTest::addColumn<double>("codigo");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negativo") << -1.0;
    }
    void nomeEmpresaSemConsulta() {
        QFETCH(double, codigo);
        // Detached, any statement would fail: the answer must come without one.
        database1_.detachHandle();
        // The answer is kept and the connection attached again before the comparison, so a wrong
        // name cannot leave the later tests detached.
        const QString nome = NomeEmpresa(codigo);
        database1_.attachHandle(db_.connectionName());
        QCOMPARE(nome, QStringLiteral("<Todas>"));
    }

    void leiturasDaEmpresa() {
        QCOMPARE(
            NomeEmpresa(1),
            scalar("select upper(razao_social) from zelta_fis.empresa where codigo_empresa = 1")
                .toString());
        // An unknown company gives an empty name, not an error. Qt treats a null and an empty
        // string as equal, so this check does not tell them apart.
        QCOMPARE(NomeEmpresa(999), QString());
        QCOMPARE(RamoAtividadeEmpresa(2), QStringLiteral("FRIG"));
        QCOMPARE(RamoAtividadeEmpresa(999), QString());
        QCOMPARE(EmpresaAtual(),
                 QVariant(scalar("select \"zelta$pkg_zelta\".get_empresa()").toInt()));
        // Checked apart from the value because QVariant equality converts between numeric types: a
        // double of the same value would pass the comparison above.
        QCOMPARE(EmpresaAtual().typeId(), QMetaType::Int);
        QCOMPARE(UsuarioBanco(), qEnvironmentVariable("PGUSER").toUpper());
    }

    // Covers three cases: the session's own company has a logo, company 999 has none to find, and
    // company 2 has its logo set to null. Both of the last two must give a null result instead of
    // an exception.
    void logotipo() {
        QVERIFY(!LogotipoEmpresa().isNull());
        // Remembers the session's company, because the routine takes no code and always answers
        // for the current one; the number is put back before the two results are checked.
        const QVariant anterior = scalar("select \"zelta$pkg_zelta\".get_empresa()");
        run("select \"zelta$pkg_zelta\".set_empresa(999)");
        const bool semLogo = LogotipoEmpresa().isNull();
        run("update zelta_fis.empresa set logotipo = null where codigo_empresa = 2");
        run("select \"zelta$pkg_zelta\".set_empresa(2)");
        const bool logoNulo = LogotipoEmpresa().isNull();
        run(QStringLiteral("select \"zelta$pkg_zelta\".set_empresa(%1)").arg(anterior.toInt()));
        QVERIFY(semLogo);
        QVERIFY(logoNulo);
    }

    // The key stays a placeholder in the text, and an extra condition becomes a second line in
    // parentheses. Without them an OR inside the condition would loosen the key comparison as
    // well.
    void sqlBuscaValor_data() {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("sem condição") << QString()
                                      << QStringList{
                                             "SELECT descricao FROM zelta_mat.unidade_medida WHERE "
                                             "codigo_unidade_medida = :1"};
        QTest::newRow("com condição") << QStringLiteral(" ativa = 1 ")
                                      << QStringList{
                                             "SELECT descricao FROM zelta_mat.unidade_medida WHERE "
                                             "codigo_unidade_medida = :1",
                                             "AND ( ativa = 1 )"};
    }
    void sqlBuscaValor() {
        QFETCH(QString, condicao);
        QFETCH(QStringList, linhas);
        QCOMPARE(SqlBuscaValor("zelta_mat.unidade_medida", "descricao", "codigo_unidade_medida",
                               condicao),
                 linhas);
    }

    // A null esperado stands for every way of having no value: no row with the key, a row shut out
    // by the condition, or a row whose column is null.
    void buscaValor_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("achado") << "zelta_mat.unidade_medida"
                                << "descricao"
                                << "codigo_unidade_medida" << QVariant("KG") << QString()
                                << QVariant("Quilograma");
        QTest::newRow("não achado")
            << "zelta_mat.unidade_medida"
            << "descricao"
            << "codigo_unidade_medida" << QVariant("ZZ") << QString() << QVariant();
        QTest::newRow("chave numérica")
            << "zelta_ven.categoria_pedido"
            << "descricao"
            << "sequencial_categoria_pedido" << QVariant(1) << QString() << QVariant("Venda");
        // Category 3 does exist, as categoriaPedido shows by finding it deactivated, so it is the
        // condition that yields the null here. The next row applies the same condition to category
        // 1, which passes it.
        QTest::newRow("condição que exclui")
            << "zelta_ven.categoria_pedido"
            << "descricao"
            << "sequencial_categoria_pedido" << QVariant(3) << " ativa = 1 " << QVariant();
        QTest::newRow("condição que aceita")
            << "zelta_ven.categoria_pedido"
            << "descricao"
            << "sequencial_categoria_pedido" << QVariant(1) << " ativa = 1 " << QVariant("Venda");
        QTest::newRow("coluna nula")
            << "zelta_mat.integracao_api"
            << "url"
            << "id_integracao_api" << QVariant(1) << QString() << QVariant();
        // As on the original server, text and numbers meet each other.
        QTest::newRow("texto de dígitos contra chave numérica")
            << "zelta_mat.material"
            << "nome"
            << "codigo_material" << QVariant("1001") << QString()
            << QVariant("LEITE CRU REFRIGERADO");
        // BuscaValor binds the key as text: against a text key it compares text.
        QTest::newRow("número como texto contra chave de texto")
            << "zelta_fis.situacao_tributaria"
            << "descricao"
            << "codigo_situacao_tributaria" << QVariant(40) << QString() << QVariant();
    }
    void buscaValor() {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, chave);
        QFETCH(QVariant, valor);
        QFETCH(QString, condicao);
        QFETCH(QVariant, esperado);
        const QVariant v = BuscaValor(tabela, coluna, chave, valor, condicao);
        // Nullness is compared first and the contents only as text, so the type of the returned
        // QVariant is left open.
        QCOMPARE(v.isNull(), esperado.isNull());
        if (!esperado.isNull()) QCOMPARE(v.toString(), esperado.toString());
    }

    // Column names come back in upper case in the order they were asked for, and a lookup by name
    // accepts either case. The null URL arrives as an empty string, while a key with no row gives
    // an empty result, so this routine can tell the two apart where BuscaValor gives null for
    // both.
    void buscaRegistro() {
        auto r = BuscaRegistro("zelta_mat.integracao_api", "nome, url", "id_integracao_api", 1);
        QVERIFY(r);
        QCOMPARE(r->count(), 2);
        QCOMPARE((*r)[0].nome, QStringLiteral("NOME"));
        QCOMPARE((*r)[0].valor, QStringLiteral("DalvessaWebhooks"));
        QCOMPARE((*r)[1].nome, QStringLiteral("URL"));
        QCOMPARE((*r)[1].valor, QString(""));
        QVERIFY(r->findParam("url"));
        QVERIFY(!BuscaRegistro("zelta_mat.integracao_api", "nome, url", "id_integracao_api", 42));

        // A number against a text key is compared as the original server does, as a number:
        // "051" is found by 51.
        auto s = BuscaRegistro("zelta_fis.situacao_tributaria", "descricao, diferimento",
                               "codigo_situacao_tributaria", 51);
        // Contrast with the last row of buscaValor, where a number is bound as text and finds
        // nothing; here 51 reaches the row whose key is written "051".
        QVERIFY(s);
        QCOMPARE(s->valor("DESCRICAO"), QStringLiteral("Diferimento"));
        QCOMPARE(s->valor("diferimento"), QStringLiteral("1"));
        // Text of digits against a number key.
        auto m =
            BuscaRegistro("zelta_mat.material", "nome", "codigo_material", QStringLiteral("1001"));
        QVERIFY(m);
        QCOMPARE(m->valor("NOME"), QStringLiteral("LEITE CRU REFRIGERADO"));
    }

    void leConfiguracao() {
        QCOMPARE(LeConfiguracao("obrigatorio_ncm").toString(),
                 scalar("select obrigatorio_ncm from zelta.config_zelta").toString());
        // The table is emptied inside a transaction on the shared connection, so the routine sees
        // no row while the rollback brings the configuration back. The result is read before the
        // rollback and checked after it.
        run("begin");
        run("delete from zelta.config_zelta");
        const QVariant vazio = LeConfiguracao("obrigatorio_ncm");
        run("rollback");
        QVERIFY(vazio.isNull());
    }

    // Role names match in either case. pg_signal_backend is a role that PostgreSQL itself
    // provides, so its row separates a role that exists from one that has been granted.
    void papeis_data() {
        QTest::addColumn<QString>("papel");
        QTest::addColumn<bool>("tem");
        QTest::newRow("concedido, maiúsculas") << "ZELTA_USER" << true;
        QTest::newRow("concedido, minúsculas") << "zelta_user" << true;
        QTest::newRow("inexistente") << "PAPEL_QUE_NAO_EXISTE" << false;
        QTest::newRow("papel do sistema não concedido") << "pg_signal_backend" << false;
    }
    void papeis() {
        QFETCH(QString, papel);
        QFETCH(bool, tem);
        QCOMPARE(UsuarioTemPapel(papel), tem);
    }

    // The padded lower-case name and the upper-case one must reach the same sequence. Only the
    // step is checked, not the start: if the first call gives 8, the second must give 9.
    void proximoSequencial() {
        const double a = ProximoSequencial(" zelta_ven.sq_categoria_pedido ");
        const double b = ProximoSequencial("ZELTA_VEN.SQ_CATEGORIA_PEDIDO");
        QCOMPARE(b, a + 1);
    }

    // The message carries the name without its outer blanks, so " x " is reported as x. A name
    // that is not an identifier gets the same message, with its text whole.
    void proximoSequencialFalha_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("inexistente, com brancos") << " x "
                                                  << "Sequence x não existe!";
        QTest::newRow("malformado") << "x; drop table y"
                                    << "Sequence x; drop table y não existe!";
    }
    void proximoSequencialFalha() {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        // Handlers are tried in order, so a database error is caught by the first one and reported
        // as its own failure even if its type is also a plat::Exception. The caller must get the
        // routine's message, not the server's.
        try {
            ProximoSequencial(nome);
            QFAIL("no exception");
        } catch (const plat::EDatabaseError&) {
            QFAIL("the database's error reached the caller");
        } catch (const plat::Exception& e) {
            QCOMPARE(e.message(), mensagem);
        }
    }

    void dataHoraServidor() {
        // Moves the database's clock one hour ahead, so a routine that read the local clock would
        // give a difference near 0 and fail. Two seconds of slack cover rounding and the time
        // between the readings: 3601 passes, 3603 does not. The two machines' clocks must agree
        // that closely.
        run("set zelta.clock_offset = '3600'");
        const QDateTime servidor = DataHoraServidor();
        run("set zelta.clock_offset = '0'");
        const qint64 diferenca = QDateTime::currentDateTime().secsTo(servidor);
        QVERIFY2(qAbs(diferenca - 3600) <= 2, qPrintable(QString::number(diferenca)));
    }

    // Each row names the one column that must receive the value and the text read back from it.
    // The byte 200 would turn negative if taken as signed, and a date without a time is stored as
    // midnight.
    void clausulaIn_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("int") << QVariant(42) << "numero"
                             << "42";
        // fromValue is needed because a short handed to a QVariant constructor would become an
        // int, and the row would repeat the one above.
        QTest::newRow("short") << QVariant::fromValue<short>(7) << "numero"
                               << "7";
        QTest::newRow("byte") << QVariant::fromValue<uchar>(200) << "numero"
                              << "200";
        QTest::newRow("double") << QVariant(2.5) << "numero"
                                << "2.5";
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "data"
                              << "2024-02-29 00:00:00";
        QTest::newRow("datetime") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 10)))
                                  << "data"
                                  << "2024-01-31 13:45:10";
        QTest::newRow("string") << QVariant(QStringLiteral("ação")) << "caracter"
                                << "ação";
        QTest::newRow("bytes") << QVariant(QByteArray("abc")) << "caracter"
                               << "abc";
    }
    void clausulaIn() {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        // Clears the key first, so a row left by an earlier run cannot be taken for the one
        // written here or break the check for a single row.
        LimpaClausulaIn(0);
        GravaClausulaIn(0, valor);
        QSqlQuery q(db_.connection());
        // The server turns the number and the date into text, so the comparison does not depend on
        // how the driver converts them.
        QVERIFY(
            q.exec("select numero::text, to_char(data, 'YYYY-MM-DD HH24:MI:SS'), caracter"
                   "  from zelta.clausula_in where chave = 0"));
        QVERIFY(q.next());
        const QStringList colunas{"numero", "data", "caracter"};
        // Looks at all three columns: the expected one holds the text and the other two must be
        // null, so a value written to two columns fails.
        for (int i = 0; i < colunas.size(); ++i) {
            if (colunas[i] == coluna)
                QCOMPARE(q.value(i).toString(), gravado);
            else
                QVERIFY2(q.value(i).isNull(), qPrintable(colunas[i]));
        }
        QVERIFY(!q.next());
        LimpaClausulaIn(0);
        QCOMPARE(scalar("select count(*) from zelta.clausula_in where chave = 0").toInt(), 0);
    }

    void clausulaInTipoInvalido_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("nulo") << QVariant();
        // 1 shifted by 40 is 1,099,511,627,776, which does not fit in 32 bits, so storing it as an
        // int would lose its value.
        QTest::newRow("64 bits") << QVariant(qlonglong(1) << 40);
        QTest::newRow("lista") << QVariant(QStringList{"a"});
    }
    void clausulaInTipoInvalido() {
        QFETCH(QVariant, valor);
        LimpaClausulaIn(5);
        try {
            GravaClausulaIn(5, valor);
            QFAIL("no exception");
        } catch (const plat::Exception& e) {
            QCOMPARE(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
        // The exception alone is not enough: the rejected value must leave no row behind under
        // this key.
        QCOMPARE(scalar("select count(*) from zelta.clausula_in where chave = 5").toInt(), 0);
    }

    // The answer depends on the contents, not on the state. A null pointer, a closed query and a
    // browsing one all give false, and so does a new record with nothing filled in. In an edit,
    // "x" changed to "x!" counts, and changing it back to "x" no longer does, though the query is
    // still editing.
    void registroAlterado() {
        QVERIFY(!RegistroAlterado(nullptr));
        plat::Query q;
        q.setSqlText(
            "select codigo_unidade_medida, descricao from zelta_mat.unidade_medida order by 1");
        q.setCachedUpdates(true);
        QVERIFY(!RegistroAlterado(&q));  // closed
        q.open();
        QVERIFY(!RegistroAlterado(&q));  // browse

        q.append();
        QVERIFY(!RegistroAlterado(&q));  // inserting, all empty
        q.fieldByName("descricao").setAsString("x");
        QVERIFY(RegistroAlterado(&q));
        q.cancel();

        q.first();
        q.edit();
        const QString original = q.fieldByName("descricao").asString();
        q.fieldByName("descricao").setAsString(original + "!");
        QVERIFY(RegistroAlterado(&q));
        q.fieldByName("descricao").setAsString(original);
        QVERIFY(!RegistroAlterado(&q));  // changed and back
        // Drops the edit without posting it, so the table keeps its original description.
        q.cancel();
    }

    // Zero is accepted without a message, like an active category. The icon column matters only in
    // rows with a message, as it is compared only after a box was seen.
    void categoriaPedido_data() {
        QTest::addColumn<double>("categoria");
        QTest::addColumn<bool>("usavel");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        QTest::newRow("zero") << 0.0 << true << QString() << 0;
        QTest::newRow("ativa") << 1.0 << true << QString() << 0;
        QTest::newRow("não cadastrada")
            << 99.0 << false << "Categoria não cadastrada!" << int(QMessageBox::Warning);
        QTest::newRow("desativada") << 3.0 << false << "Atenção! Esta categoria está desativada!"
                                    << int(QMessageBox::Critical);
    }
    void categoriaPedido() {
        QFETCH(double, categoria);
        QFETCH(bool, usavel);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        supr::test::BoxSeen seen;
        // The answer is arranged before the call, because a modal box holds the routine until
        // somebody presses its button.
        const auto resposta = supr::test::answerBox(QMessageBox::Ok, &seen);
        QCOMPARE(CategoriaPedidoAtiva(categoria), usavel);
        // Fails both ways: when an expected box does not appear and when one appears for a
        // category that should pass silently.
        QCOMPARE(seen.seen, !mensagem.isEmpty());
        if (seen.seen) {
            QCOMPARE(seen.text, mensagem);
            QCOMPARE(seen.title, QStringLiteral("Atenção"));
            QCOMPARE(int(seen.icon), icone);
        }
    }

    void layoutEEntidade() {
        QCOMPARE(LayoutExpAtivo(1), 1.0);
        QCOMPARE(LayoutExpAtivo(3), 0.0);
        // An unknown layout gives the same 0 as an inactive one, so callers cannot tell the two
        // apart by this result.
        QCOMPARE(LayoutExpAtivo(999), 0.0);
        QCOMPARE(EntidadeAtiva(999999), 0);
        // Over an empty table min() is null and coalesce makes it -1, in which case the comparison
        // is skipped; the aggregate also guarantees the row that scalar needs.
        const QVariant id = scalar("select coalesce(min(id_entidade), -1) from zelta_ven.entidade");
        if (id.toInt() >= 0)
            QCOMPARE(
                EntidadeAtiva(id.toDouble()),
                scalar(QStringLiteral("select ativa from zelta_ven.entidade where id_entidade = %1")
                           .arg(id.toInt()))
                    .toInt());
    }

    // The API's name may be given in part and in any case, as "webhooks" is accepted. The resource
    // ignores case too but must be whole: "PRODUTOS" matches and "Produto" does not. Without a URL
    // even the right pair is refused.
    void integracaoConfigurada() {
        QVERIFY(!IntegracaoConfigurada("DalvessaWebhooks", "Produtos"));  // no URL yet
        run("update zelta_mat.integracao_api set url = 'https://127.0.0.1:1/' where "
            "id_integracao_api = 1");
        const bool inteiro = IntegracaoConfigurada("DalvessaWebhooks", "Produtos");
        const bool parteDoNome = IntegracaoConfigurada("webhooks", "PRODUTOS");
        const bool recursoParcial = IntegracaoConfigurada("DalvessaWebhooks", "Produto");
        const bool outraApi = IntegracaoConfigurada("Outra", "Produtos");
        // Puts back the null URL that buscaValor and buscaRegistro expect of this same row.
        run("update zelta_mat.integracao_api set url = null where id_integracao_api = 1");
        QVERIFY(inteiro);
        QVERIFY(parteDoNome);
        QVERIFY(!recursoParcial);
        QVERIFY(!outraApi);
    }

    // The query is created into the caller's unique_ptr, which owns it; the returned pointer is
    // the same object and must not be deleted or used after q is gone.
    void abreConsulta() {
        std::unique_ptr<plat::Query> q;
        plat::Query* aberta = AbreConsulta(
            q, "select codigo_unidade_medida from zelta_mat.unidade_medida order by 1");
        QCOMPARE(aberta, q.get());
        QVERIFY(q->active());
        QVERIFY(!q->isEmpty());
    }

    void soNumeros_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("digitos");
        QTest::newRow("cnpj") << "12.345.678/0001-90"
                              << "12345678000190";
        QTest::newRow("letras e brancos") << "a1 b2  c3-x"
                                          << "123";
        QTest::newRow("sem dígitos") << "abc"
                                     << "";
        QTest::newRow("vazio") << ""
                               << "";
        // The first two characters are Arabic-Indic digits, which Unicode also classes as digits.
        // They must be dropped, so a filter based on QChar::isDigit would fail here.
        QTest::newRow("dígitos de outras escritas") << "١٢3"
                                                    << "3";
    }
    void soNumeros() {
        QFETCH(QString, texto);
        QFETCH(QString, digitos);
        QCOMPARE(SoNumeros(texto), digitos);
    }

    void hex_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << "";
        QTest::newRow("ascii") << "abc";
        QTest::newRow("acentos") << "Informação çÃé";
        // One symbol outside the BMP takes two UTF-16 units, so it alone becomes eight hex digits.
        QTest::newRow("fora do BMP") << QString::fromUtf8("caixa \xF0\x9F\x93\xA6 ok");
        // The zero character is built from a QChar because inside a C string literal it would end
        // the text.
        QTest::newRow("controle") << QString(QChar(0)) + "\n\t";
    }
    void hex() {
        QFETCH(QString, texto);
        const QString hex = StringParaHex(texto);
        // Every UTF-16 unit is two bytes, hence four digits: "abc" gives 12. An empty text gives
        // an empty result.
        QCOMPARE(hex.size(), texto.size() * 4);
        QCOMPARE(HexParaString(hex), texto);
    }

    // Fixes the layout that the round trip above cannot see: the low byte comes first and letters
    // are in upper case, so U+00E9 is written E900. On reading, only whole groups of four digits
    // count: the 11 digits of "61006200630" hold two of them, and the last three are left out.
    void hexFormas() {
        QCOMPARE(StringParaHex("abc"), QStringLiteral("610062006300"));
        QCOMPARE(StringParaHex(QStringLiteral("é")), QStringLiteral("E900"));
        QCOMPARE(HexParaString("61006200"), QStringLiteral("ab"));
        QCOMPARE(HexParaString("610062000"), QStringLiteral("ab"));    // odd digit ignored
        QCOMPARE(HexParaString("61006200630"), QStringLiteral("ab"));  // odd byte ignored
        QCOMPARE(HexParaString("6100ZZ00"), QStringLiteral("a"));      // stops at bad digits
    }
};

// QTEST_MAIN creates the QApplication that the message boxes of categoriaPedido need; the variant
// without a GUI would not do.
QTEST_MAIN(TestRotinas)
#include "tst_rotinas.moc"
