#pragma once
// Answers modal windows as a user in front of the screen would: a timer polls for the
// active modal window, and the first one that matches gets the answer (a button clicked,
// text typed, a result). The code under test runs its real exec() loop meanwhile.
//
//   supr::test::answerNextBox(QMessageBox::No, &texto);           // the next box, "Não"
//   supr::test::answerNextModal(supr::test::isWindow(dlg), [&](QWidget*) { dlg->B_OK->click(); });
//   supr::test::ModalAnswer watch(supr::test::isA<QMessageBox>(), ..., {.every = true});
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace supr::test {

namespace detail {
class ModalWatcher;
}

using ModalTest = std::function<bool(QWidget*)>;
using ModalAction = std::function<void(QWidget*)>;

struct ModalOptions {
    // Answer every matching window while the watch lives, not only the first one. A window
    // whose answer is still running (a nested exec()) is not answered twice.
    bool every = false;
    // Wait until the window is also the active window, so that keys typed reach it.
    bool whenActive = true;
    int intervalMs = 10;
};

// The window tests.
ModalTest anyModal();
ModalTest isWindow(const QWidget* window);
template <class T>
ModalTest isA() {
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

// Watches for modal windows while it lives; the test's scope bounds it, so an answer
// never meant for a window that did not appear cannot leak into the next test.
class ModalAnswer {
public:
    ModalAnswer(ModalTest matches, ModalAction action, ModalOptions options = {});
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    int answered() const;  // windows answered so far
    void stop();

private:
    QPointer<detail::ModalWatcher> watcher_;
};

// Answers the next matching modal window once, then goes away (or at the program's end,
// when none appears).
void answerNextModal(ModalTest matches, ModalAction action, ModalOptions options = {});

// Ready-made answers.
// Presses the box's standard button (Escape when NoButton); on another dialog, the button
// of its QDialogButtonBox.
ModalAction clickButton(QMessageBox::StandardButton button);
// Types the text: into an input dialog's value, then accepts it (rejects when accept is
// false); elsewhere as key presses into the focused widget.
ModalAction typeText(const QString& text, bool accept = true);
// Closes the dialog with that result (QDialog::done).
ModalAction finish(int result);

// What a message box showed.
struct BoxSeen {
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;  // sorted
    QStringList buttonTexts;                     // in the box's order
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};
BoxSeen readBox(QMessageBox* box);

// Presses `button` on the box (Escape, i.e. reject, when it is NoButton).
void press(QMessageBox* box, QMessageBox::StandardButton button);

// The next message box: keeps its text, then presses `button`.
void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr);

// The same while the returned watch lives (the box may not come): `seen` gets what the
// box showed.
[[nodiscard]] ModalAnswer answerBox(QMessageBox::StandardButton button, BoxSeen* seen);

}  // namespace supr::test
