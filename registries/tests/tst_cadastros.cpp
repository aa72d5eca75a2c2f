// The simple registries on the suite database: each list with its editor, driven as the
// user does (buttons, typing, the modal editor), and checked from a second session so that
// only committed rows count.
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ReportPreview.h"
#include "platform/ReportViewer.h"
#include "registries/U_Embalagem.h"
#include "registries/U_Embalagem_Detalhe.h"
#include "registries/U_Identificacao.h"
#include "registries/U_Identificacao_Detalhe.h"
#include "registries/U_Marca.h"
#include "registries/U_Marca_Detalhe.h"
#include "registries/U_Tipo_Conservacao.h"
#include "registries/U_Tipo_Conservacao_Detalhe.h"
#include "registries/U_Unidade_Medida.h"
#include "registries/U_Unidade_Medida_Detalhe.h"

#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace modal = supr::test::modal;

// The slots run in the order declared and share one database, so rows left by one are there for
// the next: imprimeLista needs the brands that primeiraMarca deletes, and marcaAlteradaPorOutro
// uses brand 2, which primeiraMarca creates. Keep this in mind when adding or moving a test.
class TestCadastros : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT

    template <class L>
    JanelaPtr<L> abre() {
        JanelaPtr<L> l(CriaJanela<L>());
        l->show();
        // Lets the events posted by show() run before the test touches the list.
        QTest::qWait(0);
        return l;
    }

