// The material editor on the suite database, driven as the user does (its modal window, the
// fields' exit steps, its buttons and the boxes it shows), with a real HTTP server on
// 127.0.0.1 standing in for the integration service. What was saved is read from a second
// session, so that only committed rows count.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "materials/LinhasProduto.h"
#include "materials/Q_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Detalhe_Conversao_Unidade.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

namespace modal = supr::test::modal;

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

// The conflict tests compare this text with the whole list of errors, as
// QStringList{kAlteradoPorOutro}. A second error, or one changed character in the message,
// therefore fails them.
const QString kAlteradoPorOutro = QStringLiteral(
    "O registro foi alterado por outro usuário. Feche e abra novamente para ver as alterações.");

}  // namespace

// One query, one data source and one editor serve the whole run, so what a test leaves in them can
// reach the next one. init reopens the list and replaces the server, and cleanup drops pending
// edits, but neither puts back material rows that a test has committed. A test that changes shared
// configuration or family rows restores them itself with a scope guard.
class TstMaterialDetalhe : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    std::unique_ptr<plat::Query> Q_Material;
    // Handed by reference to ConfiguraQ_Material together with the query. It is a member so that
    // it still exists when cleanupTestCase destroys Q_Material.
    plat::UpdateSql Upd_Material;
    // Built once in initTestCase with Q_Material passed for both arguments; this class has no
    // delete for it. regrasSemAJanelaDoEditor uses the same source without the editor's window.
    plat::DataSource* DS_Material = nullptr;
    // Created once and released with LiberaJanela in cleanupTestCase. Each opening in each test is
    // this same object shown again, which is why produtoPendenteNaoPassaAOutroMaterial can look
    // for rows left over from an earlier opening.
    TF_Material_Detalhe* ed = nullptr;
    // Replaced in init before each test and each data row, so requests() starts empty and a test
    // can compare its size with an exact number.
    std::unique_ptr<HttpTestServer> server;

    // The argument is everything that follows FROM: a table with its WHERE, or a join. Callers end
    // the text with "codigo_material = " and append the code, so the condition on the code has to
    // come last unless they close it themselves.
    int conta(const QString& sql) {
        return valor(QStringLiteral("SELECT count(*) FROM ") + sql).toInt();
    }

    // The query is closed before its parameters change and opened again afterwards, so the rows
    // are read anew. Tests about two users depend on the moment of this read: what the other user
    // commits after it is unknown to the list. SITUACAO stays 'D' for each kind, M, P or S.
    void abreLista(const QString& tipo) {
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("tipo_material")).setAsString(tipo);
        Q_Material->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        Q_Material->open();
    }
    // Walks the open list from its first row and leaves the cursor on the match, which is the
    // record the editor then opens. Callers wrap it in QVERIFY because after a false result the
    // cursor is at the end, not on the wanted material.
    bool localiza(const QVariant& codigo) {
        // Both sides are compared as text, so the number 1006, a qlonglong from a query and the
        // string "10077" can all be passed.
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next())
            if (Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString() ==
                codigo.toString())
                return true;
        return false;
    }
    // Reaches the current record directly, with no edit control involved, so a value set through
    // it runs no exit step. Use digita when the test needs what the exit step does, such as a
    // lookup or a default taken from the family.
    plat::Field& campo(const char* nome) { return Q_Material->fieldByName(QLatin1String(nome)); }
    // Sets a field as the user types it and leaves it (its exit step runs).
    void digita(plat::DBEdit* edit, const QVariant& v) {
        // Setting the field does not move the focus, so the exit handler would not run by itself.
        // It is called by hand after the value is in the record, because the handler reads what
        // was typed; an edit without a handler just keeps the value.
        edit->field()->setValue(v);
        if (edit->OnExit) edit->OnExit();
    }

    // Runs `fn` inside the editor's modal window opened by `entra`; false when it never opened.
    bool noEditor(const std::function<void()>& entra, const std::function<void()>& fn) {
        // Set by the answer below as soon as the window shows, so it tells an editor that never
        // opened apart from one whose steps failed.
        bool abriu = false;
        // The answer is prepared before entra runs, because entra does not return until the modal
        // window is closed. Preparing it afterwards would leave the window waiting with nobody to
        // act on it.
        supr::test::answerNextModal(supr::test::isWindow(ed), [&](QWidget*) {
            abriu = true;
            // Closes the editor however fn ends. A QVERIFY that fails inside fn returns from fn
            // only, and a refused save leaves the window open on purpose; without this step the
            // modal loop would go on and entra would never return. A window already closed by its
            // own button is left alone.
            auto fecha = qScopeGuard([this] {
                if (ed->isVisible()) ed->done(plat::mrCancel);
            });
            plat::guard(fn);
        });
        // Blocks until the window has closed, so variables that fn filled by reference are ready
        // for the checks that follow noEditor.
        entra();
        return abriu;
    }

    // A new material of the cardboard boxes, complete but for its default conversion.
    void preencheNovo(const QString& nome) {
        // The name goes straight to the field, without an exit step. The family, group, EFD type
        // and classification below go through digita, because their exit steps belong to what the
        // user does.
        ed->NOME->field()->setValue(nome);
        // The family comes before the group, since group codes repeat between families: this file
        // uses 2 under family 2, and 1 under both 3 and 5. Unit, warehouse, class, identification
        // and lead time are not typed anywhere here; novoMaterialGravadoPorInteiro expects them to
        // come from family 2.
        digita(ed->CODIGO_FAMILIA, 2);
        digita(ed->CODIGO_GRUPO, 2);
        // Both weights are above zero and the gross is not below the net, so neither weight rule
        // stops the save. verificacoesAntesDeGravar overwrites them afterwards with the weight of
        // its own case.
        campo("PESO_BRUTO").setValue(2);
        campo("PESO_LIQUIDO").setValue(1.5);
        digita(ed->CODIGO_TIPO_EFD, QStringLiteral("02"));
        digita(ed->CODIGO_CLASSIFICACAO_FISCAL, QStringLiteral("4819"));
    }
    // A new product of the finished goods family, saved with its default conversion; the
    // classification typed only when given.
    void preencheQueijo(const QString& nome, const QString& classificacao) {
        ed->NOME->field()->setValue(nome);
        digita(ed->CODIGO_FAMILIA, 3);
        digita(ed->CODIGO_GRUPO, 1);
        // Equal weights are accepted: the rule on product rows refuses only a gross weight below
        // the net one.
        campo("PESO_BRUTO").setValue(1);
        campo("PESO_LIQUIDO").setValue(1);
        digita(ed->CODIGO_TIPO_EFD, QStringLiteral("04"));
        // An empty text skips the field altogether. The automatic product rows then have no
        // classification to copy and are refused, which is the case
        // produtoPendenteNaoPassaAOutroMaterial needs.
        if (!classificacao.isEmpty()) digita(ed->CODIGO_CLASSIFICACAO_FISCAL, classificacao);
        // Comes last because the sub-editor saves the material first, so all the fields above have
        // to be complete. On return the material is already in the database and its "Produtos"
        // page can make rows.
        adicionaConversaoPadrao(QStringLiteral("KG"));
    }
    // Adds the default conversion through the sub-editor (saving the material first).
    void adicionaConversaoPadrao(const QString& unidade) {
        // This runs inside noEditor, so it is a second modal window over the first. The answer
        // must be ready before the button is clicked, and it matches the sub-editor only, not a
        // message box that the material's save may show.
        supr::test::answerNextModal(supr::test::isWindow(ed->F_Material_Detalhe_Conversao_Unidade),
                                    [this, unidade](QWidget*) {
                                        auto* c = ed->F_Material_Detalhe_Conversao_Unidade;
                                        c->UNIDADE_MEDIDA_CONVERSAO->field()->setValue(unidade);
                                        c->FATOR_CONVERSAO->field()->setValue(1);
                                        c->UNIDADE_DEFAULT->field()->setValue(1);
                                        // The last step, because nothing else in this answer
                                        // closes the sub-editor; a successful save does.
                                        c->B_Grava->click();
                                    });
        ed->B_Adiciona_Conversao->click();
    }
    // A material of the raw materials family, not billable yet, without product rows.
    qlonglong materialSemProduto() {
        // A missing billing flag counts as 0. With no such material min() gives null and the
        // result is 0, a code that localiza is then expected not to find. Taking the lowest code
        // makes the choice the same on each run over the same data.
        return valor(QStringLiteral(
                         "SELECT min(m.codigo_material) FROM zelta_mat.material m WHERE "
                         "m.tipo_material = 'M' AND m.situacao = 'D' AND m.codigo_familia = 1 "
                         "AND coalesce(m.habilita_faturamento, 0) = 0 "
                         "AND NOT EXISTS (SELECT 1 FROM zelta_ven.produto p WHERE "
                         "p.codigo_material = m.codigo_material)"))
            .toLongLong();
    }
    // Marks "Habilita para o Faturamento" on its tab: the billing row waits in insert.
    void marcaFaturamento() {
        // The page is shown before the box is clicked, in the order the user works.
        ed->PageControl1->setCurrentWidget(ed->TS_Faturamento);
        ed->HABILITA_FATURAMENTO->click();
        // Insert means the row exists in memory but was neither posted nor generated;
        // B_Gerar_Produto is what turns it into a product. A failure here ends this helper only,
        // and the calling test goes on.
        QCOMPARE(ed->Q_Produto->state(), plat::DataSetState::Insert);
    }
    // The session's program becomes one of its own with these rights (1 forbids).
    void direitos(int semInclusao, int semAlteracao, int semExclusao) {
        // Static, so the number keeps rising across tests: the first call uses 9101, the next
        // 9102. Each call inserts a permission row for a program no earlier call has used, and
        // leftovers of one case cannot decide the rights of another.
        static int programa = 9100;
        ++programa;
        executa(QStringLiteral("INSERT INTO zelta.permissao_programa (usuario, programa, "
                               "no_insert, no_update, no_delete) VALUES (zelta.db_user(), %1, "
                               "%2, %3, %4)")
                    .arg(programa)
                    .arg(semInclusao)
                    .arg(semAlteracao)
                    .arg(semExclusao));
        // Executed in the application's own session, since the current program belongs to a
        // session and the rights are looked up for it. The permission row is inserted first so
        // that it can be found; cleanup sets the program back to null.
        naSessao(QStringLiteral("select \"zelta$pkg_zelta\".set_programa(%1)").arg(programa));
    }
    // A copy of a finished product of the family made by units, without product rows.
    qlonglong produtoSemLinhas() {
        // One above the highest code in use, so the copy cannot collide with an existing material.
        const qlonglong novo =
            valor(QStringLiteral("SELECT max(codigo_material) + 1 FROM zelta_mat.material"))
                .toLongLong();
        // Copying through a temporary table carries all columns without naming them, so a column
        // added to the material table needs no change here. The steps must run on one database
        // session, because PostgreSQL shows a temporary table only to the session that created it.
        executa(QStringLiteral(
            "CREATE TEMP TABLE copia_material AS SELECT * FROM zelta_mat.material WHERE "
            "codigo_material = (SELECT min(codigo_material) FROM zelta_mat.material WHERE "
            "tipo_material = 'P' AND situacao = 'D' AND codigo_familia = 3)"));
        // Only the key and the name differ from the source. No product row is copied, which gives
        // a material of family 3 with nothing in its "Produtos" page.
        executa(QStringLiteral("UPDATE copia_material SET codigo_material = %1, nome = "
                               "'PRODUTO SEM LINHAS'")
                    .arg(novo));
        executa(QStringLiteral("INSERT INTO zelta_mat.material SELECT * FROM copia_material"));
        // Dropped at once because semDireitoNaoGrava calls this helper for several of its cases,
        // and a second CREATE under the same name would fail.
        executa(QStringLiteral("DROP TABLE copia_material"));
        return novo;
    }
    // What is committed of a material: its name, billing flag and product rows.
    QString registrado(const QVariant& codigo) {
        // An aggregate without GROUP BY returns one row even when nothing matches, so a deleted
        // material reads 'excluído/0' instead of no result. A material named X with a null flag
        // and two product rows reads 'X/0/2'. The single arg() fills both %1.
        return valor(QStringLiteral(
                         "SELECT coalesce(max(m.nome || '/' || coalesce(m.habilita_faturamento, "
                         "0)), 'excluído') || '/' || (SELECT count(*) FROM zelta_ven.produto p "
                         "WHERE p.codigo_material = %1) FROM zelta_mat.material m WHERE "
                         "m.codigo_material = %1")
                         .arg(codigo.toString()))
            .toString();
    }

    QList<QByteArray> operacoes() {
        QList<QByteArray> r;
        for (const auto& req : server->requests()) {
            const int i = req.body.indexOf("\"operacao\"");
            r << (i < 0 ? QByteArray() : req.body.mid(i, 22));
        }
        return r;
    }

