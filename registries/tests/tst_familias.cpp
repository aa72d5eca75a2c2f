// The families registry on the suite database, driven as the user does (buttons, typing,
// F3, the modal editor and its lookups), with the integration service played by a real
// HTTP server on 127.0.0.1. Saved rows are checked from a second session, so that only
// committed rows count.
#include "framework/C_PesquisaGlobal.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "registries/U_Familia.h"
#include "registries/U_Familia_Detalhe.h"

#include "tests/support/HttpTestServer.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace modal = supr::test::modal;

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

// The refusal travels in the body under HTTP 200, so the "status" field and not the HTTP code
// marks it as failed. Its message comes back at the end of the error text that postagemRecusada
// expects, so the two texts have to change together.
const QString Recusa = QStringLiteral(R"({"status":"ERRO","message":"Nome duplicado"})");

// "operacao:id_integracao:descricao" of each document the service received.
QStringList documentos(const HttpTestServer& s) {
    // The list keeps the order in which the requests arrived, and the tests compare it whole, so a
    // missing, repeated or swapped post fails. A new family 12 named Lubrificantes gives
    // "insert:12:Lubrificantes".
    QStringList r;
    for (const auto& req : s.requests()) {
        // parse(), at() and get() throw on a malformed body, an absent key or a value of another
        // type. id_integracao must therefore be a JSON number, since a quoted one would raise an
        // exception and not just compare unequal.
        const auto j = nlohmann::json::parse(req.body.toStdString());
        r << QString::fromStdString(j.at("operacao").get<std::string>()) + ':' +
                 QString::number(j.at("id_integracao").get<qint64>()) + ':' +
                 QString::fromStdString(j.at("dados").at("descricao").get<std::string>());
    }
    return r;
}

}  // namespace

class TestFamilias : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    std::unique_ptr<HttpTestServer> servidor;

    QString familia(int codigo, const QString& colunas) {
        // `colunas` goes into the statement as raw SQL, so it may be any expression: "lead_time",
        // a concatenation, or "familia::text" for the whole row as one text. A NULL result or a
        // missing row reads as an empty string. Expressions joined with || turn NULL as soon as
        // one part is NULL, and then the whole text comes back empty.
        return valor(QString("select %1 from zelta_mat.familia where codigo_familia = %2")
                         .arg(colunas)
                         .arg(codigo))
            .toString();
    }

    JanelaPtr<TF_Familia> abre() {
        JanelaPtr<TF_Familia> l(CriaJanela<TF_Familia>());
        l->show();
        // A zero wait still runs the event loop, so the events pending from show() are handled
        // before a test clicks or types in the list.
        QTest::qWait(0);
        return l;
    }

    // Runs `fn` on the family editor that `acao` opens; false when it never opened.
    bool noEditor(const std::function<void()>& acao,
                  const std::function<void(TF_Familia_Detalhe*)>& fn) {
        // The window is recognised by its object name. A false result is not always a failure:
        // completar expects it for families that must not open. QVERIFY and QCOMPARE inside `fn`
        // return only from that function, so the test goes on after them. This is why many tests
        // copy values into locals there and compare them once the editor is closed.
        return modal::naJanela<TF_Familia_Detalhe>("F_Familia_Detalhe", acao, fn);
    }

    // The user comes back to the editor after a box took the activation.
    static void volta(QWidget* e) {
        e->activateWindow();
        // A timeout here marks the test as failed but leaves only this helper; the caller carries
        // on with its next step.
        QVERIFY(QTest::qWaitForWindowActive(e));
    }

    // Types `texto` over what the edit holds, on its page.
    static void digita(TF_Familia_Detalhe* e, plat::DBEdit* edit, const QString& texto) {
        // Climbing the parents tells whether the edit sits on the TS_Informacoes_Iniciais page,
        // which must be in front because a widget on a hidden page cannot hold the focus. For an
        // edit elsewhere the current page is left alone. `edit` must not be null: the loop would
        // pass over it, but setFocus() would not.
        for (QWidget* w = edit; w; w = w->parentWidget())
            if (w == e->TS_Informacoes_Iniciais) e->PageControl1->setCurrentWidget(w);
        edit->setFocus();
        edit->selectAll();
        // Delete empties the selection by itself because keyClicks() with an empty text sends no
        // key at all. Without it, digita(e, c, "") would leave the old value in place.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texto);
    }
    // Moving the focus away is what makes the edited field run its exit step: the lookup, the
    // message and the clearing that saidas checks.
    static void sai(TF_Familia_Detalhe* e) { e->NOME->setFocus(); }

    static void renomeia(TF_Familia_Detalhe* e, const QString& nome) {
        // Taking the focus also makes the field edited before run its exit step, so a renomeia()
        // after a digita() needs no sai() in between. linhaInexistenteNaoGrava relies on that.
        e->NOME->setFocus();
        e->NOME->selectAll();
        QTest::keyClick(e->NOME, Qt::Key_Delete);
        QTest::keyClicks(e->NOME, nome);
    }

    static plat::DBEdit* controle(TF_Familia_Detalhe* e, const QString& nome) {
        // The edits carry the name of their field as object name, which lets the data tables name
        // both with one string. The result is null when no DBEdit has that name.
        return e->findChild<plat::DBEdit*>(nome);
    }

    void configura(int ativa) {
        // The update has no where clause and so reaches every row of the table. init() puts the
        // value back to 0 before each data row, so a test that wants 1 has to set it itself, as
        // obrigatorios does.
        executa(
            QString("update zelta.config_zelta set ativa_cad_produto_suprimento = %1").arg(ativa));
    }