private slots:
    // The search window F_PesquisaGlobal5 is asked for here because unidadeCte opens it with F3.
    void initTestCase() { inicia({.pesquisa5 = true}); }
    void cleanupTestCase() { termina(); }

    void init() {
        // Both are shared by the tests: `erros` collects messages, and `mostraErro` is set to true
        // by tests that read the error dialog itself.
        erros.clear();
        mostraErro = false;
    }
    // An error that no test expected fails it here, so a test that provokes one must take it out
    // of `erros` or read it from the dialog.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    void janelas() {
        // A failed check inside this lambda leaves the lambda only: the test is marked as failed
        // but goes on to the next list.
        auto confere = [](TF_EntryGrid2* l, const QString& nome, const QString& titulo,
                          const QStringList& colunas) {
            QCOMPARE(l->objectName(), nome);
            QCOMPARE(l->windowTitle(), titulo);
            QStringList t;
            for (const auto& c : l->Grade()->gridModel()->columns())
                t << c.title + "=" + c.fieldName;
            // Compared as "title=field" texts in order, so a swapped, missing or renamed column
            // shows up in the failure message.
            QCOMPARE(t, colunas);
            QVERIFY(l->Editor());
        };
        auto u = abre<TF_Unidade_Medida>();
        confere(u.get(), "F_Unidade_Medida", "Unidade de Medida",
                {"Sigla=CODIGO_UNIDADE_MEDIDA", "Descrição=DESCRICAO"});
        QCOMPARE(u->Editor()->windowTitle(), QString("Detalhe de Unidade de Medida"));
        QVERIFY(u->B_Print->isEnabled());
        auto m = abre<TF_Marca>();
        confere(m.get(), "F_Marca", "Marcas", {"Marca=CODIGO_MARCA", "Descrição=DESCRICAO"});
        QCOMPARE(m->Editor()->windowTitle(), QString("Detalhes Marca"));
        auto i = abre<TF_Identificacao>();
        confere(
            i.get(), "F_Identificacao", "Identificação",
            {"Código=CODIGO_IDENTIFICACAO", "Descrição=DESCRICAO", "Efetuar Compra=EFETUAR_COMPRA",
             "Necessita Aprovação Solicitação Compra=CONFIRMAR_USUARIO"});
        QCOMPARE(i->Editor()->windowTitle(), QString("Detalhe Identificação"));
        // The yes and no texts are looked at on two different rows, 2 and 3, to see both words.
        QVERIFY(modal::localiza(i->Q_Identificacao, "CODIGO_IDENTIFICACAO", 2));
        QCOMPARE(i->Q_Identificacao->fieldByName("EFETUAR_COMPRA").asString(), QString("SIM"));
        QVERIFY(modal::localiza(i->Q_Identificacao, "CODIGO_IDENTIFICACAO", 3));
        QCOMPARE(i->Q_Identificacao->fieldByName("CONFIRMAR_USUARIO").asString(), QString("NÃO"));
        auto e = abre<TF_Embalagem>();
        confere(e.get(), "F_Embalagem", "Embalagem",
                {"Código=ID_EMBALAGEM", "Descrição=DESCRICAO", "Peso=PESO"});
        QCOMPARE(e->Editor()->windowTitle(), QString("Embalagem"));
        // Row index 1 is the second packaging and column 2 its weight, shown with a decimal comma
        // and three places.
        QCOMPARE(e->DBGrid1->model()->index(1, 2).data().toString(), QString("0,120"));
        QVERIFY(!e->DataSource1->autoEdit());
        auto t = abre<TF_Tipo_Conservacao>();
        confere(t.get(), "F_Tipo_Conservacao", "Tipo Conservação",
                {"Código=ID_TIPO_CONSERVACAO", "Descrição=DESCRICAO"});
        QCOMPARE(t->Editor()->windowTitle(), QString("Tipo Conservação Detalhe"));
        // This list passes false to DefineGrade, so it has no grid to print and the button is off.
        QVERIFY(!t->B_Print->isEnabled());
        QCOMPARE(t->Grid, nullptr);
        // Read afresh on every show.
        executa("insert into zelta_ven.tipo_conservacao values (50, 'SECO')");
        // Row 50 was inserted after the first reading. Only the close and open in FormShow bring
        // it into the list, so without them the search below would fail.
        t->hide();
        t->show();
        QVERIFY(modal::localiza(t->Q_Tipo_Conservacao, "ID_TIPO_CONSERVACAO", 50));
    }

    void unidadeEmMaiusculas() {
        auto l = abre<TF_Unidade_Medida>();
        // The click does not return until the modal editor closes, so the steps inside the editor
        // are passed as a function that runs while it is open.
        QVERIFY(modal::naJanela<TF_Unidade_Medida_Detalhe>(
            "F_Unidade_Medida_Detalhe", [&] { l->B_Novo->click(); },
            [](TF_Unidade_Medida_Detalhe* e) {
                QVERIFY(e->CODIGO_UNIDADE_MEDIDA->hasFocus());
                // Index 1 is Decimal, the value D that the list's afterInsert gives a new unit; it
                // is left untouched and expected in the saved row.
                QCOMPARE(e->FATOR->itemIndex(), 1);
                QTest::keyClicks(e->CODIGO_UNIDADE_MEDIDA, "tn");
                QTest::keyClicks(e->DESCRICAO, "Tonelada");
                e->B_Grava->click();
            }));
        QCOMPARE(valor("select descricao || '/' || fator from zelta_mat.unidade_medida where "
                       "codigo_unidade_medida = 'TN'")
                     .toString(),
                 QString("Tonelada/D"));
        // The list itself must hold the new row too, under the capitals and not as typed.
        QVERIFY(modal::localiza(l->Query1, "CODIGO_UNIDADE_MEDIDA", "TN"));
    }

    void unidadeCodigoDuplicado() {
        auto l = abre<TF_Unidade_Medida>();
        // Taken before the attempt, so that the test does not depend on how many units earlier
        // tests added.
        const int antes = valor("select count(*) from zelta_mat.unidade_medida").toInt();
        QString erro;
        bool aberto = false;
        QString codigo, descricao;
        mostraErro = true;
        QVERIFY(modal::naJanela<TF_Unidade_Medida_Detalhe>(
            "F_Unidade_Medida_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Unidade_Medida_Detalhe* e) {
                // Becomes UN, which already exists, so the insert breaks the primary key.
                QTest::keyClicks(e->CODIGO_UNIDADE_MEDIDA, "un");
                QTest::keyClicks(e->DESCRICAO, "Outra unidade");
                // Prepared before the click, because the error dialog opens inside it and blocks
                // until answered.
                leErro(&erro);
                e->B_Grava->click();
                // The state of the editor is copied while it is open and compared after it has
                // closed.
                aberto = e->isVisible();
                codigo = e->CODIGO_UNIDADE_MEDIDA->text();
                descricao = e->DESCRICAO->text();
                // The refused row is still unsaved, so leaving asks whether to save it; without a
                // prepared answer the test would hang on the question.
                supr::test::answerNextBox(QMessageBox::No);
                e->B_Sair->click();
            }));
        QCOMPARE(erro, QString("Registro duplicado! Já existe um registro com esta chave "
                               "(restrição PK_UNIDADE_MEDIDA)."));
        QVERIFY(aberto);
        QCOMPARE(codigo, QString("UN"));
        QCOMPARE(descricao, QString("Outra unidade"));
        QCOMPARE(valor("select count(*) from zelta_mat.unidade_medida").toInt(), antes);
        // The unit that already had the code must keep its own description, not the one typed in
        // the refused row.
        QCOMPARE(valor("select descricao from zelta_mat.unidade_medida where "
                       "codigo_unidade_medida = 'UN'")
                     .toString(),
                 QString("Unidade"));
    }

    void unidadeCte() {
        auto l = abre<TF_Unidade_Medida>();
        // Another unit already stands for the freight document's "LITROS".
        QVERIFY(modal::localiza(l->Query1, "CODIGO_UNIDADE_MEDIDA", "CX"));
        QString aviso, naoAchada, descricaoCte;
        bool aberto = false;
        QVERIFY(modal::naJanela<TF_Unidade_Medida_Detalhe>(
            "F_Unidade_Medida_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Unidade_Medida_Detalhe* e) {
                e->UNIDADE_MEDIDA_CTE->setFocus();
                // No freight-document unit has the code 99.
                QTest::keyClicks(e->UNIDADE_MEDIDA_CTE, "99");
                supr::test::answerNextBox(QMessageBox::Ok, &naoAchada);
                // Moving the focus is what runs the field's exit: it warns and empties the code.
                e->DESCRICAO->setFocus();
                QCOMPARE(e->UNIDADE_MEDIDA_CTE->text(), QString());
                // The warning took the activation; the user comes back to the editor.
                e->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(e));
                e->UNIDADE_MEDIDA_CTE->setFocus();
                // 04 exists and is described as LITROS, so leaving the field accepts it. That LT
                // already holds it comes out only at the save, in the list's beforePost.
                QTest::keyClicks(e->UNIDADE_MEDIDA_CTE, "04");
                e->DESCRICAO->setFocus();
                descricaoCte = e->DESCRICAO_UNIDADE_CTE->text();
                // The answer for the warning has to wait ready before the save is clicked.
                supr::test::answerNextBox(QMessageBox::Ok, &aviso);
                e->B_Grava->click();
                aberto = e->isVisible();
                // The abort left the row in edit, so leaving asks about it; No throws the link
                // away.
                supr::test::answerNextBox(QMessageBox::No);
                e->B_Sair->click();
            }));
        QCOMPARE(naoAchada,
                 QString("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"));
        QCOMPARE(descricaoCte, QString("LITROS"));
        QCOMPARE(aviso,
                 QString("Operação Não Permitida! A Unidade de Medida \"LT-Litro\" já está "
                         "vinculada a esta Unidade de Medida CTe.\r\nSomente é permitido "
                         "vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!"));
        QVERIFY(aberto);
        // Still null in the database: neither the unknown code nor the refused one was written.
        QVERIFY(valor("select unidade_medida_cte from zelta_mat.unidade_medida where "
                      "codigo_unidade_medida = 'CX'")
                    .isNull());

        // The unit that holds the link may keep it, and take another free one by F3.
        QVERIFY(modal::localiza(l->Query1, "CODIGO_UNIDADE_MEDIDA", "LT"));
        QVERIFY(modal::naJanela<TF_Unidade_Medida_Detalhe>(
            "F_Unidade_Medida_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Unidade_Medida_Detalhe* e) {
                // Puts the cursor at the end with nothing selected, so the typing is added to the
                // description instead of replacing it.
                e->DESCRICAO->end(false);
                QTest::keyClicks(e->DESCRICAO, " (relinked)");
                e->B_Grava->click();
            }));
        // Description and link are joined into one text, "Litro (relinked)" and "04": the unit's
        // own row does not count as another holder of the link.
        QCOMPARE(valor("select descricao || unidade_medida_cte from zelta_mat.unidade_medida "
                       "where codigo_unidade_medida = 'LT'")
                     .toString(),
                 QString("Litro (relinked)04"));
        QVERIFY(modal::localiza(l->Query1, "CODIGO_UNIDADE_MEDIDA", "CX"));
        QVERIFY(modal::naJanela<TF_Unidade_Medida_Detalhe>(
            "F_Unidade_Medida_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Unidade_Medida_Detalhe* e) {
                e->UNIDADE_MEDIDA_CTE->setFocus();
                // The handler is set up before F3 is pressed, since the search window is modal and
                // the key press returns after it closes.
                modal::janela("F_PesquisaGlobal5", [](QWidget* w) {
                    auto* p = static_cast<TF_PesquisaGlobal5*>(w);
                    QTest::keyClicks(p->Edit_Pesquisa, "MMBTU");
                    p->B_Pesquisar->click();  // a single match is chosen at once
                });
                QTest::keyClick(e->UNIDADE_MEDIDA_CTE, Qt::Key_F3);
                // Code and description arrive together although the focus never left the field,
                // because the search calls the exit step itself.
                QCOMPARE(e->UNIDADE_MEDIDA_CTE->text(), QString("05"));
                QCOMPARE(e->DESCRICAO_UNIDADE_CTE->text(), QString("MMBTU"));
                e->B_Grava->click();
            }));
        QCOMPARE(valor("select unidade_medida_cte from zelta_mat.unidade_medida where "
                       "codigo_unidade_medida = 'CX'")
                     .toString(),
                 QString("05"));
        // The list's row has the new description as well, although that column comes from a join
        // and is not written by the update.
        QCOMPARE(l->Query1->fieldByName("DESCRICAO_UNIDADE_CTE").asString(), QString("MMBTU"));
    }

    // "&Imprime" of a list lays its grid out as a listing and opens the standard preview.
    void imprimeLista() {
        auto l = abre<TF_Marca>();
        QVERIFY(l->B_Print->isEnabled());
        QStringList textos;
        bool abriu = false;
        // Prepared before the print button is clicked, because the preview is modal and holds the
        // click until it closes.
        supr::test::answerNextModal(supr::test::isA<plat::ReportPreview>(), [&](QWidget* w) {
            auto* previa = static_cast<plat::ReportPreview*>(w);
            // The pages are produced after the window appears, so the check is repeated until they
            // are ready or the time runs out.
            QTRY_VERIFY(previa->generated());
            abriu = true;
            for (const plat::ReportPage& p : previa->viewer()->pages()) textos << p.allTexts();
            // Ends the modal loop and lets the click below return.
            previa->close();
        });
        l->B_Print->click();
        // Shows that the handler ran to the pages; otherwise the text checks would fail on an
        // empty listing and hide the cause.
        QVERIFY(abriu);
        const QString tudo = textos.join('\n');
        // The title is "Listagem" followed by the window title of the list; on failure the whole
        // text is printed.
        QVERIFY2(tudo.contains("Listagem Marcas"), qPrintable(tudo));
        QVERIFY(tudo.contains("Descrição"));
        QVERIFY(tudo.contains("Serra Azul"));
        QVERIFY(tudo.contains("Emissão:"));
    }

    void primeiraMarca() {
        // Families and materials carry brands: empty the table as a new installation has it.
        executa("update zelta_mat.familia set codigo_marca = null");
        executa("update zelta_mat.material set codigo_marca = null");
        // Comes after the two updates, since brands still referred to could not be deleted.
        executa("delete from zelta_mat.marca");
        auto l = abre<TF_Marca>();
        // The empty table gives 0 + 1 = 1 for the first brand; once that is saved, the second gets
        // 1 + 1 = 2.
        for (int esperado : {1, 2}) {
            QVERIFY(modal::naJanela<TF_Marca_Detalhe>(
                "F_Marca_Detalhe", [&] { l->B_Novo->click(); },
                [&](TF_Marca_Detalhe* e) {
                    QVERIFY(e->CODIGO_MARCA->hasFocus());
                    // The code is already in the field when the editor opens, so only the
                    // description is typed.
                    QCOMPARE(e->CODIGO_MARCA->text(), QString::number(esperado));
                    QTest::keyClicks(e->DESCRICAO, "Marca " + QString::number(esperado));
                    e->B_Grava->click();
                }));
            QCOMPARE(valor(QString("select descricao from zelta_mat.marca where codigo_marca = %1")
                               .arg(esperado))
                         .toString(),
                     "Marca " + QString::number(esperado));
        }
    }

    // Two users on a brand: the other saved a new description after this list read it. This
    // user's save is refused with the message and nothing of it is written, the editor stays
    // with what was typed; closed without saving, the list shows the other user's
    // description. A delete of a row the other user changed is refused the same way.
    void marcaAlteradaPorOutro() {
        const QString alterado = QStringLiteral(
            "O registro foi alterado por outro usuário. "
            "Feche e abra novamente para ver as alterações.");
        auto l = abre<TF_Marca>();
        // The list has read brand 2 at this point. The update after it comes from the other
        // session, which leaves the list with an old copy.
        QVERIFY(modal::localiza(l->Q_Marca, "CODIGO_MARCA", 2));
        executa("update zelta_mat.marca set descricao = 'DO OUTRO' where codigo_marca = 2");
        QStringList naJanela;
        QString digitado;
        QString pergunta;
        QVERIFY(modal::naJanela<TF_Marca_Detalhe>(
            "F_Marca_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Marca_Detalhe* e) {
                // Selects the old description so that the typing replaces it.
                e->DESCRICAO->selectAll();
                QTest::keyClicks(e->DESCRICAO, "MINHA");
                e->B_Grava->click();
                // Copied and then cleared, so the message can be compared later and does not count
                // against the delete or the cleanup.
                naJanela = erros;
                erros.clear();
                QVERIFY(e->isVisible());
                digitado = e->DESCRICAO->text();
                // The refused save left the row changed, so leaving asks; the question's text is
                // kept to be compared below.
                supr::test::answerNextBox(QMessageBox::No, &pergunta);
                e->B_Sair->click();
            }));
        // Compared as a whole list: exactly one message, not the same one twice.
        QCOMPARE(naJanela, QStringList{alterado});
        QCOMPARE(digitado, QString("MINHA"));
        QCOMPARE(pergunta, QString("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(valor("select descricao from zelta_mat.marca where codigo_marca = 2").toString(),
                 QString("DO OUTRO"));
        // After the refused save and the answer No, the list must have given up both the typed
        // text and its old copy.
        QVERIFY(modal::localiza(l->Q_Marca, "CODIGO_MARCA", 2));
        QCOMPARE(l->Q_Marca->fieldByName("DESCRICAO").asString(), QString("DO OUTRO"));

        // Changes the row once more behind the list's back, so the delete meets an outdated copy
        // just as the save did.
        executa("update zelta_mat.marca set descricao = 'DE NOVO' where codigo_marca = 2");
        // Confirms the delete, so that it is the database state and not the user that stops it.
        supr::test::answerNextBox(QMessageBox::Yes);
        l->B_Exclui->click();
        QCOMPARE(erros, QStringList{alterado});
        erros.clear();
        // The refused delete left the row in the table.
        QCOMPARE(conta("select count(*) from zelta_mat.marca where codigo_marca = 2"), 1);
    }

    void identificacao() {
        auto l = abre<TF_Identificacao>();
        QVERIFY(modal::naJanela<TF_Identificacao_Detalhe>(
            "F_Identificacao_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Identificacao_Detalhe* e) {
                // The highest code in the test data is 4, so the new row is offered 5.
                QCOMPARE(e->CODIGO_IDENTIFICACAO->text(), QString("5"));
                QVERIFY(e->CODIGO_IDENTIFICACAO->hasFocus());
                QVERIFY(!e->COMPRA->isChecked());
                QTest::keyClicks(e->DESCRICAO, "Embalagens");
                e->COMPRA->click();
                e->B_Grava->click();
            }));
        // Three flags joined into one text: the purchase box was ticked and gives 1, the other two
        // were left alone and give 0, not null.
        QCOMPARE(
            valor("select compra::text || confirma::text || gera_solicitacao_automatica::text from "
                  "zelta_mat.identificacao where codigo_identificacao = 5")
                .toString(),
            QString("100"));
        // The list shows the flags as words, and they must follow the new row without reopening
        // the list.
        QCOMPARE(l->Q_Identificacao->fieldByName("EFETUAR_COMPRA").asString(), QString("SIM"));
        QCOMPARE(l->Q_Identificacao->fieldByName("CONFIRMAR_USUARIO").asString(), QString("NÃO"));
    }

    void embalagem() {
        auto l = abre<TF_Embalagem>();
        QVERIFY(modal::localiza(l->Query1, "ID_EMBALAGEM", 3));
        QVERIFY(modal::naJanela<TF_Embalagem_Detalhe>(
            "F_Embalagem_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Embalagem_Detalhe* e) {
                QVERIFY(e->DESCRICAO->hasFocus());
                // Packaging 3 has the type CAIXA, which none of the fixed choices covers, so
                // Outros is marked and the free text field is shown.
                QVERIFY(e->Outros->isChecked());
                QVERIFY(e->TIPO->isVisible());
                QCOMPARE(e->TIPO->text(), QString("CAIXA"));
                QVERIFY(e->CheckBox_EmbalagemPlastica->isChecked());
                QVERIFY(e->GroupBox_EmbalagemPlastica->isEnabled());
                // Unticked, the plastic packaging weighs nothing.
                e->CheckBox_EmbalagemPlastica->click();
                QVERIFY(!e->GroupBox_EmbalagemPlastica->isEnabled());
                QVERIFY(!e->Label_PesoPlastica->isEnabled());
                // A fixed choice hides the free text and takes its place as the stored type.
                e->Grande->click();
                QVERIFY(!e->TIPO->isVisible());
                e->B_Grava->click();
            }));
        // Flag, plastic weight and type in one text: unticking must store 0 for the flag and 0.000
        // for the weight, not the earlier weight.
        QCOMPARE(valor("select utiliza_embalagem_plastica || '/' || peso_embalagem_plastica || '/' "
                       "|| tipo from zelta_ven.embalagem where id_embalagem = 3")
                     .toString(),
                 QString("0/0.000/GRANDE"));

        QVERIFY(modal::naJanela<TF_Embalagem_Detalhe>(
            "F_Embalagem_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Embalagem_Detalhe* e) {
                // The next number is shown as soon as the row is inserted, before anything is
                // saved.
                QCOMPARE(e->ID_EMBALAGEM->text(), QString("4"));
                QVERIFY(!e->CheckBox_EmbalagemPlastica->isChecked());
                QVERIFY(!e->GroupBox_EmbalagemPlastica->isEnabled());
                QTest::keyClicks(e->DESCRICAO, "Pote");
                e->Outros->click();
                QVERIFY(e->TIPO->isVisible());
                // Typed in small letters and stored as POTE, while the description "Pote" keeps
                // its case.
                QTest::keyClicks(e->TIPO, "pote");
                e->B_Grava->click();
            }));
        // No weight was typed, and the row is saved with 0.000 instead of null.
        QCOMPARE(valor("select descricao || '/' || tipo || '/' || peso from zelta_ven.embalagem "
                       "where id_embalagem = 4")
                     .toString(),
                 QString("Pote/POTE/0.000"));
    }

    // A packaging or conservation type that a product uses is neither deleted nor renumbered:
    // the user reads the database's message for the key and the row stays, and the list's
    // own data set refuses it before any write, for a database without the key.
    void usadoEmProduto_data() {
        // Each row of this table runs usadoEmProduto once: the table under test, its key column
        // and the name of the foreign key expected in the message.
        QTest::addColumn<QString>("cadastro");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("restricao");
        QTest::newRow("embalagem") << "embalagem"
                                   << "ID_EMBALAGEM"
                                   << "FK_PRODUTO_EMBALAGEM";
        QTest::newRow("tipo de conservação") << "tipo_conservacao"
                                             << "ID_TIPO_CONSERVACAO"
                                             << "FK_PRODUTO_TIPO_CONSERVACAO";
    }
    void usadoEmProduto() {
        QFETCH(QString, cadastro);
        QFETCH(QString, coluna);
        QFETCH(QString, restricao);
        // The %1 is filled in at each use: 2 ties the product with the lowest number to row 2, and
        // null releases it.
        const QString produto = "update zelta_ven.produto set " + coluna +
                                " = %1 where sequencial_produto = (select min(sequencial_produto) "
                                "from zelta_ven.produto)";
        executa(produto.arg(2));
        // Releases the product even when a check fails and leaves the test early, so the next data
        // row and later tests find it unused.
        auto limpa = qScopeGuard([&] { executa(produto.arg("null")); });
        const QString dependente =
            "Registro não pode ser excluído ou alterado! Existem registros "
            "dependentes na tabela PRODUTO (restrição " +
            restricao + ").";
        const QString existe =
            "select count(*) from zelta_ven." + cadastro + " where " + coluna + " = 2";

        // The cast gives both branches the same pointer type, which the conditional operator
        // needs; the new window is owned by `l` either way.
        JanelaPtr<TF_EntryGrid2> l(cadastro == "embalagem"
                                       ? static_cast<TF_EntryGrid2*>(CriaJanela<TF_Embalagem>())
                                       : CriaJanela<TF_Tipo_Conservacao>());
        l->show();
        QTest::qWait(0);
        // The base list's MainTable reaches the query without knowing which of the two lists is
        // open.
        plat::Query* q = l->MainTable;
        QVERIFY(modal::localiza(q, qPrintable(coluna), 2));

        // The delete as the user makes it.
        QString erro;
        mostraErro = true;
        leErro(&erro);
        // Two dialogs follow the click, the confirmation and then the error, and both answers must
        // be ready before it.
        supr::test::answerNextBox(QMessageBox::Yes);
        l->B_Exclui->click();
        // Waits for the text, because the error dialog may be read after the click has returned.
        QTRY_COMPARE(erro, dependente);
        QCOMPARE(conta(existe), 1);
        QCOMPARE(q->fieldByName(coluna).asInteger(), 2);
        // A delete left in the cache would be tried again at the next save, so the refusal must
        // also undo it.
        QVERIFY(!q->updatesPending());

        // The rule of the list itself, for the row's delete and its renumbering.
        auto recusa = [&](plat::UpdateKind tipo) -> QString {
            try {
                // The hook is called directly and no statement is sent, so an error here comes
                // from the list's own check and not from the server's key. An empty text means the
                // write would be allowed.
                if (q->onUpdateRecord) q->onUpdateRecord(*q, tipo);
            } catch (const plat::EDatabaseError& e) {
                return TF_Erro::MensagemUsuario(e.message());
            }
            return {};
        };
        QCOMPARE(recusa(plat::UpdateKind::Delete), dependente);
        q->edit();
        // From 2 to 9 the old key is still used by the product, so renumbering is refused.
        q->fieldByName(coluna).setAsInteger(9);
        QCOMPARE(recusa(plat::UpdateKind::Modify), dependente);
        // Back to 2, the key equals its old value and the check passes although the row is in edit
        // and the product still uses it.
        q->fieldByName(coluna).setAsInteger(2);
        QCOMPARE(recusa(plat::UpdateKind::Modify), QString());
        // Drops the edit, so the last check sees the row as it was read.
        q->cancel();
        // Unused, the row goes.
        executa(produto.arg("null"));
        // Permission only: the hook writes nothing, so row 2 stays in the table.
        QCOMPARE(recusa(plat::UpdateKind::Delete), QString());
    }

    // The packaging's number comes from its sequence and is never typed.
    void codigoDaEmbalagemSoLeitura() {
        auto l = abre<TF_Embalagem>();
        QVERIFY(modal::localiza(l->Query1, "ID_EMBALAGEM", 2));
        bool soLeitura = false;
        QString depois;
        QVERIFY(modal::naJanela<TF_Embalagem_Detalhe>(
            "F_Embalagem_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Embalagem_Detalhe* e) {
                // Read inside the editor and checked after it closes, as is the text after typing.
                soLeitura = e->ID_EMBALAGEM->isReadOnly();
                e->ID_EMBALAGEM->setFocus();
                // The field can take the focus but must ignore the key, so the text stays "2".
                QTest::keyClicks(e->ID_EMBALAGEM, "7");
                depois = e->ID_EMBALAGEM->text();
                e->B_Grava->click();
            }));
        QVERIFY(soLeitura);
        QCOMPARE(depois, QString("2"));
        // The save after the attempt must still find the row under its own number.
        QCOMPARE(conta("select count(*) from zelta_ven.embalagem where id_embalagem = 2"), 1);
    }

    void tipoConservacao() {
        auto l = abre<TF_Tipo_Conservacao>();
        QVERIFY(modal::naJanela<TF_Tipo_Conservacao_Detalhe>(
            "F_Tipo_Conservacao_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Tipo_Conservacao_Detalhe* e) {
                // The number has no field in this editor, so the description is the first one.
                QVERIFY(e->DESCRICAO->hasFocus());
                QTest::keyClicks(e->DESCRICAO, "refrigerado");
                e->B_Grava->click();
            }));
        // The number is 4 although janelas inserted a row 50: it comes from the sequence and not
        // from the highest number in the table. The description, typed in small letters, is stored
        // in capitals.
        QCOMPARE(valor("select descricao from zelta_ven.tipo_conservacao where "
                       "id_tipo_conservacao = 4")
                     .toString(),
                 QString("REFRIGERADO"));
        // Print stays disabled, its shortcut silent.
        QTest::keyClick(l.get(), Qt::Key_P, Qt::ControlModifier);
        // No preview or message opened. A modal window would also have held up the key press
        // above.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it, or the program would not link.
QTEST_MAIN(TestCadastros)
#include "tst_cadastros.moc"
