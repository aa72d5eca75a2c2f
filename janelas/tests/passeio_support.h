#pragma once
// A walk over the module's windows as the user opens them: from a window, each button that
// opens another window (an editor, a sub-editor, a lookup, a dialog, a preview) is clicked
// on every tab page, and each window class met for the first time is checked while it is
// open, then closed without saving. Buttons that write, delete or leave are never clicked.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace supr::test::passeio {

// True for the module's own windows (not message boxes, input boxes or file dialogs).
bool JanelaDoModulo(QWidget* w);

struct Passeio {
    // Runs on each window class the first time it opens, while it is open.
    std::function<void(QWidget*)> confere;
    // Runs on every tab page of each window checked (the page current).
    std::function<void(QWidget*)> conferePagina;
    int profundidade = 3;
    QStringList vistas;       // window objectNames, first seen first
    QList<QWidget*> abertas;  // the windows being walked, outermost first

    void visita(QWidget* janela, int nivel = 0);
    // Runs `abre`, which opens a modal window of the module, and walks it; false when none
    // opened.
    bool abreEVisita(const std::function<void()>& abre, int nivel);
};

// Every tab page of the window in turn made current, `fn` run on each; once with no tabs.
void PorPagina(QWidget* janela, const std::function<void()>& fn);

}  // namespace supr::test::passeio