private slots:
    void initTestCase() {
        // A failure in initTestCase keeps all the test functions from running, so the steps below
        // may count on the session being there.
        inicia({.pesquisa = true});
        // The host's session parameters, from which the posting opens its own session.
        passaParametros();

        servidor = std::make_unique<HttpTestServer>();
        // The server has to be listening before its address is written to the database. If it does
        // not start, QVERIFY2 leaves here and the integration row keeps its former url.
        QVERIFY2(servidor->start(), qPrintable(servidor->errorText()));
        executa("update zelta_mat.integracao_api set url = '" + servidor->baseUrl() +
                "/api', usuario = 'integrador', senha = 'segredo' where id_integracao_api = 1");
    }
    void cleanupTestCase() { termina(); }

    void init() {
        // init() runs before each data row, not just once per test function. Errors and the
        // mostraErro switch therefore never leak from one row into the next.
        erros.clear();
        mostraErro = false;
        servidor->clearRequests();
        // This is the standing answer, an acceptance for any request. An answer put in with
        // enqueue() is used first and only once, which is how postagemRecusada gets one refusal
        // followed by an acceptance.
        servidor->setHandler([](const auto&) {
            return HttpCannedAnswer::json(200, R"({"status":"OK","message":"Integrado"})");
        });
        configura(0);
        // Several tests rename family 2 to the same "Embalagens Plasticas". Were the name not put
        // back, the second of them would save an unchanged name, and a save that leaves the name
        // posts nothing, so its expected update would be missing.
        executa("update zelta_mat.familia set nome = 'Embalagens' where codigo_familia = 2");
    }
    // Any error still in the list fails the test, even when its own checks passed. A test that
    // provokes an error has to compare it and then clear `erros`.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    // The list, the editor, the defaults of a new family; with the registry of products
    // off, a family with only a name saves and is posted as new.
    void novaFamilia() {
        auto l = abre();
        QCOMPARE(l->objectName(), QString("F_Familia"));
        QCOMPARE(l->windowTitle(), QString("Famílias"));
        QStringList colunas;
        for (const auto& c : l->Grade()->gridModel()->columns())
            colunas << c.title + "=" + c.fieldName;
        QCOMPARE(colunas, QStringList({"Código=CODIGO_FAMILIA", "Nome=NOME"}));
        QVERIFY(l->B_Print->isEnabled());
        // The row is placed first because the fields read next belong to the current row. The EFD
        // code is text: "04" keeps its leading zero.
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 3));
        QCOMPARE(l->Q_Familia->fieldByName("CODIGO_TIPO_EFD").asString(), QString("04"));
        QCOMPARE(l->Q_Familia->fieldByName("DESCRICAO_LINHA").asString(), QString("Laticínios"));
        // A title clicked twice still sorts ascending.
        for (int vez = 0; vez < 2; ++vez) {
            // The column is looked up on each round, then clicked 5 pixels inside its left edge
            // and at half the header's height. The click goes to the viewport because that is the
            // widget of a QHeaderView that receives mouse events.
            const int s = l->DBGrid1->gridModel()->columnOf("NOME");
            QHeaderView* h = l->DBGrid1->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(s) + 5, h->height() / 2));
        }
        // endsWith() leaves no room for a DESC after the column, so a second click that reversed
        // the order would fail here.
        QVERIFY2(l->Q_Familia->sqlText().endsWith("/* Clausula ORDER BY */\nORDER BY \"NOME\""),
                 qPrintable(l->Q_Familia->sqlText()));
        l->Q_Familia->first();
        QCOMPARE(l->Q_Familia->fieldByName("NOME").asString(), QString("Embalagens"));

        // This has to be read before B_Novo is clicked, as opening the new family takes the
        // number. With last_value 7 the editor must show 8. The sum holds only for a sequence
        // already used once, since a fresh PostgreSQL sequence hands out last_value itself.
        const QString proximo =
            QString::number(valor("select last_value + 1 from zelta_mat.sq_familia").toInt());
        QString codigo;
        QVERIFY(noEditor([&] { l->B_Novo->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             QCOMPARE(e->windowTitle(), QString("Detalhes Família"));
                             QVERIFY(e->NOME->hasFocus());
                             QCOMPARE(e->PageControl1->currentWidget(), e->TS_Geral);
                             // The code is on screen before anything is saved. It is kept here
                             // because the checks after the editor closes need it to find the row
                             // and the posted document.
                             codigo = e->CODIGO_FAMILIA->text();
                             QCOMPARE(e->CLASSIFICACAO_XYZ->itemIndex(), 0);
                             QCOMPARE(e->FORMA_COMPRA->itemIndex(), 0);
                             QVERIFY(e->IMPRIME_INVENTARIO->isChecked());
                             QVERIFY(!e->LOTE_VALIDADE_COMPRA->isChecked());
                             QVERIFY(!e->APLICACAO_DIRETA->isChecked());
                             QCOMPARE(e->EnviaWebHooks, QString("S"));
                             // The name is typed without selecting or deleting first, which works
                             // because a new family starts with the field empty.
                             QTest::keyClicks(e->NOME, "Insumos Agricolas");
                             e->B_Grava->click();
                             QVERIFY(!e->isVisible());
                         }));
        QCOMPARE(codigo, proximo);
        // After the name the expected text reads X, 0, PC, 0, E, 0, 0, 1, 0 in the order of the
        // columns: class X, no direct application, purchase form PC, lead time 0, conversion
        // method E, then the four flags, of which only imprime_inventario is 1. A default left
        // NULL would blank the whole text.
        QCOMPARE(familia(codigo.toInt(),
                         "nome||'/'||classificacao_xyz||aplicacao_direta||forma_compra||lead_time||"
                         "metodo_conversao_unidade||utiliza_produto||obrigatorio_controle_cota||"
                         "imprime_inventario||lote_validade_compra"),
                 QString("Insumos Agricolas/X0PC0E0010"));
        QCOMPARE(documentos(*servidor), QStringList{"insert:" + codigo + ":Insumos Agricolas"});
        // The list must end up on the family just created, not on the row that was current before
        // B_Novo.
        QCOMPARE(l->Q_Familia->fieldByName("NOME").asString(), QString("Insumos Agricolas"));
    }

    // With the registry of products on, each default a material or product takes from the
    // family is required, in this order, with the focus on its field.
    void obrigatorios_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        const char* casos[][2] = {
            {"CODIGO_IDENTIFICACAO",
             "Atenção! É Obrigatório informar a Identificação. Por favor verifique!"},
            {"CODIGO_MARCA", "Atenção! É Obrigatório informar a Marca. Por favor verifique!"},
            {"CODIGO_UNIDADE_MEDIDA",
             "Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!"},
            {"CODIGO_ALMOXARIFADO",
             "Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!"},
            {"CODIGO_TIPO_EFD", "Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!"},
            {"CODIGO_LINHA", "Atenção! É Obrigatório informar a Linha Por favor verifique!"},
            {"CODIGO_GRUPO_ICMS",
             "Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!"},
            {"ESPECIE_VOLUME",
             "Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!"},
        };
        // The field name serves as row name too, so a failure report says which requirement broke.
        // The messages are narrow literals with accents and need fromUtf8() to compare equal to
        // the text of the box.
        for (const auto& c : casos) QTest::newRow(c[0]) << QString(c[0]) << QString::fromUtf8(c[1]);
    }
    void obrigatorios() {
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        configura(1);
        auto l = abre();
        // Family 3 has all its defaults filled in. The field emptied below is then the only one
        // missing, and the message can come from no other.
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 3));
        // The whole row as one text lets a single comparison show that no column changed,
        // including those this test never touches.
        const QString antes = familia(3, "familia::text");
        QString visto;
        bool aberto = false;
        QWidget* foco = nullptr;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             plat::DBEdit* c = controle(e, campo);
                             QVERIFY(c);
                             digita(e, c, "");
                             sai(e);
                             // The new name makes this a save that would post an update if it went
                             // through. Without it, the empty request list at the end would prove
                             // nothing, because an unchanged name is not posted anyway.
                             renomeia(e, "Produtos Acabados e Revenda");
                             // The answer has to be arranged before the click: click() does not
                             // return while the modal box is open, so nothing after it could close
                             // the box. `visto` receives the text shown.
                             supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             e->B_Grava->click();
                             aberto = e->isVisible();
                             // e->focusWidget() gives the editor's own focus child, even while the
                             // window is not the active one. QApplication::focusWidget() would
                             // depend on the activation that the box has just taken.
                             foco = e->focusWidget();
                             volta(e);
                             // Answering No to the close question drops the typed changes, so
                             // family 3 stays complete for the next row and for completar.
                             supr::test::answerNextBox(QMessageBox::No);
                             e->B_Sair->click();
                         }));
        QCOMPARE(visto, mensagem);
        QVERIFY(aberto);
        QCOMPARE(foco ? foco->objectName() : QString(), campo);
        QCOMPARE(familia(3, "familia::text"), antes);
        QVERIFY(servidor->requests().isEmpty());
    }

    // What leaving each code field does to the row: the looked-up values, and for an
    // unknown warehouse, EFD type or ICMS group the message and the field cleared.
    void saidas_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // An entry with nothing after the "=" expects the field to read as empty text. The list is
        // compared whole and in order.
        QTest::addColumn<QStringList>("esperado");  // FIELD=value in the row afterwards
        QTest::newRow("identificação")
            << "CODIGO_IDENTIFICACAO"
            << "2"
            << "" << QStringList{"DESCRICAO_IDENTIFICACAO=Material de Consumo"};
        // An unknown identification raises no message. Only its description is emptied, and the
        // row expects nothing about the code itself.
        QTest::newRow("identificação desconhecida")
            << "CODIGO_IDENTIFICACAO"
            << "99"
            << "" << QStringList{"DESCRICAO_IDENTIFICACAO="};
        // Unit codes are turned to upper case, "cx" into "CX". Line codes are not, as
        // linhaEmMinusculas checks.
        QTest::newRow("unidade") << "CODIGO_UNIDADE_MEDIDA"
                                 << "cx"
                                 << ""
                                 << QStringList{"CODIGO_UNIDADE_MEDIDA=CX",
                                                "DESCRICAO_UNIDADE_MEDIDA=Caixa"};
        QTest::newRow("marca") << "CODIGO_MARCA"
                               << "1"
                               << "" << QStringList{"DESCRICAO_MARCA=Serra Azul"};
        QTest::newRow("almoxarifado") << "CODIGO_ALMOXARIFADO"
                                      << "3"
                                      << ""
                                      << QStringList{
                                             "NOME_ALMOXARIFADO=Almoxarifado Central - "
                                             "Frigorífico"};
        // An inactive warehouse is treated like one that does not exist: same message, and both
        // code and name are cleared.
        QTest::newRow("almoxarifado inativo")
            << "CODIGO_ALMOXARIFADO"
            << "5"
            << "Almoxarifado não cadastrado ou inativo no Sistema!"
            << QStringList{"CODIGO_ALMOXARIFADO=", "NOME_ALMOXARIFADO="};
        QTest::newRow("almoxarifado vazio") << "CODIGO_ALMOXARIFADO"
                                            << ""
                                            << "" << QStringList{"CODIGO_ALMOXARIFADO="};
        // Zero passes without a message and stays in the row as 0, while an emptied field stays
        // empty. The two cases must not be merged.
        QTest::newRow("almoxarifado zero") << "CODIGO_ALMOXARIFADO"
                                           << "0"
                                           << "" << QStringList{"CODIGO_ALMOXARIFADO=0"};
        // What the row stores is the id, not the code typed: "07" becomes 8 here, and in other
        // tests "00" becomes 1 and "10" becomes 11. The code has to be looked up before the save.
        QTest::newRow("tipo EFD") << "CODIGO_TIPO_EFD"
                                  << "07"
                                  << ""
                                  << QStringList{
                                         "ID_TIPO_ITEM_EFD=8",
                                         "DESCRICAO_TIPO_ITEM_EFD=Material de Uso e Consumo"};
        QTest::newRow("tipo EFD desconhecido")
            << "CODIGO_TIPO_EFD"
            << "77"
            << "Tipo EFD não localizado!"
            << QStringList{"ID_TIPO_ITEM_EFD=", "DESCRICAO_TIPO_ITEM_EFD="};
        // An emptied type leaves no type stored behind the empty field.
        QTest::newRow("tipo EFD vazio")
            << "CODIGO_TIPO_EFD"
            << ""
            << "" << QStringList{"ID_TIPO_ITEM_EFD=", "DESCRICAO_TIPO_ITEM_EFD="};
        QTest::newRow("grupo ICMS") << "CODIGO_GRUPO_ICMS"
                                    << "3"
                                    << ""
                                    << QStringList{"SEQUENCIAL_GRUPO_ICMS=3",
                                                   "DESCRICAO_GRUPO_ICMS=Substituição Tributária"};
        QTest::newRow("grupo ICMS desconhecido")
            << "CODIGO_GRUPO_ICMS"
            << "9"
            << "Grupo ICMS não localizado!"
            << QStringList{"SEQUENCIAL_GRUPO_ICMS=", "DESCRICAO_GRUPO_ICMS="};
        QTest::newRow("grupo ICMS vazio")
            << "CODIGO_GRUPO_ICMS"
            << ""
            << "" << QStringList{"SEQUENCIAL_GRUPO_ICMS=", "DESCRICAO_GRUPO_ICMS="};
        QTest::newRow("linha") << "CODIGO_LINHA"
                               << "BOV"
                               << ""
                               << QStringList{"CODIGO_LINHA=BOV", "SEQUENCIAL_LINHA=2",
                                              "DESCRICAO_LINHA=Bovinos"};
        // An unknown line leaves 0 as its number and shows no message, whereas an emptied code
        // leaves the number empty. That 0 is what makes the save fail in linhaInexistenteNaoGrava.
        QTest::newRow("linha desconhecida")
            << "CODIGO_LINHA"
            << "XYZ"
            << "" << QStringList{"SEQUENCIAL_LINHA=0", "DESCRICAO_LINHA="};
        QTest::newRow("linha vazia") << "CODIGO_LINHA"
                                     << ""
                                     << "" << QStringList{"SEQUENCIAL_LINHA=", "DESCRICAO_LINHA="};
    }
    void saidas() {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, esperado);
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 1));
        QString visto;
        QStringList linha;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             digita(e, controle(e, campo), texto);
                             // The box opens while the focus is moving, so its answer has to be in
                             // place before sai(). Rows that expect no message arrange none.
                             if (!mensagem.isEmpty())
                                 supr::test::answerNextBox(QMessageBox::Ok, &visto);
                             sai(e);
                             if (!mensagem.isEmpty()) {
                                 // The message may arrive only after some events have been
                                 // handled, so the comparison is retried until it holds or times
                                 // out. The editor is then activated again, since
                                 // QApplication::focusWidget() in the next check is null while no
                                 // window of the application is active.
                                 QTRY_COMPARE(visto, mensagem);
                                 volta(e);
                                 // The exit is refused: the focus comes back to the field.
                                 QTRY_COMPARE(QApplication::focusWidget(), controle(e, campo));
                             }
                             // Each expected pair gives its field name, and the pair is rebuilt
                             // with the value in the row. For "ID_TIPO_ITEM_EFD=8" the name is
                             // ID_TIPO_ITEM_EFD, and a stored 11 would give "ID_TIPO_ITEM_EFD=11",
                             // so the failure shows both. The values come from the unsaved row of
                             // the editor, not from the database.
                             for (const QString& par : esperado) {
                                 const QString nome = par.section('=', 0, 0);
                                 linha << nome + "=" + e->MainTable->fieldByName(nome).asString();
                             }
                             // Cancelling drops the edit, so family 1 reaches the next data row,
                             // and later completar, just as it was.
                             e->MainTable->cancel();
                         }));
        QCOMPARE(linha, esperado);
    }

    // Line codes are free text: one typed in lower case is kept as typed and finds its line;
    // the same letters in upper case are another code.
    void linhaEmMinusculas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("como cadastrada")
            << "lat-b"
            << QStringList{"CODIGO_LINHA=lat-b", "SEQUENCIAL_LINHA=90",
                           "DESCRICAO_LINHA=Laticínios em caixa baixa"};
        // The typed code is kept although it finds nothing, and the line number becomes 0 as for
        // any other unknown code.
        QTest::newRow("em maiúsculas")
            << "LAT-B"
            << QStringList{"CODIGO_LINHA=LAT-B", "SEQUENCIAL_LINHA=0", "DESCRICAO_LINHA="};
    }
    void linhaEmMinusculas() {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        executa(
            "insert into zelta_ven.linha (sequencial_linha, codigo_linha, descricao) values "
            "(90, 'lat-b', 'Laticínios em caixa baixa')");
        auto apaga = qScopeGuard(
            [&] { executa("delete from zelta_ven.linha where sequencial_linha = 90"); });
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 1));
        QStringList linha;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             digita(e, e->CODIGO_LINHA, texto);
                             sai(e);
                             for (const QString& par : esperado) {
                                 const QString nome = par.section('=', 0, 0);
                                 linha << nome + "=" + e->MainTable->fieldByName(nome).asString();
                             }
                             e->MainTable->cancel();
                         }));
        QCOMPARE(linha, esperado);
    }

    // A line code without a line keeps line number 0 in the row, which the database
    // refuses: the editor stays open with what was typed and nothing is written.
    void linhaInexistenteNaoGrava() {
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 2));
        bool aberto = false;
        QString codigoLinha, erro;
        // This test reads the error as it is shown, through leErro(), instead of finding it in
        // `erros`. init() switches the setting off again for the next test.
        mostraErro = true;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             digita(e, e->CODIGO_LINHA, "XYZ");
                             // Besides changing the name, this takes the focus from the line code,
                             // whose exit step then puts 0 in the row. leErro() follows and has to
                             // come before the click that raises the error.
                             renomeia(e, "Embalagens Novas");
                             leErro(&erro);
                             e->B_Grava->click();
                             aberto = e->isVisible();
                             codigoLinha = e->CODIGO_LINHA->text();
                             supr::test::answerNextBox(QMessageBox::No);
                             e->B_Sair->click();
                         }));
        QCOMPARE(erro, QString("Registro relacionado não encontrado! O valor informado não existe "
                               "(restrição FK_FAMILIA_LINHA)."));
        QVERIFY(aberto);
        QCOMPARE(codigoLinha, QString("XYZ"));
        // Both the name and the line number still have their old values, so the refused save wrote
        // neither the valid change nor the invalid one.
        QCOMPARE(familia(2, "nome||'/'||sequencial_linha"), QString("Embalagens/6"));
    }

    // Each lookup fills its code and, through the field's exit step, what goes with it;
    // Cancel changes nothing.
    void pesquisas_data() {
        QTest::addColumn<QString>("campo");
        // True opens the lookup with F3 in the field, false with the tool button named "Pesquisa_"
        // plus the field name. Both ways must give the same result.
        QTest::addColumn<bool>("f3");
        QTest::addColumn<QString>("busca");    // typed in the word search, when it has one
        QTest::addColumn<QString>("escolha");  // the code chosen; empty: Cancel
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("identificação F3")
            << "CODIGO_IDENTIFICACAO" << true << ""
            << "4"
            << QStringList{"CODIGO_IDENTIFICACAO=4", "DESCRICAO_IDENTIFICACAO=Serviço Contratado"};
        QTest::newRow("almoxarifado por nome")
            << "CODIGO_ALMOXARIFADO" << false << "frig"
            << "3"
            << QStringList{"CODIGO_ALMOXARIFADO=3",
                           "NOME_ALMOXARIFADO=Almoxarifado Central - Frigorífico"};
        QTest::newRow("unidade F3")
            << "CODIGO_UNIDADE_MEDIDA" << true << ""
            << "CX" << QStringList{"CODIGO_UNIDADE_MEDIDA=CX", "DESCRICAO_UNIDADE_MEDIDA=Caixa"};
        QTest::newRow("marca") << "CODIGO_MARCA" << false << ""
                               << "1"
                               << QStringList{"CODIGO_MARCA=1", "DESCRICAO_MARCA=Serra Azul"};
        QTest::newRow("tipo EFD F3")
            << "CODIGO_TIPO_EFD" << true << ""
            << "10" << QStringList{"ID_TIPO_ITEM_EFD=11", "DESCRICAO_TIPO_ITEM_EFD=Outros insumos"};
        QTest::newRow("grupo ICMS F3") << "CODIGO_GRUPO_ICMS" << true << ""
                                       << "2"
                                       << QStringList{"SEQUENCIAL_GRUPO_ICMS=2",
                                                      "DESCRICAO_GRUPO_ICMS=Isento nas Operações "
                                                      "Internas"};
        QTest::newRow("linha") << "CODIGO_LINHA" << false << ""
                               << "SUI"
                               << QStringList{"SEQUENCIAL_LINHA=3", "DESCRICAO_LINHA=Suínos"};
        QTest::newRow("linha cancelada")
            << "CODIGO_LINHA" << true << ""
            << "" << QStringList{"SEQUENCIAL_LINHA=6", "DESCRICAO_LINHA=Geral"};
    }
    void pesquisas() {
        QFETCH(QString, campo);
        QFETCH(bool, f3);
        QFETCH(QString, busca);
        QFETCH(QString, escolha);
        QFETCH(QStringList, esperado);
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 1));
        QStringList linha;
        QStringList titulos;
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             plat::DBEdit* c = controle(e, campo);
                             e->PageControl1->setCurrentWidget(e->TS_Informacoes_Iniciais);
                             c->setFocus();
                             // The handler is set up before the key or the click because the
                             // search window is modal, and control comes back here only after it
                             // has closed. The static_cast relies on the object name alone, so
                             // that name must belong to no other window class.
                             modal::janela("F_PesquisaGlobal", [&](QWidget* w) {
                                 auto* p = static_cast<TF_PesquisaGlobal*>(w);
                                 titulos = p->Query->fieldNames();
                                 if (!busca.isEmpty()) {
                                     QTest::keyClicks(p->Word_Search, busca);
                                     p->B_Pesquisar->click();
                                 }
                                 if (escolha.isEmpty()) {
                                     p->B_Cancela->click();
                                     return;
                                 }
                                 // If the code is not in the result, this leaves the handler
                                 // without pressing OK. The column is found by its displayed
                                 // title, "Código".
                                 QVERIFY(modal::localiza(p->Query, "Código", escolha));
                                 p->B_OK->click();
                             });
                             if (f3)
                                 QTest::keyClick(c, Qt::Key_F3);
                             else
                                 e->findChild<QToolButton*>("Pesquisa_" + campo)->click();
                             // There is no sai() before this: the description and the id must
                             // already be there when the lookup returns, without the user leaving
                             // the field.
                             for (const QString& par : esperado) {
                                 const QString nome = par.section('=', 0, 0);
                                 linha << nome + "=" + e->MainTable->fieldByName(nome).asString();
                             }
                             e->MainTable->cancel();
                         }));
        QCOMPARE(linha, esperado);
        // The code must be the last column of each lookup. mid() on an empty list gives an empty
        // list and a plain failed comparison, where last() would not be allowed.
        QCOMPARE(titulos.mid(titulos.size() - 1), QStringList{"Código"});
    }

    // Every control writes its column, and the columns without a control are written as
    // they were read.
    void todosOsCampos() {
        // The columns without a control get values other than those of a new family, for example
        // method P and flags 1 where the defaults are E and 0. A save that wrote defaults over
        // them would show in the final text.
        executa(
            "update zelta_mat.familia set tipo_produto = 'T', margem_venda = 12.5, "
            "metodo_conversao_unidade = 'P', utiliza_produto = 1, "
            "obrigatorio_controle_cota = 1 where codigo_familia = 5");
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 5));
        QVERIFY(noEditor([&] { l->B_Altera->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             renomeia(e, "Servicos de Terceiros");
                             // click() toggles, so the result depends on the stored state. The
                             // final text expects 1 for both boxes here and 0 for
                             // APLICACAO_DIRETA, meaning that family 5 starts with 0, 0 and 1.
                             e->IMPRIME_INVENTARIO->click();
                             e->LOTE_VALIDADE_COMPRA->click();
                             digita(e, e->CODIGO_IDENTIFICACAO, "1");
                             digita(e, e->CODIGO_ALMOXARIFADO, "2");
                             digita(e, e->CODIGO_UNIDADE_MEDIDA, "un");
                             digita(e, e->CODIGO_MARCA, "6");
                             digita(e, e->CODIGO_TIPO_EFD, "00");
                             // The lead time is typed straight over the selection and has no page
                             // switch of its own, so it needs the page that the digita() calls
                             // before it brought to the front.
                             e->LEAD_TIME->setFocus();
                             e->LEAD_TIME->selectAll();
                             QTest::keyClicks(e->LEAD_TIME, "12");
                             // Buttons count from 0, and 0 is the default of a new family. Button
                             // 2 stores A as the purchase form, and button 1 stores Y as the
                             // class.
                             e->FORMA_COMPRA->button(2)->click();
                             e->CLASSIFICACAO_XYZ->button(1)->click();
                             e->APLICACAO_DIRETA->click();
                             digita(e, e->CODIGO_LINHA, "LAT");
                             digita(e, e->CODIGO_GRUPO_ICMS, "2");
                             digita(e, e->ESPECIE_VOLUME, "FARDO");
                             e->B_Grava->click();
                             QVERIFY(!e->isVisible());
                         }));
        // concat_ws() skips NULLs together with their separator, so a lost column shortens the
        // text instead of blanking it. The ids differ from what was typed: "00" gives 1 as the EFD
        // type and "LAT" gives 1 as the line.
        QCOMPARE(familia(5,
                         "concat_ws('/', nome, imprime_inventario, lote_validade_compra, "
                         "codigo_identificacao, codigo_almoxarifado, codigo_unidade_medida, "
                         "codigo_marca, id_tipo_item_efd, lead_time, forma_compra, "
                         "classificacao_xyz, aplicacao_direta, sequencial_linha, "
                         "sequencial_grupo_icms, especie_volume, tipo_produto, margem_venda, "
                         "metodo_conversao_unidade, utiliza_produto, obrigatorio_controle_cota)"),
                 QString("Servicos de Terceiros/1/1/1/2/UN/6/1/12/A/Y/0/1/2/FARDO/T/12.50/P/1/1"));
    }

    // Which saves post the family, with which operation: a rename posts an update, a save
    // that leaves the name posts nothing, a new family an insert however the editor was
    // opened, and a rename saved through the close question posts too.
    void postagem_data() {
        QTest::addColumn<QString>("cenario");
        QTest::addColumn<QStringList>("esperado");  // operation:key:name; NOVO = the new code
        QTest::newRow("renomeada") << "renomeia" << QStringList{"update:2:Embalagens Plasticas"};
        QTest::newRow("só o lead time") << "leadtime" << QStringList{};
        QTest::newRow("nova pela lista") << "nova" << QStringList{"insert:NOVO:Lubrificantes"};
        QTest::newRow("nova no editor após Altera")
            << "novaAposAltera"
            << QStringList{"update:2:Embalagens Plasticas", "insert:NOVO:Lubrificantes"};
        QTest::newRow("renomeada ao fechar")
            << "fecha" << QStringList{"update:2:Embalagens Plasticas"};
    }
    void postagem() {
        QFETCH(QString, cenario);
        QFETCH(QStringList, esperado);
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 2));
        QString novo;
        const bool pelaLista = cenario == "nova";
        // Only the "nova" scenario starts from the list's new button. The other four open family 2
        // for editing, including the one that creates a family later.
        QVERIFY(noEditor([&] { (pelaLista ? l->B_Novo : l->B_Altera)->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             if (cenario == "leadtime") {
                                 e->PageControl1->setCurrentWidget(e->TS_Informacoes_Iniciais);
                                 e->LEAD_TIME->setFocus();
                                 e->LEAD_TIME->selectAll();
                                 QTest::keyClicks(e->LEAD_TIME, "30");
                             } else if (!pelaLista) {
                                 renomeia(e, "Embalagens Plasticas");
                             }
                             // The rename is still unsaved at this click, and the expected list
                             // has its update ahead of the insert. Going to a new family must
                             // therefore save and post the pending one first.
                             if (cenario == "novaAposAltera") e->B_Novo->click();
                             if (cenario == "nova" || cenario == "novaAposAltera") {
                                 // This is read only after the new family has begun; before that
                                 // the field would still show 2.
                                 novo = e->CODIGO_FAMILIA->text();
                                 QTest::keyClicks(e->NOME, "Lubrificantes");
                             }
                             if (cenario == "fecha") {
                                 supr::test::answerNextBox(QMessageBox::Yes);
                                 e->B_Sair->click();
                             } else {
                                 e->B_Grava->click();
                             }
                             QVERIFY(!e->isVisible());
                         }));
        // The new code is known only at run time, so the placeholder is replaced now:
        // "insert:NOVO:Lubrificantes" becomes "insert:12:Lubrificantes" for code 12. Scenarios
        // without a new family contain no NOVO, and their empty `novo` changes nothing.
        esperado.replaceInStrings("NOVO", novo);
        QCOMPARE(documentos(*servidor), esperado);
        if (cenario == "leadtime") QCOMPARE(familia(2, "lead_time"), QString("30"));
        // Both sides are booleans: the name must still be "Embalagens" in the lead time scenario
        // and must have changed in the other three checked here.
        if (cenario != "nova") QCOMPARE(familia(2, "nome") == "Embalagens", cenario == "leadtime");
        if (!novo.isEmpty()) QCOMPARE(familia(novo.toInt(), "nome"), QString("Lubrificantes"));
    }

    // A posting the service refuses undoes the save: the family stays as it was, the editor
    // open with what the user typed; the next save posts the same operation again.
    void postagemRecusada_data() {
        QTest::addColumn<bool>("nova");
        QTest::addColumn<QString>("operacao");
        QTest::newRow("renomeada") << false << "update";
        QTest::newRow("nova") << true << "insert";
    }
    void postagemRecusada() {
        QFETCH(bool, nova);
        QFETCH(QString, operacao);
        auto l = abre();
        QVERIFY(modal::localiza(l->Q_Familia, "CODIGO_FAMILIA", 4));
        const int familias = valor("select count(*) from zelta_mat.familia").toInt();
        // Just one refusal is queued. The first save takes it, and the second falls through to the
        // accepting handler of init().
        servidor->enqueue(HttpCannedAnswer::json(200, Recusa.toUtf8()));
        QString codigo, nomeAberto;
        bool aberto = false;
        // `aberto` and `gravadoAntes` start with the values that fail the checks below, so leaving
        // the editor function early cannot pass for success.
        bool gravadoAntes = true;
        QVERIFY(noEditor([&] { (nova ? l->B_Novo : l->B_Altera)->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             codigo = e->CODIGO_FAMILIA->text();
                             renomeia(e, "Limpeza Pesada");
                             e->B_Grava->click();
                             aberto = e->isVisible();
                             nomeAberto = e->NOME->text();
                             // This has to be read between the two saves, while only the refused
                             // one has happened. After the second save the name is stored rightly
                             // and the check would say nothing about the undo.
                             gravadoAntes = familia(codigo.toInt(), "nome") == "Limpeza Pesada";
                             e->B_Grava->click();
                             QVERIFY(!e->isVisible());
                         }));
        QCOMPARE(erros, QStringList{"Erro ao comunicar com o WebHooks \rNome duplicado"});
        // The error was expected and has been compared; left in the list, it would make cleanup()
        // fail the test.
        erros.clear();
        QVERIFY(aberto);
        QCOMPARE(nomeAberto, QString("Limpeza Pesada"));
        QVERIFY(!gravadoAntes);
        // The same document has to appear twice. The retry of a new family must still be an insert
        // under the same code, and not an update or an insert with the next number.
        const QString doc = operacao + ":" + codigo + ":Limpeza Pesada";
        QCOMPARE(documentos(*servidor), QStringList({doc, doc}));
        QCOMPARE(familia(codigo.toInt(), "nome"), QString("Limpeza Pesada"));
        // Two save attempts must add one row for a new family and none for a rename. With 6
        // families before, the count ends at 7 or at 6.
        QCOMPARE(valor("select count(*) from zelta_mat.familia").toInt(),
                 familias + (nova ? 1 : 0));
    }

    // Completing a family: only an incomplete one opens, on the page of its defaults, with
    // its code and name read-only and no "&Novo"; the editor is whole again afterwards.
    void completar_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("deveAbrir");
        // This row needs family 1 without brand and volume kind, and the test itself fills them
        // in, so it can open that way only once per database.
        QTest::newRow("sem marca nem espécie") << 1 << true;
        QTest::newRow("completa") << 3 << false;
        QTest::newRow("inexistente") << 999 << false;
    }
    void completar() {
        QFETCH(int, codigo);
        QFETCH(bool, deveAbrir);
        auto l = abre();
        bool abriu =
            noEditor([&] { l->ValidarAbrirModoEdicao(codigo); },
                     [&](TF_Familia_Detalhe* e) {
                         QAction* novo = nullptr;
                         // A widget placed on a QToolBar is shown and hidden through its action,
                         // so the test looks for the action that holds B_Novo and checks that one.
                         for (QAction* a : e->ToolBar1->actions())
                             if (e->ToolBar1->widgetForAction(a) == e->B_Novo) novo = a;
                         QVERIFY(novo && !novo->isVisible());
                         QVERIFY(!e->B_Novo->isEnabled());
                         QVERIFY(e->CODIGO_FAMILIA->isReadOnly());
                         QVERIFY(e->NOME->isReadOnly());
                         QVERIFY(!e->PageControl1->isTabVisible(0));
                         QCOMPARE(e->PageControl1->currentWidget(), e->TS_Informacoes_Iniciais);
                         digita(e, e->CODIGO_MARCA, "5");
                         digita(e, e->ESPECIE_VOLUME, "SACO");
                         e->B_Grava->click();
                     });
        QCOMPARE(abriu, deveAbrir);
        // The call also narrows the list to the family asked for, whether or not the editor opens:
        // one row for 1 and 3, none for 999.
        QCOMPARE(l->Q_Familia->isEmpty(), codigo == 999);
        if (!l->Q_Familia->isEmpty()) QCOMPARE(l->Q_Familia->recordCount(), 1);
        if (abriu) {
            QCOMPARE(familia(codigo, "codigo_marca||'/'||especie_volume"), QString("5/SACO"));
            // Completing saves the defaults but cannot touch the read-only name, so no post may go
            // out.
            QVERIFY(servidor->requests().isEmpty());
        }
        // The same list window is used again on purpose: the restrictions of completing must not
        // carry over to the next ordinary opening. This also runs for the rows where the editor
        // never opened, and cancel() leaves no new family behind.
        QVERIFY(noEditor([&] { l->B_Novo->click(); },
                         [&](TF_Familia_Detalhe* e) {
                             QVERIFY(e->B_Novo->isVisible());
                             QVERIFY(e->B_Novo->isEnabled());
                             QVERIFY(!e->NOME->isReadOnly());
                             QVERIFY(e->PageControl1->isTabVisible(0));
                             QCOMPARE(e->PageControl1->currentWidget(), e->TS_Geral);
                             e->MainTable->cancel();
                         }));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file has to be included
// after it; without that include the meta-object code would be missing at link time.
QTEST_MAIN(TestFamilias)
#include "tst_familias.moc"
