// The reason dialog of a block or an unblock, as the user meets it: the code typed or
// chosen in the lookup, its description, the two warnings, OK and Cancel by keyboard.
#include "materials/U_Motivo_Bloqueio.h"
#include "platform/NumericEdit.h"

#include "materials/tests/material_support.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// Shows the dialog of `tipo` modally; `fn` acts on it while it is open. Returns the modal
// result, or -1 when the dialog never opened.
int mostra(TF_Motivo_Bloqueio& d, const QString& tipo, std::function<void()> fn) {
    // The type goes in before ShowModal because `fn` runs inside that call, and both the check of
    // a code and the lookup go by the type.
    d.tipoMotivo = tipo;
    bool abriu = false;
    // Registered before the show: ShowModal returns only once the dialog has closed, so `fn` has
    // to run from within its event loop.
    supr::test::answerNextModal(supr::test::isWindow(&d), [&](QWidget*) {
        abriu = true;
        // A failed QVERIFY or QCOMPARE in `fn` leaves only `fn`, with the dialog still open; this
        // guard then closes it so that ShowModal can return. mrAbort differs from the results of
        // OK and Cancel, so a caller that gets it knows the dialog was still open when `fn` ended.
        auto fecha = qScopeGuard([&] {
            if (d.isVisible()) d.done(plat::mrAbort);
        });
        fn();
    });
    const int r = d.ShowModal();
    return abriu ? r : -1;
}

