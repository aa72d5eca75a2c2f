#pragma once
// Finding and answering the real modal dialogs a window opens while a test drives it.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace modal {

// Runs fn once a modal widget for which `eh` holds is the active window.
inline void quando(std::function<bool(QWidget*)> eh, std::function<void(QWidget*)> fn) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, eh = std::move(eh), fn = std::move(fn)] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !eh(m) || !m->isVisible() || !m->isActiveWindow()) return;
        t->stop();
        t->deleteLater();
        fn(m);
    });
    t->start(10);
}

// Runs fn on the modal window named `nome` (its objectName).
inline void janela(const QString& nome, std::function<void(QWidget*)> fn) {
    quando([nome](QWidget* m) { return m->objectName() == nome; }, std::move(fn));
}

// Answers the next message box with `botao` and keeps its text.
inline void responde(QString* texto = nullptr,
                     QMessageBox::StandardButton botao = QMessageBox::Ok) {
    quando([](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; },
           [botao, texto](QWidget* m) {
               auto* caixa = static_cast<QMessageBox*>(m);
               if (texto) *texto = caixa->text();
               QAbstractButton* b = caixa->button(botao);
               if (!b && !caixa->buttons().isEmpty()) b = caixa->buttons().first();
               b->click();
           });
}

// Types `valor` into the next input box and confirms it; `titulo` receives its caption.
inline void digita(const QString& valor, QString* titulo = nullptr,
                   std::function<void()> depois = {}) {
    quando([](QWidget* m) { return qobject_cast<QInputDialog*>(m) != nullptr; },
           [valor, titulo, depois](QWidget* m) {
               auto* d = static_cast<QInputDialog*>(m);
               if (titulo) *titulo = d->windowTitle();
               d->setTextValue(valor);
               d->accept();
               if (depois) depois();
           });
}

}  // namespace modal
