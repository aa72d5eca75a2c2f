#pragma once
// The Alt+letter keys of a window's captions (their "&" mnemonics), resolved by the window
// itself. Qt's shortcut map only moves the focus among the owners of a key that several
// captions share, so a shared key would never click anything: here one owner is chosen
// and acts.
//
// Owners are the enabled, visible buttons (check boxes, radio buttons and checkable group
// boxes included), tabs, labels with a buddy and plain group boxes of the window whose
// caption carries the key. Among the owners that click (buttons, tabs) the one in the
// same list or group box as the focused control wins, else the one on a toolbar, else
// the first in tab order. A label or a plain group box only takes the focus, and only
// as the sole owner.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

class QKeyEvent;

namespace mnemonicos {

struct Dono {
    enum Tipo { Clica, Foca };
    QWidget* controle = nullptr;  // the button, label, group box or tab bar
    Tipo tipo = Clica;
    int aba = -1;  // the tab, when controle is a tab bar
};

// A container whose buttons belong to what is focused inside it: a group box, or the panel
// of a list (a grid with its buttons beside it).
bool EhGrupo(const QWidget* w);
// Every owner of `tecla` in `janela`, in tab order.
QList<Dono> Donos(QWidget* janela, const QKeySequence& tecla);
// The owner that acts on `tecla` with the focus on `foco` (may be null).
std::optional<Dono> Escolhe(QWidget* janela, const QKeySequence& tecla, QWidget* foco);
// Clicks the owner, or gives the focus to what the label names.
void Aciona(const Dono& dono);

// Takes the mnemonic keys of one window before Qt's shortcut map sees them. Owned by the
// window; a key that one of the window's own actions has as shortcut stays theirs.
class Teclado : public QObject {
public:
    explicit Teclado(QWidget* janela);
    ~Teclado() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QWidget* janela_;
    std::optional<QKeySequence> pendente_;
};

}  // namespace mnemonicos
