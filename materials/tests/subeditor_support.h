#pragma once
// What the tests of the material's small editors share: the session fixture with every
// shared lookup dialog, and a sub-editor driven inside its real modal window.
#include "framework/C_DetailGrid2.h"
#include "materials/tests/material_support.h"
#include "platform/Grid.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace supr::test {

class AmbienteSubeditores : public AmbienteMateriais {
public:
    void inicia() { SessaoTeste::inicia({.pesquisa = true, .pesquisa2 = true, .pesquisa5 = true}); }

    // Runs `fn` inside the modal window `janela` that `entra` opens; false when it never
    // opened. The window is closed afterwards when `fn` left it open.
    static bool noEditor(QWidget* janela, const std::function<void()>& entra,
                         const std::function<void()>& fn) {
        bool abriu = false;
        supr::test::answerNextModal(supr::test::isWindow(janela), [&](QWidget* w) {
            abriu = true;
            auto fecha = qScopeGuard([w] {
                if (w->isVisible()) static_cast<QDialog*>(w)->done(plat::mrCancel);
            });
            plat::guard(fn);
        });
        entra();
        return abriu;
    }

    // Chooses the row whose column `coluna` holds `valor` in the next lookup `nome`.
    static void escolhe(const QString& nome, const QString& coluna, const QVariant& valor) {
        supr::test::answerNextModal(
            [nome](QWidget* m) { return m->objectName() == nome; },
            [coluna, valor](QWidget* w) {
                auto* p = static_cast<TF_PesquisaBase*>(w);
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    if (p->Query->fieldByName(coluna).asString() == valor.toString()) break;
                QVERIFY2(!p->Query->eof(), qPrintable(valor.toString()));
                p->B_OK->click();
            });
    }

    // A click on the title of the grid's column of `campo`: the header reports the section
    // clicked as it does for the user's click.
    static void clicaTitulo(plat::Grid* g, const QString& campo) {
        const int s = g->gridModel()->columnOf(campo);
        QVERIFY2(s >= 0, qPrintable(campo));
        emit g->horizontalHeader()->sectionClicked(s);
    }
    // The values of `campo` of every row of the data set, in its order.
    static QStringList valores(plat::Query* q, const QString& campo) {
        QStringList r;
        if (!q->active()) return r;
        for (q->first(); !q->eof(); q->next()) r << q->fieldByName(campo).asString();
        return r;
    }

    // Types `texto` into the edit as the user does, then moves the focus to `proximo`
    // (the edit's exit step runs); true when the focus could leave.
    static bool digitaESai(QLineEdit* e, const QString& texto, QWidget* proximo) {
        // A lookup or a box shown before may have taken the activation.
        e->window()->activateWindow();
        // Offscreen may not report activation; typing goes to the focused edit either way.
        (void)QTest::qWaitForWindowActive(e->window());
        e->setFocus();
        e->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
        proximo->setFocus();
        // A refused exit takes the focus back once the focus change is over (the window's
        // own focus: a box shown on the way may have taken the activation).
        return !QTest::qWaitFor([e] { return e->window()->focusWidget() == e; }, 200);
    }
};

}  // namespace supr::test
