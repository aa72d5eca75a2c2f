// The warehouses on the suite database, driven as the user does: the list, the warehouse
// editor with its addresses, the address editor and the reason dialog of a block. What
// was saved is read from a second session, so that only committed rows count.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "warehouses/U_Almoxarifado.h"
#include "warehouses/U_Almoxarifado_Detalhe.h"
#include "warehouses/U_Almoxarifado_Detalhe_Enderecamento.h"
#include "warehouses/U_CamaraDetalheBloqueioDesbloqueio.h"

#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

namespace modal = supr::test::modal;

using Detalhe = TF_Almoxarifado_Detalhe;
using Endereco = TF_Almoxarifado_Detalhe_Enderecamento;
using Motivo = TF_CamaraDetalheBloqueioDesbloqueio;

// Clicks and types through the warehouse screens on a test database and compares what they show
// with what is stored. The session opened by initTestCase serves the whole run, so expected values
// such as the list "1,2,3,4,6" depend on tests undoing their changes to the warehouses and
// addresses. A modal window blocks the click that opens it; a test therefore arms a handler or a
// box answer first and clicks afterwards, and the handler does its checks while that click is
// still waiting. Results needed after the window has closed are carried out in local variables.
class TestAlmoxarifados : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT

    // The active flags of a warehouse's addresses, by code: "1:1 2:1 3:0".
    QString ativos(int almoxarifado) {
        QSqlQuery c(QSqlDatabase::database("outra"));
        // The order by code and then by id makes the text repeatable even when two addresses share
        // a code, so tests can compare it as a whole.
        c.exec(QString("select busca, ativo from zelta_mat.endereco_almoxarifado where "
                       "codigo_almoxarifado = %1 order by busca, id_endereco_almoxarifado")
                   .arg(almoxarifado));
        QStringList r;
        while (c.next()) r << c.value(0).toString() + ":" + c.value(1).toString();
        return r.join(' ');
    }

    JanelaPtr<TF_Almoxarifado> abreLista() {
        // The wait of zero milliseconds lets events already queued by the showing run before a
        // test looks at the list.
        JanelaPtr<TF_Almoxarifado> l(CriaJanela<TF_Almoxarifado>());
        l->show();
        QTest::qWait(0);
        return l;
    }

    // Finds the warehouse among the rows the list currently shows, then opens it with the edit
    // button. It returns false when the row is not there, so an inactive warehouse needs
    // RB_Inativos clicked first. `fn` runs inside the editor's modal loop, before the click
    // returns.
    bool noEditor(TF_Almoxarifado* l, int almoxarifado, std::function<void(Detalhe*)> fn) {
        if (!modal::localiza(l->Q_Almoxarifado, "CODIGO_ALMOXARIFADO", almoxarifado)) return false;
        return modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [l] { l->B_Altera->click(); }, fn);
    }
    // As a user does it: the press of the first click, then the double click.
    static void duploClique(plat::Grid* grade, int linha) {
        // visualRect answers in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the grid itself.
        const QRect r = grade->visualRect(grade->model()->index(linha, 1));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Closes an editor, answering its close question (if any) with `resposta`.
    static void fecha(QDialog* e, QMessageBox::StandardButton resposta = QMessageBox::No) {
        // The answer is armed before the click because the close question appears while click() is
        // still running. The default No abandons pending changes, so tests that expect a save must
        // press B_Grava themselves.
        supr::test::BoxSeen visto;
        auto w = supr::test::answerBox(resposta, &visto);
        static_cast<TF_DetailGridBase*>(e)->B_Sair->click();
    }
    // Chooses, in the reason lookup that opens next, the row of `codigo`; `oferecidos` gets
    // the codes it offered.
    static void escolheMotivo(int codigo, QStringList* oferecidos) {
        // The handler runs later, when the lookup opens, and writes through `oferecidos`; the list
        // it points to must still exist by then.
        modal::janela("F_PesquisaGlobal5", [codigo, oferecidos](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(w);
            plat::Query* q = p->Query;
            int linha = -1;
            // The whole result is walked, even after the wanted code is found, because
            // `oferecidos` must hold the complete offer. That leaves the cursor at the end, so
            // moveTo has to bring it back to the remembered row before OK.
            for (q->first(); !q->eof(); q->next()) {
                *oferecidos << q->field(0).asString();
                if (q->field(0).asInteger() == codigo) linha = q->recNo();
            }
            // With the code not on offer the lookup is cancelled, which frees the blocked click.
            // The caller notices it by the description that stays empty.
            if (linha < 0) {
                p->B_Cancela->click();
                return;
            }
            q->moveTo(linha);
            p->B_OK->click();
        });
    }

private slots:
    void initTestCase() {
        inicia({.pesquisa = true, .pesquisa2 = true, .pesquisa5 = true});
        // An account left empty reads as empty text, as it is written back.
        nuloVazio = true;
    }
    void cleanupTestCase() { termina(); }
    void init() { erros.clear(); }
    // Checked after each test, so an error collected along the way fails the test even when its
    // own comparisons passed.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    // The list: its companies, its situation filter and its red inactive rows.
    void lista() {
        auto l = abreLista();
        QCOMPARE(l->objectName(), QString("F_Almoxarifado"));
        QCOMPARE(l->windowTitle(), QString("Almoxarifados"));
        QStringList empresas;
        for (int i = 0; i < l->CB_Empresa->count(); ++i) empresas << l->CB_Empresa->itemText(i);
        QCOMPARE(empresas, QStringList({"<Todas>", "(01) Laticínios Serra Azul Ltda",
                                        "(02) Frigorífico Vale do Taquari S.A."}));
        QCOMPARE(l->CB_Empresa->currentIndex(), 0);
        // Sorted here so that the comparison does not depend on the list's own order. The sort is
        // by text, which puts 50 before 6, as in "1,2,3,4,50,6" further down.
        auto codigos = [&] {
            QStringList r;
            for (l->Q_Almoxarifado->first(); !l->Q_Almoxarifado->eof(); l->Q_Almoxarifado->next())
                r << l->Q_Almoxarifado->fieldByName("CODIGO_ALMOXARIFADO").asString();
            r.sort();
            return r.join(',');
        };
        // Warehouse 5 is missing because the list opens on the active ones; it appears alone under
        // the inactive filter.
        QCOMPARE(codigos(), QString("1,2,3,4,6"));
        l->RB_Inativos->click();
        QCOMPARE(codigos(), QString("5"));
        auto* m = l->DBGrid1->gridModel();
        QCOMPARE(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        l->RB_Ativos->click();
        QCOMPARE(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        l->CB_Empresa->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which QComboBox reserves for a choice made by
        // the user, so the signal is sent by hand.
        emit l->CB_Empresa->activated(2);
        QCOMPARE(codigos(), QString("3,4"));
        // Each opening starts again from every company and reads the list afresh.
        executa(
            "insert into zelta_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) "
            "values (50, 'Depósito Novo', 1)");
        l->hide();
        l->show();
        QCOMPARE(l->CB_Empresa->currentIndex(), 0);
        QCOMPARE(codigos(), QString("1,2,3,4,50,6"));
        executa("delete from zelta_mat.almoxarifado where codigo_almoxarifado = 50");
    }

    // A company the user may not work with: "<Todas>" lists none of its warehouses, and a
    // typed one is refused, on the field's exit and at the save, before anything is written.
    void empresaSemPermissao_data() {
        QTest::addColumn<bool>("naSaida");
        QTest::newRow("saida do campo") << true;
        QTest::newRow("gravacao") << false;
    }
    void empresaSemPermissao() {
        QFETCH(bool, naSaida);
        executa(
            "delete from zelta.usuario_empresa where usuario = zelta.db_user() and "
            "codigo_empresa = 2");
        // A failing QCOMPARE returns from the function at once. The guard gives the company back
        // on that path too; otherwise the later tests would run without company 2.
        auto volta = qScopeGuard([this] {
            executa(
                "insert into zelta.usuario_empresa (usuario, codigo_empresa) values "
                "(zelta.db_user(), 2)");
        });
        auto l = abreLista();
        QStringList empresas;
        for (l->Q_Almoxarifado->first(); !l->Q_Almoxarifado->eof(); l->Q_Almoxarifado->next())
            empresas << l->Q_Almoxarifado->fieldByName("CODIGO_EMPRESA").asString();
        // Reduces the list to its distinct companies: only company 1 may remain, although
        // warehouses 3 and 4 of company 2 are still stored.
        empresas.removeDuplicates();
        QCOMPARE(empresas, QStringList{"1"});
        const int almoxarifados = valor("select count(*) from zelta_mat.almoxarifado").toInt();
        supr::test::BoxSeen visto;
        bool aberto = false;
        // A new warehouse: an existing one keeps its company.
        QVERIFY(modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [&] { l->B_Novo->click(); },
            [&](Detalhe* e) {
                e->NOME->field()->setValue("SEM PERMISSAO");
                // The two rows reach the refusal by different paths. Typing leaves the focus in
                // the company field, so its exit check meets the 2; setting the dataset field with
                // the focus on NOME avoids that exit and leaves the refusal to the save.
                if (naSaida) {
                    e->CODIGO_EMPRESA->setFocus();
                    e->CODIGO_EMPRESA->selectAll();
                    QTest::keyClicks(e->CODIGO_EMPRESA, "2");
                } else {
                    e->CODIGO_EMPRESA->field()->setValue(2);
                    e->NOME->setFocus();
                }
                {
                    // The inner block ends this answer before fecha arms its own for the close
                    // question.
                    auto w = supr::test::answerBox(QMessageBox::Ok, &visto);
                    e->B_Grava->click();
                }
                // Kept in a variable and verified outside: a failing QVERIFY here would return
                // from the handler before fecha is reached.
                aberto = e->isVisible();
                if (aberto) fecha(e);
            }));
        QVERIFY(aberto);
        QCOMPARE(visto.text, QString("Empresa não cadastrada ou sem permissão para o usuário!"));
        QCOMPARE(valor("select count(*) from zelta_mat.almoxarifado").toInt(), almoxarifados);
    }

    // A new warehouse starts with the company chosen in the list, none for "<Todas>".
    void novoComEmpresaDaLista_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("razao");
        QTest::newRow("todas") << 0 << ""
                               << "";
        // Index 2 of the combo is company 2, since "<Todas>" takes index 0 and company 1 index 1.
        QTest::newRow("frigorifico") << 2 << "2"
                                     << "Frigorífico Vale do Taquari S.A.";
    }
    void novoComEmpresaDaLista() {
        QFETCH(int, indice);
        QFETCH(QString, empresa);
        QFETCH(QString, razao);
        auto l = abreLista();
        l->CB_Empresa->setCurrentIndex(indice);
        emit l->CB_Empresa->activated(indice);
        QVERIFY(modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [&] { l->B_Novo->click(); },
            [&](Detalhe* e) {
                QCOMPARE(e->CODIGO_EMPRESA->text(), empresa);
                QCOMPARE(e->RAZAO_SOCIAL_EMPRESA->text(), razao);
                // The defaults of a new warehouse: active, not central and not at a third party.
                // The entity field stays disabled until TERCEIROS is switched on, as the test of
                // the entity does.
                QVERIFY(e->ATIVO->isChecked());
                QVERIFY(!e->CENTRAL->isChecked());
                QCOMPARE(e->TERCEIROS->itemIndex(), 0);
                QVERIFY(e->CODIGO_EMPRESA->isEnabled());
                QVERIFY(e->TERCEIROS->isEnabled());
                QVERIFY(!e->CODIGO_ENTIDADE->isEnabled());
                QVERIFY(e->NOME->hasFocus());
                fecha(e);
            }));
    }

    // The account typed is looked up in the warehouse's company and its branches.
    void contaContabil_data() {
        QTest::addColumn<int>("almoxarifado");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravada");
        // The user types the account number, but the warehouse stores the account's code: 110402
        // is stored as 1102. `gravada` holds the stored form.
        QTest::newRow("ultimo nivel") << 1 << "110402"
                                      << ""
                                      << "1102";
        QTest::newRow("da filial") << 1 << "110501"
                                   << ""
                                   << "1201";
        // An unknown number brings no message: the save goes through and the warehouse ends up
        // without an account.
        QTest::newRow("inexistente") << 1 << "999999"
                                     << ""
                                     << "";
        // The same 110402 that warehouse 1 accepts is unknown to warehouse 3, whose company does
        // not own it, and is dropped in the same way.
        QTest::newRow("de outra empresa") << 3 << "110402"
                                          << ""
                                          << "";
        QTest::newRow("com filhas") << 1 << "1104"
                                    << "A conta contábil não é do último nível !"
                                    << "1101";
        QTest::newRow("inativa") << 1 << "110409"
                                 << "A conta contábil não está ativa !"
                                 << "1101";
    }
    void contaContabil() {
        QFETCH(int, almoxarifado);
        QFETCH(QString, conta);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravada);
        const QString antes =
            valor(QString("select codigo_conta_contabil from zelta_mat.almoxarifado where "
                          "codigo_almoxarifado = %1")
                      .arg(almoxarifado))
                .toString();
        auto l = abreLista();
        supr::test::BoxSeen visto;
        bool aberto = false;
        QVERIFY(noEditor(l.get(), almoxarifado, [&](Detalhe* e) {
            // The number is typed over the selected old one and the focus stays there, so saving
            // has to deal with a field that has not been left yet.
            e->NUMERO_CONTA_CONTABIL->setFocus();
            e->NUMERO_CONTA_CONTABIL->selectAll();
            QTest::keyClicks(e->NUMERO_CONTA_CONTABIL, conta);
            {
                auto w = supr::test::answerBox(QMessageBox::Ok, &visto);
                e->B_Grava->click();
            }
            aberto = e->isVisible();
            if (aberto) fecha(e);
        }));
        // A message and an open editor go together: with an expected message the box must come and
        // the editor stay, without one the save must close it silently.
        QCOMPARE(visto.seen, !mensagem.isEmpty());
        if (visto.seen) {
            QCOMPARE(visto.text, mensagem);
            QCOMPARE(visto.icon, QMessageBox::Critical);
        }
        QCOMPARE(aberto, !mensagem.isEmpty());
        // After a refusal the account must be the one read at the start, whatever `gravada` says;
        // after an accepted save it must be `gravada`.
        QCOMPARE(valor(QString("select codigo_conta_contabil from zelta_mat.almoxarifado where "
                               "codigo_almoxarifado = %1")
                           .arg(almoxarifado))
                     .toString(),
                 mensagem.isEmpty() ? gravada : antes);
        // Puts the former account back. A warehouse that had none gives an empty text, which has
        // to become the word null for the statement to be valid.
        executa(QString("update zelta_mat.almoxarifado set codigo_conta_contabil = %1 where "
                        "codigo_almoxarifado = %2")
                    .arg(antes.isEmpty() ? "null" : antes)
                    .arg(almoxarifado));
    }

    // A third party is the warehouse's alone while it is active.
    void entidade() {
        auto l = abreLista();
        QString inativa, repetida;
        QVERIFY(modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [&] { l->B_Novo->click(); },
            [&](Detalhe* e) {
                QTest::keyClicks(e->NOME, "Deposito em Terceiro");
                e->CODIGO_EMPRESA->setFocus();
                QTest::keyClicks(e->CODIGO_EMPRESA, "1");
                // Switching TERCEIROS to its second button is what enables the entity field.
                e->TERCEIROS->button(1)->click();
                QVERIFY(e->CODIGO_ENTIDADE->isEnabled());
                // An inactive entity is refused on the way out of the field.
                e->CODIGO_ENTIDADE->setFocus();
                QTest::keyClicks(e->CODIGO_ENTIDADE, "103");
                // Armed before the focus moves, because the refusal box opens inside the setFocus
                // call below.
                supr::test::answerNextBox(QMessageBox::Ok, &inativa);
                e->LOCAL->setFocus();
                // A widget has the focus only while its window is the active one, so the editor
                // must be active again after the box before hasFocus can tell anything.
                e->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(e));
                QVERIFY(e->CODIGO_ENTIDADE->hasFocus());
                e->CODIGO_ENTIDADE->selectAll();
                QTest::keyClicks(e->CODIGO_ENTIDADE, "104");
                e->LOCAL->setFocus();
                QCOMPARE(e->NOME_ENTIDADE->text(), QString("Armazéns Frios do Centro-Oeste Ltda"));
                // Entity 104 passes the exit check, being active; that warehouse 6 already holds
                // it comes out at the save.
                supr::test::answerNextBox(QMessageBox::Ok, &repetida);
                e->B_Grava->click();
                QVERIFY(e->isVisible());
                // Saved inactive, it may share the entity.
                e->ATIVO->click();
                e->B_Grava->click();
                QVERIFY(!e->isVisible());
            }));
        QCOMPARE(inativa, QString("Atenção! Essa Entidade encontra-se inativada no Sistema. "
                                  "Verificar o Cadastro de Entidades! "));
        QCOMPARE(repetida, QString("Atenção! Entidade relacionada já vinculado ao Almoxarifado "
                                   "( 6 - Armazém Frio de Terceiro) ! "));
        // The text reads active, third party, entity: "0/1/4" is the inactive warehouse saved at a
        // third party. The code typed was 104, while the column holds that entity's id, 4.
        QCOMPARE(valor("select ativo || '/' || terceiros || '/' || id_entidade_relacionada from "
                       "zelta_mat.almoxarifado where nome = 'Deposito em Terceiro'")
                     .toString(),
                 QString("0/1/4"));
        executa("delete from zelta_mat.almoxarifado where nome = 'Deposito em Terceiro'");
    }

    // Another session saves a warehouse of the same entity while this one saves: the second
    // save waits for the first and then sees its warehouse.
    void entidadeEmDuasSessoes() {
        // Copied before the thread starts, as the thread opens a connection of its own: a
        // QSqlDatabase connection may be used only by the thread that created it.
        const QString banco = tdb->databaseName();
        std::atomic<bool> travou{false};
        QString erroOutra;
        std::thread outra([&] {
            {
                // The inner block destroys the query and the connection object before
                // removeDatabase, which must not be called while either still uses the connection.
                QSqlDatabase c = QSqlDatabase::addDatabase("QPSQL", "concorrente");
                c.setDatabaseName(banco);
                QSqlQuery q(c);
                // As the module saves: the entity held, then the row, then the commit.
                for (const char* sql :
                     {"begin", "select pg_advisory_xact_lock(5)",
                      "insert into zelta_mat.almoxarifado (codigo_almoxarifado, nome, "
                      "codigo_empresa, ativo, terceiros, id_entidade_relacionada) values (70, "
                      "'Armazem da Outra Sessao', 1, 1, 1, 5)"}) {
                    if (!c.isOpen() && !c.open()) break;
                    if (!q.exec(sql)) erroOutra += q.lastError().text();
                }
                // Set after the insert and before the commit, so the main thread goes on while the
                // row is still uncommitted and the lock on entity 5 is held.
                travou = true;
                // The pause has to outlast the filling in of the form by the main thread, so that
                // its save meets the held lock. The commit then releases the lock, which lasts as
                // long as its transaction.
                QThread::msleep(1500);
                if (!q.exec("commit")) erroOutra += q.lastError().text();
                c.close();
            }
            QSqlDatabase::removeDatabase("concorrente");
        });
        // Destroying a std::thread that was not joined ends the program. The guard joins it when a
        // failing check leaves the function early.
        auto junta = qScopeGuard([&] { outra.join(); });
        QTRY_VERIFY_WITH_TIMEOUT(travou, 10000);
        QCOMPARE(erroOutra, QString());

        auto l = abreLista();
        QString repetida;
        bool aberto = false;
        QVERIFY(modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [&] { l->B_Novo->click(); },
            [&](Detalhe* e) {
                QTest::keyClicks(e->NOME, "Deposito Concorrente");
                e->CODIGO_EMPRESA->setFocus();
                QTest::keyClicks(e->CODIGO_EMPRESA, "1");
                e->TERCEIROS->button(1)->click();
                e->CODIGO_ENTIDADE->setFocus();
                // Code 105 stands for the entity with id 5, the one whose lock the other session
                // holds.
                QTest::keyClicks(e->CODIGO_ENTIDADE, "105");
                e->LOCAL->setFocus();
                supr::test::answerNextBox(QMessageBox::Ok, &repetida);
                e->B_Grava->click();
                aberto = e->isVisible();
                fecha(e);
            }));
        // The guard is dismissed because the thread is joined on the next line, and joining it a
        // second time would throw.
        junta.dismiss();
        outra.join();
        QVERIFY(aberto);
        // The message names warehouse 70, which was uncommitted when the other session let this
        // test go on: the check must have read it after the wait.
        QCOMPARE(repetida, QString("Atenção! Entidade relacionada já vinculado ao Almoxarifado "
                                   "( 70 - Armazem da Outra Sessao) ! "));
        // One row remains for the entity, the other session's; the refused warehouse left none.
        QCOMPARE(conta("select count(*) from zelta_mat.almoxarifado where "
                       "id_entidade_relacionada = 5"),
                 1);
        executa("delete from zelta_mat.almoxarifado where codigo_almoxarifado = 70");
    }

    // Insert in the address grid adds an address: the warehouse is neither saved nor left
    // for a new one.
    void insertNaGradeAdiciona() {
        auto l = abreLista();
        const int almoxarifados = conta("select count(*) from zelta_mat.almoxarifado");
        bool adicionou = false;
        QString nome;
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            const QString antes = e->NOME->text();
            QVERIFY(!antes.isEmpty());
            e->DBGrid_Enderecamento->setFocus();
            QVERIFY(e->DBGrid_Enderecamento->hasFocus());
            // Armed before the key press, since the address editor would otherwise block the test
            // inside keyClick.
            modal::janela("F_Almoxarifado_Detalhe_Enderecamento", [&](QWidget* w) {
                adicionou =
                    static_cast<Endereco*>(w)->MainTable->state() == plat::DataSetState::Insert;
                static_cast<QDialog*>(w)->done(plat::mrCancel);
            });
            QTest::keyClick(e->DBGrid_Enderecamento, Qt::Key_Insert);
            // Stays empty when the name is unchanged. If Insert had moved the editor on to a new
            // warehouse, the name found there would show up in the failed comparison after the
            // editor closes.
            nome = e->NOME->text() == antes ? QString() : e->NOME->text();
            // Still in edit state: the warehouse record was neither posted nor exchanged for a new
            // one by the key.
            QCOMPARE(MainState(e), int(plat::DataSetState::Edit));
            fecha(e);
        }));
        QVERIFY(adicionou);
        QCOMPARE(nome, QString());
        QCOMPARE(conta("select count(*) from zelta_mat.almoxarifado"), almoxarifados);
    }

    // A third party's warehouse is not left without an address in the grid's situation.
    void terceiroSemEndereco() {
        auto l = abreLista();
        QString aviso;
        QVERIFY(noEditor(l.get(), 6, [&](Detalhe* e) {
            // On this stored third party's warehouse both fields are locked, whereas a new
            // warehouse leaves TERCEIROS open.
            QVERIFY(!e->TERCEIROS->isEnabled());
            QVERIFY(!e->CODIGO_ENTIDADE->isEnabled());
            QCOMPARE(e->Q_Enderecamento->recordCount(), 2);
            e->RB_Inativos->click();
            // Both addresses are active, so the inactive filter empties the grid. The refusal to
            // leave goes by what the grid shows, and it ends once the active filter is back.
            QCOMPARE(e->Q_Enderecamento->recordCount(), 0);
            supr::test::answerNextBox(QMessageBox::Ok, &aviso);
            e->B_Sair->click();
            QVERIFY(e->isVisible());
            e->RB_Ativos->click();
            e->B_Sair->click();
            QVERIFY(!e->isVisible());
        }));
        QCOMPARE(aviso,
                 QString("É necessário informar o Endereço para o Almoxarifado de Terceiro!"));
    }

    // Unticking "Ativo" deactivates the addresses only when the warehouse is saved.
    void desativaAlmoxarifado_data() {
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("enderecos");
        // Address 3 is inactive from the start, so only 1 and 2 can show whether the deactivation
        // took place.
        QTest::newRow("abandonado") << false << "1:1 2:1 3:0";
        QTest::newRow("gravado") << true << "1:0 2:0 3:0";
    }
    void desativaAlmoxarifado() {
        QFETCH(bool, grava);
        QFETCH(QString, enderecos);
        auto l = abreLista();
        QString recusa;
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            e->ATIVO->click();
            // Touching an address posts the warehouse into the list's pending changes.
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Modifica->click(); },
                [&](Endereco* a) { fecha(a); }));
            // The warehouse has been unticked and posted by now, yet the other session must still
            // see the addresses unchanged.
            QCOMPARE(ativos(1), QString("1:1 2:1 3:0"));
            if (grava)
                e->B_Grava->click();
            else
                fecha(e, QMessageBox::No);
            QVERIFY(!e->isVisible());
        }));
        QCOMPARE(ativos(1), enderecos);
        QCOMPARE(
            valor("select ativo from zelta_mat.almoxarifado where codigo_almoxarifado = 1").toInt(),
            grava ? 0 : 1);
        // The rest needs a warehouse stored as inactive, which the abandoned case does not leave
        // behind.
        if (!grava) return;
        // An address of an inactive warehouse cannot be made active again.
        l->RB_Inativos->click();
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            // The save has deactivated the addresses, so the active filter would offer no row to
            // modify.
            e->RB_Inativos->click();
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Modifica->click(); },
                [&](Endereco* a) {
                    a->ATIVO->click();
                    // Ticking the address is allowed; the refusal comes when it is saved, and its
                    // editor must stay open.
                    supr::test::answerNextBox(QMessageBox::Ok, &recusa);
                    a->B_Grava->click();
                    QVERIFY(a->isVisible());
                    fecha(a);
                }));
            fecha(e);
        }));
        QCOMPARE(
            recusa,
            QString("Atenção! Não é permitido ativar um endereção com o almoxarifado inativo!"));
        QCOMPARE(ativos(1), enderecos);
        executa("update zelta_mat.almoxarifado set ativo = 1 where codigo_almoxarifado = 1");
        // Addresses 1 and 2 are the ones the save switched off. The third is left out, as it was
        // inactive before the test.
        executa(
            "update zelta_mat.endereco_almoxarifado set ativo = 1 where id_endereco_almoxarifado "
            "in (1, 2)");
    }

    // An address added to a new warehouse refers to a stored warehouse: the warehouse is
    // saved first, and stays saved when its editor is then left without saving again.
    void enderecoDeAlmoxarifadoNovo() {
        auto l = abreLista();
        QString codigo;
        int almoxarifadoAntes = -1;
        QVERIFY(modal::naJanela<Detalhe>(
            "F_Almoxarifado_Detalhe", [&] { l->B_Novo->click(); },
            [&](Detalhe* e) {
                // The code is already shown before anything is saved; it is noted here for the
                // checks and the clean-up after the editor has closed.
                codigo = e->CODIGO_ALMOXARIFADO->text();
                QTest::keyClicks(e->NOME, "Deposito Novo");
                e->CODIGO_EMPRESA->setFocus();
                QTest::keyClicks(e->CODIGO_EMPRESA, "2");
                QVERIFY(modal::naJanela<Endereco>(
                    "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Adiciona->click(); },
                    [&](Endereco* a) {
                        // Counted with the address editor open but nothing entered in it: the
                        // expected 1 shows that opening it was enough to store the warehouse.
                        almoxarifadoAntes = valor(
                                                "select count(*) from zelta_mat.almoxarifado where "
                                                "nome = 'Deposito Novo'")
                                                .toInt();
                        // The first address of a warehouse is offered code 1; in codigoRepetido,
                        // where codes 1 to 3 exist, the offer is 4.
                        QCOMPARE(a->BUSCA->text(), QString("1"));
                        QTest::keyClicks(a->DESCRICAO, "doca 1");
                        a->B_Grava->click();
                        QVERIFY(!a->isVisible());
                    }));
                QCOMPARE(e->Q_Enderecamento->recordCount(), 1);
                fecha(e, QMessageBox::No);
            }));
        QCOMPARE(almoxarifadoAntes, 1);
        // Company, description and situation in one text. The description was typed as "doca 1"
        // and is stored in capitals, and D is the situation of an address that is not blocked.
        QCOMPARE(
            valor(QString("select a.codigo_empresa || '/' || e.descricao || '/' || e.situacao "
                          "from zelta_mat.almoxarifado a join zelta_mat.endereco_almoxarifado e "
                          "on e.codigo_almoxarifado = a.codigo_almoxarifado where "
                          "a.codigo_almoxarifado = %1")
                      .arg(codigo))
                .toString(),
            QString("2/DOCA 1/D"));
        QVERIFY(erros.isEmpty());
        // The address goes first because it refers to the warehouse deleted next.
        executa(
            QString("delete from zelta_mat.endereco_almoxarifado where codigo_almoxarifado = %1")
                .arg(codigo));
        executa(QString("delete from zelta_mat.almoxarifado where codigo_almoxarifado = %1")
                    .arg(codigo));
    }

    // An active code is one address's per warehouse, however the other one got there; an
    // inactive address may repeat it.
    void codigoRepetido_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("codigo");
        // Code 2 is taken by an active address before the editor opens. In the other two rows the
        // clash is with 4, the code the editor itself suggested while it was still free.
        QTest::newRow("digitado") << "digitado"
                                  << "2";
        QTest::newRow("outra sessao antes") << "antes"
                                            << "4";
        QTest::newRow("outra sessao ao mesmo tempo") << "concorrente"
                                                     << "4";
    }
    void codigoRepetido() {
        QFETCH(QString, modo);
        QFETCH(QString, codigo);
        // ATIVO is left out of the insert; the final count of one active address with code 4
        // relies on the column's default being active.
        const QString insere =
            "insert into zelta_mat.endereco_almoxarifado (id_endereco_almoxarifado, "
            "codigo_almoxarifado, descricao, busca) values (nextval('zelta_mat.sq_endereco_"
            "almoxarifado'), 1, 'DE OUTRA SESSAO', 4)";
        auto l = abreLista();
        QString recusa, sugerido;
        bool aberto = false;
        // Tells the main thread how far the other session is: 1 when its row is inserted but not
        // committed, 2 after the commit.
        std::atomic<int> etapa{0};
        std::thread outra;
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Adiciona->click(); },
                [&](Endereco* a) {
                    // Read before the other session adds its row, so it shows the code that was
                    // free when the editor opened.
                    sugerido = a->BUSCA->text();
                    QTest::keyClicks(a->DESCRICAO, "rua c");
                    if (modo == "digitado") {
                        a->BUSCA->selectAll();
                        QTest::keyClicks(a->BUSCA, codigo);
                    } else if (modo == "antes") {
                        executa(insere);
                    } else {
                        // The other session's row is not committed yet when
                        // the check runs; it commits while ours waits.
                        outra = std::thread([&] {
                            {
                                // The connection is cloned by name, the form of cloneDatabase
                                // meant for use in a thread other than the one owning the
                                // original.
                                QSqlDatabase c = QSqlDatabase::cloneDatabase("host", "corrida");
                                c.open();
                                QSqlQuery q(c);
                                q.exec("begin");
                                q.exec(insere);
                                etapa = 1;
                                // While this transaction is open, our check cannot see its row.
                                // PostgreSQL makes our insert of the same unique code wait for the
                                // commit and then refuses it, and Grava turns that refusal into
                                // the usual message.
                                QThread::msleep(800);
                                q.exec("commit");
                                etapa = 2;
                            }
                            QSqlDatabase::removeDatabase("corrida");
                        });
                        // The save may not start earlier: before the insert there would be no
                        // rival row to wait for.
                        QTRY_COMPARE(etapa.load(), 1);
                    }
                    supr::test::answerNextBox(QMessageBox::Ok, &recusa);
                    a->B_Grava->click();
                    aberto = a->isVisible();
                    // Inactive, the same code is stored.
                    a->ATIVO->click();
                    a->B_Grava->click();
                    QVERIFY(!a->isVisible());
                }));
            fecha(e);
        }));
        // Only the concurrent case starts the thread, and joining one that was not started would
        // throw.
        if (outra.joinable()) outra.join();
        QCOMPARE(sugerido, QString("4"));
        QCOMPARE(recusa, QString("Atenção! Já existe um endereço ativo cadastrado com o código %1!")
                             .arg(codigo));
        QVERIFY(aberto);
        // One active address holds the code, the one that was there first; ours is stored beside
        // it as inactive, which the next check confirms.
        QCOMPARE(valor(QString("select count(*) from zelta_mat.endereco_almoxarifado where "
                               "codigo_almoxarifado = 1 and busca = %1 and ativo = 1")
                           .arg(codigo))
                     .toInt(),
                 1);
        QCOMPARE(
            valor("select ativo from zelta_mat.endereco_almoxarifado where descricao = 'RUA C'")
                .toInt(),
            0);
        // The test's own rows got ids above 8. Deleting by id also covers the other session's row,
        // which bears another description.
        executa("delete from zelta_mat.endereco_almoxarifado where id_endereco_almoxarifado > 8");
    }

    // The type of an address fixes or frees its capacity.
    void tipoCapacidade_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("capacidade");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("unico") << 0 << "Único"
                               << "1" << false;
        // The test address is already collective with 40 positions, so this row clicks the chosen
        // button again and expects the capacity to stay as it is.
        QTest::newRow("coletivo") << 1 << "Coletivo"
                                  << "40" << true;
        QTest::newRow("livre") << 2 << "Livre"
                               << "0" << false;
    }
    void tipoCapacidade() {
        QFETCH(int, tipo);
        QFETCH(QString, descricao);
        QFETCH(QString, capacidade);
        QFETCH(bool, editavel);
        auto l = abreLista();
        QVERIFY(noEditor(l.get(), 2, [&](Detalhe* e) {
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Modifica->click(); },
                [&](Endereco* a) {
                    QCOMPARE(a->Label_Modo->text(), QString("Pallet"));
                    QVERIFY(a->NUMERO_POSICOES->isEnabled());
                    a->TIPO_ENDERECO->button(tipo)->click();
                    plat::Query* q = e->Q_Enderecamento;
                    // Read from the warehouse editor's query before anything is saved: the address
                    // editor works on that same dataset, so the click must already have changed
                    // the current row there.
                    QCOMPARE(q->fieldByName("DESCRICAO_TIPO").asString(), descricao);
                    QCOMPARE(q->fieldByName("NUMERO_POSICOES").asString(), capacidade);
                    QCOMPARE(a->NUMERO_POSICOES->isEnabled(), editavel);
                    // The storage mode changes only the caption beside the capacity here; it ends
                    // up in the database as the C that closes the expected text below.
                    a->MODO_ARMAZENAGEM->button(0)->click();
                    QCOMPARE(a->Label_Modo->text(), QString("Caixas / Peças"));
                    a->B_Grava->click();
                }));
            fecha(e);
        }));
        // Type, capacity and mode are joined into one text. mid picks the type's letter from
        // "UCL", so index 0 expects "U1C", index 1 "C40C" and index 2 "L0C".
        QCOMPARE(valor("select tipo_endereco || numero_posicoes || modo_armazenagem from "
                       "zelta_mat.endereco_almoxarifado where id_endereco_almoxarifado = 4")
                     .toString(),
                 QString("UCL").mid(tipo, 1) + capacidade + "C");
        executa(
            "update zelta_mat.endereco_almoxarifado set tipo_endereco = 'C', numero_posicoes = "
            "40, modo_armazenagem = 'P' where id_endereco_almoxarifado = 4");
    }

    // Block, then unblock: two history rows, newest first; the button and the banner follow.
    void bloqueiaDesbloqueia() {
        auto l = abreLista();
        QStringList motivosBloqueio, motivosDesbloqueio;
        QString tituloBloqueio, tituloDesbloqueio, faixa;
        QStringList historico;
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            QVERIFY(modal::localiza(e->Q_Enderecamento, "ID_ENDERECO_ALMOXARIFADO", 1));
            // The button names the action it would perform, so a free address offers to block.
            QCOMPARE(e->B_Bloqueio->text(), QString("&Bloquear"));
            // One round through the reason dialog, used for blocking and then for unblocking. Both
            // go through the same button; the address's current situation decides which action the
            // dialog gets.
            auto motivo = [&](int codigo, QStringList* oferecidos, QString* titulo) {
                return modal::naJanela<Motivo>(
                    "F_CamaraDetalheBloqueioDesbloqueio", [&] { e->B_Bloqueio->click(); },
                    [&](Motivo* m) {
                        *titulo = m->windowTitle();
                        // Only arms the choice; the lookup opens with the click on the next line,
                        // which returns once the reason has been picked.
                        escolheMotivo(codigo, oferecidos);
                        m->Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECO->click();
                        // The pick alone must fill in the description, with the focus still in the
                        // code field.
                        QVERIFY(!m->DESCRICAO_MOTIVO->text().isEmpty());
                        m->OBSERVACAO->setFocus();
                        QTest::keyClicks(m->OBSERVACAO, "conferido");
                        m->B_Grava->click();
                        QVERIFY(!m->isVisible());
                    });
            };
            QVERIFY(motivo(1, &motivosBloqueio, &tituloBloqueio));
            // After the dialog the list must still stand on address 1 and already show the
            // situation the database derived from the new history row.
            QCOMPARE(e->Q_Enderecamento->fieldByName("ID_ENDERECO_ALMOXARIFADO").asInteger(), 1);
            QCOMPARE(e->Q_Enderecamento->fieldByName("DESCRICAO_SITUACAO").asString(),
                     QString("Bloqueado"));
            QCOMPARE(e->B_Bloqueio->text(), QString("&Desbloquear"));
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Modifica->click(); },
                [&](Endereco* a) {
                    // The banner is tested in both directions: visible now, hidden again after the
                    // unblocking below.
                    QVERIFY(a->SITUACAO_CAMARA->isVisible());
                    faixa = a->SITUACAO_CAMARA->text();
                    fecha(a);
                }));
            QVERIFY(motivo(3, &motivosDesbloqueio, &tituloDesbloqueio));
            QCOMPARE(e->B_Bloqueio->text(), QString("&Bloquear"));
            QVERIFY(modal::naJanela<Endereco>(
                "F_Almoxarifado_Detalhe_Enderecamento", [&] { e->B_Modifica->click(); },
                [&](Endereco* a) {
                    QVERIFY(!a->SITUACAO_CAMARA->isVisible());
                    plat::Query* h = a->Q_Historico;
                    // The rows are collected in the order of the history query, so the comparison
                    // at the end also proves that the newest comes first.
                    for (h->first(); !h->eof(); h->next())
                        historico << h->fieldByName("ACAO").asString() + "/" +
                                         h->fieldByName("MOTIVO").asString();
                    fecha(a);
                }));
            fecha(e);
        }));
        QCOMPARE(tituloBloqueio, QString("Informe o Motivo do Bloqueio"));
        QCOMPARE(tituloDesbloqueio, QString("Informe o Motivo do Desbloqueio"));
        // Blocking offers 1 and 2, unblocking 3 and 4. Reason 5 is in neither list because it is
        // inactive.
        QCOMPARE(motivosBloqueio, QStringList({"1", "2"}));
        QCOMPARE(motivosDesbloqueio, QStringList({"3", "4"}));
        QCOMPARE(faixa, QString("ENDEREÇO BLOQUEADO"));
        QCOMPARE(historico,
                 QStringList({"Desbloqueado/Reparo concluído", "Bloqueado/Avaria na estrutura"}));
        // Here the rows are joined by ascending id, the opposite of the order on screen: B, user
        // and observation, then the same with D. The comparison is exact, so address 1 may have no
        // other history.
        QCOMPARE(valor("select string_agg(tipo || usuario || observacao, ',' order by "
                       "id_historico_bloqueio_endereco) from zelta_mat.historico_bloqueio_endereco "
                       "where id_endereco_almoxarifado = 1")
                     .toString(),
                 valor("select 'B' || zelta.db_user() || 'conferido,D' || zelta.db_user() || "
                       "'conferido'")
                     .toString());
        QCOMPARE(valor("select situacao from zelta_mat.endereco_almoxarifado where "
                       "id_endereco_almoxarifado = 1")
                     .toString(),
                 QString("D"));
    }

    // The reason dialog refuses what is missing or not a reason of the action, and keeps
    // a failed write's message in its own box.
    void motivoRecusado_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<double>("endereco");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        // The icons are kept as int because the data column that carries them is declared as int.
        const int erro = QMessageBox::Critical, aviso = QMessageBox::Warning;
        const QString semMotivo = "O Campo Motivo deve ser informado. Por favor verifique.";
        QTest::newRow("vazio") << ""
                               << "x" << 1.0 << semMotivo << erro;
        // Text that is no number is read as code 0, so it gets the message of an empty field and
        // not that of an unknown reason.
        QTest::newRow("texto") << "abc"
                               << "x" << 1.0 << semMotivo << erro;
        // Two spaces are trimmed to nothing and count as a missing observation.
        QTest::newRow("sem observacao")
            << "1"
            << "  " << 1.0 << "O Campo Observação deve ser informado. Por favor verifique." << erro;
        // Reason 3 exists and is active, but it belongs to unblocking, while the dialog is opened
        // here for a block.
        QTest::newRow("da outra acao")
            << "3"
            << "x" << 1.0 << "Motivo inválido ou não cadastrado." << aviso;
        QTest::newRow("inativo") << "5"
                                 << "x" << 1.0 << "Motivo inválido ou não cadastrado." << aviso;
        // Passes every check of the dialog and fails in the insert, as there is no address 999.
        // The text of that error comes from the database, so the expected message is left empty
        // and the box's title is compared instead.
        QTest::newRow("endereco inexistente") << "1"
                                              << "x" << 999.0 << "" << erro;
    }
    void motivoRecusado() {
        QFETCH(QString, codigo);
        QFETCH(QString, observacao);
        QFETCH(double, endereco);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        // Compared as a difference, since bloqueiaDesbloqueia leaves its history rows in the
        // table.
        const int antes =
            valor("select count(*) from zelta_mat.historico_bloqueio_endereco").toInt();
        JanelaPtr<Motivo> m(CriaJanela<Motivo>());
        m->V_Situacao = "B";
        m->V_IdEnderecoAlmoxarifado = endereco;
        supr::test::BoxSeen visto;
        bool aberto = false;
        // ShowModal does not return until the dialog closes, so the whole dialogue with it is
        // arranged beforehand.
        modal::janela("F_CamaraDetalheBloqueioDesbloqueio", [&](QWidget*) {
            m->ID_MOTIVO_BLOQUEIO_ENDERECO->setText(codigo);
            m->OBSERVACAO->setPlainText(observacao);
            {
                auto w = supr::test::answerBox(QMessageBox::Ok, &visto);
                // Straight to OK, without leaving the code field.
                m->B_Grava->click();
            }
            aberto = m->isVisible();
            // Ends the modal loop; without it ShowModal below would not return, as the refused OK
            // leaves the dialog open.
            m->B_Sair->click();
        });
        m->ShowModal();
        QVERIFY(visto.seen);
        if (!mensagem.isEmpty())
            QCOMPARE(visto.text, mensagem);
        else
            QCOMPARE(visto.title, QString(".:: Advertência ::."));
        QCOMPARE(int(visto.icon), icone);
        QVERIFY(aberto);
        // Closing has cleared the action, so the dialog cannot be opened again for a leftover one.
        QCOMPARE(m->V_Situacao, QString());
        QCOMPARE(valor("select count(*) from zelta_mat.historico_bloqueio_endereco").toInt(),
                 antes);
    }

    // A user who may only look writes nothing, by no path.
    void somenteLeitura() {
        // The restriction is set before the list opens and shows at once in the caption of its
        // button. The guard below removes it even after a failed check, so later tests can write
        // again.
        executa(
            "insert into zelta.permissao_programa (usuario, programa, no_update) values "
            "(zelta.db_user(), null, 1)");
        auto limpa = qScopeGuard([this] {
            executa("delete from zelta.permissao_programa where usuario = zelta.db_user()");
        });
        auto l = abreLista();
        QCOMPARE(l->B_Altera->text(), QString("&Visualiza"));
        QVERIFY(modal::localiza(l->Q_Almoxarifado, "CODIGO_ALMOXARIFADO", 1));
        bool abriu = false;
        // An address editor that opens anyway is counted and closed.
        int enderecos = 0;
        supr::test::ModalAnswer intruso(
            [](QWidget* w) { return w->objectName() == "F_Almoxarifado_Detalhe_Enderecamento"; },
            [&](QWidget* w) {
                // Closing the intruder lets the blocked click or menu action return, so the test
                // can go on and report the count instead of hanging.
                ++enderecos;
                static_cast<QDialog*>(w)->done(plat::mrCancel);
            },
            {.every = true});
        modal::janela("F_Almoxarifado_Detalhe", [&](QWidget* w) {
            abriu = true;
            auto* e = static_cast<Detalhe*>(w);
            for (QToolButton* b :
                 {e->B_Adiciona, e->B_Modifica, e->B_Exclui, e->B_Bloqueio, e->B_Grava})
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            // The box still reacts to the click, so the form now shows a change that a post would
            // carry into the database. The final check that the warehouse is still active depends
            // on this.
            e->ATIVO->click();
            QVERIFY(!e->ATIVO->isChecked());
            // Neither a double click nor the menu opens an address or posts the warehouse.
            duploClique(e->DBGrid_Enderecamento, 0);
            e->Modifica1->trigger();
            e->Adiciona1->trigger();
            // The warehouse editor is still the topmost modal window, so no address editor has
            // opened above it.
            QCOMPARE(QApplication::activeModalWidget(), e);
            // Opening an address normally posts the warehouse first; the edit state shows that
            // none of the three attempts got that far.
            QCOMPARE(MainState(e), int(plat::DataSetState::Edit));
            e->B_Sair->click();
            QVERIFY(!e->isVisible());
        });
        // The editor is opened by a double click on the list, another path than the button used
        // elsewhere. The record number serves as the grid row.
        duploClique(l->DBGrid1, l->Q_Almoxarifado->recNo());
        QVERIFY(abriu);
        QCOMPARE(enderecos, 0);
        QCOMPARE(ativos(1), QString("1:1 2:1 3:0"));
        QCOMPARE(
            valor("select ativo from zelta_mat.almoxarifado where codigo_almoxarifado = 1").toInt(),
            1);
    }

    // The editor reads its addresses when it opens, not when one of its lookups closes.
    void recarregaAoAbrir() {
        auto l = abreLista();
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            QVERIFY(modal::localiza(e->Q_Enderecamento, "ID_ENDERECO_ALMOXARIFADO", 2));
            const int linha = e->Q_Enderecamento->recNo();
            // The row must not be the first one: from there a kept position could not be told from
            // a list that was read again and starts at its top.
            QVERIFY(linha > 0);
            bool pesquisou = false;
            modal::janela("F_PesquisaGlobal2", [&](QWidget* w) {
                pesquisou = true;
                static_cast<TF_PesquisaGlobal2*>(w)->B_Cancela->click();
            });
            // F3 in the account field opens the lookup, whose handler above cancels it at once.
            QTest::keyClick(e->NUMERO_CONTA_CONTABIL, Qt::Key_F3);
            // The editor is active again, as when the user comes back to it.
            e->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(e));
            // Gives work that the activation may have queued the time to run, so that a late
            // reload would still be caught by the next comparison.
            QTest::qWait(20);
            QVERIFY(pesquisou);
            QCOMPARE(e->Q_Enderecamento->recNo(), linha);
            fecha(e);
        }));
        // Inserted while the editor is closed: the second opening has to read the list again to
        // find address 60.
        executa(
            "insert into zelta_mat.endereco_almoxarifado (id_endereco_almoxarifado, "
            "codigo_almoxarifado, descricao, busca) values (60, 1, 'NOVO DE FORA', 9)");
        QVERIFY(noEditor(l.get(), 1, [&](Detalhe* e) {
            QVERIFY(modal::localiza(e->Q_Enderecamento, "ID_ENDERECO_ALMOXARIFADO", 60));
            // The insert names no situation, so this is how an address with the column's default
            // is shown.
            QCOMPARE(e->Q_Enderecamento->fieldByName("DESCRICAO_SITUACAO").asString(),
                     QString("Desbloqueado"));
            fecha(e);
        }));
        executa("delete from zelta_mat.endereco_almoxarifado where id_endereco_almoxarifado = 60");
    }

private:
    // Turned into int so that QCOMPARE can print both values when they differ.
    static int MainState(Detalhe* e) { return int(e->MainTable->state()); }
};

// QTEST_MAIN supplies main and the QApplication. The class carries Q_OBJECT inside a .cpp, so its
// generated code has to be included below the definition.
QTEST_MAIN(TestAlmoxarifados)
#include "tst_almoxarifados.moc"
