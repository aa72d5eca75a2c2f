#pragma once
// The windows the list tests answer besides message boxes: a window by its name, and the
// input box of the filter builder's operators.
#include "ModalAnswer.h"

#include <QInputDialog>
#include <functional>

namespace modal {

// Runs fn on the next modal window named `nome` (its objectName).
inline void janela(const QString& nome, std::function<void(QWidget*)> fn) {
    supr::test::answerNextModal([nome](QWidget* m) { return m->objectName() == nome; },
                                std::move(fn));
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

}  // namespace modal
