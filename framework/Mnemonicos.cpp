/*
 * Decides which control answers an Alt key when several in a window carry the same mnemonic.
 * Teclado watches the application's key events for one window: on the ShortcutOverride it asks
 * Escolhe for an owner and, if there is one, keeps the key in pendente_; the KeyPress that follows
 * chooses again and runs Aciona. Escolhe picks among the candidates of Donos, which come in tab
 * order. Where it makes no choice, the key is left to Qt.
 */
#include "framework/Mnemonicos.h"

#include "platform/Guard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QToolBar>

namespace mnemonicos {

namespace {

bool Ativo(const QWidget* w) {
    // isVisible() is false when a parent is hidden, so controls on a tab page not shown do not
    // count.
    return w && w->isVisible() && w->isEnabled();
}

bool Aceita(QWidget* w) {
    return Ativo(w) && (w->focusPolicy() & Qt::TabFocus);
}

// The window's widgets in tab order (the focus chain, which holds every widget).
QList<QWidget*> OrdemDeTab(QWidget* janela) {
    QList<QWidget*> ordem;
    // The focus chain is a ring, so the walk ends when it comes back to janela.
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        ordem << w;
    return ordem;
}

bool NaBarra(const QWidget* w, const QWidget* janela) {
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QToolBar*>(p)) return true;
    return false;
}

}  // namespace

// A group is a group box, or a widget with both an item view and a button among its direct
// children, such as a grid beside its own buttons. Deeper descendants do not count.
bool EhGrupo(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w)) return true;
    bool grade = false, botao = false;
    for (QObject* o : w->children()) {
        grade = grade || qobject_cast<QAbstractItemView*>(o);
        botao = botao || qobject_cast<QAbstractButton*>(o);
    }
    return grade && botao;
}

QList<Dono> Donos(QWidget* janela, const QKeySequence& tecla) {
    QList<Dono> donos;
    // mnemonic() gives an empty sequence for a text without "&", so an empty key would match every
    // unmarked control.
    if (tecla.isEmpty()) return donos;
    const auto marca = [&](const QString& texto) { return QKeySequence::mnemonic(texto) == tecla; };
    for (QWidget* w : OrdemDeTab(janela)) {
        if (w->window() != janela || !Ativo(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (marca(b->text())) donos << Dono{w, Dono::Clica};
        } else if (auto* r = qobject_cast<QLabel*>(w)) {
            // Ativo is false for null, so a label without a buddy is never an owner. Aciona relies
            // on this when it uses buddy() without a test.
            if (Ativo(r->buddy()) && marca(r->text())) donos << Dono{w, Dono::Foca};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // A checkable box is toggled by its key, so it ranks with the buttons; a plain one
            // only passes the focus on.
            if (marca(g->title())) donos << Dono{w, g->isCheckable() ? Dono::Clica : Dono::Foca};
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            // One bar can give several owners, one for each matching tab, told apart by aba.
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i) && marca(t->tabText(i)))
                    donos << Dono{w, Dono::Clica, i};
        }
    }
    return donos;
}

// Owners that click go before owners that only take the focus: with a label and a button on Alt+A,
// the button wins. With no clicking owner, a single label or box is taken, but two or more give no
// choice. Among clicking owners the order is the group around the focus, then a toolbar, then the
// first in tab order.
std::optional<Dono> Escolhe(QWidget* janela, const QKeySequence& tecla, QWidget* foco) {
    const QList<Dono> donos = Donos(janela, tecla);
    QList<Dono> clicam;
    for (const Dono& d : donos)
        if (d.tipo == Dono::Clica) clicam << d;
    if (clicam.isEmpty()) {
        if (donos.size() == 1) return donos.first();
        return std::nullopt;
    }
    // The innermost list or group box around the focus that holds an owner.
    for (QWidget* p = foco; p && p != janela; p = p->parentWidget()) {
        if (!EhGrupo(p)) continue;
        for (const Dono& d : clicam)
            if (p->isAncestorOf(d.controle)) return d;
    }
    for (const Dono& d : clicam)
        if (NaBarra(d.controle, janela)) return d;
    return clicam.first();
}

// The order of the branches matters: g, declared in the third condition, stays in scope for the
// later ones, so a box that is not checkable falls through to the last branch.
void Aciona(const Dono& dono) {
    QWidget* w = dono.controle;
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        t->setCurrentIndex(dono.aba);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    } else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable()) {
        g->setChecked(!g->isChecked());
    } else if (auto* r = qobject_cast<QLabel*>(w)) {
        r->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else if (g) {
        // A plain group box hands the focus to its first control.
        for (QWidget* c : OrdemDeTab(g->window()))
            if (g->isAncestorOf(c) && Aceita(c)) {
                c->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    }
}

Teclado::Teclado(QWidget* janela) : QObject(janela), janela_(janela) {
    qApp->installEventFilter(this);
}

Teclado::~Teclado() {
    qApp->removeEventFilter(this);
}

bool Teclado::eventFilter(QObject* alvo, QEvent* e) {
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || w->window() != janela_) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!(k->modifiers() & Qt::AltModifier)) return false;
    // Holds all the modifiers, so Alt+Shift+A does not match the mnemonic Alt+A.
    const QKeySequence tecla(k->keyCombination());

    if (tipo == QEvent::KeyPress) {
        // The key the override kept from the shortcut map; its press acts once, wherever
        // it was sent.
        if (!pendente_ || *pendente_ != tecla) return false;
        // Cleared before acting, because a click may open a modal dialog whose event loop runs
        // inside this call, and the key must not still be pending then.
        pendente_.reset();
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco->window() != janela_) foco = nullptr;
        // Chosen again, as the controls may have changed since the override. The press is consumed
        // even if no owner is left.
        if (const auto dono = Escolhe(janela_, tecla, foco)) plat::guard([&] { Aciona(*dono); });
        return true;
    }

    // Forgets a key whose press never came.
    pendente_.reset();
    // An enabled action of the window with this very shortcut goes first, and Qt's shortcut map
    // runs it.
    for (QAction* a : janela_->actions())
        if (a->isEnabled() && a->shortcuts().contains(tecla)) return false;
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco->window() != janela_) foco = nullptr;
    if (!Escolhe(janela_, tecla, foco)) return false;
    // Accepted, the override keeps the key from the shortcut map and sends it as a press.
    pendente_ = tecla;
    e->accept();
    return true;
}

}  // namespace mnemonicos
