#pragma once
// The equivalent-unit sub-editor "Detalhes Unidade Equivalente": one unit the material is
// also counted in, a row of the material editor's Q_Unidade_Equivalente.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

class QLabel;
class QToolButton;

class TF_Material_Detalhe_Unidade_Equivalente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Material_Detalhe_Unidade_Equivalente(plat::DataSource* dsMaterial, plat::DataSource* ds,
                                            QWidget* parent = nullptr);

    // The list's statements and its new-row defaults.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsMaterial);

    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    QToolButton* Pesquisa_CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* DESCRICAO_UNIDADE_MEDIDA;
    plat::DBNumericEdit* FATOR_CONVERSAO;
    plat::DBRadioGroup* METODO_CONVERSAO_UNIDADE;
    QLabel* L_Proporcao;

    void FormShow() override;
    // "1 UN = 12 CX" for the smaller unit, "1 CX = 12 UN" for the larger one.
    void AtualizaProporcao();

protected:
    void retranslateUi() override;

private:
    plat::DataSource* dsMaterial_;
    plat::DataSource* ds_;
};
