/*
 * Polls with a timer for the active modal window and runs an action on it once a test function
 * accepts it. The timer fires inside the nested event loop of exec(), so a watch has to be set up
 * before the blocking call that opens the window. ModalAnswer ties a watcher to a scope, while
 * answerNextModal creates one that deletes itself after its answer. The other functions build the
 * tests and actions passed to these two, or read and press message boxes for them.
 */
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace supr::test {

namespace detail {

// Child of qApp, so a watcher that never finds its window is deleted with the application.
// answering_ holds the windows whose action is still on the call stack.
class ModalWatcher : public QObject {
public:
    ModalWatcher(ModalTest matches, ModalAction action, ModalOptions options, bool selfDeleting)
        : QObject(qApp),
          matches_(std::move(matches)),
          action_(std::move(action)),
          options_(options),
          selfDeleting_(selfDeleting) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(options_.intervalMs);
    }

    int answered = 0;
    void stop() { timer_.stop(); }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || answering_.contains(w)) return;
        if (options_.whenActive && !w->isActiveWindow()) return;
        if (!matches_(w)) return;
        // Counted before the action runs, so answered already includes a window whose action is
        // still in progress.
        ++answered;
        // Stopped before the action, so a box opened by the action is left for another watcher
        // instead of being taken by this one-shot.
        if (!options_.every) timer_.stop();
        // The answer may open a nested exec() (a box over the window): the timer keeps
        // running under it, and must not answer this window again meanwhile.
        QPointer<QWidget> guard(w);
        answering_ << guard;
        QPointer<ModalWatcher> self(this);
        action_(w);
        // The action may run a nested loop or end the scope that owns the watch, and the watcher
        // can be deleted meanwhile; its members are then gone.
        if (!self) return;
        answering_.removeAll(guard);
        // A window deleted during its own action leaves a null pointer in the list.
        answering_.removeAll(nullptr);
        // Deferred because this code runs from the watcher's own timer signal.
        if (!options_.every && selfDeleting_) deleteLater();
    }

    ModalTest matches_;
    ModalAction action_;
    ModalOptions options_;
    bool selfDeleting_;
    QTimer timer_;
    QList<QPointer<QWidget>> answering_;
};

}  // namespace detail

ModalTest anyModal() {
    return [](QWidget*) { return true; };
}

// Compares addresses only; the captured pointer is never dereferenced.
ModalTest isWindow(const QWidget* window) {
    return [window](QWidget* w) { return w == window; };
}

ModalAnswer::ModalAnswer(ModalTest matches, ModalAction action, ModalOptions options)
    : watcher_(new detail::ModalWatcher(std::move(matches), std::move(action), options, false)) {}

ModalAnswer::~ModalAnswer() {
    // Null once the application, as the watcher's parent, has deleted it.
    if (!watcher_) return;
    watcher_->stop();
    watcher_->deleteLater();  // it may be the one running this scope's nested loop
}

int ModalAnswer::answered() const {
    return watcher_ ? watcher_->answered : 0;
}

void ModalAnswer::stop() {
    if (watcher_) watcher_->stop();
}

void answerNextModal(ModalTest matches, ModalAction action, ModalOptions options) {
    // The watcher deletes itself only when every is false; with true it would go on answering
    // windows until the application ends.
    options.every = false;
    new detail::ModalWatcher(std::move(matches), std::move(action), options, true);
}

BoxSeen readBox(QMessageBox* box) {
    BoxSeen s;
    s.seen = true;
    s.text = box->text();
    s.title = box->windowTitle();
    s.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) {
        s.buttons << box->standardButton(b);
        s.buttonTexts << b->text();
    }
    // Sorted by enum value, so a comparison does not depend on the platform's button layout: Yes
    // (0x4000) comes before No (0x10000). buttonTexts keeps the box's order, so equal indexes in
    // the two lists may mean different buttons.
    std::sort(s.buttons.begin(), s.buttons.end());
    if (box->defaultButton()) s.defaultButton = box->standardButton(box->defaultButton());
    return s;
}

void press(QMessageBox* box, QMessageBox::StandardButton button) {
    if (button == QMessageBox::NoButton) {
        box->reject();
        return;
    }
    QAbstractButton* b = box->button(button);
    // Ends the program, because an unanswered box would keep exec() waiting.
    if (!b) qFatal("the box \"%s\" has no such button", qPrintable(box->text()));
    b->click();
}

ModalAction clickButton(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) return press(box, button);
        auto* buttons = w->findChild<QDialogButtonBox*>();
        // The cast works because QMessageBox and QDialogButtonBox give their standard buttons the
        // same values.
        QAbstractButton* b =
            buttons ? buttons->button(QDialogButtonBox::StandardButton(int(button))) : nullptr;
        if (!b) qFatal("the window \"%s\" has no such button", qPrintable(w->windowTitle()));
        b->click();
    };
}

ModalAction typeText(const QString& text, bool accept) {
    return [text, accept](QWidget* w) {
        if (auto* input = qobject_cast<QInputDialog*>(w)) {
            input->setTextValue(text);
            accept ? input->accept() : input->reject();
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        // Focus may sit in another window or nowhere; the keys then go to the matched window
        // itself.
        QTest::keyClicks(focus && w->isAncestorOf(focus) ? focus : w, text);
    };
}

ModalAction finish(int result) {
    return [result](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) qFatal("the window \"%s\" is not a dialog", qPrintable(w->windowTitle()));
        dialog->done(result);
    };
}

// The watch outlives this call, so the string behind text must still exist whenever the box
// appears.
void answerNextBox(QMessageBox::StandardButton button, QString* text) {
    answerNextModal(isA<QMessageBox>(), [button, text](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        if (text) *text = box->text();
        press(box, button);
    });
}

ModalAnswer answerBox(QMessageBox::StandardButton button, BoxSeen* seen) {
    // ModalAnswer cannot be copied, so it is built directly in the caller's variable by returning
    // a temporary. Only the first box is answered, and seen keeps its old content when none comes.
    return ModalAnswer(isA<QMessageBox>(), [button, seen](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        if (seen) *seen = readBox(box);
        press(box, button);
    });
}

}  // namespace supr::test
