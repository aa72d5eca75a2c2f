/*
 * Gives a grid's three buttons a menu, keys and a double click. One index runs through everything:
 * 0 adds, 1 modifies, 2 deletes, in botoes_, itens_, permitido and the result of tecla, so their
 * orders must stay equal. Each route ends in aciona, which clicks the button, so the work itself
 * stays in whatever the button is connected to. Both constructors finish in liga, which makes the
 * connections and installs the event filter.
 */
#include "framework/ListaSubregistros.h"

#include "platform/Grid.h"
#include "platform/Guard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

ListaSubregistros::ListaSubregistros(plat::Grid* grade, QToolButton* adiciona,
                                     QToolButton* modifica, QToolButton* exclui,
                                     const QString& nomeMenu, Qt::KeyboardModifiers modifica_)
    : QObject(grade), grade_(grade), botoes_{adiciona, modifica, exclui} {
    menu_ = new QMenu(grade);
    menu_->setObjectName(nomeMenu);
    const QKeySequence teclas[] = {QKeySequence(Qt::Key_Insert),
                                   QKeySequence(modifica_ | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Delete)};
    for (int i = 0; i < 3; ++i) {
        // A missing button still gets an item, hidden below, so that the index stays the same in
        // both arrays.
        QAction* a = menu_->addAction(botoes_[i] ? botoes_[i]->text() : QString());
        a->setShortcut(teclas[i]);
        // Shown on the menu; the keys themselves are the grid's (eventFilter).
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setVisible(botoes_[i] != nullptr);
        itens_[i] = a;
    }
    // The parameter hides the member of the same name; liga stores it in the member, which tecla
    // reads.
    liga(modifica_);
}

ListaSubregistros::ListaSubregistros(plat::Grid* grade, QToolButton* adiciona,
                                     QToolButton* modifica, QToolButton* exclui, QMenu* menu,
                                     QAction* itemAdiciona, QAction* itemModifica,
                                     QAction* itemExclui, Qt::KeyboardModifiers modifica_)
    : QObject(grade),
      grade_(grade),
      botoes_{adiciona, modifica, exclui},
      itens_{itemAdiciona, itemModifica, itemExclui},
      menu_(menu) {
    liga(modifica_);
}

void ListaSubregistros::liga(Qt::KeyboardModifiers modifica) {
    modifica_ = modifica;
    for (int i = 0; i < 3; ++i)
        if (itens_[i])
            plat::connectGuarded(itens_[i], &QAction::triggered, this,
                                 [this, i](bool) { aciona(i); });
    // Without this policy the grid would not emit customContextMenuRequested. Its point is
    // relative to the viewport, hence the mapping from there.
    grade_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade_, &QWidget::customContextMenuRequested, menu_,
            [this](const QPoint& p) { menu_->popup(grade_->viewport()->mapToGlobal(p)); });
    plat::connectGuarded(grade_, &plat::Grid::rowDoubleClicked, this, [this](int) { aciona(1); });
    // Seen before the window's own filter and shortcuts, which would take Insert for
    // "Novo" and Enter for the next control.
    qApp->installEventFilter(this);
}

// Only disables, never enables. aciona tests the right again, so a button enabled later by other
// code still ignores the key, the item and the double click.
void ListaSubregistros::setDireitos(const Direitos& d) {
    direitos_ = d;
    for (int i = 0; i < 3; ++i)
        if (botoes_[i] && !permitido(i)) botoes_[i]->setEnabled(false);
}

bool ListaSubregistros::permitido(int i) const {
    const bool proibido[] = {direitos_.NO_Insert, direitos_.NO_Update, direitos_.NO_Delete};
    return !proibido[i];
}

void ListaSubregistros::aciona(int i) const {
    QToolButton* b = botoes_[i];
    if (b && b->isEnabled() && permitido(i)) b->click();
}

int ListaSubregistros::tecla(const QKeyEvent& k) const {
    // Enter on the numeric keypad carries KeypadModifier, which would spoil the exact comparisons
    // below. With modifica_ at Alt, Alt+Enter from either place gives 1, while plain Enter gives
    // -1.
    const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
    if (k.key() == Qt::Key_Insert && m == Qt::NoModifier) return 0;
    if ((k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && m == modifica_) return 1;
    if (k.key() == Qt::Key_Delete && m == Qt::ControlModifier) return 2;
    return -1;
}

bool ListaSubregistros::eventFilter(QObject* alvo, QEvent* e) {
    // The filter hears the whole application, so everything not sent to the grid itself is let
    // through.
    if (alvo != grade_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride))
        return false;
    const int i = tecla(*static_cast<QKeyEvent*>(e));
    if (i < 0 || !botoes_[i]) return false;
    // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of running a
    // shortcut. Only that press acts, or one key would click twice.
    e->accept();
    if (e->type() == QEvent::KeyPress) plat::guard([this, i] { aciona(i); });
    return true;
}
