#pragma once
// The read-only switch of the record editors: for a user who may look at a record but not
// alter it, every toolbar button and menu item of the window but its exits is disabled and
// every classic grid made read-only; the states they had are kept, so that the next
// writable use gives each one back exactly.
//
// Only the window's own components are switched: the walk does not go into other windows
// parented to it (a sub-editor keeps its exit), nor into the insides of Qt's composite
// widgets (the scroll buttons of a tab bar, the parts of a combo box, spin box, date or
// numeric edit, a scroll bar), which are parts of one control, not components of the
// window. Classes are matched exactly, as the platform's class names: a subclass of a
// button, menu item or grid is left alone.
#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QObject;
class QWidget;

// One state kept by the switch. Entry 0 keeps the window's show handler; the other entries
// one button ("TSpeedButton"), menu item ("TMenuItem") or grid ("TDBGrid") each.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow, OnEnter, OnExit;
    std::function<void(int&)> OnKeyDown;
};

class TSomenteLeitura {
public:
    static constexpr int MaxSavedObjects = 512;

    // Entries in use, entry 0 included (0 when the window is writable).
    int Count() const { return count_; }
    const TSavedObject& operator[](int i) const { return itens_.at(size_t(i)); }

    // Switches `janela` to read-only. Its show handler moves into entry 0 (`onShow` is left
    // empty); the buttons and items in `poupados` (the exits) stay as they are. A switch
    // still in effect is given back first, so the states kept are always the real ones.
    void Aplica(QWidget* janela, std::function<void()>& onShow,
                const QList<const QObject*>& poupados);
    // Gives back the show handler (when one was kept) and every saved state; Count() is 0
    // afterwards.
    void Desfaz(std::function<void()>& onShow);
    // The show handler kept in entry 0, empty when none.
    const std::function<void()>& ShowSalvo() const { return itens_[0].OnShow; }

    // The platform's class name of the kinds switched, empty for any other object.
    static QString ClassePlataforma(const QObject* o);
    // Enabled state of a widget or action (false for anything else), and its setter.
    static bool Habilitado(const QObject* o);
    static void Habilita(QObject* o, bool on);

private:
    void devolveEstados();
    void salva(QObject* o);
    void percorre(QObject* pai, const QList<const QObject*>& poupados);

    std::array<TSavedObject, MaxSavedObjects + 1> itens_;
    int count_ = 0;
};
