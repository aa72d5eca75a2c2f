// Copying a material, a product or a service as the user does it in the copy dialog: the
// origin typed or chosen, the proposed code, the refusals before anything is written, the
// whole copy read back from the new keys on a second session, the posting to a real HTTP
// server on 127.0.0.1, and copies that fail leaving nothing behind.
#include "materials/U_Copiar_Materiais.h"
#include "materials/U_Material.h"
#include "platform/Exceptions.h"
#include "platform/NumericEdit.h"
#include "platform/Settings.h"

#include "materials/tests/material_support.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ModalAnswer.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QToolButton>
#include <future>
#include <thread>

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

using Dialogo = TF_Copiar_Materiais;

// Opens the dialog of `tela` modally; `fn` acts on it while it is open, then it is
// cancelled. The dialog frees itself when closed.
void mostra(const QString& tela, std::function<void(Dialogo*)> fn) {
    // The dialog deletes itself, so it is held by a QPointer, which turns null on deletion and
    // lets the guard and the final check test it.
    QPointer<Dialogo> d = CriaJanela<Dialogo>(nullptr, tela);
    bool abriu = false;
    supr::test::answerNextModal(supr::test::isWindow(d), [&](QWidget*) {
        abriu = true;
        // Runs even when a failed check returns early from fn; without it the dialog would stay
        // open and ShowModal would not return.
        auto fecha = qScopeGuard([&] {
            if (d && d->isVisible()) d->SpeedButton1->click();
        });
        fn(d);
    });
    // Blocks until the dialog closes, so fn has finished by the next line. Values that a test
    // needs afterwards must be copied out inside fn.
    d->ShowModal();
    QVERIFY(abriu);
    // Waits, because the deletion may happen only when the event loop runs again after the close.
    QTRY_VERIFY(d.isNull());
}

// Types the origin and leaves the field, as the user does with Tab.
void digitaOrigem(Dialogo* d, const QString& origem) {
    d->edt_CodigoOrigem->setFocus();
    // Selecting the old text makes the typed code replace it instead of being added to it.
    d->edt_CodigoOrigem->selectAll();
    QTest::keyClicks(d->edt_CodigoOrigem, origem);
    // Tab fires the exit step of the field. That step checks the origin, fills in the description
    // and proposes the new code, so callers can read vSQ_Material as soon as this returns.
    QTest::keyClick(d->edt_CodigoOrigem, Qt::Key_Tab);
}

void ativa(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The copied columns of a product's satellite table, one text per row, sorted.
const struct {
    // The column lists leave out each row's own key and sequencial_produto, since these must
    // differ between the origin and its copy and would make every comparison fail.
    const char* tabela;
    const char* colunas;
} kSatelites[] = {
    {"zelta_ven.composicao",
     "codigo_almoxarifado, sequencial_produto_filho, quantidade, baixa_estoque, bonificado, "
     "percentual_financeiro, percentual_peso"},
    {"zelta_ven.composicao_rastreabilidade", "sequencial_produto_filho"},
    {"zelta_ven.grupo_produto", "produto_substituido"},
    {"zelta_ven.produto_pcp", "id_idioma, descricao, descricao_ministerio"},
    {"zelta_ven.composicao_certificado", "descricao, quantidade, percentual"},
    {"zelta_ven.tabela_nutricional", "codigo, descricao, quantidade, percentual_diario"},
    {"zelta_ven.produto_similar_pallet", "sequencial_produto_filho"},
    {"zelta_ven.cota_venda_produto", "id_cota_venda"},
};

}  // namespace

// The test functions share one database session and one local HTTP server, both set up in
// initTestCase. Copies that succeed stay in the database for the rest of the run, so checks work
// with the new code or with counts taken beforehand, not with fixed totals.
class TestCopiarMateriais : public QObject {
    Q_OBJECT
    supr::test::AmbienteMateriais amb;
    // Created in initTestCase by configuraIntegracao and released in cleanupTestCase before the
    // session ends.
    std::unique_ptr<HttpTestServer> servidor;

