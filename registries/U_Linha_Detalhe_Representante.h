#pragma once
// One sales agent of a product line, "Detalhe Linha Agente de Vendas": the agent, whether it
// is the line's main agent, and its discount and surcharge. The row stays in the line
// editor's list and is written when the line is saved.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QCheckBox;
class QToolButton;

class TF_Linha_Detalhe_Representante : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Linha_Detalhe_Representante(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_REPRESENTANTE;
    QToolButton* Pesquisa_CODIGO_REPRESENTANTE;
    plat::DBEdit* RAZAO_SOCIAL;
    QCheckBox* Principal;
    plat::DBNumericEdit* DESCONTO;
    plat::DBNumericEdit* ACRESCIMO;

    void FormShow() override;
    // Keeps the row in the line's list; the line's save writes it.
    void Grava() override;
    bool FormClose() override;

    void Pesquisa_CODIGO_REPRESENTANTEClick();
    // The agent of the code typed: an unknown or blocked one is refused; an empty code
    // passes on the way out of the field, not when `exigeCodigo` (the save).
    void CODIGO_REPRESENTANTEExit(bool exigeCodigo = false);
    void PrincipalClick();

private:
    plat::Query* Agentes() const;
    // The shown texts of the row: main agent and agent type.
    void AtualizaTextos();
    plat::DataSource* ds_;
};
