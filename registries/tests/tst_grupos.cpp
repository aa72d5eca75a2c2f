// The groups registry on the suite database, driven as the user does, with the integration
// service played by a real HTTP server on 127.0.0.1. Saved rows are read from a second
// session, so that only committed rows count.
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "platform/Guard.h"
#include "registries/ContasDoGrupo.h"
#include "registries/U_Grupo.h"
#include "registries/U_Grupo_Detalhe.h"
#include "registries/U_Grupo_Detalhe_Assistente.h"
#include "registries/U_Grupo_Detalhe_Conta.h"
#include "registries/U_Grupo_Detalhe_Linhas.h"

#include "tests/support/HttpTestServer.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"

#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace modal = supr::test::modal;

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

// The refusal travels in the JSON body: the test answers with HTTP 200 and status "ERRO", so the
// editor has to read the document itself. The message part comes back at the end of the error text
// compared in postagem.
const QString Recusa = QStringLiteral(R"({"status":"ERRO","message":"Nome duplicado"})");

// "operacao:familia/grupo:descricao" of each document the service received.
QStringList documentos(const HttpTestServer& s) {
    // Builds one line per request, in the order of s.requests(). A body that is not JSON, or that
    // lacks one of the keys read here, makes nlohmann throw, so a malformed document stops the
    // test rather than shortening the list.
    QStringList r;
    for (const auto& req : s.requests()) {
        const auto j = nlohmann::json::parse(req.body.toStdString());
        const auto& d = j.at("dados");
        // Codes may arrive as JSON strings or as numbers; both end up as the same text, so the
        // expected lists need not care. A number goes through double and QString::number, which
        // turns 60.0 into "60" but keeps six significant digits, so codes of seven digits or more
        // would come out in exponent form.
        auto texto = [](const nlohmann::json& v) {
            return v.is_string() ? QString::fromStdString(v.get<std::string>())
                                 : QString::number(v.get<double>());
        };
        // With operacao "insert", family 60, group 0 and name "Primeiro Grupo" this gives
        // "insert:60/0:Primeiro Grupo".
        r << QString::fromStdString(j.at("operacao").get<std::string>()) + ':' +
                 texto(d.at("codigo_familia")) + '/' + texto(d.at("codigo_grupo")) + ':' +
                 texto(d.at("descricao"));
    }
    return r;
}

}  // namespace

// Drives the list window and the editor behind it as a user would, then compares the committed
// rows and the documents posted to the local server. Each test sets the configuration, opens the
// list, puts its cursor on a group, opens the editor through a button and works inside a callback
// while the editor runs modally. The tests share one database and run in declaration order, so
// rows left by one are seen by the next; several tests therefore reset their group first or
// measure counts before acting.
class TestGrupos : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    std::unique_ptr<HttpTestServer> servidor;

    // The configuration has to be written before this call, as the tests do, since the window
    // takes its layout from it. The zero wait lets the event loop run once, so that work queued by
    // show() is done before a test reads the grid.
    JanelaPtr<TF_Grupo> abre() {
        JanelaPtr<TF_Grupo> l(CriaJanela<TF_Grupo>());
        l->show();
        QTest::qWait(0);
        return l;
    }

    // Walks the rows because the key has two columns. On success the cursor stays on the row
    // found, and that row is what "&Altera" opens next; on failure it is left at the end, which is
    // why callers wrap the call in QVERIFY before pressing the button.
    static bool localiza(plat::Query* q, int familia, int grupo) {
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName("CODIGO_FAMILIA").asInteger() == familia &&
                q->fieldByName("CODIGO_GRUPO").asInteger() == grupo)
                return true;
        return false;
    }

    // Runs acao, which opens the editor modally, and hands the open editor to fn. A failing
    // QVERIFY or QCOMPARE inside fn returns from that lambda alone, so the lines after the
    // callback in the test still run.
    bool noEditor(const std::function<void()>& acao,
                  const std::function<void(TF_Grupo_Detalhe*)>& fn) {
        return modal::naJanela<TF_Grupo_Detalhe>("F_Grupo_Detalhe", acao, fn);
    }

    // The next lookup answers with its row whose "Código" is `codigo`.
    static void escolhe(int codigo) {
        // Must be armed before the click that opens the lookup, because that click does not return
        // until the modal window is closed. The code is captured by value, since the lambda runs
        // after escolhe has returned.
        supr::test::answerNextModal(
            [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
            [codigo](QWidget* w) {
                // The window was matched by its object name alone, so this cast relies on that
                // name belonging to a TF_PesquisaBase.
                auto* p = static_cast<TF_PesquisaBase*>(w);
                QVERIFY(modal::localiza(p->Query, "Código", codigo));
                p->B_OK->click();
            });
    }

    // Real key events are sent so that the field's own input filters apply. The old content is
    // selected and deleted first; with an empty texto no further key follows and the field is
    // simply cleared. The focus stays in the field, so a caller that wants its exit check has to
    // move the focus elsewhere afterwards.
    static void digita(QWidget* edit, const QString& texto) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texto);
    }

    // Reads one value from the group's row. colunas is pasted in as an SQL expression, so several
    // columns have to be joined with ||, and a nullable one wrapped in coalesce, as a null would
    // blank the whole text. It is also the first arg() filled, so a percent sign followed by a
    // digit inside it would be taken for a marker.
    QString grupo(int familia, int codigo, const QString& colunas) {
        // The flag is shared by the whole class, so it is raised for this one read and lowered
        // again right after it.
        nuloVazio = true;
        const QString r = valor(QString("select %1 from zelta_mat.grupo where codigo_familia = %2 "
                                        "and codigo_grupo = %3")
                                    .arg(colunas)
                                    .arg(familia)
                                    .arg(codigo))
                              .toString();
        nuloVazio = false;
        return r;
    }

    // The update has no where clause, so it sets the switches on the whole table. porEmpresa
    // chooses between the panel of accounts per company and the single account field; unificado
    // chooses between the consumption page with objects and commitments (0) and the page with
    // chart accounts (1).
    void configura(int porEmpresa, int unificado) {
        executa(QString("update zelta.config_zelta set utiliza_grupo_contas = %1, "
                        "plano_contas_unificado = %2")
                    .arg(porEmpresa)
                    .arg(unificado));
    }

