/*
 * Both dialogs create their OK and Cancel buttons in the constructor, route the clicks through
 * guarded connections to virtual handlers, and hand Enter to TrataEnter with their own options.
 * They part at the click: TFilter closes, which records Cancel, while TFilter5 first makes the
 * focused control give up the focus and then stores the result.
 */
#include "framework/C_Form.h"

#include "platform/Guard.h"

#include <QToolButton>

TFilter::TFilter(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(tr("Filter"));
    setBordaFixa(true);
    setKeyPreview(true);
    B_OK = NovoBotao(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = NovoBotao(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    plat::connectGuarded(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    plat::connectGuarded(B_Cancela, &QToolButton::clicked, this,
                         [this](bool) { B_CancelaClick(); });
}

// close() ends in reject(), which stores mrCancel even here, so an OK result has to be set after
// this call, not before it.
void TFilter::B_OKClick() {
    close();
}
void TFilter::B_CancelaClick() {
    close();
}

void TFilter::FormKeyPress(QChar& Key) {
    TF_JanelaBase::FormKeyPress(Key);
    TrataEnter(Key, {.memoRecebeEnter = true});
}

TFilter5::TFilter5(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(tr("Filter5"));
    setKeyPreview(true);
    SpeedButton2 = NovoBotao(QStringLiteral("SpeedButton2"), tr("&OK"), QString());
    SpeedButton1 = NovoBotao(QStringLiteral("SpeedButton1"), tr("&Cancela"), QString());
    plat::connectGuarded(SpeedButton2, &QToolButton::clicked, this,
                         [this](bool) { SpeedButton2Click(); });
    plat::connectGuarded(SpeedButton1, &QToolButton::clicked, this,
                         [this](bool) { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click() {
    // If the focused control refuses to be left, this throws and the next line is skipped, so the
    // dialog stays open.
    LimpaControleAtivo();
    setModalResult(plat::mrOk);
}

void TFilter5::SpeedButton1Click() {
    LimpaControleAtivo();
    setModalResult(plat::mrCancel);
}

void TFilter5::FormKeyPress(QChar& Key) {
    TF_JanelaBase::FormKeyPress(Key);
    TrataEnter(Key, {.soComFoco = true, .ignoraFalha = true});
}
