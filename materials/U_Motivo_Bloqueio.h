#pragma once
// "Informe o motivo...": the reason of a block ("B") or an unblock ("D") of a material.
// The list window sets tipoMotivo, shows the dialog modally and, on OK, reads the reason
// code from edtMotivo and records the blocking history itself.
#include "framework/C_Form.h"

#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
namespace plat {
class NumericEdit;
}

class TF_Motivo_Bloqueio : public TFilter {
    Q_OBJECT
public:
    explicit TF_Motivo_Bloqueio(QWidget* parent = nullptr);

    // "B" reasons for blocking, "D" reasons for unblocking.
    QString tipoMotivo;

    plat::NumericEdit* edtMotivo;  // the reason code, a whole number
    QToolButton* Pesquisa_Motivo;
    QLineEdit* txtMotivo;  // the reason's description
    QMenu* PopupMenu1;
    QAction* OK1;       // Enter
    QAction* Cancela1;  // Escape

    // The code typed or chosen; 0 when none.
    qint64 CodigoMotivo() const;

    void FormShow() override;
    void B_OKClick() override;
    void Pesquisa_MotivoClick();
    // Shows the description of the code in edtMotivo: among the active reasons of the
    // dialog's type. An unknown code clears it, warns and ends the action (silent abort);
    // code 0 clears it.
    void DescreveMotivo();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    QLabel* rotulo_ = nullptr;
};
