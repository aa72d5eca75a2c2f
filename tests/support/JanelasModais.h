#pragma once
// The windows the list tests answer besides message boxes: a window by its name, and the
// input box of the filter builder's operators.
#include "tests/support/ModalAnswer.h"

#include "platform/Dialogs.h"
#include "platform/Query.h"

#include <QDialog>
#include <QInputDialog>
#include <QScopeGuard>
#include <functional>

namespace supr::test::modal {

// Runs fn on the next modal window named `nome` (its objectName).
inline void janela(const QString& nome, std::function<void(QWidget*)> fn) {
    supr::test::answerNextModal([nome](QWidget* m) { return m->objectName() == nome; },
                                std::move(fn));
}

// Runs `fn` on the modal window `nome` that `acao` opens; false when it never opened. A
// check that fails inside must not leave the window waiting: it is cancelled on the way out.
// The watch ends with the call, so a window that did not open leaves no answer behind.
template <class E>
bool naJanela(const QString& nome, std::function<void()> acao, std::function<void(E*)> fn) {
    bool rodou = false;
    ModalAnswer vigia([nome](QWidget* m) { return m->objectName() == nome; },
                      [&](QWidget* w) {
                          rodou = true;
                          auto fecha = qScopeGuard([w] {
                              if (w->isVisible()) static_cast<QDialog*>(w)->done(plat::mrCancel);
                          });
                          fn(static_cast<E*>(w));
                      });
    acao();
    return rodou;
}

// Moves `q` to the first row whose `campo` reads as `v`; false when there is none.
inline bool localiza(plat::Query* q, const char* campo, const QVariant& v) {
    for (q->first(); !q->eof(); q->next())
        if (q->fieldByName(campo).asString() == v.toString()) return true;
    return false;
}

// Types `valor` into the next input box and confirms it; `titulo` receives its caption and
// `depois` runs once it is confirmed (to answer the box that follows).
inline void digita(const QString& valor, QString* titulo = nullptr,
                   std::function<void()> depois = {}) {
    supr::test::answerNextModal(supr::test::isA<QInputDialog>(),
                                [valor, titulo, depois](QWidget* m) {
                                    auto* d = static_cast<QInputDialog*>(m);
                                    if (titulo) *titulo = d->windowTitle();
                                    d->setTextValue(valor);
                                    d->accept();
                                    if (depois) depois();
                                });
}

}  // namespace supr::test::modal
