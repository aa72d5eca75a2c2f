#pragma once
// Pressing a window's Alt+letter keys and seeing who answered, without letting the buttons
// act: while the key is pressed every button of the window is a silent toggle (signals
// blocked, checkable, unchecked), so a click shows as its check mark; tabs show as the tab
// bar's index, labels as the focus reaching their buddy. Everything is put back after.
#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QWidget>

namespace supr::test::teclas {

struct Dono {
    QWidget* controle;
    bool clica;    // button, tab, checkable group box; else label or plain group box
    int aba = -1;  // tab index on a tab bar
};

// Every mnemonic in use in the window's visible, enabled captions, with their owners in
// tab order.
QList<QPair<QKeyCombination, QList<Dono>>> Mnemonicos(QWidget* janela);

// Who answers the key with the focus on `foco` (none when null): the button's or tab bar's
// name ("Tabs#2" for a tab), "foco:" and the name of the control that took the focus, or
// empty when nothing happened.
QString QuemResponde(QWidget* janela, QWidget* foco, QKeyCombination tecla);

// The answer the rule gives: among the owners that click, the one inside the innermost
// group box or list panel around the focus holding one, else one on a toolbar, else the
// first in tab order; a label or plain group box only as the sole owner (the control it
// hands the focus to).
QString Esperado(QWidget* janela, QWidget* foco, const QList<Dono>& donos);

// The controls that take the focus by Tab, in tab order.
QList<QWidget*> Focaveis(QWidget* janela);

}  // namespace supr::test::teclas
