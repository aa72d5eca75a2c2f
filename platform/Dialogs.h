#pragma once
// The platform's standard message and input boxes, as the module's windows call them:
// real Qt dialogs with the icon, caption and buttons asked for, answering with the
// platform's modal result numbers.
#include <QString>

class QWidget;

namespace plat {

// Modal results (also the answers of MessageBox).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10
};

enum class MsgDlgType { Warning, Error, Information, Confirmation };

enum MsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9
};
using MsgDlgButtons = unsigned;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// Caption by type ("Aviso", "Erro", "Informação", "Confirmação"); the first button is the
// default one. Returns the modal result of the button pressed (mrCancel when the box is
// closed without one and Cancel is offered, else the only/first button's result).
int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons);

// Application.MessageBox: Windows-style flags, answers IDOK 1 .. IDNO 7.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200
};
int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);

// InputBox: the text typed, or `defaultValue` when the box is cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);

// ShowModal for any top-level widget: shows it application-modal and waits until it is
// hidden, closed or destroyed.
void ShowModal(QWidget* window);

}  // namespace plat