// Back to the dialog after a box or a lookup closed (the offscreen platform does not give
// the activation back by itself), so that its keys reach it.
void ativa(QWidget* w) {
    w->activateWindow();
    // A failure here is recorded but leaves this helper only; the caller's next statement still
    // runs.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

class TestMotivoBloqueio : public QObject {
    Q_OBJECT
    supr::test::AmbienteMateriais amb;

private slots:
    void initTestCase() { amb.inicia(); }
    void cleanupTestCase() { amb.termina(); }
    // Runs before each test function and each data row, so the check in cleanup counts only the
    // errors of the one that just ran.
    void init() { amb.erros.clear(); }
    void cleanup() { QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.erros.join('\n'))); }

    void janela() {
        JanelaPtr<TF_Motivo_Bloqueio> d(CriaJanela<TF_Motivo_Bloqueio>());
        QCOMPARE(d->windowTitle(), QString("Informe o motivo..."));
        QCOMPARE(d->B_OK->text(), QString("&OK"));
        QCOMPARE(d->B_Cancela->text(), QString("&Cancela"));
        QCOMPARE(d->OK1->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(d->Cancela1->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(d->edtMotivo->decimals(), 0);
    }

    // OK with a typed code: accepted only for an active reason of the dialog's type.
    void confirma_data() {
        // An empty `aviso` marks a row whose code must be accepted; confirma takes its branch from
        // it. In the refused rows `descricao` is empty because a refused code must leave no
        // description.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("descricao");
        const QString naoLocalizado = "Atenção! Motivo não localizado. Por favor verifique!";
        const QString obrigatorio =
            "Atenção! É obrigatório informar o motivo. Por favor verifique!";
        QTest::newRow("bloqueio, motivo de bloqueio") << "B"
                                                      << "2"
                                                      << ""
                                                      << "Produto fora de linha";
        QTest::newRow("desbloqueio, motivo de desbloqueio") << "D"
                                                            << "7"
                                                            << ""
                                                            << "Homologação da qualidade aprovada";
        // Code 1 is active and is offered for type B, so the type alone makes it unknown here.
        QTest::newRow("desbloqueio, motivo de bloqueio") << "D"
                                                         << "1" << naoLocalizado << "";
        QTest::newRow("bloqueio, motivo de desbloqueio") << "B"
                                                         << "5" << naoLocalizado << "";
        // Code 4 is missing from the lookup lists of both types in pesquisa_data, and typing it is
        // refused in the same way.
        QTest::newRow("motivo inativo") << "B"
                                        << "4" << naoLocalizado << "";
        QTest::newRow("motivo inexistente") << "B"
                                            << "999" << naoLocalizado << "";
        // A negative code counts as typed, so it is looked up and not found; it does not get the
        // warning about a missing reason.
        QTest::newRow("negativo") << "B"
                                  << "-1" << naoLocalizado << "";
        QTest::newRow("vazio") << "B"
                               << "" << obrigatorio << "";
        // Zero is treated like an empty field: the warning asks for a reason and does not say that
        // it was not found.
        QTest::newRow("zero") << "D"
                              << "0" << obrigatorio << "";
    }
    void confirma() {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(QString, descricao);
        JanelaPtr<TF_Motivo_Bloqueio> d(CriaJanela<TF_Motivo_Bloqueio>());
        supr::test::BoxSeen caixa;
        bool abertoAposOk = false;
        QString descrito;
        const int r = mostra(*d, tipo, [&] {
            QVERIFY(d->edtMotivo->hasFocus());
            QTest::keyClicks(d->edtMotivo, digitado);
            // Set up before the click, which would not return while a warning waits for its
            // answer. For an accepted code no box appears, `caixa.text` stays empty and so equals
            // the empty `aviso`.
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            d->B_OK->click();
            // Read inside the lambda, because after `mostra` the dialog is closed in both cases.
            abertoAposOk = d->isVisible();
            descrito = d->txtMotivo->text();
        });
        QCOMPARE(caixa.text, aviso);
        if (aviso.isEmpty()) {
            QCOMPARE(r, int(plat::mrOk));
            QCOMPARE(d->CodigoMotivo(), digitado.toLongLong());
            QCOMPARE(descrito, descricao);
        } else {
            QCOMPARE(caixa.icon, QMessageBox::Warning);
            QVERIFY(abertoAposOk);
            QCOMPARE(descrito, QString());
            // The result comes from the guard in `mostra`: the refused OK did not end the dialog.
            QCOMPARE(r, int(plat::mrAbort));
        }
    }

    // Leaving the field describes the code; an unknown one keeps the focus there.
    void saidaDoCampo() {
        JanelaPtr<TF_Motivo_Bloqueio> d(CriaJanela<TF_Motivo_Bloqueio>());
        QString aviso, descricaoBoa, descricaoMa;
        bool focoFicou = false;
        const int r = mostra(*d, "B", [&] {
            QTest::keyClicks(d->edtMotivo, "3");
            // Losing the focus is what runs the exit check, with no other field involved.
            d->edtMotivo->clearFocus();
            descricaoBoa = d->txtMotivo->text();
            d->edtMotivo->setFocus();
            // Selected so that the 6 replaces the 3; otherwise the two digits would form one code.
            // Reason 6 is offered only for type D, so it is unknown in this dialog of type B.
            d->edtMotivo->selectAll();
            QTest::keyClicks(d->edtMotivo, "6");
            supr::test::answerNextBox(QMessageBox::Ok, &aviso);
            d->edtMotivo->clearFocus();
            descricaoMa = d->txtMotivo->text();
            // Polled, since the focus may come back only after clearFocus has returned. A failure
            // leaves the lambda here, so `focoFicou` becomes true only if the focus really
            // returned.
            QTRY_COMPARE(d->focusWidget(), static_cast<QWidget*>(d->edtMotivo));
            focoFicou = true;
            ativa(d.get());
            // Enter is OK: the code is checked again and the dialog stays.
            supr::test::answerNextBox(QMessageBox::Ok);
            QTest::keyClick(d->edtMotivo, Qt::Key_Return);
            QVERIFY(d->isVisible());
            ativa(d.get());
            // Escape cancels.
            QTest::keyClick(d->edtMotivo, Qt::Key_Escape);
        });
        QCOMPARE(descricaoBoa, QString("Aguardando homologação da qualidade"));
        QCOMPARE(aviso, QString("Atenção! Motivo não localizado. Por favor verifique!"));
        // The description of code 3 must be gone, or the dialog would show it beside code 6.
        QCOMPARE(descricaoMa, QString());
        QVERIFY(focoFicou);
        // mrCancel can only come from the Escape key here; had it done nothing, the guard would
        // have given mrAbort.
        QCOMPARE(r, int(plat::mrCancel));
    }

    // F3 opens the lookup of the active reasons of the type; the choice is described.
    void pesquisa_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("oferecidos");
        QTest::newRow("bloqueio") << "B" << QStringList{"1", "2", "3"};
        QTest::newRow("desbloqueio") << "D" << QStringList{"5", "6", "7"};
    }
    void pesquisa() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, oferecidos);
        JanelaPtr<TF_Motivo_Bloqueio> d(CriaJanela<TF_Motivo_Bloqueio>());
        QStringList vistos;
        QString descricao;
        const int r = mostra(*d, tipo, [&] {
            supr::test::answerNextModal(supr::test::isWindow(F_PesquisaGlobal5), [&](QWidget*) {
                plat::Query* q = F_PesquisaGlobal5->Query;
                for (q->first(); !q->eof(); q->next()) vistos << q->field(0).asString();
                // The loop ends past the last row, so the cursor is put back on a row before OK.
                // The choice is thus the last code offered: 3 for type B, 7 for type D.
                q->last();
                F_PesquisaGlobal5->B_OK->click();
            });
            QTest::keyClick(d->edtMotivo, Qt::Key_F3);
            descricao = d->txtMotivo->text();
            ativa(d.get());
            QTest::keyClick(d->edtMotivo, Qt::Key_Return);
        });
        QCOMPARE(vistos, oferecidos);
        QCOMPARE(r, int(plat::mrOk));
        QCOMPARE(QString::number(d->CodigoMotivo()), oferecidos.last());
        // The expected description is read from the table by the chosen code, so this holds
        // whatever text the row has.
        QCOMPARE(descricao, amb.valor("select descricao from zelta_mat.motivo_bloqueio_material "
                                      "where id_motivo_bloqueio_material = " +
                                      oferecidos.last())
                                .toString());
    }

    // Each show starts empty.
    void mostraLimpo() {
        // One dialog object is shown twice: the first show ends with code 1 accepted, which leaves
        // something for the second to clear.
        JanelaPtr<TF_Motivo_Bloqueio> d(CriaJanela<TF_Motivo_Bloqueio>());
        QCOMPARE(mostra(*d, "B",
                        [&] {
                            QTest::keyClicks(d->edtMotivo, "1");
                            d->B_OK->click();
                        }),
                 int(plat::mrOk));
        // Both start as "x" so that a second show that never ran the lambda cannot pass for empty
        // fields.
        QString texto = "x", descricao = "x";
        mostra(*d, "B", [&] {
            texto = d->edtMotivo->text();
            descricao = d->txtMotivo->text();
            d->B_Cancela->click();
        });
        QCOMPARE(texto, QString());
        QCOMPARE(descricao, QString());
    }
};

QTEST_MAIN(TestMotivoBloqueio)
#include "tst_motivo_bloqueio.moc"
