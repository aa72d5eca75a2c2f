#include "framework/SomenteLeitura.h"

#include "framework/C_Global_Form.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Another window parented to this one: its components are its own. A popup menu is the
// exception, since its items belong to the window that owns the menu.
bool outraJanela(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && w->isWindow() && !qobject_cast<const QMenu*>(w);
}

// One control made of Qt's own parts (scroll buttons, inner edits, arrows, scroll bars):
// the control is a component, its parts are not.
bool composto(const QObject* o) {
    return qobject_cast<const QTabBar*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QLineEdit*>(o) ||
           qobject_cast<const QAbstractSlider*>(o) || qobject_cast<const QAbstractItemView*>(o) ||
           qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QCalendarWidget*>(o);
}

// Every component of the window carries a name; Qt's own helpers carry none or "qt_".
bool componente(const QObject* o) {
    const QString nome = o->objectName();
    return !nome.isEmpty() && !nome.startsWith(QLatin1String("qt_"));
}

}  // namespace

bool TSomenteLeitura::Habilitado(const QObject* o) {
    if (const auto* w = qobject_cast<const QWidget*>(o)) return w->isEnabled();
    if (const auto* a = qobject_cast<const QAction*>(o)) return a->isEnabled();
    return false;
}

void TSomenteLeitura::Habilita(QObject* o, bool on) {
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
}

QString TSomenteLeitura::ClassePlataforma(const QObject* o) {
    const QByteArray nome = o->metaObject()->className();
    if (nome == QToolButton::staticMetaObject.className()) return QStringLiteral("TSpeedButton");
    if (nome == QAction::staticMetaObject.className()) {
        // A separator is a line, not an item anyone can choose.
        if (static_cast<const QAction*>(o)->isSeparator()) return {};
        return QStringLiteral("TMenuItem");
    }
    if (nome == TDBGrid::staticMetaObject.className()) return QStringLiteral("TDBGrid");
    return {};
}

void TSomenteLeitura::devolveEstados() {
    for (int i = 1; i < count_; ++i) {
        const TSavedObject& s = itens_[size_t(i)];
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TDBGrid")) {
            if (auto* grade = qobject_cast<TDBGrid*>(s.SavedObject.data()))
                grade->setReadOnly(s.ReadOnly);
        } else {
            Habilita(s.SavedObject, s.Enabled);
        }
    }
}

void TSomenteLeitura::Desfaz(std::function<void()>& onShow) {
    if (count_ > 0 && itens_[0].OnShow) onShow = itens_[0].OnShow;
    devolveEstados();
    count_ = 0;
}

void TSomenteLeitura::salva(QObject* o) {
    const QString classe = ClassePlataforma(o);
    if (classe.isEmpty() || count_ > MaxSavedObjects) return;
    TSavedObject& s = itens_[size_t(count_++)];
    s = {};
    s.SavedObject = o;
    s.SavedClass = classe;
    if (auto* grade = qobject_cast<TDBGrid*>(o)) {
        s.ReadOnly = grade->readOnly();
        grade->setReadOnly(true);
    } else {
        s.Enabled = Habilitado(o);
        Habilita(o, false);
    }
}

void TSomenteLeitura::percorre(QObject* pai, const QList<const QObject*>& poupados) {
    for (QObject* o : pai->children()) {
        if (outraJanela(o)) continue;
        if (componente(o) && !poupados.contains(o)) salva(o);
        if (!composto(o)) percorre(o, poupados);
    }
}

void TSomenteLeitura::Aplica(QWidget* janela, std::function<void()>& onShow,
                             const QList<const QObject*>& poupados) {
    // A handler already kept by a switch still in effect stays the one to give back.
    std::function<void()> show =
        onShow ? std::move(onShow) : (count_ > 0 ? ShowSalvo() : std::function<void()>());
    devolveEstados();
    itens_[0] = {};
    itens_[0].SavedObject = janela;
    itens_[0].OnShow = std::move(show);
    onShow = nullptr;
    count_ = 1;
    percorre(janela, poupados);
}
