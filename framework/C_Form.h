#pragma once
// The small modal dialogs with OK and Cancel, in their two generations.
//
// TFilter: both buttons only close; a derived dialog gives OK its meaning (checks its
// inputs, raising the silent abort to stay open, calls the base's B_OKClick, then sets
// ModalResult to OK) and its caller tests the modal result.
// TFilter5: the buttons set the modal result themselves, after the focused edit has been
// left, so that its exit check runs before the dialog closes.
#include "framework/C_Global_Form.h"

class TFilter : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // A memo keeps its Enter for a new line.
    void FormKeyPress(QChar& Key) override;
};

class TFilter5 : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2;  // OK
    QToolButton* SpeedButton1;  // Cancel

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    // Enter leaves a memo too; nothing happens while no control has the focus.
    void FormKeyPress(QChar& Key) override;
};