private slots:
    // The rows added here are shared by the tests below. Their keys (40, 90, 91, 93, 3001) are
    // given explicitly, so they must stay free in the suite's own data.
    void initTestCase() {
        inicia({.pesquisa2 = true});
        passaParametros();
        // The server has to be listening before the next statement, which stores its base URL in
        // the integration row.
        servidor = std::make_unique<HttpTestServer>();
        QVERIFY2(servidor->start(), qPrintable(servidor->errorText()));
        // The application is pointed at the test server through its own integration row, so the
        // posting goes through the normal path and a real HTTP exchange.
        executa("update zelta_mat.integracao_api set url = '" + servidor->baseUrl() +
                "/api', usuario = 'integrador', senha = 'segredo' where id_integracao_api = 1");
        // A group of its own for the renumbering, with rows of every kind and no material.
        executa(
            "insert into zelta_mat.grupo (codigo_familia, codigo_grupo, nome) "
            "values (5, 40, 'Grupo sem materiais')");
        // One row in each of four child tables makes renumera count "1,1,1,1" for group 5/40
        // before the change, and the same under code 77 after it.
        executa(
            "insert into zelta_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario) "
            "values (5, 40, 'MARIA')");
        // No column list here, so the values depend on the table's column order: family, group,
        // supplier.
        executa("insert into zelta_mat.grupo_fornecedor values (5, 40, 4)");
        executa(
            "insert into zelta_mat.grupo_conta_contabil (id_grupo_conta_contabil, "
            "codigo_familia, codigo_grupo, codigo_empresa, conta_estoque) "
            "values (90, 5, 40, 1, 1101)");
        executa(
            "insert into zelta_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, "
            "codigo_objeto_custo, codigo_empenho) values (5, 40, 1, 3111)");
        // The group's accounts in the meat plant too.
        executa(
            "insert into zelta_mat.grupo_conta_contabil (id_grupo_conta_contabil, "
            "codigo_familia, codigo_grupo, codigo_empresa, conta_estoque) "
            "values (91, 1, 1, 2, 1201)");
        // Commitments 10 and 20 are the ones typed into the wizard by the assistente cases.
        executa(
            "insert into zelta_ger.empenho (codigo_empenho, descricao) values (10, 'Dez'), "
            "(20, 'Vinte')");
        // A company outside the scope of the others, with an account of its own.
        executa(
            "insert into zelta_fis.empresa (codigo_empresa, razao_social) "
            "values (93, 'Empresa Isolada')");
        // Account 990001 exists but belongs to company 93, so contaEstoque can tell "not in this
        // company's scope" from "no such account", although both give the same message.
        executa(
            "insert into zelta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, "
            "conta, descricao) values (3001, 93, 990001, 'Conta Isolada')");
    }
    void cleanupTestCase() { termina(); }

    // Runs before every data row, not just once per test, so each row starts with no errors, no
    // recorded requests, a service that accepts and the 1/1 configuration.
    void init() {
        erros.clear();
        servidor->clearRequests();
        // The standing answer for requests that have no queued one. A test that wants a refusal
        // queues it, and the requests after it fall back to this handler.
        servidor->setHandler([](const auto&) {
            return HttpCannedAnswer::json(200, R"({"status":"OK","message":"Integrado"})");
        });
        configura(1, 1);
    }
    // Errors the application reported and the test did not expect fail it here. A test that
    // provokes one has to compare erros and clear it before it ends.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    // The list's columns follow the configuration: the stock account hidden when accounts
    // are kept per company, the fifth column named by the chart.
    void lista_data() {
        // contaVisivel is checked on two columns, at positions 6 and 7, which are shown or hidden
        // together; quinta is the title at position 4, counting from 0.
        QTest::addColumn<int>("porEmpresa");
        QTest::addColumn<int>("unificado");
        QTest::addColumn<bool>("contaVisivel");
        QTest::addColumn<QString>("quinta");
        QTest::newRow("por empresa, unificado") << 1 << 1 << false << "Conta Contábil";
        QTest::newRow("uma conta, empenhos") << 0 << 0 << true << "Empenho";
    }
    void lista() {
        QFETCH(int, porEmpresa);
        QFETCH(int, unificado);
        QFETCH(bool, contaVisivel);
        QFETCH(QString, quinta);
        configura(porEmpresa, unificado);
        auto l = abre();
        QCOMPARE(l->windowTitle(), QString("Grupos"));
        const auto colunas = l->DBGrid1->gridModel()->columns();
        QCOMPARE(colunas[4].title, quinta);
        QCOMPARE(colunas[6].visible, contaVisivel);
        QCOMPARE(colunas[7].visible, contaVisivel);
        // Expected counts are read from the database instead of being written down, so groups
        // added by the setup or by another test do not upset them. The list opens on the active
        // groups; the radio button switches it to the inactive ones.
        const int ativos = conta("select count(*) from zelta_mat.grupo where ativo = 1");
        QCOMPARE(l->Q_Grupo->recordCount(), ativos);
        l->RB_Desativados->click();
        QCOMPARE(l->Q_Grupo->recordCount(),
                 conta("select count(*) from zelta_mat.grupo where ativo = 0"));
    }

    // A new group: the next code of its family (0 in a family without groups), the
    // defaults, one posting "insert"; a stock account typed is resolved in the company.
    void novoGrupo() {
        // The single account field is on show when accounts are not kept per company, hence the 0
        // for the first switch.
        configura(0, 0);
        // Family 60 is created here and has no groups, which makes 0 the code the editor must
        // propose.
        executa("insert into zelta_mat.familia (codigo_familia, nome) values (60, 'Sem grupos')");
        auto l = abre();
        QString codigo;
        QVERIFY(noEditor([&] { l->B_Novo->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             QCOMPARE(e->windowTitle(), QString("Detalhe Grupo"));
                             QCOMPARE(e->PageControl1->currentWidget(), e->TS_Contabilidade);
                             QCOMPARE(e->EnviaWebHooks, QString("S"));
                             // On a new group this box can be changed; renumera finds it disabled
                             // on a stored one.
                             QVERIFY(e->UTILIZA_CUSTO_VENDA_PRODUTO->isEnabled());
                             digita(e->CODIGO_FAMILIA, "60");
                             // Leaving the family field is what fills in the family's name and the
                             // proposed code, so both are read after this line.
                             e->NOME_GRUPO->setFocus();
                             // Copied out to a local, so that the code can be compared after the
                             // editor has closed.
                             codigo = e->CODIGO_GRUPO->text();
                             QCOMPARE(e->NOME_FAMILIA->text(), QString("Sem grupos"));
                             QTest::keyClicks(e->NOME_GRUPO, "Primeiro Grupo");
                             digita(e->NUMERO_CONTA, "110402");
                             digita(e->CODIGO_HISTORICO, "101");
                             // click() on a button does not move the focus. Moving it here lets
                             // the history code be resolved by its field's exit before the save.
                             e->NOME_GRUPO->setFocus();
                             e->B_Grava->click();
                             QVERIFY(!e->isVisible());
                         }));
        QCOMPARE(codigo, QString("0"));
        // The expression packs the defaults into digits: active 1, then tolerance, margin,
        // automatic request, export and sale cost, all 0, giving "100000". The typed account
        // number 110402 is stored as its key 1102, and the typed history code 101 as its key 1.
        QCOMPARE(
            grupo(60, 0,
                  "nome||'/"
                  "'||ativo||indice_tolerancia::int||margem::int||gera_solicitacao_automatica||"
                  "exportar_modulo_pdv||utiliza_custo_venda_produto||'/'||conta_contabil||'/'||"
                  "id_historico"),
            QString("Primeiro Grupo/100000/1102/1"));
        QCOMPARE(documentos(*servidor), QStringList{"insert:60/0:Primeiro Grupo"});
    }

    // What each save posts: a new group "insert" once, whether a supplier button saved it
    // first or the service refused the first posting; a renamed or renumbered one "update";
    // a change of margin or tolerance nothing.
    void postagem_data() {
        // novo selects the button that opens the editor; caso names the variation, with "" for the
        // plain run; esperado is the full list of documents in order, so an extra posting fails as
        // surely as a missing one.
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("novo") << true << "" << QStringList{"insert:4/4:Grupo Postado"};
        QTest::newRow("novo, fornecedor antes")
            << true << "fornecedor" << QStringList{"insert:4/4:Grupo Postado"};
        // The group is already in the editor when the service refuses it, yet the second attempt
        // must still say "insert", because the service has not accepted it.
        QTest::newRow("novo, recusado")
            << true << "recusa"
            << QStringList{"insert:4/4:Grupo Postado", "insert:4/4:Grupo Postado"};
        // The editor opens on stored group 4/2 and moves on to a new one. Saving 4/2 unchanged
        // must post nothing, so the new group's insert is the sole document.
        QTest::newRow("novo pelo editor")
            << false << "editor" << QStringList{"insert:4/4:Grupo Postado"};
        QTest::newRow("renomeado") << false << "" << QStringList{"update:4/2:Grupo Postado"};
        QTest::newRow("margem") << false << "margem" << QStringList{};
    }
    void postagem() {
        QFETCH(bool, novo);
        QFETCH(QString, caso);
        QFETCH(QStringList, esperado);
        // Puts the family back as it was before the previous data row: without 4/4 the next free
        // code is 4 again, and with its old name back on 4/2 the rename is a real change.
        executa("delete from zelta_mat.grupo where codigo_familia = 4 and codigo_grupo = 4");
        executa(
            "update zelta_mat.grupo set nome = 'Desinfetantes' where codigo_familia = 4 "
            "and codigo_grupo = 2");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 4, 2));
        // Answers the first request alone. The second save of this case then meets the accepting
        // handler set in init.
        if (caso == "recusa") servidor->enqueue(HttpCannedAnswer::json(200, Recusa.toUtf8()));
        QVERIFY(noEditor([&] { (novo ? l->B_Novo : l->B_Altera)->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             if (caso == "editor") {
                                 // "&Novo" of an editor opened by "&Altera": the row shown
                                 // is saved unchanged and a new one starts.
                                 e->B_Novo->click();
                                 QVERIFY(e->isVisible());
                             }
                             // Both ways of starting a new group, from the list or from inside the
                             // editor, must propose the same next code once the family field is
                             // left.
                             if (novo || caso == "editor") {
                                 digita(e->CODIGO_FAMILIA, "4");
                                 e->NOME_GRUPO->setFocus();
                                 QCOMPARE(e->CODIGO_GRUPO->text(), QString("4"));
                             }
                             // This case types 7 into the tolerance and leaves the name alone, so
                             // the row is written without anything to post.
                             if (caso == "margem") {
                                 digita(e->INDICE_TOLERANCIA, "7");
                             } else {
                                 digita(e->NOME_GRUPO, "Grupo Postado");
                             }
                             // A supplier row needs its group stored, so the button saves the new
                             // group first and that save posts the insert. The later click on
                             // B_Grava must not post it a second time. The lookup answer is armed
                             // before the button is pressed.
                             if (caso == "fornecedor") {
                                 escolhe(4);
                                 e->PageControl1->setCurrentWidget(e->TS_Fornecedores);
                                 e->B_Adiciona_Fornecedor->click();
                                 QCOMPARE(e->Q_Fornecedor->recordCount(), 1);
                             }
                             // Takes the focus out of the field just edited, so its exit handling
                             // is done before the save; click() alone would leave the focus where
                             // it was.
                             e->NOME_GRUPO->setFocus();
                             e->B_Grava->click();
                             // A refused posting must leave the editor open with the data still in
                             // it, so that the same save can simply be repeated.
                             if (caso == "recusa") {
                                 QVERIFY(e->isVisible());
                                 e->B_Grava->click();
                             }
                             QVERIFY(!e->isVisible());
                         }));
        if (caso == "recusa") {
            // The refusal is reported with a fixed prefix followed by the service's own message.
            // The list is cleared afterwards, otherwise cleanup would fail the test.
            QCOMPARE(erros, QStringList{"Erro ao comunicar com o WebHooks \rNome duplicado"});
            erros.clear();
        }
        QCOMPARE(documentos(*servidor), esperado);
        // The supplier added before the group's first save must have ended up under the code the
        // group finally got.
        if (caso == "fornecedor")
            QCOMPARE(conta("select count(*) from zelta_mat.grupo_fornecedor where codigo_familia "
                           "= 4 and codigo_grupo = 4 and codigo_fornecedor = 4"),
                     1);
        if (caso == "margem") QCOMPARE(grupo(4, 2, "indice_tolerancia::int"), QString("7"));
    }

    // A renumbered group takes its users, suppliers, accounts and commitment pairs along; a
    // group with materials is refused and nothing changes.
    void renumera_data() {
        // aceito tells whether the new code is taken. Group 5/40 comes from initTestCase with
        // child rows and no materials; 1/1 has materials and must be refused.
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("de");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("sem materiais") << 5 << 40 << true;
        QTest::newRow("com materiais") << 1 << 1 << false;
    }
    void renumera() {
        QFETCH(int, familia);
        QFETCH(int, de);
        QFETCH(bool, aceito);
        // Counts the child rows of one code in each table, joined as for example "1,1,1,1". Called
        // for the old and the new code, it shows both that the rows arrived and that none stayed
        // behind.
        auto filhos = [&](int codigo) {
            QStringList r;
            for (const char* t : {"grupo_usuario", "grupo_fornecedor", "grupo_conta_contabil",
                                  "grupo_objeto_empenho"})
                r << QString::number(conta(QString("select count(*) from zelta_mat.%1 where "
                                                   "codigo_familia = %2 and codigo_grupo = %3")
                                               .arg(QLatin1String(t))
                                               .arg(familia)
                                               .arg(codigo)));
            return r.join(',');
        };
        const QString antes = filhos(de);
        // Without child rows the comparisons below would hold trivially, so the test insists on
        // having some.
        QVERIFY(antes != "0,0,0,0");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, familia, de));
        bool aberto = false;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             // On a stored group the family is fixed and only the code within it
                             // can be retyped.
                             QVERIFY(e->CODIGO_FAMILIA->isReadOnly());
                             QVERIFY(!e->UTILIZA_CUSTO_VENDA_PRODUTO->isEnabled());
                             digita(e->CODIGO_GRUPO, "77");
                             e->NOME_GRUPO->setFocus();
                             e->B_Grava->click();
                             // An editor still open after the save is the sign of a refusal. It is
                             // then left through B_Sair, whose question is answered with No so
                             // that the typed code 77 is dropped.
                             aberto = e->isVisible();
                             if (aberto) {
                                 supr::test::answerNextBox(QMessageBox::No);
                                 e->B_Sair->click();
                             }
                         }));
        QCOMPARE(aberto, !aceito);
        if (aceito) {
            // The same four counts must now stand under 77 and be zero under the old code, and the
            // service must have heard of the change once, under the new code.
            QCOMPARE(filhos(77), antes);
            QCOMPARE(filhos(de), QString("0,0,0,0"));
            QCOMPARE(documentos(*servidor).size(), 1);
            QVERIFY(
                documentos(*servidor).first().startsWith(QString("update:%1/77:").arg(familia)));
        } else {
            // Exactly one error is expected; its wording is not compared. After that the old rows
            // must be intact, no group 77 may exist and the service must not have been called.
            QCOMPARE(erros.size(), 1);
            erros.clear();
            QCOMPARE(filhos(de), antes);
            QCOMPARE(conta(QString("select count(*) from zelta_mat.grupo where codigo_familia = "
                                   "%1 and codigo_grupo = 77")
                               .arg(familia)),
                     0);
            QVERIFY(servidor->requests().isEmpty());
        }
    }

    // The stock account of a group without accounts per company: looked up in the current
    // company's scope (its own and its heads'), refused when unknown or a summary account,
    // cleared when emptied; the message names the fault and the field keeps the focus.
    void contaEstoque_data() {
        // An empty mensagem means the save goes through. For the refused cases conta is 1101, the
        // value written just before the editor opens, which proves that the stored account was not
        // touched.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("conta");  // CONTA_CONTABIL stored afterwards
        // 110402 is the number the user types and 1102 the key stored for it; the head company's
        // 110501 becomes 1201 in the same way.
        QTest::newRow("própria") << "110402"
                                 << ""
                                 << "1102";
        QTest::newRow("da matriz") << "110501"
                                   << ""
                                   << "1201";
        QTest::newRow("vazia") << ""
                               << ""
                               << "";
        QTest::newRow("desconhecida") << "123456"
                                      << "Conta Estoque inválida !"
                                      << "1101";
        QTest::newRow("de outra empresa") << "990001"
                                          << "Conta Estoque inválida !"
                                          << "1101";
        // 1104 is a summary account, as 110401 and 110402 lie below it. In the next case 110601 is
        // one too, with 11060101 beneath it, although it has as many digits as an account that can
        // be used.
        QTest::newRow("sintética") << "1104"
                                   << "A conta de estoque não é do último nível !"
                                   << "1101";
        QTest::newRow("três filhos") << "110601"
                                     << "A conta de estoque não é do último nível !"
                                     << "1101";
    }
    void contaEstoque() {
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        // This local hides the inherited conta() for the rest of the method.
        QFETCH(QString, conta);
        configura(0, 0);
        // Resets the account before each data row, since the accepted cases change it.
        executa(
            "update zelta_mat.grupo set conta_contabil = 1101 where codigo_familia = 1 and "
            "codigo_grupo = 1");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 1, 1));
        QString visto;
        QString foco;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             QVERIFY(e->Panel_Conta_Unica->isVisible());
                             QVERIFY(!e->Panel_Contas->isVisible());
                             digita(e->NUMERO_CONTA, numero);
                             e->NOME_GRUPO->setFocus();
                             // The answer is armed after the focus has left the account field, so
                             // the text caught in visto comes from the save. If no box appears,
                             // visto stays empty and the comparison below fails.
                             if (!mensagem.isEmpty())
                                 supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             e->B_Grava->click();
                             // An accepted account closes the editor and there is nothing left to
                             // inspect. When it is refused, the focused field is noted before
                             // B_Sair, and the question on leaving is answered with No.
                             if (!e->isVisible()) return;
                             foco = e->focusWidget() ? e->focusWidget()->objectName() : QString();
                             supr::test::answerNextBox(QMessageBox::No);
                             e->B_Sair->click();
                         }));
        QCOMPARE(visto, mensagem);
        if (!mensagem.isEmpty()) QCOMPARE(foco, QString("NUMERO_CONTA"));
        // An emptied account is stored as null and must read back as an empty text here.
        QCOMPARE(grupo(1, 1, "conta_contabil"), conta);
    }

    // The tolerance is at most 100: leaving the field, or Ctrl+S from it, shows the warning
    // and keeps the editor and the stored value; letters never reach it.
    void tolerancia() {
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 2, 1));
        const QString antes = grupo(2, 1, "indice_tolerancia::int");
        QString visto;
        bool aberto = false;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             // Letters are typed between the digits on purpose: "1x0y1" must leave
                             // 101, the smallest whole number above the limit of 100. Characters
                             // other than digits are stripped before comparing, so formatting
                             // shown by the field does not matter.
                             digita(e->INDICE_TOLERANCIA, "1x0y1");
                             QCOMPARE(
                                 e->INDICE_TOLERANCIA->text().remove(QRegularExpression("[^0-9]")),
                                 QString("101"));
                             supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             // Ctrl+S is pressed while the focus is still in the field, so no
                             // ordinary exit has checked the value yet. The save has to run that
                             // check itself, show the box and stop.
                             QTest::keyClick(e->INDICE_TOLERANCIA, Qt::Key_S, Qt::ControlModifier);
                             aberto = e->isVisible();
                             QCOMPARE(e->focusWidget(), e->INDICE_TOLERANCIA);
                             // Leaving with No drops the 101; the stored value compared at the end
                             // must be the one read at the start.
                             supr::test::answerNextBox(QMessageBox::No);
                             e->B_Sair->click();
                         }));
        QCOMPARE(visto, QString("O valor digitado não pode ser maior que 100%"));
        QVERIFY(aberto);
        QCOMPARE(grupo(2, 1, "indice_tolerancia::int"), antes);
    }

    // The consumption modes on show and by click: "Todas as Contas" frees everything, one
    // commitment is refused while the group has pairs, "Diversos" clears the commitment.
    void modos_data() {
        // grupo is a shorthand for the two groups used: 1 stands for group 1/1, which has pairs,
        // and 2 for group 2/2, which has a single commitment.
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mostrado");  // T, U or D: the button checked on show
        QTest::addColumn<QString>("clique");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("depois");  // checked afterwards
        QTest::addColumn<QString>("linha");   // PERMITE_TODAS_CONTAS_CONSUMO/CODIGO_EMPENHO
        // Group 2/2 starts with commitment 4201, hence "U". After "T" is clicked and saved, the
        // flag is 1 and the commitment is empty, read as "1/".
        QTest::newRow("todas") << 2 << "U"
                               << "T"
                               << ""
                               << "T"
                               << "1/";
        // The refused click must put the old button back, so the group stays on "D" and is saved
        // as "0/".
        QTest::newRow("único com pares") << 1 << "D"
                                         << "U"
                                         << "Existe Objeto(s) de Custo e/ou Empenho(s) "
                                            "cadastrados.\nProcessamento cancelado !"
                                         << "D"
                                         << "0/";
        QTest::newRow("diversos") << 2 << "U"
                                  << "D"
                                  << ""
                                  << "D"
                                  << "0/";
    }
    void modos() {
        // This local hides the grupo() method, which is why it is called through this-> at the
        // end.
        QFETCH(int, grupo);
        QFETCH(QString, mostrado);
        QFETCH(QString, clique);
        QFETCH(QString, mensagem);
        QFETCH(QString, depois);
        QFETCH(QString, linha);
        configura(0, 0);
        // Cases "todas" and "diversos" both save over group 2/2, so its commitment is put back
        // before each run.
        executa(
            "update zelta_mat.grupo set codigo_empenho = 4201, permite_todas_contas_consumo "
            "= 0 where codigo_familia = 2 and codigo_grupo = 2");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, grupo == 1 ? 1 : 2, grupo == 1 ? 1 : 2));
        QString visto;
        // Joins a letter for each checked button. Should two be checked at once the result would
        // be something like "TU" and match no expected value.
        auto marcado = [](TF_Grupo_Detalhe* e) {
            return QString(e->RB_Todas_Contas->isChecked() ? "T" : "") +
                   (e->RB_Empenho_Unico->isChecked() ? "U" : "") +
                   (e->RB_Diversos->isChecked() ? "D" : "");
        };
        QVERIFY(noEditor(
            [&] { l->B_Altera->click(); },
            [&](TF_Grupo_Detalhe* e) {
                QVERIFY(e->PageControl1->isTabVisible(e->PageControl1->indexOf(e->TS_Consumo)));
                e->PageControl1->setCurrentWidget(e->TS_Consumo);
                QCOMPARE(marcado(e), mostrado);
                // The commitment field belongs to mode U and the button that adds pairs to mode D;
                // the same rule is checked again after the click.
                QCOMPARE(e->CODIGO_EMPENHO->isEnabled(), mostrado == "U");
                QCOMPARE(e->B_Adiciona_Objeto->isEnabled(), mostrado == "D");
                QRadioButton* b = clique == "T"   ? e->RB_Todas_Contas
                                  : clique == "U" ? e->RB_Empenho_Unico
                                                  : e->RB_Diversos;
                if (!mensagem.isEmpty()) supr::test::answerNextBox(QMessageBox::Ok, &visto);
                // A real mouse click near the left edge, on the button's indicator. The default
                // target is the centre of the widget, which can lie beyond the label, where a
                // radio button does not react.
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
                QCOMPARE(marcado(e), depois);
                QCOMPARE(e->B_Adiciona_Objeto->isEnabled(), depois == "D");
                QCOMPARE(e->CODIGO_EMPENHO->isEnabled(), depois == "U");
                e->NOME_GRUPO->setFocus();
                e->B_Grava->click();
                QVERIFY(!e->isVisible());
            }));
        QCOMPARE(visto, mensagem);
        const int f = grupo == 1 ? 1 : 2, g = grupo == 1 ? 1 : 2;
        // coalesce is needed because a null commitment would turn the whole joined text into null.
        QCOMPARE(this->grupo(
                     f, g, "permite_todas_contas_consumo||'/'||coalesce(codigo_empenho::text, '')"),
                 linha);
    }

    // The group's rows on its pages; a transfer without carrier is listed too.
    void paginas() {
        // This transfer names no carrier. Group 1/1 has another transfer already, so the page must
        // list two; the row is deleted at the end to leave the group as it was.
        executa(
            "insert into zelta_mat.grupo_parametro_transferencia (id_grupo_parametro_tran, "
            "codigo_familia, codigo_grupo, codigo_empresa, categoria_saida) "
            "values (50, 1, 1, 1, 2)");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 1, 1));
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             // With accounts kept per company the single account panel gives way
                             // to the panel listing one row per company.
                             QVERIFY(!e->Panel_Conta_Unica->isVisible());
                             e->PageControl1->setCurrentWidget(e->TS_Contabilidade);
                             QVERIFY(e->Panel_Contas->isVisible());
                             QCOMPARE(e->Q_GrupoConta->fieldByName("NR_CONTA_ESTOQUE").asString(),
                                      QString("110401"));
                             QCOMPARE(e->Q_Transferencia->recordCount(), 2);
                             QCOMPARE(e->Q_Usuario->recordCount(),
                                      conta("select count(*) from zelta_mat.grupo_usuario where "
                                            "codigo_familia = 1 and codigo_grupo = 1"));
                             // A fixed count of 2 holds here because this test runs before
                             // assistente, which adds pairs to the same group.
                             QCOMPARE(e->Q_Objeto_Empenho->recordCount(), 2);
                             // Nothing was edited, so no question is expected on leaving and no
                             // answer is armed.
                             e->B_Sair->click();
                         }));
        executa(
            "delete from zelta_mat.grupo_parametro_transferencia where "
            "id_grupo_parametro_tran = 50");
    }

    // The checks before a group-account row is saved, kind by kind in their order: an
    // unknown or summary account, an unknown history; another company's account is refused,
    // the head company's accepted. Each message focuses its field; nothing is written.
    void contasPorEmpresa_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");  // empty: saved
        // Three cases are generated for each account kind from the table in ContasDoGrupo.h,
        // including field names and messages, so a kind added there is tested without changes
        // here. 123 is an unknown number, 110601 a summary account and 999 an unknown history
        // code.
        for (const TipoContaGrupo& t : kTiposContaGrupo) {
            const QString n = QLatin1String(t.numero);
            QTest::addRow("%s desconhecida", t.numero)
                << 1 << n << "123" << QString::fromUtf8(t.invalida);
            QTest::addRow("%s sintética", t.numero)
                << 1 << n << "110601" << QString::fromUtf8(t.nivel);
            QTest::addRow("%s histórico", t.numero) << 1 << QString(t.codigoHistorico) << "999"
                                                    << QString::fromUtf8(t.historicoInvalido);
        }
        QTest::newRow("da empresa") << 1 << "NR_CONTA_ESTOQUE"
                                    << "110402"
                                    << "";
        QTest::newRow("da matriz") << 1 << "NR_CONTA_ESTOQUE"
                                   << "11060101"
                                   << "";
        // The same number 110402 is accepted for company 1 two cases above. Accounts are shared
        // from head to branch, not the other way round.
        QTest::newRow("da filial, recusada") << 2 << "NR_CONTA_ESTOQUE"
                                             << "110402"
                                             << "Conta Estoque inválida !";
        // 110402 exists and can be used for stock, but the expense field also demands an account
        // of the expense kind; 430102 in the next case is one.
        QTest::newRow("despesa de outro tipo")
            << 1 << "NR_CONTA_DESPESA"
            << "110402"
            << "Conta contábil informado não é uma Conta de Despesa!";
        QTest::newRow("despesa") << 1 << "NR_CONTA_DESPESA"
                                 << "430102"
                                 << "";
    }
    void contasPorEmpresa() {
        QFETCH(int, empresa);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        // The whole row is read as text, so a change in any of its columns is noticed, not just in
        // the field under test. The call needs this-> because the local valor hides the method.
        const QString antes = this->valor(QString("select g::text from "
                                                  "zelta_mat.grupo_conta_contabil g where "
                                                  "codigo_empresa = %1 and codigo_familia = 1 "
                                                  "and codigo_grupo = 1")
                                              .arg(empresa))
                                  .toString();
        QVERIFY(!antes.isEmpty());
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 1, 1));
        QString visto, foco;
        bool fechou = false;
        QVERIFY(noEditor(
            [&] { l->B_Altera->click(); },
            [&](TF_Grupo_Detalhe* e) {
                // B_Modifica_GrupoConta opens the row under the cursor, so the cursor must be on
                // the right company first.
                QVERIFY(modal::localiza(e->Q_GrupoConta, "CODIGO_EMPRESA", empresa));
                QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Conta>(
                    "F_Grupo_Detalhe_Conta", [&] { e->B_Modifica_GrupoConta->click(); },
                    [&](TF_Grupo_Detalhe_Conta* c) {
                        QVERIFY(c->CODIGO_EMPRESA->isReadOnly());
                        // The value is put straight into the dataset field instead of being typed,
                        // so no focus change is involved and the message caught is the one raised
                        // by the save.
                        c->MainTable->fieldByName(campo).setAsString(valor);
                        if (!mensagem.isEmpty()) supr::test::answerNextBox(QMessageBox::Ok, &visto);
                        c->B_Grava->click();
                        // The window closes after an accepted save and stays open after a refused
                        // one. The focused field is noted before anything else happens, as the
                        // cleanup that follows may move the focus.
                        fechou = !c->isVisible();
                        if (fechou) return;
                        foco = c->focusWidget() ? c->focusWidget()->objectName() : QString();
                        // Dropped before leaving; the field's own exit check may speak
                        // again, and is answered.
                        respondeTodas();
                        // Drops the refused row, so that B_Sair leaves a dataset with nothing
                        // pending.
                        c->MainTable->cancel();
                        c->B_Sair->click();
                    }));
                // On the accepted path nobody has started answering boxes yet, while on the
                // refused path it was done inside the inner window.
                if (!respondeCaixas) respondeTodas();
                e->B_Sair->click();
            }));
        // Stops the general box answering, which would otherwise go on swallowing messages in the
        // tests that follow.
        respondeCaixas.reset();
        QCOMPARE(visto, mensagem);
        QCOMPARE(fechou, mensagem.isEmpty());
        const QString depois = this->valor(QString("select g::text from "
                                                   "zelta_mat.grupo_conta_contabil g where "
                                                   "codigo_empresa = %1 and codigo_familia = 1 "
                                                   "and codigo_grupo = 1")
                                               .arg(empresa))
                                   .toString();
        // A saved case must have changed the row. The stock and expense accounts are then put back
        // to 1101 and 2201 for all groups of the company, so that the next case starts from known
        // values and its own change shows.
        if (mensagem.isEmpty()) {
            QVERIFY(depois != antes);
            executa(QString("update zelta_mat.grupo_conta_contabil set conta_estoque = 1101, "
                            "conta_despesa_estoque = 2201 where codigo_empresa = %1")
                        .arg(empresa));
        } else {
            // For a refused case the focus must be on the field that was at fault, and the row
            // must read exactly as before.
            QCOMPARE(foco, campo);
            QCOMPARE(depois, antes);
        }
    }

    // A row added under a group not stored yet: the group is saved first (once, posted
    // "insert"), then the row, which names it.
    void linhasDeGrupoNovo_data() {
        // pagina is the object name of the editor's page and also selects the branch below; tabela
        // is where the new row must be found at the end.
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("usuário") << "TS_Usuarios"
                                 << "grupo_usuario";
        QTest::newRow("transferência") << "TS_Transferencia"
                                       << "grupo_parametro_transferencia";
        QTest::newRow("objeto e empenho") << "TS_Consumo"
                                          << "grupo_objeto_empenho";
    }
    void linhasDeGrupoNovo() {
        QFETCH(QString, pagina);
        QFETCH(QString, tabela);
        // The second switch is 0 because the object and commitment case needs the TS_Consumo page.
        configura(1, 0);
        // Computed anew for every data row, as each one leaves another group in family 3.
        const int codigo = conta(
            "select max(codigo_grupo) + 1 from zelta_mat.grupo where "
            "codigo_familia = 3");
        auto l = abre();
        QVERIFY(noEditor(
            [&] { l->B_Novo->click(); },
            [&](TF_Grupo_Detalhe* e) {
                digita(e->CODIGO_FAMILIA, "3");
                e->NOME_GRUPO->setFocus();
                QTest::keyClicks(e->NOME_GRUPO, "Grupo com Linhas");
                // From here on the group has a family, a code and a name but is not stored. The
                // add button on the page has to save it before its own window can write a row.
                e->PageControl1->setCurrentWidget(e->findChild<QWidget*>(pagina));
                if (pagina == "TS_Usuarios") {
                    QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Usuario>(
                        "F_Grupo_Detalhe_Usuario", [&] { e->B_Adiciona_Usuario->click(); },
                        [&](TF_Grupo_Detalhe_Usuario* u) {
                            QVERIFY(!u->USUARIO->isReadOnly());
                            QTest::keyClicks(u->USUARIO, "joao");
                            // The second option box is ticked; the grid must then show "Sim" for
                            // REQUISITAR_DESCRICAO, which ties that box to its column.
                            u->Opcoes[1]->click();
                            u->B_Grava->click();
                            QVERIFY(!u->isVisible());
                        }));
                    QCOMPARE(e->Q_Usuario->fieldByName("REQUISITAR_DESCRICAO").asString(),
                             QString("Sim"));
                    // Opened again to modify the row, the window must not let the user be changed,
                    // neither by typing nor through the lookup.
                    QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Usuario>(
                        "F_Grupo_Detalhe_Usuario", [&] { e->B_Modifica_Usuario->click(); },
                        [&](TF_Grupo_Detalhe_Usuario* u) {
                            QVERIFY(u->USUARIO->isReadOnly());
                            QVERIFY(!u->Pesquisa_USUARIO->isEnabled());
                            u->B_Sair->click();
                        }));
                } else if (pagina == "TS_Transferencia") {
                    QString visto;
                    QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Transferencia>(
                        "F_Grupo_Detalhe_Transferencia",
                        [&] { e->B_Adiciona_Transferencia->click(); },
                        [&](TF_Grupo_Detalhe_Transferencia* t) {
                            digita(t->CODIGO_EMPRESA, "2");
                            digita(t->SEQUENCIAL_TRANSPORTADORA, "2");
                            // The inactive carrier is reported as the focus leaves its field, so
                            // the answer is armed before the focus moves. The focus must then be
                            // back on the carrier, not on the company.
                            supr::test::answerNextBox(QMessageBox::Ok, &visto);
                            t->CODIGO_EMPRESA->setFocus();
                            QCOMPARE(t->focusWidget(), t->SEQUENCIAL_TRANSPORTADORA);
                            // Without carrier the row is kept and listed.
                            digita(t->SEQUENCIAL_TRANSPORTADORA, "");
                            t->CODIGO_EMPRESA->setFocus();
                            t->B_Grava->click();
                            QVERIFY(!t->isVisible());
                        }));
                    QCOMPARE(visto, QString("Atenção! Essa Transportadora encontra-se inativada "
                                            "no Sistema. Verificar o Cadastro de Entidades! "));
                    // Reopens the query so that the count comes from what the page's own select
                    // returns, not from the row still held in memory. A select that demanded a
                    // carrier would lose this row.
                    e->Q_Transferencia->close();
                    e->Q_Transferencia->open();
                    QCOMPARE(e->Q_Transferencia->recordCount(), 1);
                } else {
                    // The button that adds pairs is enabled in this mode alone, so the mode is
                    // chosen before it is pressed.
                    QTest::mouseClick(e->RB_Diversos, Qt::LeftButton, {},
                                      QPoint(5, e->RB_Diversos->height() / 2));
                    QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Objeto_Empenho>(
                        "F_Grupo_Detalhe_Objeto_Empenho", [&] { e->B_Adiciona_Objeto->click(); },
                        [&](TF_Grupo_Detalhe_Objeto_Empenho* o) {
                            QTest::keyClicks(o->CODIGO_OBJETO_CUSTO, "2");
                            digita(o->CODIGO_EMPENHO, "3112");
                            // Moves the focus out of the commitment field before saving. The
                            // description compared afterwards belongs to the typed commitment,
                            // 3112.
                            o->CODIGO_OBJETO_CUSTO->setFocus();
                            o->B_Grava->click();
                            QVERIFY(!o->isVisible());
                        }));
                    QCOMPARE(e->Q_Objeto_Empenho->fieldByName("DESCRICAO_EMPENHO").asString(),
                             QString("VENDAS A PRAZO"));
                }
                e->NOME_GRUPO->setFocus();
                e->B_Grava->click();
                QVERIFY(!e->isVisible());
            }));
        QCOMPARE(conta(QString("select count(*) from zelta_mat.%1 where codigo_familia = 3 and "
                               "codigo_grupo = %2")
                           .arg(tabela)
                           .arg(codigo)),
                 1);
        // The group was saved by the row button and B_Grava was pressed again afterwards, yet a
        // single insert may have been posted.
        QCOMPARE(documentos(*servidor),
                 QStringList{QString("insert:3/%1:Grupo com Linhas").arg(codigo)});
    }

    // The wizard: every cost object with every commitment, pairs present skipped; pieces
    // that are no integers stop it with a message before anything is stored or called.
    void assistente_data() {
        // novos is the number of pairs expected to be added. Objects 1,2 with commitments 10,20
        // make 1/10, 1/20, 2/10 and 2/20, so 4.
        QTest::addColumn<QString>("objetos");
        QTest::addColumn<QString>("empenhos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("novos");
        QTest::newRow("dois por dois") << "1,2"
                                       << "10,20"
                                       << "Processo Gerado." << 4;
        // Relies on the case before it: the four pairs are there by now, so the same input still
        // ends with the success message but adds 0.
        QTest::newRow("outra vez") << "1,2"
                                   << "10,20"
                                   << "Processo Gerado." << 0;
        QTest::newRow("letras") << "abc"
                                << "10"
                                << "'abc' não é um valor inteiro válido" << 0;
        // "1,,2" splits into "1", "" and "2". The empty piece stops the run, and the valid first
        // piece must not have been stored either.
        QTest::newRow("vazio no meio") << "1"
                                       << "1,,2"
                                       << "'' não é um valor inteiro válido" << 0;
    }
    void assistente() {
        QFETCH(QString, objetos);
        QFETCH(QString, empenhos);
        QFETCH(QString, mensagem);
        QFETCH(int, novos);
        configura(1, 0);
        const QString pares =
            "select count(*) from zelta_mat.grupo_objeto_empenho where "
            "codigo_familia = 1 and codigo_grupo = 1";
        // Measured before each case, because the pairs of earlier cases stay in the table.
        const int antes = conta(pares);
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 1, 1));
        QString visto;
        // Starts at -1, which no count can equal, so a callback that was not run cannot pass for
        // an empty list.
        int listados = -1;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             e->PageControl1->setCurrentWidget(e->TS_Consumo);
                             QVERIFY(e->B_Assistente->isEnabled());
                             QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Assistente>(
                                 "F_Grupo_Detalhe_Assistente", [&] { e->B_Assistente->click(); },
                                 [&](TF_Grupo_Detalhe_Assistente* a) {
                                     QTest::keyClicks(a->edtObjetoCusto, objetos);
                                     QTest::keyClicks(a->edtEmpenho, empenhos);
                                     supr::test::answerNextBox(QMessageBox::Ok, &visto);
                                     a->B_Gerar->click();
                                     // Covers a wizard that has closed itself as well as one still
                                     // open after a message, so the modal call returns in either
                                     // case.
                                     if (a->isVisible()) a->B_Sair->click();
                                 }));
                             // Read from the editor's own query after the wizard has closed: the
                             // page must show the new pairs without being reopened.
                             listados = e->Q_Objeto_Empenho->recordCount();
                             e->B_Sair->click();
                         }));
        QCOMPARE(visto, mensagem);
        QCOMPARE(conta(pares), antes + novos);
        QCOMPARE(listados, antes + novos);
    }

    // The choice window hands back the codes of the rows chosen.
    void assistenteConsulta() {
        // The wizard is opened without an editor behind it; the empty function stands in for the
        // callback it is given by its caller.
        JanelaPtr<TF_Grupo_Detalhe_Assistente> a(CriaJanela<TF_Grupo_Detalhe_Assistente>([] {}));
        a->show();
        QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Assistente_Consulta>(
            "F_Grupo_Detalhe_Assistente_Consulta", [&] { a->btnObjetoCusto->click(); },
            [&](TF_Grupo_Detalhe_Assistente_Consulta* c) {
                QCOMPARE(c->windowTitle(), QString("Consulta CFOPs"));
                c->B_Selecionar_Tudo->click();
                c->B_Ok->click();
            }));
        // All rows are selected, so the field must hold all the codes in ascending order,
        // separated by commas. That is the same form the wizard accepts when the codes are typed.
        QCOMPARE(a->edtObjetoCusto->text(),
                 valor("select string_agg(codigo_objeto_custo::text, ',' order by "
                       "codigo_objeto_custo) from zelta_ger.objeto_custo")
                     .toString());
    }

    // The unified chart's accounts: an account the finance module cannot see is refused; a
    // second default is unmarked on the row just posted, found by its key, also when both
    // rows hold the same account.
    void contasUnificadas() {
        configura(1, 1);
        // With no single commitment and the flag at 0 the group opens in the "Diversos" mode,
        // which the test confirms before adding accounts.
        executa(
            "update zelta_mat.grupo set codigo_empenho = null, permite_todas_contas_consumo "
            "= 0 where codigo_familia = 2 and codigo_grupo = 3");
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 2, 3));
        QStringList vistos;
        // Adds one account row through the query the grid edits and records the message shown, or
        // an empty text, so vistos has one entry per attempt. avisa must be right: an answer is
        // armed just when a box is expected.
        auto adiciona = [&](TF_Grupo_Detalhe* e, int conta, int padrao, bool avisa) {
            e->B_Adiciona_Conta->click();
            plat::Query* q = e->Q_GrupoObjetoEmpenho;
            q->fieldByName("CODIGO_EMPENHO").setAsInteger(conta);
            q->fieldByName("PADRAO").setAsInteger(padrao);
            QString visto;
            if (avisa) supr::test::answerNextBox(QMessageBox::Ok, &visto);
            plat::guard([q] { q->post(); });
            vistos << visto;
            // A refused post leaves the row pending. It is cancelled so that the next attempt
            // starts from a settled dataset.
            if (q->state() != plat::DataSetState::Browse) q->cancel();
        };
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             e->PageControl1->setCurrentWidget(e->TS_Consumo_Contabil);
                             QVERIFY(e->RB_Diversos_Contabil->isChecked());
                             // The first two accounts are refused. The next two rows hold the same
                             // account 3111, the first marked as default and the second not, which
                             // sets up the case where the account number cannot identify the row.
                             adiciona(e, 5001, 0, true);
                             adiciona(e, 3101, 0, true);
                             adiciona(e, 3111, 1, false);
                             adiciona(e, 3111, 0, false);
                             // Read again in key order: the first row holding the account is
                             // the other one.
                             plat::Query* q = e->Q_GrupoObjetoEmpenho;
                             q->close();
                             q->open();
                             // The last row in key order is the second 3111. Marking it as default
                             // as well must show the warning and take the mark off this row, not
                             // off the first one.
                             q->last();
                             e->B_Modifica_Conta->click();
                             q->fieldByName("PADRAO").setAsInteger(1);
                             QString visto;
                             supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             plat::guard([q] { q->post(); });
                             vistos << visto;
                             e->B_Sair->click();
                         }));
        QCOMPARE(vistos,
                 QStringList({"Conta Contábil inválida ou não visível no Módulo Financeiro! É "
                              "necessário configurá-la no cadastro de Plano de Contas! ",
                              "Conta Contábil inválida ou não visível no Módulo Financeiro! É "
                              "necessário configurá-la no cadastro de Plano de Contas! ",
                              "", "",
                              "ATENÇÃO: É permitido informar apenas 1 (uma) conta contábil como "
                              "padrão na aba consumo! Por favor verifique."}));
        // Ordered by key, the first row keeps its default and the second is back at 0. The refused
        // accounts 5001 and 3101 left no row.
        QCOMPARE(valor("select string_agg(codigo_empenho || ':' || padrao, ',' order by "
                       "id_grupo_objeto_empenho) from zelta_mat.grupo_objeto_empenho where "
                       "codigo_familia = 2 and codigo_grupo = 3")
                     .toString(),
                 QString("3111:1,3111:0"));
    }

    // A new group-account row: an account lookup before the company is chosen tells so and
    // opens nothing; a company that is a plain branch is refused on exit.
    void contaSemEmpresa() {
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 2, 1));
        QStringList vistos;
        bool pesquisou = false;
        QVERIFY(noEditor(
            [&] { l->B_Altera->click(); },
            [&](TF_Grupo_Detalhe* e) {
                QVERIFY(modal::naJanela<TF_Grupo_Detalhe_Conta>(
                    "F_Grupo_Detalhe_Conta", [&] { e->B_Adiciona_GrupoConta->click(); },
                    [&](TF_Grupo_Detalhe_Conta* c) {
                        QVERIFY(!c->CODIGO_EMPRESA->isReadOnly());
                        // Watches for a lookup window during the whole callback. Should one open,
                        // it is noted and cancelled, so the test fails on the flag instead of
                        // hanging in a modal window.
                        supr::test::ModalAnswer pesquisa(
                            [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
                            [&](QWidget* w) {
                                pesquisou = true;
                                static_cast<QDialog*>(w)->done(plat::mrCancel);
                            });
                        QString visto;
                        // Armed before F3 is sent, since the key press does not return until the
                        // box has been answered.
                        supr::test::answerNextBox(QMessageBox::Ok, &visto);
                        c->Campos.value("NR_CONTA_ESTOQUE")->setFocus();
                        QTest::keyClick(c->Campos.value("NR_CONTA_ESTOQUE"), Qt::Key_F3);
                        vistos << visto;
                        // The dairy as a plain branch keeps no chart of its own.
                        executa("update zelta_fis.filial set coligada = 0");
                        // The user comes back to the window after the box.
                        c->activateWindow();
                        // Focus changes reach the fields while their window is active, and the
                        // exit check tested next depends on one.
                        QVERIFY(QTest::qWaitForWindowActive(c));
                        // Emptied so that the first message cannot be mistaken for the second.
                        visto.clear();
                        supr::test::answerNextBox(QMessageBox::Ok, &visto);
                        digita(c->CODIGO_EMPRESA, "1");
                        // Leaving the company field triggers the check; with coligada at 0 company
                        // 1 must be refused with the same text as the missing company.
                        c->Campos.value("NR_CONTA_ESTOQUE")->setFocus();
                        vistos << visto;
                        // Undoes the change to the branches straight away, as the other tests
                        // count on company 1 having its accounts.
                        executa("update zelta_fis.filial set coligada = 1");
                        // The company in the field is still the refused one, so closing may bring
                        // up further boxes; they are answered while the row is cancelled and the
                        // window left.
                        respondeTodas();
                        c->MainTable->cancel();
                        c->B_Sair->click();
                    }));
                e->B_Sair->click();
            }));
        respondeCaixas.reset();
        QVERIFY(!pesquisou);
        QCOMPARE(vistos,
                 QStringList(2, "Empresa inexistente ou não possui plano de contas relacionado!"));
    }

    // A user who may only look writes nothing: every row button is disabled, and keys,
    // double clicks, mode clicks and Ctrl+S leave the group and its rows as they were.
    void somenteLeitura() {
        // Accounts per company and the TS_Consumo page are both wanted, since buttons and grids of
        // the two are tried below.
        configura(1, 0);
        // Inserted before the list is opened, which already has to show "&Visualiza" in place of
        // its usual button text.
        executa(
            "insert into zelta.permissao_programa (usuario, programa, no_update) values "
            "(zelta.db_user(), null, 1)");
        // A failing check returns from the test early. The guard removes the permission in that
        // case too; left behind, it would make the tests after this one read-only.
        auto limpa = qScopeGuard([this] {
            executa("delete from zelta.permissao_programa where usuario = zelta.db_user()");
        });
        // One text with the full row of group 1/1 and the row counts of five child tables over all
        // groups, so a write to the group or an added or removed child row shows in a single
        // comparison.
        const QString estado =
            "select (select g::text from zelta_mat.grupo g where codigo_familia = 1 and "
            "codigo_grupo = 1) || (select count(*) from zelta_mat.grupo_usuario) || '/' || "
            "(select count(*) from zelta_mat.grupo_fornecedor) || '/' || (select count(*) from "
            "zelta_mat.grupo_objeto_empenho) || '/' || (select count(*) from "
            "zelta_mat.grupo_conta_contabil) || '/' || (select count(*) from "
            "zelta_mat.grupo_parametro_transferencia)";
        const QString antes = valor(estado).toString();
        auto l = abre();
        QCOMPARE(l->B_Altera->text(), QString("&Visualiza"));
        QVERIFY(localiza(l->Q_Grupo, 1, 1));
        int abertas = 0;
        // Catches child windows of the editor for as long as the test runs, not just the first.
        // The trailing underscore in the prefix leaves out the editor itself, whose name is
        // F_Grupo_Detalhe.
        supr::test::ModalAnswer intruso(
            [](QWidget* w) { return w->objectName().startsWith("F_Grupo_Detalhe_"); },
            [&](QWidget* w) {
                ++abertas;
                static_cast<QDialog*>(w)->done(plat::mrCancel);
            },
            {.every = true});
        QVERIFY(noEditor(
            [&] { l->B_Altera->click(); },
            [&](TF_Grupo_Detalhe* e) {
                for (QToolButton* b :
                     {e->B_Adiciona_Fornecedor, e->B_Exclui_Fornecedor, e->B_Adiciona_Usuario,
                      e->B_Modifica_Usuario, e->B_Exclui_Usuario, e->B_Adiciona_Transferencia,
                      e->B_Modifica_Transferencia, e->B_Exclui_Transferencia,
                      e->B_Adiciona_GrupoConta, e->B_Modifica_GrupoConta, e->B_Exclui_GrupoConta,
                      e->B_Adiciona_Objeto, e->B_Exclui_Objeto, e->B_Assistente, e->B_Grava})
                    QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
                // Each grid gets the keys for insert, delete and modify, then a double click,
                // because these reach the actions without going through the disabled buttons.
                for (TDBGrid* g : {e->DBGrid_Usuario, e->DBGrid_Transferencia, e->DBGrid_GrupoConta,
                                   e->DBGrid_Fornecedor}) {
                    g->setFocus();
                    QTest::keyClick(g, Qt::Key_Insert);
                    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
                    QTest::keyClick(g, Qt::Key_Return, Qt::AltModifier);
                    // visualRect gives viewport coordinates, so the double click is sent to the
                    // viewport rather than to the grid.
                    const QRect r = g->visualRect(g->model()->index(0, 1));
                    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
                }
                e->PageControl1->setCurrentWidget(e->TS_Consumo);
                QTest::mouseClick(e->RB_Todas_Contas, Qt::LeftButton, {},
                                  QPoint(5, e->RB_Todas_Contas->height() / 2));
                // B_Grava is disabled, but the shortcut is tried on its own, as it might take
                // another path to the save.
                QTest::keyClick(e->NOME_GRUPO, Qt::Key_S, Qt::ControlModifier);
                // No answer is armed: if one of the actions above had put the group in edit,
                // leaving would bring up a question.
                e->B_Sair->click();
            }));
        QCOMPARE(abertas, 0);
        QCOMPARE(valor(estado).toString(), antes);
    }

    // A supplier whose entity is inactive is refused; an active one is written at once.
    void fornecedores() {
        auto l = abre();
        QVERIFY(localiza(l->Q_Grupo, 3, 1));
        QString visto;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Grupo_Detalhe* e) {
                             e->PageControl1->setCurrentWidget(e->TS_Fornecedores);
                             // Two lookups follow one another, so each is armed just before its
                             // own click. Supplier 3 is the inactive one; its warning is a
                             // separate box that needs its own answer.
                             escolhe(3);
                             supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             e->B_Adiciona_Fornecedor->click();
                             escolhe(5);
                             e->B_Adiciona_Fornecedor->click();
                             // Answering No on leaving must not take back supplier 5, which was
                             // written when it was added.
                             supr::test::answerNextBox(QMessageBox::No);
                             e->B_Sair->click();
                         }));
        QCOMPARE(visto, QString("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                "Verificar o Cadastro de Entidades! "));
        // Looks for both suppliers and expects one row, so the refused supplier must be absent for
        // the accepted one to make up the count.
        QCOMPARE(conta("select count(*) from zelta_mat.grupo_fornecedor where codigo_familia = 3 "
                       "and codigo_grupo = 1 and codigo_fornecedor in (3, 5)"),
                 1);
    }
};

// Generates the main function, which builds the application object and runs the test slots in
// declaration order. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestGrupos)
#include "tst_grupos.moc"
