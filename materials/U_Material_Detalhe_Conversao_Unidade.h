#pragma once
// The conversion sub-editor "Detalhes Conversão Unidade Medida": one purchase-unit
// conversion of the material being edited, a row of the material editor's
// Q_Conversao_Unidade.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

class QToolButton;
class TF_Material_Detalhe;

class TF_Material_Detalhe_Conversao_Unidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Material_Detalhe_Conversao_Unidade(TF_Material_Detalhe* material, plat::DataSource* ds,
                                          QWidget* parent = nullptr);

    plat::DBEdit* UNIDADE_MEDIDA_CONVERSAO;
    QToolButton* Pesquisa_UNIDADE_MEDIDA_CONVERSAO;
    plat::DBEdit* UNIDADE_MEDIDA;
    plat::DBNumericEdit* FATOR_CONVERSAO;
    plat::DBCheckBox* UNIDADE_DEFAULT;

    void FormShow() override;
    // Both refuse a second default conversion of the material first.
    void Grava() override;
    void B_NovoClick() override;

protected:
    void retranslateUi() override;

private:
    void VerificaPadrao();
    void UnidadeExit();
    TF_Material_Detalhe* material_;
    plat::DataSource* ds_;
};
