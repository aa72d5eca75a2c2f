// The product lines on the suite database: the list, the line editor with its agents,
// cities and customers, and the agent editor, driven as the user does; what was written
// is read from a second session, so that only committed rows count.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Guard.h"
#include "registries/U_Linha.h"
#include "registries/U_Linha_Detalhe.h"
#include "registries/U_Linha_Detalhe_Representante.h"

#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace modal = supr::test::modal;

namespace {

// Shown when the cash-sale commitment is refused without the unified chart, for an inactive code
// (3114) as for one that does not exist (7777). The tests compare the whole text, so the space
// before the exclamation mark counts.
const QString kCaixaVista = QStringLiteral("Empenho a vista inexistente ou não está ativo !");
// The counterpart of kCaixaVista when plano_contas_unificado is 1. The trailing space belongs to
// the message, and dropping it here would make the exact comparisons fail.
const QString kContaVista = QStringLiteral(
    "Conta Contábil a vista inválida! É necessário configurá-la no cadastro de Plano de "
    "Contas! ");

}  // namespace

class TestLinhas : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT

    // What the line `seq` holds in the database: agents, cities, customers.
    QString filhos(int seq) {
        // Gives one string such as "2/2/1" for two agents, two cities and one customer, so that a
        // single comparison covers the three tables. Rows the editor holds but has not saved do
        // not count, which lets the tests call it while the editor is still open to show that
        // nothing has been written yet.
        return QString("%1/%2/%3")
            .arg(conta(QString("select count(*) from zelta_ven.linha_representante where "
                               "sequencial_linha = %1")
                           .arg(seq)))
            .arg(conta(QString("select count(*) from zelta_ven.linha_cidade where "
                               "sequencial_linha = %1")
                           .arg(seq)))
            .arg(conta(QString("select count(*) from zelta_ven.linha_cliente where "
                               "sequencial_linha = %1")
                           .arg(seq)));
    }

    // Each test opens its own list and owns it through the returned pointer, so it is closed with
    // the test. The zero wait lets the events queued by show() run before the test touches the
    // window.
    JanelaPtr<TF_Linha> abre() {
        JanelaPtr<TF_Linha> l(CriaJanela<TF_Linha>());
        l->show();
        QTest::qWait(0);
        return l;
    }

    // Places the list on the line and opens it with the change button, `fn` driving the editor. It
    // returns false when the code is not in the list, so callers wrap it in QVERIFY. A failed
    // QVERIFY or QCOMPARE inside `fn` leaves that lambda and not the test slot, so whatever
    // follows the call still runs.
    bool naLinha(TF_Linha* l, const QString& codigo, std::function<void(TF_Linha_Detalhe*)> fn) {
        if (!modal::localiza(l->Q_Linha, "CODIGO_LINHA", codigo)) return false;
        return modal::naJanela<TF_Linha_Detalhe>(
            "F_Linha_Detalhe", [&] { l->B_Altera->click(); }, fn);
    }

    // Chooses the row of code `codigo` in the next field-search lookup.
    static void escolhe(const QString& dialogo, const QVariant& codigo) {
        // This only arms the answer, so it has to be called before the click or key that opens the
        // lookup, since that call blocks while the dialog is up. The code is captured by value
        // because the lambda runs after this function has returned. If the row is not found,
        // QVERIFY leaves the lambda before OK is clicked.
        modal::janela(dialogo, [codigo](QWidget* w) {
            auto* p = static_cast<TF_PesquisaBase*>(w);
            QVERIFY(modal::localiza(p->Query, "Código", codigo));
            p->B_OK->click();
        });
    }
    // Replaces the content of a field as a user would. Taking the focus also makes the previous
    // field lose it, and selecting everything means the first key overwrites the old text. An
    // empty text would send no key at all, hence the Delete that removes the selection.
    static void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
    }
    // Adds an agent through its editor: its code typed, then "&Grava".
    void adicionaAgente(TF_Linha_Detalhe* e, const QString& codigo) {
        // The new row goes into the line editor's agent list and not to the database:
        // filhosComALinha() still counts the old rows after this call. The line has to be saved
        // for the agent to be written.
        QVERIFY(modal::naJanela<TF_Linha_Detalhe_Representante>(
            "F_Linha_Detalhe_Representante", [&] { e->B_Adiciona_Representante->click(); },
            [&](TF_Linha_Detalhe_Representante* r) {
                digita(r->CODIGO_REPRESENTANTE, codigo);
                r->B_Grava->click();
            }));
    }

