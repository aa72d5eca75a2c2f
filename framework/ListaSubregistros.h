#pragma once
// The list of an editor's sub-records: a grid with its buttons "Adiciona", "Modifica" and
// "Exclui" (any may be missing), a popup menu whose items press them, the keys that do the
// same while the grid has the focus (Insert, Enter or Alt+Enter, Ctrl+Delete) and a double
// click that modifies. A key, an item or a double click acts only while its button is
// enabled and the user has the right for it; a key of a list goes no further even then
// (Insert is also the window's "Novo", Enter would move the focus on).
//
//     new ListaSubregistros(DBGrid_Cidade, B_Adiciona_Cidade, nullptr, B_Exclui_Cidade,
//                           QStringLiteral("PopupMenu_Cidade"));
#include "database/Direitos.h"

#include <QObject>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace plat {
class Grid;
}

class ListaSubregistros : public QObject {
    Q_OBJECT
public:
    // A popup menu of its own named `nomeMenu`, its items titled as their buttons (an item
    // without button is hidden). `modifica` is the modifier of the Enter that modifies.
    ListaSubregistros(plat::Grid* grade, QToolButton* adiciona, QToolButton* modifica,
                      QToolButton* exclui, const QString& nomeMenu,
                      Qt::KeyboardModifiers modifica_ = Qt::NoModifier);
    // The window's own popup menu and its three items (the editor's PopupMenu2).
    ListaSubregistros(plat::Grid* grade, QToolButton* adiciona, QToolButton* modifica,
                      QToolButton* exclui, QMenu* menu, QAction* itemAdiciona,
                      QAction* itemModifica, QAction* itemExclui,
                      Qt::KeyboardModifiers modifica_ = Qt::AltModifier);

    QMenu* menu() const { return menu_; }
    QAction* item(int i) const { return itens_[i]; }

    // The user's rights: a button without its right is disabled, and its key, item and
    // double click do nothing.
    void setDireitos(const Direitos& d);

    // Presses button `i` (0 Adiciona, 1 Modifica, 2 Exclui) when it is there, enabled and
    // allowed.
    void aciona(int i) const;

    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void liga(Qt::KeyboardModifiers modifica);
    int tecla(const QKeyEvent& k) const;
    bool permitido(int i) const;

    plat::Grid* grade_;
    QToolButton* botoes_[3];
    QAction* itens_[3] = {nullptr, nullptr, nullptr};
    QMenu* menu_ = nullptr;
    Qt::KeyboardModifiers modifica_ = Qt::NoModifier;
    Direitos direitos_;
};
