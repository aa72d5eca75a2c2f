/*
 * Shows modal boxes and windows and waits for the user to finish with them. MessageDlg() and
 * MessageBox() each turn their own flags into an ordered list of buttons with result numbers, and
 * both leave the display and the mapping of the click to runBox(). InputBox() uses Qt's input
 * dialog instead, and ShowModal() builds its wait from an event loop that a filter on the window
 * ends.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace plat {

namespace {

struct DlgButton {
    unsigned flag;
    QMessageBox::StandardButton button;
    int result;
};

// Order of the buttons as the platform lays them out; the first one offered is the default.
const std::vector<DlgButton>& dlgButtons() {
    static const std::vector<DlgButton> table = {
        {mbYes, QMessageBox::Yes, mrYes},
        {mbNo, QMessageBox::No, mrNo},
        {mbOK, QMessageBox::Ok, mrOk},
        {mbCancel, QMessageBox::Cancel, mrCancel},
        {mbAbort, QMessageBox::Abort, mrAbort},
        {mbRetry, QMessageBox::Retry, mrRetry},
        {mbIgnore, QMessageBox::Ignore, mrIgnore},
        {mbAll, QMessageBox::YesAll, mrAll},
        {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
        {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    };
    return table;
}

// Runs a message box with the given buttons (in order) and maps the answer.
int runBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
           const std::vector<std::pair<QMessageBox::StandardButton, int>>& buttons,
           int defaultIndex, int closedResult) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons) all |= b.first;
    box.setStandardButtons(all);
    // An index past the end sets no default and leaves the choice to Qt: MB_DEFBUTTON3 gives 2,
    // which a two-button box does not have.
    if (defaultIndex >= 0 && defaultIndex < int(buttons.size()))
        box.setDefaultButton(buttons[defaultIndex].first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Buttons are compared by pointer. The null check matters because clickedButton() is null when
    // the box ended without a button, and closedResult is then the answer.
    for (const auto& b : buttons)
        if (clicked && clicked == box.button(b.first)) return b.second;
    return closedResult;
}

}  // namespace

int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons) {
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString caption;
    switch (type) {
        case MsgDlgType::Warning:
            icon = QMessageBox::Warning;
            caption = QCoreApplication::translate("plat::Dialogs", "Aviso");
            break;
        case MsgDlgType::Error:
            icon = QMessageBox::Critical;
            caption = QCoreApplication::translate("plat::Dialogs", "Erro");
            break;
        case MsgDlgType::Information:
            icon = QMessageBox::Information;
            caption = QCoreApplication::translate("plat::Dialogs", "Informação");
            break;
        case MsgDlgType::Confirmation:
            icon = QMessageBox::Question;
            caption = QCoreApplication::translate("plat::Dialogs", "Confirmação");
            break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> list;
    // The table sets the order, not the caller: mbYesNoCancel is 1 + 2 + 8 = 11 and gives Yes, No,
    // Cancel, with Yes as the default and mrCancel on closing.
    for (const auto& b : dlgButtons())
        if (buttons & b.flag) list.emplace_back(b.button, b.result);
    // Guarantees at least one button, which list.front() below relies on.
    if (list.empty()) list.emplace_back(QMessageBox::Ok, mrOk);
    int closed = (buttons & mbCancel) ? int(mrCancel) : list.front().second;
    return runBox(icon, caption, text, list, 0, closed);
}

// Each hexadecimal digit of flags holds one choice: buttons, icon, default button. MB_YESNO with
// MB_ICONQUESTION and MB_DEFBUTTON2 is 0x124: 0x4 offers Yes and No, 0x20 picks the question icon,
// and 0x100 shifted right by 8 gives index 1, so No is the default.
int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    using SB = QMessageBox::StandardButton;
    std::vector<std::pair<SB, int>> list;
    switch (flags & 0xF) {
        case MB_OKCANCEL:
            list = {{SB::Ok, mrOk}, {SB::Cancel, mrCancel}};
            break;
        case MB_ABORTRETRYIGNORE:
            list = {{SB::Abort, mrAbort}, {SB::Retry, mrRetry}, {SB::Ignore, mrIgnore}};
            break;
        case MB_YESNOCANCEL:
            list = {{SB::Yes, mrYes}, {SB::No, mrNo}, {SB::Cancel, mrCancel}};
            break;
        case MB_YESNO:
            list = {{SB::Yes, mrYes}, {SB::No, mrNo}};
            break;
        case MB_RETRYCANCEL:
            list = {{SB::Retry, mrRetry}, {SB::Cancel, mrCancel}};
            break;
        default:
            list = {{SB::Ok, mrOk}};
            break;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
        case MB_ICONERROR:
            icon = QMessageBox::Critical;
            break;
        case MB_ICONQUESTION:
            icon = QMessageBox::Question;
            break;
        case MB_ICONWARNING:
            icon = QMessageBox::Warning;
            break;
        case MB_ICONINFORMATION:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    int def = int((flags & 0xF00) >> 8);
    bool hasCancel = false;
    for (const auto& b : list) hasCancel = hasCancel || b.second == mrCancel;
    // Closing the box answers Cancel where there is one, else the only button (as on Windows).
    int closed = hasCancel ? int(mrCancel) : (list.size() == 1 ? list.front().second : int(mrNone));
    return runBox(icon, caption, text, list, def, closed);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultValue);
    // A cancelled box and an accepted, unchanged default look the same to the caller; accepted
    // empty text comes back empty.
    if (dlg.exec() != QDialog::Accepted) return defaultValue;
    return dlg.textValue();
}

namespace {
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(QEventLoop* loop) : loop_(loop) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Queued, so the loop ends only after the window has handled the event itself. A second
        // quit, from a Close followed by a Hide, is dropped if the loop is destroyed first.
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop* loop_;
};
}  // namespace

void ShowModal(QWidget* window) {
    if (!window) return;
    // The window may be deleted while the loop runs; w then turns null and the clean-up is
    // skipped.
    QPointer<QWidget> w(window);
    QEventLoop loop;
    ModalWatcher watcher(&loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    Qt::WindowModality before = window->windowModality();
    // Set before show(), because Qt ignores a change of modality while a window is visible.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // Without this test, a window that show() did not leave visible might never send the event
    // that ends the loop.
    if (window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (w) {
        w->removeEventFilter(&watcher);
        w->setWindowModality(before);
    }
}

}  // namespace plat