private slots:
    // Both lookup forms are asked for because the editor uses the two: units, commitments and
    // agents are chosen in F_PesquisaGlobal, cities and customers in F_PesquisaGlobal2.
    void initTestCase() { inicia({.pesquisa = true, .pesquisa2 = true}); }
    void cleanupTestCase() { termina(); }
    // Runs before each slot and each data row. The flag goes back to 0 because several tests set
    // it to 1, and the captions, the lookups and the save checks all depend on it.
    void init() {
        erros.clear();
        executa("update zelta.config_zelta set plano_contas_unificado = 0");
    }
    // A test whose own checks pass still fails here if an error was collected on the way, and the
    // collected texts become the failure message.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    // Checks titles, grid columns and the descriptions that come with the line's row. It has to
    // run before planoUnificado(), which saves another commitment on BOV and would change the
    // EMPENHO expected here.
    void janelas() {
        auto l = abre();
        QCOMPARE(l->objectName(), QString("F_Linha"));
        QCOMPARE(l->windowTitle(), QString("Linhas"));
        QStringList t;
        // Title and field are joined in one entry, so the comparison catches a wrong order, a
        // missing column and a title bound to the wrong field.
        for (const auto& c : l->Grade()->gridModel()->columns()) t << c.title + "=" + c.fieldName;
        QCOMPARE(t, QStringList({"Linha=CODIGO_LINHA", "Descrição=DESCRICAO", "Sigla=SIGLA"}));
        QCOMPARE(l->Editor()->windowTitle(), QString("Detalhes Linha"));
        QCOMPARE(l->Detalhe()->F_Linha_Detalhe_Representante->windowTitle(),
                 QString("Detalhe Linha Agente de Vendas"));
        QVERIFY(modal::localiza(l->Q_Linha, "CODIGO_LINHA", "BOV"));
        QCOMPARE(l->Q_Linha->fieldByName("EMPENHO").asString(), QString("DESPESAS COMERCIAIS"));
        QCOMPARE(l->Q_Linha->fieldByName("DESCRICAO_EMPENHO_VISTA").asString(),
                 QString("VENDAS A VISTA"));
        QCOMPARE(l->Q_Linha->fieldByName("OBJETO_CUSTO").asString(), QString("Vendas Carnes"));
    }

    // A new line: its defaults, the code copied into the expedition order, the quota form
    // clearing the other units, the storage method clearing its days; what an existing line
    // keeps apart.
    void novaLinhaERegras() {
        auto l = abre();
        const int antes = conta("select count(*) from zelta_ven.linha");
        QVERIFY(modal::naJanela<TF_Linha_Detalhe>(
            "F_Linha_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Linha_Detalhe* e) {
                QVERIFY(e->CODIGO_LINHA->hasFocus());
                // Index 0 is the state a new line starts from. Further on, ORIGEM is left alone
                // while the other two groups are moved to button 1, so the row read back at the
                // end shows a default and two changed choices.
                QCOMPARE(e->ORIGEM->itemIndex(), 0);
                QCOMPARE(e->FORMA_APURACAO_COTA->itemIndex(), 0);
                QCOMPARE(e->HABILITA_PEPS->itemIndex(), 0);
                QVERIFY(!e->PERMITE_DESCONTO->isChecked());
                QCOMPARE(e->PageControl1->currentWidget(), e->TS_Representante);
                QVERIFY(e->CheckBox_TodasCidades->isChecked());
                QVERIFY(e->CheckBox_TodosClientes->isChecked());
                QVERIFY(e->VALIDA_PRODUCAO_EXPEDICAO->isEnabled());
                // Only a slaughterhouse ships from boxes or the hanging rail.
                QVERIFY(e->LOCAL_EMBARQUE->isHidden());
                QVERIFY(e->Label_Local_Embarque->isHidden());
                // With the storage method off, its days cannot be typed. Button 1 of HABILITA_PEPS
                // opens them below.
                QVERIFY(e->DIAS_ALERTA_PEPS->isReadOnly());
                // The code field already has the focus, so the keys go straight to it. The
                // digita() on SIGLA then moves the focus away, and the expedition order is
                // compared after that.
                QTest::keyClicks(e->CODIGO_LINHA, "10");
                digita(e->SIGLA, "AVE");
                digita(e->DESCRICAO, "Aves");
                QCOMPARE(e->ORDEM_EXPEDICAO->text(), QString("10"));
                e->PageControl1->setCurrentWidget(e->TS_Cotas);
                // The default quota form takes the quantity unit, so the weight unit and the
                // currency are closed until another form is chosen.
                QVERIFY(e->CODIGO_UNIDADE_QUANTIDADE->isEnabled());
                QVERIFY(!e->Pesquisa_CODIGO_UNIDADE_PESO->isEnabled());
                QVERIFY(!e->CODIGO_MOEDA_FINANCEIRO->isEnabled());
                // The choice is armed before F3, because the key press does not return until the
                // lookup has closed.
                escolhe("F_PesquisaGlobal", "CX");
                e->CODIGO_UNIDADE_QUANTIDADE->setFocus();
                QTest::keyClick(e->CODIGO_UNIDADE_QUANTIDADE, Qt::Key_F3);
                QCOMPARE(e->CODIGO_UNIDADE_QUANTIDADE->text(), QString("CX"));
                QCOMPARE(e->DESCRICAO_UNIDADE_QUANTIDADE->text(), QString("Caixa"));
                // The weight unit's F3 does nothing while its lookup is disabled.
                QTest::keyClick(e->CODIGO_UNIDADE_PESO, Qt::Key_F3);
                // The editor still being the active modal window is the proof that no lookup
                // opened on top of it.
                QCOMPARE(QApplication::activeModalWidget(), e);
                // Changing the quota form drops the CX chosen a moment ago, both code and
                // description, and swaps which unit is open. Without the clearing, the line would
                // be saved with a unit that its form does not use.
                e->FORMA_APURACAO_COTA->button(1)->click();
                QCOMPARE(e->CODIGO_UNIDADE_QUANTIDADE->text(), QString());
                QCOMPARE(e->DESCRICAO_UNIDADE_QUANTIDADE->text(), QString());
                QVERIFY(!e->CODIGO_UNIDADE_QUANTIDADE->isEnabled());
                QVERIFY(e->CODIGO_UNIDADE_PESO->isEnabled());
                digita(e->CODIGO_UNIDADE_PESO, "KG");
                e->PageControl1->setCurrentWidget(e->TS_Logistica);
                e->HABILITA_PEPS->button(1)->click();
                QVERIFY(!e->DIAS_ALERTA_PEPS->isReadOnly());
                digita(e->DIAS_ALERTA_PEPS, "15");
                digita(e->DIAS_BLOQUEIO_PEPS, "5");
                // The box can be ticked here because the line is new. Once the line is saved it is
                // locked, as the reopening below checks.
                e->VALIDA_PRODUCAO_EXPEDICAO->click();
                e->B_Grava->click();
            }));
        QCOMPARE(conta("select count(*) from zelta_ven.linha"), antes + 1);
        // The columns are joined into one text, and in SQL a null operand makes the whole
        // concatenation null. The quantity unit is expected to be null after the change of form,
        // so it goes through coalesce and shows as "-". Reading the result: order 10, origin P,
        // quota form P, unit KG, no quantity unit, storage method 1, alert 15, block 5, production
        // check 1, then 1 for the hidden shipping place and 0 for palletization.
        QCOMPARE(valor("select ordem_expedicao || '/' || origem || '/' || forma_apuracao_cota || "
                       "'/' || codigo_unidade_peso || '/' || coalesce(codigo_unidade_quantidade, "
                       "'-') || '/' || habilita_peps || '/' || dias_alerta_peps || '/' || "
                       "dias_bloqueio_peps || '/' || valida_producao_expedicao || '/' || "
                       "local_embarque || '/' || valida_palletizacao_expedicao from "
                       "zelta_ven.linha where codigo_linha = '10'")
                     .toString(),
                 QString("10/P/P/KG/-/1/15/5/1/1/0"));

        // The same list window is used without reopening it, so this also checks that the new line
        // can be found in the list after the save.
        QVERIFY(naLinha(l.get(), "10", [&](TF_Linha_Detalhe* e) {
            QVERIFY(!e->VALIDA_PRODUCAO_EXPEDICAO->isEnabled());
            // The copy into the expedition order belongs to a new line. Here the code becomes 11
            // and the focus leaves the field, yet the order has to stay at 10.
            digita(e->CODIGO_LINHA, "11");
            e->SIGLA->setFocus();
            QCOMPARE(e->ORDEM_EXPEDICAO->text(), QString("10"));
            e->PageControl1->setCurrentWidget(e->TS_Logistica);
            // Turning the storage method off empties the alert days, which held 15, and closes the
            // block days again. In the saved row the alert days are null, shown as "-".
            e->HABILITA_PEPS->button(0)->click();
            QCOMPARE(e->DIAS_ALERTA_PEPS->text(), QString());
            QVERIFY(e->DIAS_BLOQUEIO_PEPS->isReadOnly());
            // A lookup closing re-activates the editor and leaves the page alone.
            e->PageControl1->setCurrentWidget(e->TS_Cotas);
            modal::janela("F_PesquisaGlobal",
                          [](QWidget* w) { static_cast<TF_PesquisaBase*>(w)->B_Cancela->click(); });
            e->Pesquisa_CODIGO_UNIDADE_PESO->click();
            // The activation event is sent by hand so that the check does not depend on the window
            // system. sendEvent() delivers it before returning, so the page compared next is the
            // one left after the editor handled it.
            QEvent ativa(QEvent::WindowActivate);
            QApplication::sendEvent(e, &ativa);
            QCOMPARE(e->PageControl1->currentWidget(), e->TS_Cotas);
            e->B_Grava->click();
        }));
        // "10/0/-/1" reads as order unchanged, storage method off, no alert days, and the
        // production check still 1 although its box was disabled in this editor.
        QCOMPARE(valor("select ordem_expedicao || '/' || habilita_peps || '/' || "
                       "coalesce(dias_alerta_peps::text, '-') || '/' || valida_producao_expedicao "
                       "from zelta_ven.linha where codigo_linha = '11'")
                     .toString(),
                 QString("10/0/-/1"));
        // Opening again starts on the agents.
        QVERIFY(naLinha(l.get(), "11", [&](TF_Linha_Detalhe* e) {
            QCOMPARE(e->PageControl1->currentWidget(), e->TS_Representante);
        }));
    }

    // The branch of activity decides whether the shipping place is shown, so the session is moved
    // to a company whose branch is FRIG before the list is opened. The company goes back to NULL
    // at the end, so that later slots do not run under company 2.
    void localEmbarqueDoFrigorifico() {
        executa("update zelta_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 2");
        // The package call goes through plat::Query, the class of the line's own query, because
        // the company has to be set for the session the windows work in.
        plat::Query c;
        c.setSqlText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(2); END;");
        c.execSql();
        auto l = abre();
        QVERIFY(naLinha(l.get(), "BOV", [&](TF_Linha_Detalhe* e) {
            QVERIFY(!e->LOCAL_EMBARQUE->isHidden());
            QVERIFY(!e->Label_Local_Embarque->isHidden());
            // BOV has cities and customers of its own, so neither "all" box is ticked. On a new
            // line, which has none, both are.
            QVERIFY(!e->CheckBox_TodasCidades->isChecked());
            QVERIFY(!e->CheckBox_TodosClientes->isChecked());
            QCOMPARE(e->Q_Linha_Representante->recordCount(), 2);
        }));
        c.setSqlText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(NULL); END;");
        c.execSql();
    }

    // Each check before the save, in a new line: its message, the editor open, nothing
    // written.
    void recusasAoGravar_data() {
        // `plano` is written to plano_contas_unificado before the list opens and chooses which
        // family of checks and messages applies.
        QTest::addColumn<int>("plano");
        QTest::addColumn<QStringList>("campos");  // FIELD=value; an empty value clears
        QTest::addColumn<QString>("mensagem");
        // The value is a single blank and not an empty text, so the field is set to " " instead of
        // being cleared. A code made of blanks is refused like a missing one.
        QTest::newRow("sem código") << 0 << QStringList{"CODIGO_LINHA= "}
                                    << "É necessário informar um código para a Linha!";
        QTest::newRow("à vista inativo")
            << 0 << QStringList{"CODIGO_EMPENHO_VISTA=3114"} << kCaixaVista;
        QTest::newRow("à vista inexistente")
            << 0 << QStringList{"CODIGO_EMPENHO_VISTA=7777"} << kCaixaVista;
        QTest::newRow("a prazo inativo") << 0 << QStringList{"CODIGO_EMPENHO_PRAZO=3114"}
                                         << "Empenho a prazo inexistente ou não está ativo !";
        // 3114, 3101 and 5001 are absent from the lookup that planoUnificado() reads. These rows
        // show that such an account is refused at the save as well, when it gets into the field
        // some other way.
        QTest::newRow("conta à vista inativa")
            << 1 << QStringList{"CODIGO_EMPENHO_VISTA=3114"} << kContaVista;
        QTest::newRow("conta à vista sintética")
            << 1 << QStringList{"CODIGO_EMPENHO_VISTA=3101"} << kContaVista;
        QTest::newRow("à vista sem conta")
            << 1 << QStringList{"CODIGO_EMPENHO_VISTA=5001"} << kContaVista;
        QTest::newRow("conta a prazo sintética")
            << 1 << QStringList{"CODIGO_EMPENHO_PRAZO=3101"}
            << "Conta Contábil a prazo inválida! É necessário configurá-la no cadastro de Plano "
               "de Contas! ";
        // 4201 is an account the unified lookup does offer, so what gets refused is its pairing
        // with the cost object. An object outside the apportionment and an inactive one give the
        // same message.
        QTest::newRow("objeto fora do rateio")
            << 1 << QStringList{"CODIGO_EMPENHO=4201", "CODIGO_OBJETO_CUSTO=1"}
            << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
               "Rateio! ";
        QTest::newRow("objeto inativo")
            << 1 << QStringList{"CODIGO_EMPENHO=4201", "CODIGO_OBJETO_CUSTO=9"}
            << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
               "Rateio! ";
        QTest::newRow("conta sintética") << 1 << QStringList{"CODIGO_EMPENHO=3101"}
                                         << "Conta Contábil inválida! É necessário configurá-la "
                                            "no cadastro de Plano de Contas! ";
        QTest::newRow("sem descrição") << 0 << QStringList{"DESCRICAO= "}
                                       << "Descrição não informada! Por favor informe a Descrição";
        QTest::newRow("sem sigla")
            << 0 << QStringList{"SIGLA="} << "Sigla não informada! Por favor informe a Sigla";
        QTest::newRow("sem origem") << 0 << QStringList{"ORIGEM="}
                                    << "Origem não informada! Por favor selecione a informação";
    }
    // The values go straight into the dataset and not through the widgets, so it is the check at
    // the save that has to catch them. The code, the abbreviation and the description are filled
    // in first, leaving the row's own fields as the reason for the refusal.
    void recusasAoGravar() {
        QFETCH(int, plano);
        QFETCH(QStringList, campos);
        QFETCH(QString, mensagem);
        executa(QString("update zelta.config_zelta set plano_contas_unificado = %1").arg(plano));
        auto l = abre();
        const int antes = conta("select count(*) from zelta_ven.linha");
        QString visto;
        bool aberto = false;
        QVERIFY(modal::naJanela<TF_Linha_Detalhe>(
            "F_Linha_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Linha_Detalhe* e) {
                plat::Query* q = l->Q_Linha;
                q->fieldByName("CODIGO_LINHA").setAsString("NOVA");
                q->fieldByName("SIGLA").setAsString("NV");
                q->fieldByName("DESCRICAO").setAsString("Linha nova");
                for (const QString& c : campos) {
                    // Everything after the first equals sign is the value: "SIGLA=" gives an empty
                    // text and clears the field, "CODIGO_EMPENHO=4201" gives 4201. Inside this
                    // loop the name hides the valor() helper that the other tests use to read the
                    // database.
                    const QString valor = c.section('=', 1);
                    if (valor.isEmpty())
                        q->fieldByName(c.section('=', 0, 0)).clear();
                    else
                        q->fieldByName(c.section('=', 0, 0)).setAsString(valor);
                }
                // The answer is armed before the click, since the message box blocks inside it. If
                // no box appears, `visto` stays empty and the comparison of messages fails.
                supr::test::answerNextBox(QMessageBox::Ok, &visto);
                e->B_Grava->click();
                aberto = e->isVisible();
            }));
        QCOMPARE(visto, mensagem);
        QVERIFY(aberto);
        QCOMPARE(conta("select count(*) from zelta_ven.linha"), antes);
    }

    // A new line whose cash-sale commitment is inactive: adding a city first saves the line,
    // which is refused, so no lookup opens; the save is refused as well, and nothing of the
    // line is written.
    void compromissoAVistaInativo_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("empenho") << 0 << kCaixaVista;
        QTest::newRow("plano unificado") << 1 << kContaVista;
    }
    void compromissoAVistaInativo() {
        QFETCH(int, plano);
        QFETCH(QString, mensagem);
        executa(QString("update zelta.config_zelta set plano_contas_unificado = %1").arg(plano));
        auto l = abre();
        const int linhas = conta("select count(*) from zelta_ven.linha");
        const int cidades = conta("select count(*) from zelta_ven.linha_cidade");
        QString aoAdicionar, aoGravar;
        bool pesquisou = false;
        // Stands by during the whole test for a lookup that should not appear. If one did open, it
        // would be cancelled and noted in `pesquisou`, instead of leaving the test stuck in a
        // modal dialog.
        supr::test::ModalAnswer pesquisa(
            [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
            [&](QWidget* w) {
                pesquisou = true;
                static_cast<TF_PesquisaBase*>(w)->B_Cancela->click();
            },
            {.every = true});
        QVERIFY(modal::naJanela<TF_Linha_Detalhe>(
            "F_Linha_Detalhe", [&] { l->B_Novo->click(); },
            [&](TF_Linha_Detalhe* e) {
                QTest::keyClicks(e->CODIGO_LINHA, "PEIXE");
                QTest::keyClicks(e->SIGLA, "PX");
                QTest::keyClicks(e->DESCRICAO, "Pescados");
                e->PageControl1->setCurrentWidget(e->TS_Contabilidade);
                // The inactive commitment is accepted while typing. It is the attempt to save the
                // line, first through the city button and then through B_Grava, that refuses it.
                digita(e->CODIGO_EMPENHO_VISTA, "3114");
                e->PageControl1->setCurrentWidget(e->TS_Cidade);
                supr::test::answerNextBox(QMessageBox::Ok, &aoAdicionar);
                e->B_Adiciona_Cidade->click();
                // Armed separately from the first box, so the two messages are kept apart and each
                // step is shown to be refused for the same reason.
                supr::test::answerNextBox(QMessageBox::Ok, &aoGravar);
                e->B_Grava->click();
                QVERIFY(e->isVisible());
                // The line still holds unsaved changes, so closing asks whether to save them. No
                // leaves without writing.
                supr::test::answerNextBox(QMessageBox::No);
                e->B_Sair->click();
            }));
        QCOMPARE(aoAdicionar, mensagem);
        QCOMPARE(aoGravar, mensagem);
        QVERIFY(!pesquisou);
        QCOMPARE(conta("select count(*) from zelta_ven.linha"), linhas);
        QCOMPARE(conta("select count(*) from zelta_ven.linha where codigo_linha = 'PEIXE'"), 0);
        QCOMPARE(conta("select count(*) from zelta_ven.linha_cidade"), cidades);
    }

    // Agents, cities and customers added to a line are written with its save, in its
    // transaction: a refused save writes none of them, and closing without saving drops them.
    void filhosComALinha_data() {
        // `seq` is the sequencial_linha of the line code in the same row, and the two must match,
        // since the editor is opened by code and the tables are read by number. In the accepted
        // row the single agent, city and customer added give "1/1/1". In the refused one `depois`
        // repeats what BOV already had.
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("seq");
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<QString>("depois");
        QTest::newRow("gravada") << "SUI" << 3 << false << "1/1/1";
        QTest::newRow("recusada") << "BOV" << 2 << true << "2/2/1";
    }
    void filhosComALinha() {
        QFETCH(QString, linha);
        QFETCH(int, seq);
        QFETCH(bool, recusa);
        QFETCH(QString, depois);
        const QString antes = filhos(seq);
        // Kept so that it can be compared at the end. In the refused row it shows that the 3114
        // typed into the editor never reached the line, and in the accepted one that saving the
        // children left the commitment as it was.
        const QVariant vista = valor(
            QString("select codigo_empenho_vista from zelta_ven.linha where sequencial_linha = %1")
                .arg(seq));
        auto l = abre();
        QString visto;
        QVERIFY(naLinha(l.get(), linha, [&](TF_Linha_Detalhe* e) {
            // Adding an agent saves the line first: nothing else is pending yet.
            adicionaAgente(e, "20");
            // The type and the name are already in the pending row, before anything is written, so
            // the grid can show the agent in full.
            QCOMPARE(e->Q_Linha_Representante->fieldByName("TIPO").asString(),
                     QString("Supervisor"));
            QCOMPARE(e->Q_Linha_Representante->fieldByName("RAZAO_SOCIAL").asString(),
                     QString("BRUNO SUPERVISAO COMERCIAL"));
            e->PageControl1->setCurrentWidget(e->TS_Cidade);
            escolhe("F_PesquisaGlobal2", 5008305);
            e->B_Adiciona_Cidade->click();
            QVERIFY(!e->CheckBox_TodasCidades->isChecked());
            e->PageControl1->setCurrentWidget(e->TS_Cliente);
            escolhe("F_PesquisaGlobal2", 1001);
            e->B_Adiciona_Cliente->click();
            QCOMPARE(e->Q_Linha_Cliente->fieldByName("RAZAO_SOCIAL").asString(),
                     QString("SUPERMERCADO BOM PRECO LTDA"));
            // Three children are pending at this point, yet the second session still sees the old
            // counts. A child written on its own, outside the line's save, would show up here.
            QCOMPARE(filhos(seq), antes);
            // The inactive commitment is typed last, so the save fails while all three children
            // are waiting to be written.
            if (recusa) {
                e->PageControl1->setCurrentWidget(e->TS_Contabilidade);
                digita(e->CODIGO_EMPENHO_VISTA, "3114");
                supr::test::answerNextBox(QMessageBox::Ok, &visto);
            }
            e->B_Grava->click();
            // Leaves just this lambda. After an accepted save there is nothing more to check in
            // the editor, and the comparisons after it still run for both rows.
            if (!recusa) return;
            QVERIFY(e->isVisible());
            QCOMPARE(filhos(seq), antes);
            QString pergunta;
            // No drops the pending children together with the change to the line. The text is kept
            // to make sure it was the save question that was answered.
            supr::test::answerNextBox(QMessageBox::No, &pergunta);
            e->B_Sair->click();
            QCOMPARE(pergunta, QString("Dados alterados. Deseja gravar o registro?"));
        }));
        if (recusa) QCOMPARE(visto, kCaixaVista);
        QCOMPARE(filhos(seq), depois);
        QCOMPARE(valor(QString("select codigo_empenho_vista from zelta_ven.linha where "
                               "sequencial_linha = %1")
                           .arg(seq)),
                 vista);
        // What the editor shows next time is what was written.
        QVERIFY(naLinha(l.get(), linha, [&](TF_Linha_Detalhe* e) {
            QCOMPARE(QString("%1/%2/%3")
                         .arg(e->Q_Linha_Representante->recordCount())
                         .arg(e->Q_Linha_Cidade->recordCount())
                         .arg(e->Q_Linha_Cliente->recordCount()),
                     depois);
        }));
    }

    // Removing a city and a customer of a line is saved with it too.
    void excluiFilhos() {
        executa("insert into zelta_ven.linha_cidade values (90, 4, 3), (91, 4, 4)");
        executa("insert into zelta_ven.linha_cliente values (90, 4, 1003)");
        auto l = abre();
        QVERIFY(naLinha(l.get(), "EMB", [&](TF_Linha_Detalhe* e) {
            e->PageControl1->setCurrentWidget(e->TS_Cliente);
            QVERIFY(!e->CheckBox_TodosClientes->isChecked());
            supr::test::answerNextBox(QMessageBox::Yes);
            e->B_Exclui_Cliente->click();
            // With its last customer gone, the line applies to all customers again and the box
            // ticks itself, before the save.
            QVERIFY(e->CheckBox_TodosClientes->isChecked());
            e->PageControl1->setCurrentWidget(e->TS_Cidade);
            QVERIFY(modal::localiza(e->Q_Linha_Cidade, "NOME", "TRES LAGOAS"));
            supr::test::answerNextBox(QMessageBox::Yes);
            e->B_Exclui_Cidade->click();
            // Both removals are confirmed but still pending: the database keeps the two cities and
            // the customer until B_Grava.
            QCOMPARE(filhos(4), QString("0/2/1"));
            e->B_Grava->click();
        }));
        QCOMPARE(filhos(4), QString("0/1/0"));
        // conta() serves here to read a value and not a count. One city is left, so the query
        // gives one row, whose id has to be 4, the city that was not chosen.
        QCOMPARE(conta("select id_cidade from zelta_ven.linha_cidade where sequencial_linha = 4"),
                 4);
    }

    // The sub-grids' keys and title clicks; a list holding rows not yet saved keeps its order
    // rather than lose them.
    void gradesDoEditor() {
        auto l = abre();
        QVERIFY(naLinha(l.get(), "BOV", [&](TF_Linha_Detalhe* e) {
            e->PageControl1->setCurrentWidget(e->TS_Cidade);
            int pesquisas = 0;
            {
                // The block limits the life of this answer. It must be gone before escolhe() arms
                // its own for the same lookup, or the city wanted further on could be cancelled.
                supr::test::ModalAnswer cancela(
                    [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
                    [&](QWidget* w) {
                        ++pesquisas;
                        static_cast<TF_PesquisaBase*>(w)->B_Cancela->click();
                    });
                e->DBGrid_Cidade->setFocus();
                QTest::keyClick(e->DBGrid_Cidade, Qt::Key_Insert);
            }
            QCOMPARE(pesquisas, 1);
            // A cancelled lookup adds no row, so BOV still shows its two cities.
            QCOMPARE(e->Q_Linha_Cidade->recordCount(), 2);
            emit e->DBGrid_Cidade->titleClicked("NOME", 1);
            emit e->DBGrid_Cidade->titleClicked("NOME", 1);
            e->Q_Linha_Cidade->first();
            QCOMPARE(e->Q_Linha_Cidade->fieldByName("NOME").asString(), QString("DOURADOS"));
            escolhe("F_PesquisaGlobal2", 4314902);
            e->B_Adiciona_Cidade->click();
            // Sorting on a title would reload the list and lose the city just added. The three
            // rows, two saved and one pending, show that the click was ignored.
            emit e->DBGrid_Cidade->titleClicked("UF", 2);
            QCOMPARE(e->Q_Linha_Cidade->recordCount(), 3);
            e->PageControl1->setCurrentWidget(e->TS_Cliente);
            QString pergunta;
            supr::test::answerNextBox(QMessageBox::No, &pergunta);
            e->DBGrid_Cliente->setFocus();
            // Control with Delete is the grid's key for removing a row. The No answer has to leave
            // the customer in place.
            QTest::keyClick(e->DBGrid_Cliente, Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(pergunta, QString("Deseja excluir registro?"));
            QCOMPARE(e->Q_Linha_Cliente->recordCount(), 1);
            supr::test::answerNextBox(QMessageBox::No);
            e->B_Sair->click();
        }));
        QCOMPARE(filhos(2), QString("2/2/1"));
    }

    // The agent's code on leaving it: the latest event of its history decides; an agent
    // that does not exist is refused as such, and an empty code passes.
    void agente_data() {
        // Agent 50 is refused here although pesquisaAgente() finds it in the lookup, because it
        // was unblocked once and blocked again later. Agent 30 is the reverse: it has never been
        // blocked, so it is accepted when typed, but the lookup does not list it.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("mensagem");  // empty: accepted
        QTest::newRow("desbloqueado por último") << "10"
                                                 << "ALVES REPRESENTACOES LTDA"
                                                 << "";
        QTest::newRow("nunca bloqueado") << "30"
                                         << "CARLA VENDAS ME"
                                         << "";
        QTest::newRow("bloqueado por último") << "50"
                                              << ""
                                              << "Representante Bloqueado!";
        QTest::newRow("inexistente") << "999"
                                     << ""
                                     << "Representante não cadastrado!";
        QTest::newRow("vazio") << ""
                               << ""
                               << "";
    }
    void agente() {
        QFETCH(QString, codigo);
        QFETCH(QString, razao);
        QFETCH(QString, mensagem);
        auto l = abre();
        QString visto, codigoDepois, razaoDepois;
        bool focoNoCodigo = false;
        QVERIFY(naLinha(l.get(), "LAT", [&](TF_Linha_Detalhe* e) {
            QVERIFY(modal::naJanela<TF_Linha_Detalhe_Representante>(
                "F_Linha_Detalhe_Representante", [&] { e->B_Adiciona_Representante->click(); },
                [&](TF_Linha_Detalhe_Representante* r) {
                    QVERIFY(r->CODIGO_REPRESENTANTE->hasFocus());
                    QTest::keyClicks(r->CODIGO_REPRESENTANTE, codigo);
                    // Some rows expect no box at all, so the box is watched for instead of being
                    // taken for granted. `watch` has to stay alive while the focus moves, and an
                    // empty text afterwards means that no box appeared.
                    supr::test::BoxSeen vista;
                    auto watch = supr::test::answerBox(QMessageBox::Ok, &vista);
                    r->DESCONTO->setFocus();
                    visto = vista.text;
                    codigoDepois = r->CODIGO_REPRESENTANTE->text();
                    razaoDepois = r->RAZAO_SOCIAL->text();
                    focoNoCodigo = r->focusWidget() == r->CODIGO_REPRESENTANTE;
                }));
        }));
        QCOMPARE(visto, mensagem);
        QCOMPARE(razaoDepois, razao);
        // A refused code is wiped and the focus comes back to its field; an accepted one stays as
        // typed. For the empty row both the code and the message are empty, so the focus simply
        // moves on.
        QCOMPARE(codigoDepois, mensagem.isEmpty() ? codigo : QString());
        QCOMPARE(focoNoCodigo, !mensagem.isEmpty());
        QCOMPARE(filhos(1), QString("1/0/0"));
    }

    // An agent row is not saved without its agent.
    void agenteVazioNaoGrava() {
        auto l = abre();
        bool aberto = false, focoNoCodigo = false;
        respondeTodas();
        // Stops the automatic answers however the slot ends, including a failed check that returns
        // early, so that they do not answer the boxes of later tests.
        auto para = qScopeGuard([&] { respondeCaixas.reset(); });
        QVERIFY(naLinha(l.get(), "LAT", [&](TF_Linha_Detalhe* e) {
            const int antes = e->Q_Linha_Representante->recordCount();
            QVERIFY(modal::naJanela<TF_Linha_Detalhe_Representante>(
                "F_Linha_Detalhe_Representante", [&] { e->B_Adiciona_Representante->click(); },
                [&](TF_Linha_Detalhe_Representante* r) {
                    // Typing the discount takes the focus off the empty code, which passes without
                    // a message, as the empty row of agente() shows. The refusal therefore comes
                    // from B_Grava.
                    digita(r->DESCONTO, "2");
                    r->B_Grava->click();
                    aberto = r->isVisible();
                    focoNoCodigo = r->focusWidget() == r->CODIGO_REPRESENTANTE;
                }));
            QCOMPARE(e->Q_Linha_Representante->recordCount(), antes);
        }));
        // The whole list is compared, so the message has to appear exactly once and no other box
        // may show up.
        QCOMPARE(caixas, QStringList{"Representante não cadastrado!"});
        QVERIFY(aberto);
        QVERIFY(focoNoCodigo);
        QCOMPARE(filhos(1), QString("1/0/0"));
    }

    // The agent lookup offers the agents that were once unblocked, with the latest date.
    void pesquisaAgente() {
        auto l = abre();
        QStringList linhas;
        QVERIFY(naLinha(l.get(), "LAT", [&](TF_Linha_Detalhe* e) {
            QVERIFY(modal::naJanela<TF_Linha_Detalhe_Representante>(
                "F_Linha_Detalhe_Representante", [&] { e->B_Adiciona_Representante->click(); },
                [&](TF_Linha_Detalhe_Representante* r) {
                    modal::janela("F_PesquisaGlobal", [&](QWidget* w) {
                        auto* p = static_cast<TF_PesquisaGlobal*>(w);
                        // Reads the rows in the order the lookup gives them, and they are compared
                        // unsorted, so the order is checked too. The loop ends past the last row,
                        // and localiza() then moves back to agent 40 before OK.
                        for (p->Query->first(); !p->Query->eof(); p->Query->next())
                            linhas << p->Query->fieldByName("Código").asString() + " " +
                                          p->Query->fieldByName("Data Desbloqueio").asString();
                        QVERIFY(modal::localiza(p->Query, "Código", 40));
                        p->B_OK->click();
                    });
                    QTest::keyClick(r->CODIGO_REPRESENTANTE, Qt::Key_F3);
                    QCOMPARE(r->RAZAO_SOCIAL->text(), QString("DISTRIBUIDORA DELTA LTDA"));
                    r->Principal->click();
                    // The discount is typed with a decimal comma and comes back from the database
                    // as 3.50.
                    digita(r->DESCONTO, "3,5");
                    r->B_Grava->click();
                }));
            QCOMPARE(e->Q_Linha_Representante->fieldByName("AGENTE_PRINCIPAL").asString(),
                     QString("Sim"));
            QCOMPARE(e->Q_Linha_Representante->fieldByName("TIPO").asString(), QString("Revenda"));
            e->B_Grava->click();
        }));
        QCOMPARE(linhas,
                 QStringList({"10 01/03/2026", "20 05/01/2026", "40 20/04/2026", "50 15/01/2026"}));
        QCOMPARE(valor("select principal || '/' || desconto from zelta_ven.linha_representante "
                       "where sequencial_linha = 1 and codigo_representante = 40")
                     .toString(),
                 QString("1/3.50"));
    }

    // Under the unified chart: the account captions, the commitment lookup offering detail
    // accounts only, and a commitment whose account has no cost centre clearing the cost
    // object.
    void planoUnificado() {
        // Set before the list is opened, so that the list and the editor both work under the
        // unified chart.
        executa("update zelta.config_zelta set plano_contas_unificado = 1");
        auto l = abre();
        QStringList oferecidos;
        QVERIFY(naLinha(l.get(), "BOV", [&](TF_Linha_Detalhe* e) {
            QCOMPARE(e->Label_Empenho->text(), QString("Conta Contábil"));
            QCOMPARE(e->Label_Empenho_Vista->text(), QString("Conta Contábil a Vista"));
            QCOMPARE(e->Label_Empenho_Prazo->text(), QString("Conta Contábil a Prazo"));
            // BOV starts with an account that takes a cost object, so the lookup is open. This is
            // what gives meaning to finding it closed after 3112 is chosen.
            QVERIFY(e->Pesquisa_CODIGO_OBJETO_CUSTO->isEnabled());
            e->PageControl1->setCurrentWidget(e->TS_Orcamento);
            modal::janela("F_PesquisaGlobal", [&](QWidget* w) {
                auto* p = static_cast<TF_PesquisaGlobal*>(w);
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    oferecidos << p->Query->fieldByName("Código").asString();
                QVERIFY(modal::localiza(p->Query, "Código", 3112));
                p->B_OK->click();
            });
            e->Pesquisa_CODIGO_EMPENHO->click();
            QCOMPARE(e->EMPENHO->text(), QString("VENDAS A PRAZO"));
            // The cost object of the former account must not stay behind with one that has no cost
            // centre. It is emptied, and both ways of filling it, the lookup and typing, are
            // closed. The saved row reads "3112/-".
            QCOMPARE(e->CODIGO_OBJETO_CUSTO->text(), QString());
            QVERIFY(!e->Pesquisa_CODIGO_OBJETO_CUSTO->isEnabled());
            QVERIFY(e->CODIGO_OBJETO_CUSTO->isReadOnly());
            e->B_Grava->click();
        }));
        // Sorted because what matters is which accounts are offered and not their order. Compared
        // with empenhos(), 3101 and 5001 are missing: the first is a summary account and the
        // second has no account.
        oferecidos.sort();
        QCOMPARE(oferecidos, QStringList({"3111", "3112", "3113", "4201"}));
        QCOMPARE(valor("select codigo_empenho || '/' || coalesce(codigo_objeto_custo::text, '-') "
                       "from zelta_ven.linha where sequencial_linha = 2")
                     .toString(),
                 QString("3112/-"));
    }

    // Without the unified chart every active commitment is offered, captions say so.
    void empenhos() {
        auto l = abre();
        QStringList oferecidos;
        QVERIFY(naLinha(l.get(), "LAT", [&](TF_Linha_Detalhe* e) {
            QCOMPARE(e->Label_Empenho_Vista->text(), QString("Empenho a Vista"));
            e->PageControl1->setCurrentWidget(e->TS_Contabilidade);
            modal::janela("F_PesquisaGlobal", [&](QWidget* w) {
                auto* p = static_cast<TF_PesquisaGlobal*>(w);
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    oferecidos << p->Query->fieldByName("Código").asString();
                // 5001 is picked because the unified chart does not offer it: this lookup must
                // offer it and the save must accept it.
                QVERIFY(modal::localiza(p->Query, "Código", 5001));
                p->B_OK->click();
            });
            e->CODIGO_EMPENHO_PRAZO->setFocus();
            QTest::keyClick(e->CODIGO_EMPENHO_PRAZO, Qt::Key_F3);
            QCOMPARE(e->DESCRICAO_EMPENHO_PRAZO->text(), QString("VERBA PROMOCIONAL"));
            e->B_Grava->click();
        }));
        oferecidos.sort();
        // The inactive 3114 is absent, while the summary 3101 and the 5001 without an account are
        // present, since the chart's rules do not apply here.
        QCOMPARE(oferecidos, QStringList({"3101", "3111", "3112", "3113", "4201", "5001"}));
        QCOMPARE(
            conta("select codigo_empenho_prazo from zelta_ven.linha where sequencial_linha = 1"),
            5001);
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestLinhas)
#include "tst_linhas.moc"