    // Reads through the connection "outra", a session apart from the one that copies, so
    // uncommitted rows do not show up here. Each row becomes its values joined by '|', with null
    // as empty text. A statement that fails ends the whole run, as a function that returns a value
    // cannot use the QVERIFY macros.
    QStringList linhas(const QString& sql) {
        QSqlQuery c(QSqlDatabase::database(QStringLiteral("outra")));
        if (!c.exec(sql)) qFatal("%s", qPrintable(c.lastError().text()));
        QStringList r;
        while (c.next()) {
            QStringList campos;
            for (int i = 0; i < c.record().count(); ++i) campos << c.value(i).toString();
            r << campos.join('|');
        }
        // The queries carry no ORDER BY, so sorting is what makes two results comparable.
        r.sort();
        return r;
    }
    // The product key must not be null: it would leave the condition without a value and the
    // statement would fail.
    QStringList satelite(const char* tabela, const char* colunas, const QVariant& produto) {
        return linhas(QStringLiteral("select %1 from %2 where sequencial_produto = %3")
                          .arg(QLatin1String(colunas), QLatin1String(tabela), produto.toString()));
    }
    // Every row the new material could have left, in every table the copy writes.
    int restos(qint64 codigo) {
        // Adds up the rows under this material code over material, its three dependent tables and
        // the products; 0 means that nothing was left.
        const QString c = QString::number(codigo);
        int n = amb.valor("select count(*) from zelta_mat.material where codigo_material = " + c)
                    .toInt();
        for (const char* t : {"unidade_equivalente", "estoque", "observacao_material"})
            n += amb.valor(
                        QStringLiteral("select count(*) from zelta_mat.%1 where codigo_material = ")
                            .arg(QLatin1String(t)) +
                        c)
                     .toInt();
        // Also looks for the code as text in codigo_produto, since a copied product takes the new
        // material code as its own. A row that meets both conditions counts once.
        n += amb.valor("select count(*) from zelta_ven.produto where codigo_material = " + c +
                       " or codigo_produto = '" + c + "'")
                 .toInt();
        return n;
    }
    // Counts whole tables because a failed copy leaves no product key to search by. Callers
    // compare the total before and after.
    int totalSatelites() {
        int n = 0;
        for (const auto& s : kSatelites)
            n += amb.valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(s.tabela)))
                     .toInt();
        return n;
    }
    void configuraIntegracao() {
        // The server has to be running before its base URL is written to the integration row
        // below.
        servidor = std::make_unique<HttpTestServer>();
        QVERIFY2(servidor->start(), qPrintable(servidor->errorText()));
        amb.executa("update zelta_mat.integracao_api set url = '" + servidor->baseUrl() +
                    "/api/', usuario = 'integrador', senha = 'segredo-de-teste'"
                    " where id_integracao_api = 1");
        // Gives each resource its own name in lower case as its stored procedure.
        amb.executa(
            "update zelta_mat.integracao_recurso set stored_procedure = "
            "lower(nome_recurso)");
    }

