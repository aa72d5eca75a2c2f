#pragma once
// The unit of measure editor "Detalhe de Unidade de Medida".
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QToolButton;

class TF_Unidade_Medida_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Unidade_Medida_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* DESCRICAO;
    plat::DBRadioGroup* FATOR;
    plat::DBEdit* UNIDADE_MEDIDA_CTE;
    QToolButton* Pesquisa_UNIDADE_MEDIDA_CTE;
    plat::DBEdit* DESCRICAO_UNIDADE_CTE;

    void FormShow() override;
    // The lookup of the freight-document unit (its button or F3 in the field).
    void Pesquisa_UNIDADE_MEDIDA_CTEClick();
    // Leaving the field: the description of the unit typed, or a warning and an empty field.
    void UNIDADE_MEDIDA_CTEExit();
};
