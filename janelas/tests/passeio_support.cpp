/*
 * Walks windows depth first: visita checks a window and clicks its opening buttons page by page,
 * and abreEVisita hands the modal window a click brings up back to visita, one level deeper. The
 * vistas list limits the checks to the first meeting of an objectName, and abertas keeps a window
 * still being walked from being taken for a new one. A window reached through abreEVisita is
 * closed once its visit ends.
 */
#include "janelas/tests/passeio_support.h"

#include "framework/C_Global_Form.h"
#include "framework/U_Erro.h"
#include "framework/U_Preview.h"
#include "platform/Dialogs.h"
#include "platform/ReportPreview.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QtTest>

namespace supr::test::passeio {

namespace {

// The buttons that open a window without writing: alter from a list, filter, print, the
// list's copy and block dialogs, the sub-editors' add and modify, lookups and registries,
// the price table and the address block.
const QRegularExpression kAbre(QStringLiteral(
    "^(B_Altera|B_Filtro|B_Print|B_Imprime|b_bloquear|B_Adiciona.*|B_Modifica.*|B_Tabela_Preco|"
    "Pesquisa_.*|Cadastro_.*|B_Bloqueio|B_Pesquisa_Historico)$"));

QList<QAbstractButton*> Botoes(QWidget* janela) {
    QList<QAbstractButton*> r;
    // findChildren is recursive and also returns buttons of dialogs parented to this window, hence
    // the window() test.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->window() == janela && b->isVisible() && b->isEnabled() &&
            (kAbre.match(b->objectName()).hasMatch() ||
             (janela->objectName() == u"F_Material" && b->objectName() == u"SpeedButton1")))
            r << b;
    return r;
}

}  // namespace

bool JanelaDoModulo(QWidget* w) {
    return qobject_cast<TF_JanelaBase*>(w) || qobject_cast<TF_Erro*>(w) ||
           qobject_cast<TF_Preview*>(w) || qobject_cast<plat::ReportPreview*>(w);
}

void PorPagina(QWidget* janela, const std::function<void()>& fn) {
    QList<QTabWidget*> abas;
    for (QTabWidget* t : janela->findChildren<QTabWidget*>())
        if (t->window() == janela && t->isVisible()) abas << t;
    if (abas.isEmpty()) {
        fn();
        return;
    }
    // Pages are visited per tab widget, not in combination: two widgets with 3 and 2 enabled pages
    // give 5 calls of fn.
    for (QTabWidget* t : abas) {
        const int antes = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabEnabled(i)) continue;
            t->setCurrentIndex(i);
            QTest::qWait(0);
            fn();
        }
        if (t->isVisible()) t->setCurrentIndex(antes);
    }
}

bool Passeio::abreEVisita(const std::function<void()>& abre, int nivel) {
    bool abriu = false;
    // Must exist before abre runs, since a modal window holds abre until something closes it.
    supr::test::ModalAnswer resposta(
        [this](QWidget* m) { return JanelaDoModulo(m) && !abertas.contains(m); },
        [&](QWidget* m) {
            abriu = true;
            QPointer<QWidget> janela(m);
            auto fecha = qScopeGuard([janela] {
                if (janela && janela->isVisible()) static_cast<QDialog*>(janela.data())->done(2);
            });
            visita(m, nivel);
        });
    abre();
    return abriu;
}

void Passeio::visita(QWidget* janela, int nivel) {
    abertas << janela;
    auto sai = qScopeGuard([&] { abertas.removeAll(janela); });
    janela->activateWindow();
    (void)QTest::qWaitForWindowActive(janela);
    const QString nome = janela->objectName();
    const bool nova = !vistas.contains(nome);
    if (nova) {
        vistas << nome;
        if (confere) confere(janela);
    }
    // A known window met again below the start is closed at once, which stops windows that open
    // each other from looping.
    if (!nova && nivel > 0) return;
    PorPagina(janela, [&] {
        if (nova && conferePagina) conferePagina(janela);
        // With profundidade 3, windows at levels 0 to 2 have their buttons clicked; one at level 3
        // is only checked.
        if (nivel >= profundidade) return;
        for (QAbstractButton* b : Botoes(janela)) {
            QPointer<QAbstractButton> botao(b);
            if (!botao || !botao->isVisible() || !botao->isEnabled()) continue;
            abreEVisita([botao] { botao->click(); }, nivel + 1);
            if (!janela->isVisible()) return;
            janela->activateWindow();
        }
    });
}

}  // namespace supr::test::passeio