private slots:
    void initTestCase() {
        amb.inicia();
        amb.passaParametros();
        amb.empresa(1);
        // A material with equivalent units, so that their copy shows.
        amb.executa(
            "insert into zelta_mat.unidade_equivalente (id_unidade_equivalente, "
            "codigo_material, codigo_unidade_medida, fator_conversao, "
            "metodo_conversao_unidade) select nextval('zelta_mat.sq_unidade_equivalente'), "
            "m, u, f, k from (values (1001, 'KG', 1.03, 'A'), (2002, 'CX', 12, 'A'), "
            "(2002, 'UN', 1, 'E')) s(m, u, f, k)");
        // The first product row of the milk (its main one) is also composed and traced.
        amb.executa(
            "insert into zelta_ven.composicao (sequencial_composicao, sequencial_produto, "
            "sequencial_produto_filho, codigo_almoxarifado, quantidade, baixa_estoque, "
            "bonificado, percentual_financeiro, percentual_peso) values "
            "(nextval('zelta_ven.sq_composicao'), 3, 1, 1, 0.02, 1, 0, 2, 2)");
        // The product case of copia demands at least one row in every satellite table, so product
        // 3 needs this row and the composition above.
        amb.executa(
            "insert into zelta_ven.composicao_rastreabilidade values "
            "(nextval('zelta_ven.sq_composicao_rastreabilidade'), 3, 1)");
        configuraIntegracao();
    }
    void cleanupTestCase() {
        servidor.reset();
        amb.termina();
    }
    // Runs before each data row. It puts back the accepting answer, since falhaDesfazTudo installs
    // refusing ones, and empties the request list so that the counts checked later belong to one
    // case alone.
    void init() {
        amb.erros.clear();
        servidor->setHandler([](const auto&) {
            return HttpCannedAnswer::json(200, R"({"status":"OK","message":"Integrado"})");
        });
        servidor->clearRequests();
    }
    // Fails a case that left entries in amb.erros even if its own checks passed.
    void cleanup() { QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.erros.join('\n'))); }

    void criacao() {
        QString erro;
        // An empty screen name has to make the constructor throw. If it did not, erro would stay
        // empty and the comparison below would fail.
        try {
            Dialogo d(nullptr, QString());
        } catch (const plat::Exception& e) {
            erro = e.message();
        }
        QCOMPARE(erro, QString("vNomeTela: Parâmetro deve ser informado."));
        for (const QString tela : {"Material", "Produto", "Serviço"}) {
            JanelaPtr<Dialogo> d(CriaJanela<Dialogo>(nullptr, tela));
            QCOMPARE(d->windowTitle(), "Copiar " + tela);
            QCOMPARE(d->SpeedButton2->text(), QString("&OK"));
            QCOMPARE(d->SpeedButton1->text(), QString("&Cancela"));
            // With geraNumero set, a new dialog proposes a code at the first origin entered.
            QVERIFY(d->geraNumero);
            QCOMPARE(d->edt_CodigoOrigem->decimals(), 0);
        }
    }

    // An origin that is not of the screen's kind is cleared, with the screen's message, and
    // keeps the focus.
    void origemNaoCadastrada_data() {
        // The rows cross the kinds: 2002 exists but is a product and 1001 exists but is a
        // material, so a check by code alone would accept them. 987654 stands for a code that does
        // not exist at all.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("produto como material") << "Material"
                                               << "2002"
                                               << "Material não cadastrado.";
        QTest::newRow("material como serviço") << "Serviço"
                                               << "1001"
                                               << "Serviço não cadastrado.";
        QTest::newRow("material como produto") << "Produto"
                                               << "1001"
                                               << "Produto não cadastrado.";
        QTest::newRow("inexistente") << "Produto"
                                     << "987654"
                                     << "Produto não cadastrado.";
    }
    void origemNaoCadastrada() {
        QFETCH(QString, tela);
        QFETCH(QString, origem);
        QFETCH(QString, mensagem);
        supr::test::BoxSeen caixa;
        QString depois;
        bool focoFicou = false;
        mostra(tela, [&](Dialogo* d) {
            // Has to be in place before the Tab: the message box opens during that key press and
            // would otherwise block it.
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            digitaOrigem(d, origem);
            depois = d->edt_CodigoOrigem->text();
            // The focus comes back only after the focus change is over, hence the retrying
            // comparison. If it fails, it returns from the lambda and focoFicou stays false.
            QTRY_COMPARE(d->focusWidget(), static_cast<QWidget*>(d->edt_CodigoOrigem));
            focoFicou = true;
        });
        QCOMPARE(caixa.title, QString(".:: Informação ::."));
        QCOMPARE(caixa.text, mensagem);
        // An emptied numeric field may show either nothing or 0; both count as cleared.
        QVERIFY(depois.isEmpty() || depois == u"0");
        QVERIFY(focoFicou);
    }

    // The refusals of OK before anything is written.
    void recusas_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("novo");  // typed over the proposed code when not empty
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem origem")
            << "Material"
            << ""
            << ""
            << ".:: Adivertência ::."
            << "Operação não realizada!\rCadastro de origem deve ser informado.";
        // 2001 has to be the code of an existing material for this refusal to appear.
        QTest::newRow("código já existe") << "Material"
                                          << "1001"
                                          << "2001"
                                          << "Erro"
                                          << "Código digitado já existe.";
        // 0 is the largest refused value and -5 stands for the negative ones.
        for (const char* novo : {"0", "-5"})
            QTest::newRow(qPrintable(QStringLiteral("novo código %1").arg(QLatin1String(novo))))
                << "Material"
                << "1001" << novo << "Aviso"
                << "Informe um código de material maior que zero!";
    }
    void recusas() {
        QFETCH(QString, tela);
        QFETCH(QString, origem);
        QFETCH(QString, novo);
        QFETCH(QString, titulo);
        QFETCH(QString, mensagem);
        // Taken before the dialog opens, to show at the end that the refusal added no material.
        const int antes = amb.valor("select count(*) from zelta_mat.material").toInt();
        supr::test::BoxSeen caixa;
        bool aberto = false;
        mostra(tela, [&](Dialogo* d) {
            // In the row without an origin the field is left untouched, so its exit step adds no
            // message of its own and the box seen is the one from OK.
            if (!origem.isEmpty()) digitaOrigem(d, origem);
            if (!novo.isEmpty()) {
                d->edt_NovoCodigo->setFocus();
                d->edt_NovoCodigo->selectAll();
                QTest::keyClicks(d->edt_NovoCodigo, novo);
            }
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            d->SpeedButton2->click();
            // Read here because mostra cancels the dialog as soon as this function ends; a refusal
            // must leave it open for correction.
            aberto = d->isVisible();
        });
        QCOMPARE(caixa.title, titulo);
        QCOMPARE(caixa.text, mensagem);
        QVERIFY(aberto);
        QCOMPARE(amb.valor("select count(*) from zelta_mat.material").toInt(), antes);
        // A refused copy must not reach the integration server either.
        QCOMPARE(servidor->requests().size(), 0);
    }

    // Each kind of copy, read back from the new keys.
    void copia_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<bool>("temProduto");
        // The number of HTTP requests the copy must send: one for a material or a product, none
        // for a service.
        QTest::addColumn<int>("postagens");
        const QString ok = "Operação concluída com sucesso! \r";
        QTest::newRow("material sem produto")
            << "Material"
            << "1001" << ok + "Novo Material cadastrado." << false << 1;
        QTest::newRow("material bloqueado")
            << "Material"
            << "1010" << ok + "Novo Material cadastrado." << false << 1;
        // A material that also has a product row: its copy must create a product too, although the
        // screen is "Material".
        QTest::newRow("material faturável")
            << "Material"
            << "10004" << ok + "Novo Material cadastrado." << true << 1;
        QTest::newRow("produto com satélites")
            << "Produto"
            << "2002" << ok + "Novo Produto cadastrado." << true << 1;
        QTest::newRow("serviço") << "Serviço"
                                 << "3001" << ok + "Novo Serviço cadastrado." << false << 0;
    }
    // Copies one origin through the dialog, then compares origin and copy table by table: the
    // material, its dependent rows, the product and the product's satellites, and last the request
    // that was sent.
    void copia() {
        QFETCH(QString, tela);
        QFETCH(QString, origem);
        QFETCH(QString, sucesso);
        QFETCH(bool, temProduto);
        QFETCH(int, postagens);
        supr::test::BoxSeen caixa;
        qint64 novo = 0;
        mostra(tela, [&](Dialogo* d) {
            digitaOrigem(d, origem);
            // The proposed code is kept because the dialog no longer exists when the rows are read
            // back.
            novo = d->vSQ_Material;
            QCOMPARE(d->edt_NovoCodigo->text(), QString::number(novo));
            QVERIFY(!d->DESCRICAO->text().isEmpty());
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            d->SpeedButton2->click();
            // Set again after a success, so that the next origin entered gets a fresh code.
            QVERIFY(d->geraNumero);
        });
        QCOMPARE(caixa.title, QString(".:: Informação ::."));
        QCOMPARE(caixa.text, sucesso);
        const QString n = QString::number(novo);
        QVERIFY(novo > origem.toLongLong());

        // padrao_codigo_barra must stay last in this list: the checks below cut off the last value
        // and treat it apart.
        const QString colunas =
            "nome, tipo_material, situacao, codigo_familia, codigo_grupo, codigo_unidade_medida, "
            "peso_liquido, lote_economico, ncm, padrao_codigo_barra";
        QStringList original = linhas("select " + colunas +
                                      " from zelta_mat.material where "
                                      "codigo_material = " +
                                      origem);
        QStringList copia = linhas("select " + colunas +
                                   " from zelta_mat.material where "
                                   "codigo_material = " +
                                   n);
        QCOMPARE(copia.size(), 1);
        // Everything but the bar-code standard, which the copy leaves empty.
        QCOMPARE(copia[0].section('|', 0, -2), original[0].section('|', 0, -2));
        QCOMPARE(copia[0].section('|', -1), QString());
        // Each entry is a table name, a colon and the columns to compare.
        // "estoque:codigo_almoxarifado, ..." is split into the table estoque and its column list.
        for (const char* t : {"unidade_equivalente:codigo_unidade_medida, fator_conversao, "
                              "metodo_conversao_unidade",
                              "estoque:codigo_almoxarifado, id_endereco_almoxarifado, ativo, "
                              "codigo_unidade_medida, estoque_minimo, estoque_maximo, xyz",
                              "observacao_material:data, usuario, observacao"}) {
            const QString tabela = QString(t).section(':', 0, 0);
            const QString cols = QString(t).section(':', 1);
            // Two empty results are also equal, so this proves a copy only where the origin has
            // rows. That is why initTestCase gives 1001 and 2002 their equivalent units.
            QCOMPARE(linhas("select " + cols + " from zelta_mat." + tabela +
                            " where codigo_material = " + n),
                     linhas("select " + cols + " from zelta_mat." + tabela +
                            " where codigo_material = " + origem));
        }

        // The lowest key stands for the main product row. An origin may have several products, but
        // the copy gets one, which is compared with this row. Without a product the value is null.
        const QVariant produtoOrigem = amb.valor(
            "select min(sequencial_produto) from zelta_ven.produto where codigo_material = " +
            origem);
        const QVariant produtoNovo = amb.valor(
            "select min(sequencial_produto) from zelta_ven.produto where codigo_material = " + n);
        QCOMPARE(amb.valor("select count(*) from zelta_ven.produto where codigo_material = " + n)
                     .toInt(),
                 temProduto ? 1 : 0);
        if (temProduto) {
            // The new product takes the new material code both as its product code and as its bar
            // code, and keeps the description. For a new code 5000 the text would be "5000|5000|"
            // and the description. A null in one of the columns would make the whole text null and
            // fail the check.
            QCOMPARE(amb.valor("select codigo_produto || '|' || codigo_barra || '|' || descricao "
                               "from zelta_ven.produto where sequencial_produto = " +
                               produtoNovo.toString())
                         .toString(),
                     n + "|" + n + "|" +
                         amb.valor("select descricao from zelta_ven.produto where "
                                   "sequencial_produto = " +
                                   produtoOrigem.toString())
                             .toString());
            for (const auto& s : kSatelites) {
                const QStringList copiadas = satelite(s.tabela, s.colunas, produtoNovo);
                // Equal lists mean that the rows were copied with the same values and that none
                // was lost or doubled.
                QCOMPARE(copiadas, satelite(s.tabela, s.colunas, produtoOrigem));
                // The demo product carries rows in every satellite table.
                if (tela == u"Produto") QVERIFY2(!copiadas.isEmpty(), s.tabela);
            }
        }
        QCOMPARE(servidor->requests().size(), postagens);
        // The request must carry the new code, not just the origin's data. The count checked above
        // makes the index 0 valid.
        if (postagens) QVERIFY(servidor->requests()[0].body.contains(n.toUtf8()));
    }

    // A copy that fails once writing began leaves nothing of itself.
    void falhaDesfazTudo_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("origem");
        // Chooses how the copy is made to fail: "recusa" is an answer with HTTP 200 whose status
        // is ERRO, "http500" is a server error, and "layout" gives the origin an inactive layout,
        // which stops the copy before it posts.
        QTest::addColumn<QString>("causa");
        // The start of the expected message. The HTTP 500 case may be followed by further details,
        // so the text is compared with startsWith.
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("postagem recusada")
            << "Produto"
            << "2002"
            << "recusa"
            << "Problemas ao Copiar Produto\rErro ao comunicar com o WebHooks \rProduto recusado";
        QTest::newRow("serviço indisponível") << "Material"
                                              << "10004"
                                              << "http500"
                                              << "Problemas ao Copiar Material\rErro ao "
                                                 "comunicar com o WebHooks \r";
        QTest::newRow("layout inativo")
            << "Produto"
            << "2002"
            << "layout"
            << "Problemas ao Copiar Produto\rATENÇÃO: O Layout (3) parametrizado nos Parâmetros "
               "Materiais, encontra-se \"Inativo\", alterar o Layout no cadastro de Parâmetros! ";
    }
    void falhaDesfazTudo() {
        QFETCH(QString, tela);
        QFETCH(QString, origem);
        QFETCH(QString, causa);
        QFETCH(QString, mensagem);
        // Here the HTTP call itself succeeds and the refusal is only in the body, so the copy has
        // to read the status field and not just the HTTP code.
        if (causa == u"recusa")
            servidor->setHandler([](const auto&) {
                return HttpCannedAnswer::json(200,
                                              R"({"status":"ERRO","message":"Produto recusado"})");
            });
        if (causa == u"http500")
            servidor->setHandler([](const auto&) {
                return HttpCannedAnswer::json(500, R"({"erro":"indisponível"})");
            });
        if (causa == u"layout")
            amb.executa("update zelta_mat.material set id_layout_exp = 3 where codigo_material = " +
                        origem);
        // Puts product 2002 back on layout 1 however the function ends, a failed check included,
        // so that the inactive layout does not outlive its case.
        auto volta = qScopeGuard([&] {
            amb.executa(
                "update zelta_mat.material set id_layout_exp = 1 where codigo_material "
                "in (2002)");
        });
        // Both totals are taken before the copy and must be the same afterwards.
        const int satelites = totalSatelites();
        const int produtos = amb.valor("select count(*) from zelta_ven.produto").toInt();
        supr::test::BoxSeen caixa;
        qint64 novo = 0;
        bool focoNaOrigem = false;
        mostra(tela, [&](Dialogo* d) {
            digitaOrigem(d, origem);
            // Kept before OK is clicked, as it is the key by which restos searches for leftovers.
            novo = d->vSQ_Material;
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            d->SpeedButton2->click();
            // The error box may have taken the activation, so the dialog is activated again before
            // its focus is read.
            ativa(d);
            focoNaOrigem = d->focusWidget() == d->edt_CodigoOrigem;
        });
        QCOMPARE(caixa.title, QString(".:: Erro ::."));
        QCOMPARE(caixa.icon, QMessageBox::Critical);
        QVERIFY2(caixa.text.startsWith(mensagem), qPrintable(caixa.text));
        // The two HTTP cases did reach the server, as the request count below shows, and still no
        // row may remain: a refused post has to undo the database work.
        QCOMPARE(restos(novo), 0);
        QCOMPARE(totalSatelites(), satelites);
        QCOMPARE(amb.valor("select count(*) from zelta_ven.produto").toInt(), produtos);
        // The layout is checked before anything is sent, so that case expects no request; the
        // other two expect exactly one, with no second attempt.
        QCOMPARE(servidor->requests().size(), causa == u"layout" ? 0 : 1);
        if (causa == u"layout") QVERIFY(focoNaOrigem);
    }

    // A new code someone else takes between the exit of the origin and the copy: seen by
    // the check when already committed, refused by the key when committed while the copy
    // runs. Either way nothing of the copy is left.
    void codigoTomadoNoMeioTempo_data() {
        // False when the other row is committed before OK, true when it is committed while the
        // copy is running. The first meets the dialog's own check, the second the primary key.
        QTest::addColumn<bool>("durante");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("antes do OK") << false << "Erro"
                                     << "Código digitado já existe.";
        QTest::newRow("durante a cópia")
            << true << ".:: Erro ::."
            << "Problemas ao Copiar Material\rRegistro duplicado! Já existe um registro com esta "
               "chave (restrição PK_MATERIAL).";
    }
    void codigoTomadoNoMeioTempo() {
        QFETCH(bool, durante);
        QFETCH(QString, titulo);
        QFETCH(QString, mensagem);
        supr::test::BoxSeen caixa;
        qint64 novo = 0;
        mostra("Material", [&](Dialogo* d) {
            digitaOrigem(d, "1001");
            novo = d->vSQ_Material;
            // The name OUTRO marks the row as the other session's, so the end of the test can tell
            // whose row holds the code.
            const QString insere = QStringLiteral(
                                       "insert into zelta_mat.material (codigo_material, "
                                       "nome, tipo_material) values (%1, 'OUTRO', 'M')")
                                       .arg(novo);
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            if (!durante) {
                amb.executa(insere);
                d->SpeedButton2->click();
                return;
            }
            // The other session's row is not committed when the copy checks the code; it is
            // committed while the copy's insert waits for it.
            std::promise<void> inserido;
            QString falha;
            // The click below blocks this thread while the copy's insert waits on the lock, so the
            // commit that releases it has to come from another thread.
            std::thread outra([&] {
                {
                    // A Qt database connection may be used only in the thread that created it, so
                    // this one gets its own clone.
                    QSqlDatabase c = QSqlDatabase::cloneDatabase(amb.tdb->connectionName(),
                                                                 QStringLiteral("corrida"));
                    QSqlQuery q(c);
                    if (!c.open() || !q.exec("begin") || !q.exec(insere)) {
                        falha = c.lastError().text() + q.lastError().text();
                        // Needed on the failure path too, or the wait below would not end.
                        inserido.set_value();
                    } else {
                        inserido.set_value();
                        // Commits once the copy's insert waits for this row's lock.
                        QSqlQuery espera(c);
                        // Polls at most 500 times with 20 ms between tries, about 10 seconds, and
                        // then commits anyway so that the test cannot hang.
                        for (int i = 0; i < 500; ++i) {
                            // The activity view is read once per transaction unless cleared.
                            espera.exec("select pg_stat_clear_snapshot()");
                            // Counts the sessions of this database that wait for a lock; one is
                            // enough to show that the copy's insert has reached the other row.
                            if (espera.exec("select count(*) from pg_stat_activity where datname "
                                            "= current_database() and wait_event_type = 'Lock'") &&
                                espera.next() && espera.value(0).toInt() > 0)
                                break;
                            std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        }
                        // Releases the waiting insert, which now finds the key taken and fails
                        // with the duplicate message. A rollback here would let the copy succeed.
                        if (!q.exec("commit")) falha = q.lastError().text();
                    }
                }
                // Stands outside the inner block because the connection and its queries must be
                // destroyed before the name is removed.
                QSqlDatabase::removeDatabase(QStringLiteral("corrida"));
            });
            // OK may be clicked only once the other row is in place; earlier, the copy could take
            // the code first.
            inserido.get_future().wait();
            if (falha.isEmpty()) d->SpeedButton2->click();
            // Comes before the check below, which returns from the lambda on failure: destroying a
            // thread that was not joined ends the program.
            outra.join();
            QVERIFY2(falha.isEmpty(), qPrintable(falha));
        });
        QCOMPARE(caixa.title, titulo);
        QCOMPARE(caixa.text, mensagem);
        // restos cannot be used here, since it would count the other session's row. Instead the
        // row must still be named OUTRO, and the table of notes must have nothing under the code.
        QCOMPARE(amb.valor("select nome from zelta_mat.material where codigo_material = " +
                           QString::number(novo))
                     .toString(),
                 QString("OUTRO"));
        QCOMPARE(amb.valor("select count(*) from zelta_mat.observacao_material where "
                           "codigo_material = " +
                           QString::number(novo))
                     .toInt(),
                 0);
        // In both cases the copy stops before it posts.
        QCOMPARE(servidor->requests().size(), 0);
    }

    // Several copies in one opening: each success proposes a fresh code at the next origin;
    // a code typed over the proposal is the one created.
    void variasCopias() {
        qint64 primeiro = 0, segundo = 0;
        // A code given by hand, which must not be in use yet; it has to win over the proposed one.
        const qint64 digitado = 880001;
        QStringList sucessos;
        mostra("Material", [&](Dialogo* d) {
            // Rounds 0 and 1 accept the proposed codes and keep them for comparison. Round 2 types
            // 880001 over the proposal. The dialog stays open throughout, so this also covers what
            // it carries over from one copy to the next.
            for (int i = 0; i < 3; ++i) {
                digitaOrigem(d, "1001");
                if (i == 0) primeiro = d->vSQ_Material;
                if (i == 1) segundo = d->vSQ_Material;
                if (i == 2) {
                    d->edt_NovoCodigo->setFocus();
                    d->edt_NovoCodigo->selectAll();
                    QTest::keyClicks(d->edt_NovoCodigo, QString::number(digitado));
                }
                QString texto;
                // Answers one box, so it is set again in every round, before the click that opens
                // the box.
                supr::test::answerNextBox(QMessageBox::Ok, &texto);
                d->SpeedButton2->click();
                sucessos << texto;
                // The success box took the activation; the next round types into the dialog and
                // needs it back.
                ativa(d);
            }
        });
        // Equal codes would mean that the second origin was offered the number already used.
        QVERIFY(segundo != primeiro);
        for (qint64 c : {primeiro, segundo, digitado})
            QCOMPARE(amb.valor("select nome from zelta_mat.material where codigo_material = " +
                               QString::number(c))
                         .toString(),
                     amb.valor("select nome from zelta_mat.material where codigo_material = 1001")
                         .toString());
        // One success message per round; a refusal or an error in any of them lowers the count.
        QCOMPARE(sucessos.filter("Novo Material cadastrado.").size(), 3);
    }

    // F3 in the origin opens the lookup over the union of the screen's kind.
    void pesquisa_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("escolhido");
        // An empty description means that the case does not compare it.
        QTest::addColumn<QString>("descricao");
        QTest::newRow("serviço") << "Serviço"
                                 << "3001"
                                 << "";
        QTest::newRow("produto") << "Produto"
                                 << "2003"
                                 << "PICANHA BOVINA RESFRIADA KG";
    }
    void pesquisa() {
        QFETCH(QString, tela);
        QFETCH(QString, escolhido);
        QFETCH(QString, descricao);
        QStringList vistos;
        QString descrito;
        qint64 novo = 0;
        mostra(tela, [&](Dialogo* d) {
            // Prepared before F3, because the lookup opens inside that key press and nothing after
            // it runs until the lookup closes.
            supr::test::answerNextModal(supr::test::isWindow(F_PesquisaGlobal5), [&](QWidget*) {
                plat::Query* q = F_PesquisaGlobal5->Query;
                bool achou = false;
                for (q->first(); !q->eof(); q->next()) {
                    vistos << q->field(0).asString();
                    // Stopping here leaves the query on the wanted row, which is the one that OK
                    // takes.
                    if (q->field(0).asString() == escolhido) break;
                }
                achou = !q->eof();
                QVERIFY(achou);
                F_PesquisaGlobal5->B_OK->click();
            });
            d->edt_CodigoOrigem->setFocus();
            QTest::keyClick(d->edt_CodigoOrigem, Qt::Key_F3);
            // The lookup has closed by now, so the description and the proposed code are those of
            // the chosen row.
            descrito = d->DESCRICAO->text();
            novo = d->vSQ_Material;
        });
        QCOMPARE(vistos.last(), escolhido);
        // The first letter of the screen name is also the material type: M, P or S. The part of a
        // code before a '-' is taken as the material code, so 2003-1 would be looked up as 2003.
        // The rows checked are those passed on the way to the chosen one, not the rest of the
        // list.
        const QString letra = tela.left(1);
        // Only codes of the screen's kind are offered.
        for (const QString& c : vistos)
            QCOMPARE(amb.valor("select tipo_material from zelta_mat.material where "
                               "codigo_material = " +
                               c.section('-', 0, 0))
                         .toString(),
                     letra);
        if (!descricao.isEmpty()) QCOMPARE(descrito, descricao);
        // Choosing from the lookup must propose a new code just as typing the origin does.
        QVERIFY(novo > 0);
    }

    // "&Copiar" of the main window opens the dialog of the selected kind.
    void peloMenuPrincipal() {
        JanelaPtr<TF_Material> j(CriaJanela<TF_Material>());
        j->show();
        // Selects the product kind in the main window; the title compared below shows that the
        // choice reached the dialog.
        j->RadioButton2->click();
        QString titulo;
        QPointer<Dialogo> aberto;
        // The menu action creates the dialog itself, so it is recognised by its type and not by a
        // pointer known beforehand.
        supr::test::answerNextModal(supr::test::isA<Dialogo>(), [&](QWidget* w) {
            aberto = static_cast<Dialogo*>(w);
            titulo = w->windowTitle();
            // Closes the dialog so that the menu action below can return; the last check then
            // waits until it has been deleted.
            aberto->SpeedButton1->click();
        });
        j->Copiar1->trigger();
        QCOMPARE(titulo, QString("Copiar Produto"));
        QTRY_VERIFY(aberto.isNull());
    }
};

// Supplies main with the application object the windows need. The moc file is included below
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestCopiarMateriais)
#include "tst_copiar_materiais.moc"