private slots:
    // Runs once for the whole class. The session comes first, then the query is configured, and
    // only then are the data source and the editor built on top of it.
    void initTestCase() {
        inicia({.pesquisa = true, .pesquisa2 = true});
        passaParametros();
        Q_Material = std::make_unique<plat::Query>();
        materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
        // The editor receives the data source in its construction, so Q_Material has to be
        // configured by now.
        ed = CriaJanela<TF_Material_Detalhe>(DS_Material);
    }
    // Takes things down in the reverse order: the editor that shows the records, then the query,
    // then the session both of them use.
    void cleanupTestCase() {
        LiberaJanela()(ed);
        Q_Material.reset();
        termina();
    }

    // Qt Test runs this before each test and again before each row of a data-driven one. If a
    // check fails here, the test itself is not run.
    void init() {
        // The boxes and errors are gathered in two shared lists. Several tests compare them whole
        // or by size, so messages of an earlier test must not remain.
        erros.clear();
        caixas.clear();
        server = std::make_unique<HttpTestServer>();
        QVERIFY2(server->start(), qPrintable(server->errorText()));
        // The service's address is read from the database, so the row has to be rewritten for each
        // new server with the address that server reports.
        executa(
            QStringLiteral(
                "UPDATE zelta_mat.integracao_api SET url = '%1/api/', usuario = 'u', senha = 's'")
                .arg(server->baseUrl()));
        // Log rows are later counted by the material's code. Emptying the table keeps exchanges of
        // earlier tests out of those counts.
        executa(QStringLiteral("DELETE FROM zelta_mat.integracao_log"));
        respondeTodas();
        // The list starts on materials of kind M. Tests on products or services call abreLista
        // again, and that later read is the one their editor works from.
        abreLista(QStringLiteral("M"));
    }
    // Runs after a failed test too, so it undoes what such a test may have left halfway: the
    // program number, the answers to boxes and the pending edits.
    void cleanup() {
        // Ends the restricted rights given by direitos. Without it the tests after
        // semDireitoNaoGrava would run as a user who may not save.
        naSessao(QStringLiteral("select \"zelta$pkg_zelta\".set_programa(null)"));
        respondeCaixas.reset();
        // Drops edits still held in memory, so the next abreLista does not begin with a record in
        // the middle of a change. A closed query has nothing to cancel.
        if (Q_Material->active()) Q_Material->cancelUpdates();
        server.reset();
    }

    // A new material saved end to end: the generated code, the family's defaults, the default
    // conversion, the stock row of the default warehouse, the group's suppliers, and one
    // posting "insert" that the service saw and the log kept.
    void novoMaterialGravadoPorInteiro() {
        // Filled while the window is open, because after it closes the list's current record need
        // not be the new material.
        QVariant codigo;
        QVERIFY(noEditor(
            [this] {
                ed->Tipo_Operacao = QStringLiteral("I");
                ed->NovoRegistro(Q_Material.get());
            },
            [&] {
                // The code is already there before anything is typed: NovoRegistro generated it.
                codigo = campo("CODIGO_MATERIAL").value();
                // A new record's code may still be changed by hand.
                // alteracaoPostaSoQuandoMudaUmaColunaObservada checks the opposite for a material
                // that already exists.
                QVERIFY(ed->CODIGO_MATERIAL->isEnabled());
                preencheNovo(QStringLiteral("CAIXA TESTE PONTA A PONTA"));
                adicionaConversaoPadrao(QStringLiteral("UN"));
                ed->B_Grava->click();
            }));
        // The boxes are joined to the failure text because a refusal shown as a box would leave
        // erros empty and the cause unseen.
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n') + caixas.join('\n')));
        QVERIFY(codigo.toLongLong() > 0);
        const QString m = codigo.toString();
        // The second session sees the row, so the save was committed and not just held in the
        // editor's cache.
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 1);
        // The family's defaults (family 2: unit UN, warehouse 1, class Y, identification 1,
        // lead time 15).
        QCOMPARE(valor(QStringLiteral(
                           "SELECT codigo_unidade_medida||'/'||codigo_almoxarifado||'/'||xyz||'/'||"
                           "codigo_identificacao||'/'||lead_time FROM zelta_mat.material WHERE "
                           "codigo_material = ") +
                       m)
                     .toString(),
                 QStringLiteral("UN/1/Y/1/15"));
        QCOMPARE(conta(QStringLiteral("zelta_mat.conversao_unidade WHERE unidade_default = 1 AND "
                                      "codigo_material = ") +
                       m),
                 1);
        // Warehouse 1 is the default that came with the family; the stock row is made by the save,
        // since nothing in the test asks for one.
        QCOMPARE(
            conta(QStringLiteral(
                      "zelta_mat.estoque WHERE codigo_almoxarifado = 1 AND codigo_material = ") +
                  m),
            1);
        // The three suppliers are those that the test data gives to the group typed in
        // preencheNovo, so a change to that data changes this number.
        QCOMPARE(
            conta(QStringLiteral("zelta_mat.material_fornecedor WHERE codigo_material = ") + m), 3);
        // The material was saved twice: once when the conversion was added and again by B_Grava.
        // One request shows that the second save, with nothing new for the service, posted
        // nothing.
        QCOMPARE(server->requests().size(), 1);
        QVERIFY2(server->requests()[0].body.contains("\"insert\""),
                 server->requests()[0].body.constData());
        // At least one, not exactly one, so the test does not fix how many log rows an exchange
        // takes. The key is text, hence the quotes around the code.
        QVERIFY(conta(QStringLiteral("zelta_mat.integracao_log WHERE chave = '") + m +
                      QLatin1Char('\'')) >= 1);
        // The editor was entered with 'I' and must be back to 'N' once the record is saved, ready
        // for the next operation.
        QCOMPARE(ed->Tipo_Operacao, QStringLiteral("N"));
    }

    // The service refuses: nothing of the material is saved, the editor stays with what the
    // user typed and the exchange is in the log; the next save, once the service accepts,
    // writes the material once and posts "insert" again.
    void postagemRecusadaNaoGravaEDepoisGravaUmaVez() {
        // The HTTP status is 200 and the refusal is in the body, so this covers a service that
        // answers normally but says no. Only one such answer is queued; the retry gets the
        // server's usual one.
        server->enqueue(
            HttpCannedAnswer::json(200, R"({"status":"ERRO","message":"Produto recusado"})"));
        QVariant codigo;
        QStringList errosNaJanela;
        bool editando = false, inserida = false, codigoHabilitado = false;
        QString nome;
        QVERIFY(noEditor(
            [this] { ed->NovoRegistro(Q_Material.get()); },
            [&] {
                codigo = campo("CODIGO_MATERIAL").value();
                preencheNovo(QStringLiteral("CAIXA RECUSADA"));
                // The button is clicked directly, without adicionaConversaoPadrao, because the
                // refused save must keep the sub-editor from opening and there is no window to
                // answer.
                ed->B_Adiciona_Conversao->click();  // saves first: refused
                // Copied now because the list is cleared before the second attempt, and both
                // outcomes are checked separately at the end.
                errosNaJanela = erros;
                // The record is in Edit, yet its update status on the next line is still Inserted:
                // it was posted to the cache but never reached the database. That pair lets the
                // user go on typing while the next save writes a new row and posts "insert" again.
                editando = Q_Material->state() == plat::DataSetState::Edit;
                inserida = Q_Material->updateStatus() == plat::UpdateStatus::Inserted;
                codigoHabilitado = ed->CODIGO_MATERIAL->isEnabled();
                nome = campo("NOME").asString();
                // Checked with the window still open, at the moment of the refusal. Afterwards the
                // second attempt writes the row and the evidence would be gone.
                QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") +
                               codigo.toString()),
                         0);
                erros.clear();
                // The same record is saved again, now accepted, and this time the sub-editor
                // opens.
                adicionaConversaoPadrao(QStringLiteral("UN"));
                ed->B_Grava->click();
            }));
        QCOMPARE(errosNaJanela.size(), 1);
        // Only the start of the message is compared; the service's own text, "Produto recusado",
        // must directly follow the fixed part.
        QVERIFY2(errosNaJanela[0].startsWith(
                     QStringLiteral("Erro ao comunicar com o WebHooks Produto recusado")),
                 qPrintable(errosNaJanela[0]));
        QVERIFY(editando);
        QVERIFY(inserida);
        QVERIFY(codigoHabilitado);
        QCOMPARE(nome, QStringLiteral("CAIXA RECUSADA"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        const QString m = codigo.toString();
        // One row each for the material and its stock, and three suppliers: the refused attempt
        // left nothing behind that the second one would have doubled.
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 1);
        QCOMPARE(conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m), 1);
        QCOMPARE(
            conta(QStringLiteral("zelta_mat.material_fornecedor WHERE codigo_material = ") + m), 3);
        // One request was refused and one accepted. B_Grava after the conversion added none.
        QCOMPARE(server->requests().size(), 2);
        for (const auto& r : server->requests()) QVERIFY(r.body.contains("\"insert\""));
        // The refused exchange stays in the log (written by the log's own session).
        QVERIFY(conta(QStringLiteral("zelta_mat.integracao_log WHERE chave = '") + m +
                      QLatin1Char('\'')) >= 2);
    }

    // An existing material: a changed price posts nothing, a changed name posts "update".
    void alteracaoPostaSoQuandoMudaUmaColunaObservada() {
        QVERIFY(localiza(1006));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             // The code of a stored material is locked, since its stock,
                             // conversion and product rows refer to it.
                             QVERIFY(!ed->CODIGO_MATERIAL->isEnabled());
                             campo("PRECO_VISTA").setValue(12.5);
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n') + caixas.join('\n')));
        // Saved without a posting: the price is not among the columns the service is told about.
        // The query below shows that it did reach the table.
        QCOMPARE(server->requests().size(), 0);
        QCOMPARE(
            valor(QStringLiteral(
                      "SELECT preco_vista FROM zelta_mat.material WHERE codigo_material = 1006"))
                .toDouble(),
            12.5);
        // The record is looked up again because the first save and the closing of the window may
        // have moved the list's cursor.
        QVERIFY(localiza(1006));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("NOME").setValue(QStringLiteral("EMBALAGEM CARTONADA 1 LITRO"));
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        // The server is the same as for the price change, so a size of 1 also confirms that the
        // earlier save stayed silent.
        QCOMPARE(server->requests().size(), 1);
        QVERIFY(server->requests()[0].body.contains("\"update\""));
    }

    // Each registry button opens its registry's list window modally, or waits disabled for one.
    void botoesDeCadastro_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("janela");  // empty: the button stays disabled
        QTest::newRow("família") << "CODIGO_FAMILIA"
                                 << "TF_Familia";
        QTest::newRow("grupo") << "CODIGO_GRUPO"
                               << "TF_Grupo";
        QTest::newRow("identificação") << "CODIGO_IDENTIFICACAO"
                                       << "TF_Identificacao";
        QTest::newRow("unidade") << "CODIGO_UNIDADE_MEDIDA"
                                 << "TF_Unidade_Medida";
        QTest::newRow("marca") << "CODIGO_MARCA"
                               << "TF_Marca";
        QTest::newRow("almoxarifado") << "CODIGO_ALMOXARIFADO"
                                      << "TF_Almoxarifado";
        QTest::newRow("linha") << "CODIGO_LINHA"
                               << "TF_Linha";
        // The only case without a window: the test stops after checking that the button is
        // disabled.
        QTest::newRow("grupo de separação") << "ID_GRUPO_PICKING"
                                            << "";
    }
    void botoesDeCadastro() {
        QFETCH(QString, campo);
        QFETCH(QString, janela);
        QVERIFY(localiza(1006));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             // Buttons are found by object name, "Cadastro_" plus the column, for
                             // example Cadastro_CODIGO_FAMILIA. Renaming one in the form breaks
                             // this lookup. The fetched text campo hides the helper of the same
                             // name inside this test.
                             auto* b =
                                 ed->findChild<QToolButton*>(QStringLiteral("Cadastro_") + campo);
                             QVERIFY(b);
                             QCOMPARE(b->isEnabled(), !janela.isEmpty());
                             // Leaves the steps only; noEditor still closes the editor.
                             if (janela.isEmpty()) return;
                             QString aberta;
                             // Matched by class name, so the test needs no header of the registry
                             // windows. The answer closes the window at once, since click()
                             // returns only when that window has ended.
                             supr::test::answerNextModal(
                                 [&](QWidget* w) {
                                     return janela == QLatin1String(w->metaObject()->className());
                                 },
                                 [&](QWidget* w) {
                                     aberta = QLatin1String(w->metaObject()->className());
                                     w->close();
                                 });
                             b->click();
                             // By now the registry window has opened and closed again, so aberta
                             // holds its class, or is empty if it never appeared.
                             QCOMPARE(aberta, janela);
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
    }

    // Exit steps that refuse: their message, the value cleared or restored, the focus kept.
    void saidasRecusadas_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // What the field must hold after the refusal: empty when the value is cleared, or the word
        // "gerado" for the code the editor had generated, known only when the test runs.
        QTest::addColumn<QString>("fica");
        QTest::newRow("almoxarifado") << "CODIGO_ALMOXARIFADO"
                                      << "999"
                                      << "Almoxarifado não cadastrado ou não esta ativo no Sistema!"
                                      << "";
        // Warehouse 5 is in the table but inactive, and it gets the same message as the missing
        // 999.
        QTest::newRow("almoxarifado inativo")
            << "CODIGO_ALMOXARIFADO"
            << "5"
            << "Almoxarifado não cadastrado ou não esta ativo no Sistema!"
            << "";
        QTest::newRow("grupo de separação") << "ID_GRUPO_PICKING"
                                            << "999"
                                            << "Grupo de Separação não cadastrado no sistema!"
                                            << "";
        // Code 1001 belongs to another material, so the field goes back to the generated code
        // instead of being left empty.
        QTest::newRow("código de material existente")
            << "CODIGO_MATERIAL"
            << "1001"
            << "ATENÇÃO: Já existe um material cadastrado com este código!"
            << "gerado";
    }
    void saidasRecusadas() {
        QFETCH(QString, edit);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        QString gerado, depois;
        bool focoFicou = false;
        QVERIFY(noEditor([this] { ed->NovoRegistro(Q_Material.get()); },
                         [&] {
                             // Noted before typing, because the refused text replaces it in the
                             // field.
                             gerado = campo("CODIGO_MATERIAL").asString();
                             auto* e = ed->findChild<plat::DBEdit*>(edit);
                             QVERIFY(e);
                             // Climbs from the edit to the page that contains it: the parent that
                             // PageControl1 knows by index. For an edit outside the pages the
                             // climb ends at null and no page is switched.
                             QWidget* tab = e->parentWidget();
                             while (tab && ed->PageControl1->indexOf(tab) < 0)
                                 tab = tab->parentWidget();
                             // A widget on a hidden page cannot take the focus, so its page comes
                             // first.
                             if (tab) ed->PageControl1->setCurrentWidget(tab);
                             e->setFocus();
                             QTRY_VERIFY(e->hasFocus());
                             // The typed text has to replace what is there; otherwise 1001 would
                             // be added to the generated code.
                             e->selectAll();
                             QTest::keyClicks(e, texto);
                             // Real keys are used here instead of digita, because the test is
                             // about the focus and only a true Tab tries to move it. The loop
                             // after it allows up to 50 waits of 20 ms, one second, for the focus
                             // to come back once the box is gone.
                             QTest::keyClick(e, Qt::Key_Tab);
                             // The window's focus: the box over it may leave no window active.
                             for (int i = 0; i < 50 && ed->focusWidget() != e; ++i)
                                 QTest::qWait(20);
                             focoFicou = ed->focusWidget() == e;
                             depois = Q_Material->fieldByName(edit).asString();
                         }));
        QVERIFY(caixas.contains(mensagem));
        QVERIFY(focoFicou);
        // For the existing code the expected value is the one noted at the start; for the other
        // cases it is the text of the data row, which is empty.
        QCOMPARE(depois, fica == QLatin1String("gerado") ? gerado : fica);
    }

    // Kind layout and the checks a material's weights and EFD type meet before posting.
    void verificacoesAntesDeGravar_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("efd");
        QTest::addColumn<QString>("coluna");  // set last; empty: none
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("saida");        // the column's exit step runs
        QTest::addColumn<QString>("ncm");       // obrigatorio_ncm of the configuration
        QTest::addColumn<QString>("mensagem");  // %1: the material's code
        // An invalid value stands for "clear the column". When the column name is empty too,
        // nothing is touched at all.
        const QVariant nada;
        QTest::newRow("material sem peso")
            << "M" << 0.0 << "02"
            << "" << nada << false << "O"
            << "O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e maior que zero!";
        QTest::newRow("material sem EFD")
            << "M" << 1.0 << ""
            << "" << nada << false << "O"
            << "É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!";
        // A service may have zero weight and gets past the two checks that stop a material. It is
        // stopped later, by a different message about the same EFD field.
        QTest::newRow("serviço sem EFD passa e para depois")
            << "S" << 0.0 << ""
            << "" << nada << false << "O"
            << "O campo \"TIPO\" da aba EFD precisa ser informado, verifique !";
        QTest::newRow("layout inativo")
            << "M" << 1.0 << "02"
            << "ID_LAYOUT_EXP" << QVariant(3) << false << "O"
            << "O Layout (3) encontra-se inativo! Por favor, verifique! ";
        // Only the family changes, without its exit step, under the group 2 typed earlier. The
        // save therefore meets the pair 5/2, which the group check refuses.
        QTest::newRow("grupo inativo") << "M" << 1.0 << "02"
                                       << "CODIGO_FAMILIA" << QVariant(5) << false << "O"
                                       << "ATENÇÃO: O grupo informado não está ativo !";
        QTest::newRow("tipo de devolução inexistente")
            << "M" << 1.0 << "02"
            << "CODIGO_TIPO_DEVOLUCAO" << QVariant(9) << false << "O"
            << "ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !";
        QTest::newRow("sem almoxarifado padrão") << "M" << 1.0 << "02"
                                                 << "CODIGO_ALMOXARIFADO" << nada << false << "O"
                                                 << "É obrigatório informar o Almoxarifado Padrão!";
        QTest::newRow("ANP de 8 posições")
            << "M" << 1.0 << "02"
            << "CODIGO_PRODUTO_ANP" << QVariant(QStringLiteral("12345678")) << false << "O"
            << "O código de produto ANP deve ter 9 posições! Por favor, verifique!";
        // With 'T' the NCM is required for type 07 too. The case "tipo 07 sem NCM passa" has the
        // same type under 'O' and goes through, so the two together tell the settings apart.
        QTest::newRow("NCM sempre obrigatório")
            << "M" << 1.0 << "07"
            << "CODIGO_NCM" << nada << false << "T"
            << "Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal "
               "na Aba Geral. Por favor, verifique!";
        // Type 00 is outside the list 07, 08, 09, 10 and 99, so under 'O' the NCM is still
        // required.
        QTest::newRow("NCM obrigatório para o tipo 00")
            << "M" << 1.0 << "00"
            << "CODIGO_NCM" << nada << false << "O"
            << "Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento "
               "do Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba "
               "Geral!";
        // Every check before posting passed: only the default conversion is missing.
        QTest::newRow("tipo 07 sem NCM passa")
            << "M" << 1.0 << "07"
            << "CODIGO_NCM" << nada << false << "O"
            << "É necessário ter uma unidade conversão marcada como default !";
        // The short code 402 is typed and its exit step finds NCM 04021010, whose validity ended
        // on 31/12/2016. This is why saida is true: setting the column alone would not bring the
        // NCM.
        QTest::newRow("material com NCM fora da vigência")
            << "M" << 1.0 << "02"
            << "CODIGO_CLASSIFICACAO_FISCAL" << QVariant(QStringLiteral("402")) << true << "O"
            << "O NCM 04021010 informado para o Material <%1-VERIFICACAO> com o término "
               "<31/12/2016> está fora da vigência, por favor, verifique!";
        // Type 09 does not require an NCM, but one that was given is still checked for validity.
        // The message says "Serviço" in place of "Material".
        QTest::newRow("serviço com NCM fora da vigência")
            << "S" << 0.0 << "09"
            << "CODIGO_CLASSIFICACAO_FISCAL" << QVariant(QStringLiteral("402")) << true << "O"
            << "O NCM 04021010 informado para o Serviço <%1-VERIFICACAO> com o término "
               "<31/12/2016> está fora da vigência, por favor, verifique!";
    }
    void verificacoesAntesDeGravar() {
        QFETCH(QString, tipo);
        QFETCH(double, peso);
        QFETCH(QString, efd);
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        QFETCH(bool, saida);
        QFETCH(QString, ncm);
        QFETCH(QString, mensagem);
        // Written with this-> because the fetched variable valor hides the helper of that name.
        // The old setting is kept so that the guard below can put it back.
        const QString antes =
            this->valor(QStringLiteral("SELECT obrigatorio_ncm FROM zelta.config_zelta"))
                .toString();
        executa(QStringLiteral("UPDATE zelta.config_zelta SET obrigatorio_ncm = '%1'").arg(ncm));
        // The configuration row is shared by the whole suite, so it is restored even when a
        // QVERIFY returns early.
        auto volta = qScopeGuard([&] {
            executa(
                QStringLiteral("UPDATE zelta.config_zelta SET obrigatorio_ncm = '%1'").arg(antes));
        });
        abreLista(tipo);
        QVariant codigo;
        bool editando = false;
        QVERIFY(noEditor([this] { ed->NovoRegistro(Q_Material.get()); },
                         [&] {
                             codigo = campo("CODIGO_MATERIAL").value();
                             preencheNovo(QStringLiteral("VERIFICACAO"));
                             // A service cannot stay in the cardboard boxes' family, so family 5
                             // and its group 1 replace the 2/2 from preencheNovo.
                             if (tipo == QLatin1String("S")) {
                                 digita(ed->CODIGO_FAMILIA, 5);
                                 digita(ed->CODIGO_GRUPO, 1);
                             }
                             // Both weights get the same number, so a case differs only in being
                             // zero or above zero and never breaks the rule on gross and net.
                             campo("PESO_BRUTO").setValue(peso);
                             campo("PESO_LIQUIDO").setValue(peso);
                             digita(ed->CODIGO_TIPO_EFD, efd);
                             // The column under test is changed after all the other fields, so no
                             // later exit step can fill it again. There are three ways: typed with
                             // its exit step, cleared, or set directly.
                             if (saida)
                                 digita(ed->findChild<plat::DBEdit*>(coluna), valor);
                             else if (!coluna.isEmpty() && valor.isNull())
                                 Q_Material->fieldByName(coluna).clear();
                             else if (!coluna.isEmpty())
                                 Q_Material->fieldByName(coluna).setValue(valor);
                             ed->B_Grava->click();
                             // The window is still open and the record has not gone back to
                             // Browse, so the user can correct it. It is read here because
                             // noEditor cancels everything on the way out.
                             editando = ed->isVisible() &&
                                        Q_Material->state() != plat::DataSetState::Browse;
                         }));
        // Only the messages that name the material have a %1. Calling arg() on the others would
        // make Qt print a warning about the missing place marker.
        if (mensagem.contains(QLatin1String("%1"))) mensagem = mensagem.arg(codigo.toString());
        QVERIFY2(caixas.contains(mensagem), qPrintable(caixas.join('\n')));
        QVERIFY(editando);
        // Whichever check refused, nothing was written.
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") +
                       codigo.toString()),
                 0);
    }

    // The kind radio's layout shows the kind just clicked, whatever was chosen before.
    void layoutSegueOTipoClicado_data() {
        QTest::addColumn<QString>("cliques");  // kind letters clicked in turn
        QTest::newRow("produto") << "P";
        QTest::newRow("serviço") << "S";
        QTest::newRow("produto e material") << "PM";
        QTest::newRow("serviço e produto") << "SP";
    }
    void layoutSegueOTipoClicado() {
        QFETCH(QString, cliques);
        abreLista(QStringLiteral("M"));
        QString tipo;
        bool produtos = false, faturamento = false, pesos = false, durabilidade = false;
        QVERIFY(
            noEditor([this] { ed->NovoRegistro(Q_Material.get()); },
                     [&] {
                         // The letter's position in "MPS" is the button's id: M is 0, P is 1 and S
                         // is 2. "SP" clicks 2 and then 1, so the layout of a service has to be
                         // undone before that of a product shows.
                         for (const QChar c : cliques)
                             ed->TIPO_MATERIAL->button(QStringLiteral("MPS").indexOf(c))->click();
                         tipo = campo("TIPO_MATERIAL").asString();
                         auto* abas = ed->PageControl1;
                         produtos = abas->isTabVisible(abas->indexOf(ed->TS_Produtos));
                         faturamento = abas->isTabVisible(abas->indexOf(ed->TS_Faturamento));
                         // isHidden looks at the widget itself. isVisible would also be false for
                         // a weight shown on a page that is not the current one, and would fail
                         // for the wrong reason.
                         pesos = !ed->PESO_BRUTO->isHidden();
                         durabilidade = !ed->Panel_Durabilidade->isHidden();
                     }));
        // Only the last letter decides the result, so "PM" must end exactly as a plain material
        // would.
        const QString ultimo = cliques.right(1);
        QCOMPARE(tipo, ultimo);
        // The expected layout: "Produtos" for P only, "Faturamento" for M and S, weights for M and
        // P, and durability for M only.
        QCOMPARE(produtos, ultimo == u"P");
        QCOMPARE(faturamento, ultimo != u"P");
        QCOMPARE(pesos, ultimo != u"S");
        QCOMPARE(durabilidade, ultimo == u"M");
    }

    // A product row left unwritten (a billing row never generated, an automatic row the
    // product rules refused) is dropped: the next opening lists only its material's rows.
    void produtoPendenteNaoPassaAOutroMaterial_data() {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("faturamento não gerado") << "faturamento";
        QTest::newRow("automático recusado") << "automatico";
    }
    void produtoPendenteNaoPassaAOutroMaterial() {
        QFETCH(QString, caminho);
        bool pendente = true;
        // The billing row is left in insert and noEditor closes the window with a cancel, as a
        // user does who ticks the box and gives up.
        if (caminho == QLatin1String("faturamento")) {
            const qlonglong m = materialSemProduto();
            QVERIFY(localiza(m));
            QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                             [&] { marcaFaturamento(); }));
        } else {
            // The family makes a row per unit; the product's rows have no classification of
            // their own yet, so the first one is refused.
            abreLista(QStringLiteral("P"));
            QVERIFY(noEditor([this] { ed->NovoRegistro(Q_Material.get()); },
                             [&] {
                                 // The empty braces leave the classification out, so the first
                                 // automatic row cannot be posted.
                                 preencheQueijo(QStringLiteral("QUEIJO AUTOMATICO"), {});
                                 // Showing the page is what starts the automatic rows; no button
                                 // is involved.
                                 ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
                                 pendente = ed->Q_Produto->state() != plat::DataSetState::Browse;
                             }));
            QVERIFY2(caixas.contains(QStringLiteral("ATENÇÃO: O campo Classificação Fiscal deve "
                                                    "ser preenchido. Por favor verifique!")),
                     qPrintable(caixas.join('\n')));
            // The refused row was dropped at once, while the window was still open, not just when
            // it closed.
            QVERIFY(!pendente);
        }
        abreLista(QStringLiteral("P"));
        // Product 2001 has exactly two rows in the test data. A row left over from the first part
        // would appear here as a third entry or under another code.
        QVERIFY(localiza(2001));
        QStringList materiais;
        QVERIFY(
            noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                     [&] {
                         for (ed->Q_Produto->first(); !ed->Q_Produto->eof(); ed->Q_Produto->next())
                             materiais << ed->Q_Produto->fieldByName("CODIGO_MATERIAL").asString();
                     }));
        QCOMPARE(materiais.join(QLatin1Char(',')), QStringLiteral("2001,2001"));
    }

    // A product of a family made by size gets a row per size on its first visit to
    // "Produtos", coded by the size's prefix and suffix, classified as the product is; the
    // second visit makes none.
    void produtosAutomaticosPorTamanho() {
        // Family 3 normally makes its rows by unit ('U'). It is switched to 'T' for this test
        // only, and the guard below switches it back and removes the three sizes.
        executa(
            QStringLiteral("UPDATE zelta_mat.familia SET tipo_produto = 'T' WHERE "
                           "codigo_familia = 3"));
        // The sizes cover the combinations: P has a prefix and a suffix, M has a prefix only and G
        // has neither. For a material 5000 the expected codes are 5000B, X5000 and 5000, so where
        // both are given the suffix is used.
        executa(QStringLiteral(
            "INSERT INTO zelta_mat.familia_tamanho (id_familia_tamanho, codigo_familia, "
            "codigo_tamanho, prefixo, sufixo) VALUES (901, 3, 'P', 'A', 'B'), "
            "(902, 3, 'M', 'X', NULL), (903, 3, 'G', NULL, NULL)"));
        auto volta = qScopeGuard([this] {
            executa(
                QStringLiteral("DELETE FROM zelta_mat.familia_tamanho WHERE "
                               "id_familia_tamanho IN (901, 902, 903)"));
            executa(
                QStringLiteral("UPDATE zelta_mat.familia SET tipo_produto = 'U' WHERE "
                               "codigo_familia = 3"));
        });
        abreLista(QStringLiteral("P"));
        QString codigo;
        int linhas = -1, segundaVisita = -1;
        QVERIFY(noEditor([this] { ed->NovoRegistro(Q_Material.get()); },
                         [&] {
                             // The classification is given this time. The exit step turns 0406
                             // into 04061010, the value each generated row must carry.
                             preencheQueijo(QStringLiteral("QUEIJO POR TAMANHO"),
                                            QStringLiteral("0406"));
                             codigo = campo("CODIGO_MATERIAL").asString();
                             ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
                             linhas = ed->Q_Produto->recordCount();
                             // Going to the first page and back repeats the event that made the
                             // rows; the count must stay at 3.
                             ed->PageControl1->setCurrentIndex(0);
                             ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
                             segundaVisita = ed->Q_Produto->recordCount();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n') + caixas.join('\n')));
        QCOMPARE(linhas, 3);
        QCOMPARE(segundaVisita, 3);
        // Sorted by product code, the plain code comes first, then the one with the suffix B, then
        // the one starting with X. One text checks the codes, the sizes, the classification and
        // the number of rows together.
        QCOMPARE(valor(QStringLiteral(
                           "SELECT string_agg(p.codigo_produto || '/' || t.codigo_tamanho || '/' "
                           "|| p.classificacao_fiscal, ',' ORDER BY p.codigo_produto) FROM "
                           "zelta_ven.produto p JOIN zelta_ven.tamanho t ON t.id_tamanho = "
                           "p.id_tamanho WHERE p.codigo_material = %1")
                           .arg(codigo))
                     .toString(),
                 QStringLiteral("%1/G/04061010,%1B/P/04061010,X%1/M/04061010").arg(codigo));
    }

    // What the keyboard cannot put into a field never reaches the record: letters in a
    // weight, a name past its column's length; the save then writes what the fields hold.
    void entradaInvalidaNaoChegaAoRegistro() {
        const QVariant codigo = valor(QStringLiteral(
            "SELECT min(codigo_material) FROM zelta_mat.material WHERE tipo_material = 'M' AND "
            "situacao = 'D'"));
        QVERIFY(localiza(codigo));
        // The stored weight is noted before typing, since the point is that the rejected letters
        // leave it as it was.
        const double peso = campo("PESO_BRUTO").asFloat();
        QString nome, pesoTexto;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             ed->PageControl1->setCurrentWidget(ed->TS_Geral);
                             ed->PESO_BRUTO->setFocus();
                             ed->PESO_BRUTO->selectAll();
                             // The weight's text is selected first, so letters that were accepted
                             // would have replaced it completely.
                             QTest::keyClicks(ed->PESO_BRUTO, QStringLiteral("abc"));
                             pesoTexto = ed->PESO_BRUTO->text();
                             ed->NOME->setFocus();
                             ed->NOME->selectAll();
                             // 130 letters are typed and 100 are expected in the table: the edit
                             // stops at the column's length, and the save does not fail on a value
                             // that is too long.
                             QTest::keyClicks(ed->NOME, QString(130, QLatin1Char('N')));
                             // Moves the focus off the name, so the edit is left in the usual way
                             // before the save.
                             ed->PESO_BRUTO->setFocus();
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QVERIFY(!pesoTexto.contains(QLatin1String("abc")));
        QCOMPARE(valor(QStringLiteral("SELECT nome FROM zelta_mat.material WHERE "
                                      "codigo_material = %1")
                           .arg(codigo.toString()))
                     .toString(),
                 QString(100, QLatin1Char('N')));
        QCOMPARE(valor(QStringLiteral("SELECT peso_bruto FROM zelta_mat.material WHERE "
                                      "codigo_material = %1")
                           .arg(codigo.toString()))
                     .toDouble(),
                 peso);
    }

    // A billable material whose product code is taken gets the next free one.
    void produtoDeFaturamentoPegaProximoCodigoLivre() {
        const qlonglong m = materialSemProduto();
        QVERIFY(m > 0);
        // The material's code and the next one are taken by products that belong to no material.
        // With m = 1010 the codes 1010 and 1011 are occupied, and the new product must get 1012.
        executa(QStringLiteral(
                    "INSERT INTO zelta_ven.produto (sequencial_produto, codigo_produto, descricao) "
                    "VALUES (nextval('zelta_ven.sq_produto'), '%1', 'OCUPADO'), "
                    "(nextval('zelta_ven.sq_produto'), '%2', 'OCUPADO')")
                    .arg(m)
                    .arg(m + 1));
        QVERIFY(localiza(m));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             marcaFaturamento();
                             // Generating turns the waiting row into a product, and B_Grava then
                             // stores it with the billing flag. The order matters, because a row
                             // never generated is dropped.
                             ed->B_Gerar_Produto->click();
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n') + caixas.join('\n')));
        QVERIFY(caixas.contains(QStringLiteral("Produto gerado! ")));
        // string_agg would show a second row after a comma, so comparing with m + 2 alone also
        // proves that just one product was made.
        QCOMPARE(valor(QStringLiteral(
                           "SELECT string_agg(codigo_produto, ',') FROM zelta_ven.produto WHERE "
                           "codigo_material = %1")
                           .arg(m))
                     .toString(),
                 QString::number(m + 2));
        QCOMPARE(valor(QStringLiteral("SELECT habilita_faturamento FROM zelta_mat.material WHERE "
                                      "codigo_material = %1")
                           .arg(m))
                     .toInt(),
                 1);
    }

    // Each refusal of a product row stops its post with its message and the row in edit.
    void recusasDoProduto_data() {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("líquido maior que bruto")
            << "PESO_LIQUIDO" << QVariant(999.0)
            << "ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba "
               "\"Geral/Expedição\"! ";
        // Two spaces count as no code, so the rule looks at the trimmed text and not just for
        // null.
        QTest::newRow("sem código") << "CODIGO_PRODUTO" << QVariant(QStringLiteral("  "))
                                    << "É obrigatório informar o Código do Produto!";
        // An invalid value makes the test clear the column.
        QTest::newRow("sem espécie")
            << "ESPECIE_VOLUME" << QVariant() << "É obrigatório informar o campo \"Espécie\"!";
        QTest::newRow("embalagem negativa")
            << "EMBALAGEM_INDIVIDUAL" << QVariant(-1)
            << "O \"Peso da Embalagem Individual\" do produto não pode ser menor que zero!";
        QTest::newRow("ficha técnica inexistente")
            << "CODIGO_FICHA_TECNICA" << QVariant(987654) << "Ficha técnica inexistente !";
        QTest::newRow("sem código de barras")
            << "CODIGO_BARRA" << QVariant()
            << "É obrigatório informar o Código de Barras do Produto!";
        // The flag alone is fine; it is refused because the test also clears the minimum weight
        // before setting it.
        QTest::newRow("faixa de peso sem mínimo")
            << "VALIDAR_LIMITE_PESO" << QVariant(1)
            << "Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso "
               "Mínimo. Por favor, verifique!";
    }
    void recusasDoProduto() {
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        QFETCH(QString, mensagem);
        abreLista(QStringLiteral("P"));
        // The lowest product that has rows, read through this-> because the fetched valor hides
        // the helper.
        const QVariant codigo = this->valor(QStringLiteral(
            "SELECT min(m.codigo_material) FROM zelta_mat.material m JOIN zelta_ven.produto p ON "
            "p.codigo_material = m.codigo_material WHERE m.tipo_material = 'P' AND m.situacao = "
            "'D'"));
        QVERIFY(localiza(codigo));
        bool recusou = false, editando = false;
        QVERIFY(noEditor(
            [this] { ed->AlteraRegistro(Q_Material.get()); },
            [&] {
                QVERIFY(!ed->Q_Produto->isEmpty());
                // The row is changed through the dataset and not through the page's controls, so
                // what is tested is the rule on posting, whichever window makes the change.
                ed->Q_Produto->edit();
                if (coluna == QLatin1String("VALIDAR_LIMITE_PESO"))
                    ed->Q_Produto->fieldByName(QStringLiteral("PESO_EXPED_MINIMO")).clear();
                if (valor.isNull())
                    ed->Q_Produto->fieldByName(coluna).clear();
                else
                    ed->Q_Produto->fieldByName(coluna).setValue(valor);
                // A refusal reaches the caller as EAbort after its box was shown. Only that type
                // is caught; another exception leaves recusou false and the test fails.
                try {
                    ed->Q_Produto->post();
                } catch (const plat::EAbort&) {
                    recusou = true;
                }
                // Read before the cancel on the next line, which ends the edit whatever the
                // outcome was.
                editando = ed->Q_Produto->state() == plat::DataSetState::Edit;
                ed->Q_Produto->cancel();
            }));
        QVERIFY(recusou);
        QVERIFY(editando);
        QVERIFY2(caixas.contains(mensagem), qPrintable(caixas.join('\n')));
    }

    // The rows' rules need only the material record, not the editor's window: another window
    // over the same material gets a new row's defaults and the same refusals.
    void regrasSemAJanelaDoEditor() {
        abreLista(QStringLiteral("P"));
        QVERIFY(localiza(2001));
        // Built over the data source alone, on the stack, while the editor stays closed. Rules
        // that reached for the editor's controls would show up here.
        LinhasProduto linhas(DS_Material);
        linhas.AbreProdutos();
        QCOMPARE(linhas.Q_Produto->recordCount(),
                 conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = 2001")));
        // Appending fills the defaults: the material's code, its name as the billing description,
        // and the line of its family. The three are joined in one text to be compared together.
        linhas.Q_Produto->append();
        const QString novo =
            linhas.Q_Produto->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() +
            QLatin1Char('/') +
            linhas.Q_Produto->fieldByName(QStringLiteral("DESCRICAO_FATURAMENTO")).asString() +
            QLatin1Char('/') +
            linhas.Q_Produto->fieldByName(QStringLiteral("CODIGO_LINHA")).asString();
        // Cancelled before the comparison, so that a failing check does not leave a half-made row
        // behind.
        linhas.Q_Produto->cancel();
        QCOMPARE(novo, QStringLiteral("2001/") + campo("NOME").asString() + QLatin1Char('/') +
                           valor(QStringLiteral("SELECT l.codigo_linha FROM zelta_ven.linha l JOIN "
                                                "zelta_mat.familia f ON f.sequencial_linha = "
                                                "l.sequencial_linha WHERE f.codigo_familia = %1")
                                     .arg(campo("CODIGO_FAMILIA").asString()))
                               .toString());
        linhas.Q_Produto->first();
        linhas.Q_Produto->edit();
        linhas.Q_Produto->fieldByName(QStringLiteral("PESO_LIQUIDO")).setValue(999.0);
        // Same refusal as in recusasDoProduto, raised with no editor window open.
        QVERIFY_THROWS_EXCEPTION(plat::EAbort, linhas.Q_Produto->post());
        QCOMPARE(linhas.Q_Produto->state(), plat::DataSetState::Edit);
        QVERIFY2(caixas.contains(QStringLiteral(
                     "ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a "
                     "aba \"Geral/Expedição\"! ")),
                 qPrintable(diagnostico()));
        linhas.Q_Produto->cancel();
    }

    // A product with active labels in stock cannot be switched to manual movement; once the
    // labels are gone (cancelled, shipped or released) it can, and is stored with movement
    // form 'S' whatever was chosen.
    void movimentacaoManualComEtiquetas_data() {
        // Written as a piece of SQL and placed as it is in the INSERT below. An empty text means
        // that no label is inserted at all.
        QTest::addColumn<QString>("etiqueta");  // tipo, cancelado, expedido, entrada, saída
        QTest::addColumn<bool>("recusa");
        QTest::newRow("sem etiqueta") << QString() << false;
        QTest::newRow("no estoque") << "'E', 0, 0, 0, 0" << true;
        // A label of type 'G' counts as stock once its entry is released and its exit is not. The
        // next case differs only in the exit flag and is accepted.
        QTest::newRow("na recepção, liberada") << "'G', 0, 0, 1, 0" << true;
        QTest::newRow("na recepção, já saiu") << "'G', 0, 0, 1, 1" << false;
        QTest::newRow("cancelada") << "'E', 1, 0, 0, 0" << false;
        QTest::newRow("expedida") << "'E', 0, 1, 0, 0" << false;
    }
    void movimentacaoManualComEtiquetas() {
        QFETCH(QString, etiqueta);
        QFETCH(bool, recusa);
        abreLista(QStringLiteral("P"));
        const QVariant codigo = valor(QStringLiteral(
            "SELECT min(m.codigo_material) FROM zelta_mat.material m JOIN zelta_ven.produto p ON "
            "p.codigo_material = m.codigo_material WHERE m.tipo_material = 'P' AND m.situacao = "
            "'D'"));
        // The warehouse's code is repeated in the refusal, so it is chosen here and compared
        // below.
        const QString almoxarifado =
            valor(QStringLiteral("SELECT max(codigo_almoxarifado) FROM zelta_mat.almoxarifado"))
                .toString();
        // All labels go, so the case's own label is the only one that can cause a refusal.
        executa(QStringLiteral("DELETE FROM zelta_ven.etiqueta"));
        // The starting values are fixed so that 'M' really is a change, and so that the final 'S'
        // cannot have been there before: the form starts as 'C'.
        executa(QStringLiteral("UPDATE zelta_ven.produto SET movimentacao_producao = 'A', "
                               "forma_movimentacao = 'C' WHERE codigo_material = %1")
                    .arg(codigo.toString()));
        // One label is added for each product row of the material. For the case "no estoque" in
        // warehouse 7 the SELECT lists sequencial_produto, 7, 'E', 0, 0, 0, 0.
        if (!etiqueta.isEmpty())
            executa(QStringLiteral("INSERT INTO zelta_ven.etiqueta (sequencial_produto, "
                                   "codigo_almoxarifado, tipo, cancelado, expedido, "
                                   "liberado_entrada, liberado_saida) SELECT "
                                   "sequencial_produto, %1, %2 FROM zelta_ven.produto WHERE "
                                   "codigo_material = %3")
                        .arg(almoxarifado, etiqueta, codigo.toString()));
        QVERIFY(localiza(codigo));
        bool recusou = false;
        QString estado, forma;
        QVERIFY(noEditor(
            [this] { ed->AlteraRegistro(Q_Material.get()); },
            [&] {
                QVERIFY(!ed->Q_Produto->isEmpty());
                ed->Q_Produto->edit();
                ed->Q_Produto->fieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO"))
                    .setValue(QStringLiteral("M"));
                try {
                    ed->Q_Produto->post();
                } catch (const plat::EAbort&) {
                    recusou = true;
                }
                // "gravado" means posted to the dataset. The change is discarded below and never
                // written to the table.
                estado = ed->Q_Produto->state() == plat::DataSetState::Edit
                             ? QStringLiteral("edição")
                             : QStringLiteral("gravado");
                // Both values are read before cancelUpdates, which would bring back the old form
                // 'C'.
                forma = ed->Q_Produto->fieldByName(QStringLiteral("FORMA_MOVIMENTACAO")).asString();
                ed->Q_Produto->cancelUpdates();
            }));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(recusou, recusa);
        if (recusa) {
            QCOMPARE(estado, QStringLiteral("edição"));
            // value(0) gives an empty text when no box was shown, so the comparison fails normally
            // instead of stopping the program.
            QCOMPARE(caixas.value(0),
                     QStringLiteral("Não foi possível alterar a Forma de Movimentação pois existem "
                                    "etiquetas ativas no estoque(Almoxarifado %1). Efetue um "
                                    "inventário para que as etiquetas sejam canceladas e então "
                                    "proceda com a alteração!")
                         .arg(almoxarifado));
            // The warehouse found by the check is kept in the rows object and must be back to zero
            // after the refusal, so that it does not carry over to the next post.
            QCOMPARE(ed->Linhas_Produto->cod_almoxarifado, 0.0);
        } else {
            QCOMPARE(estado, QStringLiteral("gravado"));
            QCOMPARE(forma, QStringLiteral("S"));
        }
    }

    // Delete takes every product row and stock row of the material with it.
    void exclusaoLevaProdutosEEstoques() {
        abreLista(QStringLiteral("P"));
        // Picks a product that nothing else holds back: no stock movement and no price item, but
        // at least two rows, so that a delete stopping at the first row would be noticed.
        const QVariant codigo = valor(QStringLiteral(
            "SELECT min(p.codigo_material) FROM zelta_ven.produto p JOIN zelta_mat.material m ON "
            "m.codigo_material = p.codigo_material WHERE m.situacao = 'D' AND NOT EXISTS (SELECT 1 "
            "FROM "
            "zelta_mat.conta_corrente_estoque c WHERE c.codigo_material = m.codigo_material) GROUP "
            "BY p.codigo_material "
            "HAVING count(*) >= 2 AND NOT EXISTS (SELECT 1 FROM zelta_ven.item_preco i JOIN "
            "zelta_ven.produto q ON q.sequencial_produto = i.sequencial_produto WHERE "
            "q.codigo_material = p.codigo_material) ORDER BY 1 LIMIT 1"));
        QVERIFY(!codigo.isNull());
        const QString m = codigo.toString();
        // Labels refer to product rows and would block their delete, so they are cleared first.
        executa(QStringLiteral("DELETE FROM zelta_ven.etiqueta WHERE sequencial_produto IN (SELECT "
                               "sequencial_produto "
                               "FROM zelta_ven.produto WHERE codigo_material = ") +
                m + QLatin1Char(')'));
        // Adds a stock row for warehouses 1 and 2 where one is missing. Existing rows are kept, so
        // the material has at least two whatever the test data held.
        executa(
            QStringLiteral(
                "INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material) SELECT a, ") +
            m +
            QStringLiteral(" FROM (VALUES (1), (2)) v(a) WHERE NOT EXISTS (SELECT 1 FROM "
                           "zelta_mat.estoque e WHERE "
                           "e.codigo_material = ") +
            m + QStringLiteral(" AND e.codigo_almoxarifado = v.a)"));
        // Checked before the delete; otherwise zero rows at the end could just mean that there
        // were none to begin with.
        QVERIFY(conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = ") + m) >= 2);
        QVERIFY(conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m) >= 2);
        QVERIFY(localiza(codigo));
        // The delete works from the list, without opening the editor's window, so it runs here
        // directly under the guard and not through noEditor.
        plat::guard([this] { ed->ExcluiRegistro(Q_Material.get()); });
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QVERIFY(caixas.contains(QStringLiteral("Deseja excluir registro?")));
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 0);
        QCOMPARE(conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = ") + m), 0);
        QCOMPARE(conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m), 0);
        QCOMPARE(conta(QStringLiteral("zelta_mat.conversao_unidade WHERE codigo_material = ") + m),
                 0);
    }

    // A product row a sales price table lists stays in it: unmarking billing (its save and
    // the row's delete go together) and deleting the material are refused with the
    // database's message, and nothing is saved or deleted; the billing box is marked again.
    void produtoComPrecoFicaNaTabela_data() {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("faturamento desmarcado") << "faturamento";
        QTest::newRow("material excluído") << "exclusao";
    }
    void produtoComPrecoFicaNaTabela() {
        QFETCH(QString, caminho);
        const bool faturamento = caminho == u"faturamento";
        // Each path needs its own material: a billable one with exactly one product row for
        // unmarking, or a finished product already in a price table for the delete. The second
        // also excludes stock movements, which would refuse the delete for another reason.
        const QString m =
            valor(faturamento
                      ? QStringLiteral(
                            "SELECT min(m.codigo_material) FROM zelta_mat.material m WHERE "
                            "m.tipo_material = 'M' AND m.situacao = 'D' AND "
                            "m.habilita_faturamento = 1 AND (SELECT count(*) FROM "
                            "zelta_ven.produto p WHERE p.codigo_material = m.codigo_material) = 1")
                      : QStringLiteral(
                            "SELECT min(p.codigo_material) FROM zelta_ven.produto p JOIN "
                            "zelta_ven.item_preco i ON i.sequencial_produto = "
                            "p.sequencial_produto JOIN zelta_mat.material m ON m.codigo_material "
                            "= p.codigo_material WHERE m.tipo_material = 'P' AND m.situacao = "
                            "'D' AND NOT EXISTS (SELECT 1 FROM zelta_mat.conta_corrente_estoque "
                            "c WHERE c.codigo_material = m.codigo_material)"))
                .toString();
        QVERIFY(!m.isEmpty());
        // Only the price items may hold the product rows back.
        executa(QStringLiteral("DELETE FROM zelta_ven.etiqueta WHERE sequencial_produto IN "
                               "(SELECT sequencial_produto FROM zelta_ven.produto WHERE "
                               "codigo_material = %1)")
                    .arg(m));
        // Gives a price in table 1 to each row that has none yet; rows already priced are left
        // alone.
        executa(QStringLiteral("INSERT INTO zelta_ven.item_preco (sequencial_tabela_preco, "
                               "sequencial_produto, preco) SELECT 1, p.sequencial_produto, 9.9 "
                               "FROM zelta_ven.produto p WHERE p.codigo_material = %1 AND NOT "
                               "EXISTS (SELECT 1 FROM zelta_ven.item_preco i WHERE "
                               "i.sequencial_produto = p.sequencial_produto)")
                    .arg(m));
        // The text starts with a table and its join, so it can be passed to conta before and after
        // the attempt.
        const QString precos =
            QStringLiteral(
                "zelta_ven.item_preco i JOIN zelta_ven.produto p ON "
                "p.sequencial_produto = i.sequencial_produto WHERE p.codigo_material = ") +
            m;
        const int antesPrecos = conta(precos);
        const int antesProdutos =
            conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = ") + m);
        QVERIFY(antesPrecos > 0);
        bool marcado = false;
        abreLista(faturamento ? QStringLiteral("M") : QStringLiteral("P"));
        QVERIFY(localiza(m));
        if (faturamento) {
            QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                             [&] {
                                 ed->PageControl1->setCurrentWidget(ed->TS_Faturamento);
                                 QVERIFY(ed->HABILITA_FATURAMENTO->isChecked());
                                 // Unmarking saves and deletes the row at once, without B_Grava.
                                 // The box is read right after the click because its refused
                                 // change must already be undone on screen.
                                 ed->HABILITA_FATURAMENTO->click();
                                 marcado = ed->HABILITA_FATURAMENTO->isChecked();
                             }));
        } else {
            plat::guard([this] { ed->ExcluiRegistro(Q_Material.get()); });
        }
        // Exactly one error: the refusal is reported once and not repeated for the save that
        // belongs to it.
        QCOMPARE(erros.size(), 1);
        // The user's message is checked together with the constraint's name in the raw error. The
        // name shows that the price items stopped the delete and not some other reference to the
        // product.
        QVERIFY2(TF_Erro::MensagemUsuario(erros.value(0))
                         .startsWith(QStringLiteral("Registro não pode ser excluído")) &&
                     erros.value(0).contains(QStringLiteral("fk_item_preco_produto")),
                 qPrintable(TF_Erro::MensagemUsuario(erros.value(0))));
        QCOMPARE(conta(precos), antesPrecos);
        QCOMPARE(conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = ") + m),
                 antesProdutos);
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 1);
        if (faturamento) {
            // The box and the stored flag agree again: the mark returned on screen, and the table
            // was never changed to 0.
            QVERIFY(marcado);
            QCOMPARE(valor(QStringLiteral("SELECT habilita_faturamento FROM zelta_mat.material "
                                          "WHERE codigo_material = ") +
                           m)
                         .toInt(),
                     1);
        }
    }

    // A stock row the database may not delete (it has movements) stops the whole delete.
    void exclusaoRecusadaNaoApagaNada() {
        const QVariant codigo =
            valor(QStringLiteral("SELECT min(c.codigo_material) FROM "
                                 "zelta_mat.conta_corrente_estoque c JOIN zelta_mat.material m ON "
                                 "m.codigo_material = c.codigo_material WHERE m.tipo_material = "
                                 "'M' AND m.situacao = 'D'"));
        // Without stock movements nothing would refuse the delete, so the test is skipped instead
        // of failing.
        if (codigo.isNull()) QSKIP("the demo data has no material with stock movements");
        const QString m = codigo.toString();
        const int estoques =
            conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m);
        QVERIFY(localiza(codigo));
        plat::guard([this] { ed->ExcluiRegistro(Q_Material.get()); });
        QCOMPARE(erros.size(), 1);
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 1);
        // The same number of stock rows as before shows that rows deleted ahead of the refused one
        // were brought back with the rest.
        QCOMPARE(conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m), estoques);
    }

    // Two users on a material: the other renamed it and saved after this editor read it. This
    // user's observation is refused with the message, nothing of it is written, the editor
    // keeps what was typed; closed, the list shows the other user's name, and the
    // observation saved from there keeps it.
    void outroUsuarioGravouOMaterialAntes() {
        // The list was read in init, before the other user's change below. That order makes the
        // editor's copy old.
        QVERIFY(localiza(1001));
        const QVariant observacao = valor(QStringLiteral(
            "SELECT observacao FROM zelta_mat.material WHERE codigo_material = 1001"));
        // Changes a column this user does not touch. The save must be refused all the same, since
        // the check is on the record and not on the edited column only.
        executa(
            QStringLiteral("UPDATE zelta_mat.material SET nome = 'LOST UPDATE A' WHERE "
                           "codigo_material = 1001"));
        QStringList naJanela;
        bool aberto = false;
        QString digitado;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("OBSERVACAO").setValue(QStringLiteral("OBSERVACAO B"));
                             ed->B_Grava->click();
                             naJanela = erros;
                             // Read together with the typed text before the window is closed,
                             // because closing drops both.
                             aberto = ed->isVisible();
                             digitado = campo("OBSERVACAO").asString();
                             erros.clear();
                             ed->close();
                         }));
        QCOMPARE(naJanela, QStringList{kAlteradoPorOutro});
        QVERIFY(aberto);
        QCOMPARE(digitado, QStringLiteral("OBSERVACAO B"));
        QCOMPARE(valor(QStringLiteral(
                     "SELECT nome FROM zelta_mat.material WHERE codigo_material = 1001")),
                 QVariant(QStringLiteral("LOST UPDATE A")));
        QCOMPARE(valor(QStringLiteral(
                     "SELECT observacao FROM zelta_mat.material WHERE codigo_material = 1001")),
                 observacao);
        QVERIFY(localiza(1001));
        // The test does not reopen the list, so closing the editor after a conflict must have read
        // the record again.
        QCOMPARE(campo("NOME").asString(), QStringLiteral("LOST UPDATE A"));
        QString nomeNaJanela;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             nomeNaJanela = ed->NOME->text();
                             campo("OBSERVACAO").setValue(QStringLiteral("OBSERVACAO B"));
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        QCOMPARE(nomeNaJanela, QStringLiteral("LOST UPDATE A"));
        // Both changes are in the row: the second save started from the other user's name and did
        // not write the old one back.
        QCOMPARE(valor(QStringLiteral("SELECT nome||'/'||observacao FROM zelta_mat.material "
                                      "WHERE codigo_material = 1001")),
                 QVariant(QStringLiteral("LOST UPDATE A/OBSERVACAO B")));
    }

    // A material another user changed is not deleted: the delete is refused the same way and
    // its product and stock rows stay.
    void exclusaoDeMaterialAlteradoPorOutro() {
        const QString m = QStringLiteral("10077");
        const int estoques =
            conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m);
        QVERIFY(localiza(m));
        // Done after localiza, so the list still holds the record as it was before. The delete has
        // to notice the difference by itself, because no editor window is opened.
        executa(QStringLiteral("UPDATE zelta_mat.material SET observacao = 'OUTRO' WHERE "
                               "codigo_material = ") +
                m);
        plat::guard([this] { ed->ExcluiRegistro(Q_Material.get()); });
        QCOMPARE(erros, QStringList{kAlteradoPorOutro});
        QCOMPARE(conta(QStringLiteral("zelta_mat.material WHERE codigo_material = ") + m), 1);
        QCOMPARE(conta(QStringLiteral("zelta_mat.estoque WHERE codigo_material = ") + m), estoques);
    }

    // A conversion the other user changed while this editor was open: its change and its
    // delete are refused in the sub-editor, and the other user's factor stays.
    void conversaoAlteradaPorOutro() {
        // Inserted before the editor opens, with factor 12, so that the editor reads it as part of
        // the material. It is not a default and does not interfere with the default conversion.
        executa(
            QStringLiteral("INSERT INTO zelta_mat.conversao_unidade (codigo_material, "
                           "unidade_medida_conversao, fator_conversao, unidade_default) "
                           "VALUES (1001, 'CX', 12, 0)"));
        QVERIFY(localiza(1001));
        QStringList alteracao, exclusao;
        bool subAberto = false;
        QVERIFY(noEditor(
            [this] { ed->AlteraRegistro(Q_Material.get()); },
            [&] {
                // The editor has already read 12 when the factor becomes 24, so its copy is out of
                // date.
                executa(
                    QStringLiteral("UPDATE zelta_mat.conversao_unidade SET fator_conversao = "
                                   "24 WHERE codigo_material = 1001 AND "
                                   "unidade_medida_conversao = 'CX'"));
                auto* c = ed->F_Material_Detalhe_Conversao_Unidade;
                auto* q = ed->Q_Conversao_Unidade;
                QVERIFY(modal::localiza(q, "UNIDADE_MEDIDA_CONVERSAO", QStringLiteral("CX")));
                supr::test::answerNextModal(supr::test::isWindow(c), [&](QWidget*) {
                    // The refused save leaves the sub-editor open, and without this it would block
                    // the click that opened it.
                    auto fecha = qScopeGuard([c] {
                        if (c->isVisible()) c->done(plat::mrCancel);
                    });
                    c->FATOR_CONVERSAO->field()->setValue(10);
                    c->B_Grava->click();
                    // Copied and then cleared so that the error of the change is not mixed with
                    // that of the delete.
                    alteracao = erros;
                    subAberto = c->isVisible();
                    erros.clear();
                });
                ed->B_Modifica_Conversao->click();
                // Drops the refused factor 10 before the delete, and the row is looked up again
                // because the cursor may have moved.
                q->cancelUpdates();
                QVERIFY(modal::localiza(q, "UNIDADE_MEDIDA_CONVERSAO", QStringLiteral("CX")));
                // A second change, to 36, makes the row differ from either earlier value, 12 or
                // 24, that the editor may hold by now. The delete is then certain to meet a
                // changed row.
                executa(
                    QStringLiteral("UPDATE zelta_mat.conversao_unidade SET fator_conversao = "
                                   "36 WHERE codigo_material = 1001 AND "
                                   "unidade_medida_conversao = 'CX'"));
                ed->B_Exclui_Conversao->click();
                exclusao = erros;
                erros.clear();
            }));
        QCOMPARE(alteracao, QStringList{kAlteradoPorOutro});
        QVERIFY(subAberto);
        QCOMPARE(exclusao, QStringList{kAlteradoPorOutro});
        // The last value of the other user: neither the 10 nor the delete got through.
        QCOMPARE(valor(QStringLiteral("SELECT fator_conversao FROM zelta_mat.conversao_unidade "
                                      "WHERE codigo_material = 1001 AND unidade_medida_conversao "
                                      "= 'CX'"))
                     .toDouble(),
                 36.0);
    }

    // What this user's own saves leave is not another user's change: two saves in one
    // editor and a third from a new opening, a save tried again after the service refused
    // its posting, and a billable material whose save rewrites its product rows in the
    // same transaction.
    void propriasGravacoesNaoConflitam() {
        QVERIFY(localiza(1003));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("PRECO_VISTA").setValue(7.125);
                             // Lead time is cleared here, yet the table ends up with 0. What is
                             // stored differs from what the editor sent, and the next save in the
                             // same window must not take that for another user's change.
                             campo("LEAD_TIME").setValue(QVariant());
                             // Saves without closing the window, so the next change is made over
                             // the record this same editor has just written.
                             ed->GravaPrincipal(0);
                             campo("ESTOQUE_MINIMO").setValue(3.5);
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        // Queued after two saves that changed no observed column, so the rename below is the first
        // to meet it.
        server->enqueue(
            HttpCannedAnswer::json(200, R"({"status":"ERRO","message":"Produto recusado"})"));
        QStringList recusa;
        QVERIFY(localiza(1003));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("NOME").setValue(QStringLiteral("SAL REFINADO IODADO"));
                             ed->B_Grava->click();
                             recusa = erros;
                             erros.clear();
                             // The same record again with nothing retyped. The refused attempt was
                             // undone in the database, so the editor's copy must still match it.
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        QCOMPARE(recusa.size(), 1);
        QVERIFY2(recusa[0].startsWith(QStringLiteral("Erro ao comunicar com o WebHooks")),
                 qPrintable(recusa[0]));
        // The refused posting and its repetition; the price, lead time and minimum stock saves
        // added none.
        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(valor(QStringLiteral("SELECT nome||'/'||estoque_minimo||'/'||lead_time FROM "
                                      "zelta_mat.material WHERE codigo_material = 1003")),
                 QVariant(QStringLiteral("SAL REFINADO IODADO/3.5/0")));

        QVERIFY(localiza(10004));
        QVERIFY(conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = 10004")) > 0);
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("NOME").setValue(QStringLiteral("LEITE CRU TIPO A"));
                             // The bar code makes the save write the product rows too, in the
                             // material's own transaction. The second save must accept both the
                             // material and those rows as its own work.
                             campo("CODIGO_BARRA").setValue(QStringLiteral("7890000000017"));
                             ed->GravaPrincipal(0);
                             campo("OBSERVACAO").setValue(QStringLiteral("DUAS VEZES"));
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        // IS DISTINCT FROM also counts rows whose bar code is null, which a plain <> would pass
        // over.
        QCOMPARE(conta(QStringLiteral("zelta_ven.produto WHERE codigo_material = 10004 AND "
                                      "codigo_barra IS DISTINCT FROM '7890000000017'")),
                 0);
        QCOMPARE(valor(QStringLiteral("SELECT observacao FROM zelta_mat.material WHERE "
                                      "codigo_material = 10004")),
                 QVariant(QStringLiteral("DUAS VEZES")));
    }

    // A new name reaches the material's product rows, the billing description cut to 60
    // characters, also when the save writes those rows again with the material's bar code.
    void nomeChegaAosProdutos_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("material");
        // Empty for the product, which is renamed only. The billable material also gets a bar
        // code, so its rows are written a second time in the same save and must not bring the old
        // name back.
        QTest::addColumn<QString>("codigoBarra");
        QTest::newRow("material faturável")
            << "M"
            << "m.tipo_material = 'M' AND m.situacao = 'D' AND m.habilita_faturamento = 1"
            << "7890000000024";
        QTest::newRow("produto") << "P"
                                 << "m.tipo_material = 'P' AND m.situacao = 'D'" << QString();
    }
    void nomeChegaAosProdutos() {
        QFETCH(QString, tipo);
        QFETCH(QString, material);
        QFETCH(QString, codigoBarra);
        abreLista(tipo);
        const QVariant codigo = valor(
            QStringLiteral("SELECT min(m.codigo_material) FROM zelta_mat.material m WHERE %1 AND "
                           "EXISTS (SELECT 1 FROM zelta_ven.produto p WHERE p.codigo_material = "
                           "m.codigo_material)")
                .arg(material));
        QVERIFY(localiza(codigo));
        // 10 characters plus 60 X make 70, longer than the billing description takes. The expected
        // cut keeps the 10 and the first 50 X.
        const QString nome = QStringLiteral("NOME NOVO ") + QString(60, QLatin1Char('X'));
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             ed->NOME->field()->setValue(nome);
                             if (!codigoBarra.isEmpty())
                                 ed->CODIGO_BARRA->field()->setValue(codigoBarra);
                             ed->B_Grava->click();
                         }));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        // DISTINCT folds equal rows into one, so the text matches only if all product rows carry
        // the new name and the same cut description.
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(DISTINCT descricao || '/' || "
                                      "descricao_faturamento, ',') FROM zelta_ven.produto WHERE "
                                      "codigo_material = %1")
                           .arg(codigo.toString()))
                     .toString(),
                 nome + QLatin1Char('/') + nome.left(60));
    }

    // One default conversion only; a factor not above zero is refused; the main unit's row
    // keeps its unit and factor.
    void conversoes() {
        QVERIFY(localiza(1003));
        QStringList naJanela;
        bool travada = false;
        QVERIFY(
            noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                     [&] {
                         auto* c = ed->F_Material_Detalhe_Conversao_Unidade;
                         // A second default: refused, nothing saved.
                         supr::test::answerNextModal(supr::test::isWindow(c), [&](QWidget*) {
                             // Both saves in this answer are refused, so the sub-editor has to be
                             // closed from here.
                             auto fecha = qScopeGuard([c] {
                                 if (c->isVisible()) c->done(plat::mrCancel);
                             });
                             c->UNIDADE_MEDIDA_CONVERSAO->field()->setValue(QStringLiteral("SC"));
                             c->FATOR_CONVERSAO->field()->setValue(25);
                             c->UNIDADE_DEFAULT->field()->setValue(1);
                             c->B_Grava->click();
                             // The boxes are added up without being cleared, so the first message
                             // is in the list twice by the end. The checks below only ask whether
                             // each message is there.
                             naJanela << caixas;
                             // Not a default, with a factor of 0: the factor is refused.
                             c->UNIDADE_DEFAULT->field()->setValue(0);
                             c->FATOR_CONVERSAO->field()->setValue(0);
                             c->B_Grava->click();
                             naJanela << caixas;
                         });
                         ed->B_Adiciona_Conversao->click();
                         // The main unit's row.
                         for (ed->Q_Conversao_Unidade->first(); !ed->Q_Conversao_Unidade->eof();
                              ed->Q_Conversao_Unidade->next())
                             if (ed->Q_Conversao_Unidade
                                     ->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"))
                                     .asString() == campo("CODIGO_UNIDADE_MEDIDA").asString())
                                 break;
                         // If no row has the main unit, the sub-editor is not opened; travada
                         // stays false and the final check reports it.
                         if (!ed->Q_Conversao_Unidade->eof()) {
                             supr::test::answerNextModal(supr::test::isWindow(c), [&](QWidget*) {
                                 // Both fields must be locked: changing either would alter the
                                 // meaning of the material's own unit.
                                 travada = !c->UNIDADE_MEDIDA_CONVERSAO->isEnabled() &&
                                           !c->FATOR_CONVERSAO->isEnabled();
                                 c->done(plat::mrCancel);
                             });
                             ed->B_Modifica_Conversao->click();
                         }
                     }));
        QVERIFY(naJanela.contains(
            QStringLiteral("Já existe uma outra unidade conversão marcada como default !")));
        QVERIFY(naJanela.contains(
            QStringLiteral("Atenção! O Fator de Conversão tem que ser maior que zero")));
        QCOMPARE(
            conta(QStringLiteral("zelta_mat.conversao_unidade WHERE codigo_material = 1003 AND "
                                 "unidade_medida_conversao = 'SC'")),
            0);
        QVERIFY(travada);
    }

    // A user who may only look: looking at every page and ticking the billing box writes
    // nothing and shows nothing, and the editor always closes, dropping what was typed (a
    // product without rows is not deleted, a family that needs quotas does not hold it
    // open). Entered to alter without the delete right, closing a product without rows
    // does not delete it either.
    void semDireitoNaoGrava_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("acao");
        // False takes away the right to alter; true leaves that right and takes away only the
        // right to delete.
        QTest::addColumn<bool>("soSemExclusao");
        QTest::addColumn<QStringList>("avisos");
        const QStringList nenhum;
        QTest::newRow("Compra") << "M"
                                << "Compra" << false << nenhum;
        QTest::newRow("Produtos") << "P sem linhas"
                                  << "Produtos" << false << nenhum;
        QTest::newRow("desmarca faturamento") << "M faturado"
                                              << "faturamento" << false << nenhum;
        QTest::newRow("fecha P sem linhas") << "P sem linhas"
                                            << "fecha" << false << nenhum;
        QTest::newRow("fecha P sem cota") << "P sem cota"
                                          << "fecha" << false << nenhum;
        QTest::newRow("sem exclusao: fecha P sem linhas")
            << "P sem linhas"
            << "fecha" << true
            << QStringList{QStringLiteral("Operação não permitida! O usuário não tem permissão "
                                          "para excluir registros neste programa.")};
    }
    void semDireitoNaoGrava() {
        QFETCH(QString, material);
        QFETCH(QString, acao);
        QFETCH(bool, soSemExclusao);
        QFETCH(QStringList, avisos);
        // Only the "P sem cota" case turns quotas on, but the flag is put back in each case, so
        // none depends on the one before.
        auto volta = qScopeGuard([this] {
            executa(
                QStringLiteral("UPDATE zelta_mat.familia SET obrigatorio_controle_cota = 0 WHERE "
                               "codigo_familia = 3"));
        });
        QVariant codigo;
        if (material == u"M") {
            codigo = materialSemProduto();
        } else if (material == u"M faturado") {
            codigo = valor(QStringLiteral(
                "SELECT min(m.codigo_material) FROM zelta_mat.material m WHERE "
                "m.tipo_material = 'M' AND m.situacao = 'D' AND m.habilita_faturamento = 1 AND "
                "EXISTS (SELECT 1 FROM zelta_ven.produto p WHERE p.codigo_material = "
                "m.codigo_material)"));
        } else if (material == u"P sem linhas") {
            codigo = produtoSemLinhas();
        } else {
            // Quotas become compulsory for the family, and the query below finds a product of it
            // that has rows but no quota. Closing it would normally be held back.
            executa(
                QStringLiteral("UPDATE zelta_mat.familia SET obrigatorio_controle_cota = 1 WHERE "
                               "codigo_familia = 3"));
            codigo = valor(QStringLiteral(
                "SELECT min(m.codigo_material) FROM zelta_mat.material m WHERE "
                "m.tipo_material = 'P' AND m.situacao = 'D' AND m.codigo_familia = 3 AND EXISTS "
                "(SELECT 1 FROM zelta_ven.produto p WHERE p.codigo_material = m.codigo_material) "
                "AND NOT EXISTS (SELECT 1 FROM zelta_ven.cota_venda_produto c JOIN "
                "zelta_ven.produto p ON p.sequencial_produto = c.sequencial_produto WHERE "
                "p.codigo_material = m.codigo_material)"));
        }
        QVERIFY(!codigo.isNull());
        // The first letter of the case's name is the kind to list: "P sem linhas" opens products,
        // "M faturado" opens materials.
        abreLista(material.left(1));
        QVERIFY(localiza(codigo));
        // Taken after the copy was made and before the rights change, so it is the exact state
        // that must remain.
        const QString antes = registrado(codigo);
        // The rights change after the list was opened and before the editor is entered, so it is
        // the editor that has to respect them.
        if (soSemExclusao)
            direitos(0, 0, 1);
        else
            direitos(0, 1, 0);
        bool aberto = true;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             // Typed straight into the record, so there is a pending change for
                             // the closing to drop. If it were saved, registrado would show this
                             // name.
                             campo("NOME").setValue(QStringLiteral("DIGITADO SEM DIREITO"));
                             if (acao == u"Compra") {
                                 ed->PageControl1->setCurrentWidget(ed->TS_Compra);
                             } else if (acao == u"Produtos") {
                                 ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
                             } else if (acao == u"faturamento") {
                                 ed->PageControl1->setCurrentWidget(ed->TS_Faturamento);
                                 ed->HABILITA_FATURAMENTO->click();
                             }
                             // Leaving goes through the button, as the user does. The short wait
                             // lets events that the click queued run before the window's state is
                             // read.
                             ed->B_Sair->click();
                             QTest::qWait(10);
                             aberto = ed->isVisible();
                         }));
        QVERIFY2(!aberto, qPrintable(diagnostico()));
        // The whole list is compared, so for most cases it must be empty: no box may appear, not
        // even a harmless one.
        QCOMPARE(caixas, avisos);
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        QCOMPARE(registrado(codigo), antes);
        // The typed name is gone from memory too, and a later save from the list could not write
        // it.
        QVERIFY(!Q_Material->updatesPending());
    }

    // Closing: a product whose rows all sell in another unit than its main unit stays open;
    // a service closes without a question and drops what was typed.
    void fechamento() {
        abreLista(QStringLiteral("P"));
        const QVariant produto = valor(QStringLiteral(
            "SELECT min(m.codigo_material) FROM zelta_mat.material m JOIN zelta_ven.produto p ON "
            "p.codigo_material = m.codigo_material WHERE m.tipo_material = 'P' AND m.situacao = "
            "'D'"));
        QVERIFY(localiza(produto));
        bool aberto = false;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             // SC is a unit none of the product's rows sells in, so no row matches
                             // the main unit any more and the closing is refused. noEditor then
                             // closes the window with a cancel.
                             campo("CODIGO_UNIDADE_MEDIDA").setValue(QStringLiteral("SC"));
                             ed->B_Sair->click();
                             QTest::qWait(10);
                             aberto = ed->isVisible();
                         }));
        QVERIFY(aberto);
        QVERIFY2(caixas.contains(
                     QStringLiteral("ATENÇÃO! É necessário definir um produto com a unidade de "
                                    "venda igual a unidade principal!")),
                 qPrintable(caixas.join('\n')));

        // Emptied because the second part requires that no box at all is shown.
        caixas.clear();
        abreLista(QStringLiteral("S"));
        Q_Material->first();
        const QString servico = campo("CODIGO_MATERIAL").asString();
        const QString nome = campo("NOME").asString();
        bool fechou = false;
        QVERIFY(noEditor([this] { ed->AlteraRegistro(Q_Material.get()); },
                         [&] {
                             campo("NOME").setValue(
                                 QStringLiteral("SERVIÇO DIGITADO E ABANDONADO"));
                             ed->B_Sair->click();
                             QTest::qWait(10);
                             fechou = !ed->isVisible();
                         }));
        QVERIFY(fechou);
        QVERIFY2(caixas.isEmpty(), qPrintable(caixas.join('\n')));
        QVERIFY(!Q_Material->updatesPending());
        // The list shows the old name again, and the query after it finds the same name in the
        // table: the typed text was neither kept nor saved.
        QCOMPARE(campo("NOME").asString(), nome);
        QCOMPARE(
            valor(QStringLiteral("SELECT nome FROM zelta_mat.material WHERE codigo_material = ") +
                  servico)
                .toString(),
            nome);
    }
};

// Creates the QApplication the windows need and runs the private slots as tests. The .moc include
// must stay after it in this source, because a class with Q_OBJECT declared in a .cpp gets its
// meta-object code that way.
QTEST_MAIN(TstMaterialDetalhe)
#include "tst_material_detalhe.moc"
