#pragma once
// The supplier sub-editor "Detalhes Fornecimento": one supplier of the material being
// edited, a row of the material editor's Q_Fornecimento (ZELTA_MAT.MATERIAL_FORNECEDOR).
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QToolButton;

class TF_Material_Detalhe_Fornecimento : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `dsMaterial`: the material's row; `ds`: the supplier list; `unidades`: the unit table
    // the drop-down shows (ZELTA_MAT.UNIDADE_MEDIDA), read by the editor itself when null.
    TF_Material_Detalhe_Fornecimento(plat::DataSource* dsMaterial, plat::DataSource* ds,
                                     plat::DataSource* unidades = nullptr,
                                     QWidget* parent = nullptr);

    // The list's statements, its new-row defaults and its check before a row is posted.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsMaterial);

    plat::DBEdit* CODIGO_FORNECEDOR;
    QToolButton* Pesquisa_CODIGO_FORNECEDOR;
    plat::DBEdit* RAZAO_SOCIAL_FORNECEDOR;
    plat::DBEdit* DESCRICAO;
    plat::DBLookupComboBox* CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* CODIGO_MATERIAL_FORNECEDOR;
    plat::DBEdit* CATEGORIA;
    plat::DBEdit* SUBCATEGORIA;
    plat::DBEdit* GRUPO;
    plat::DBEdit* SUBGRUPO;

    void FormShow() override;

protected:
    void retranslateUi() override;

private:
    void FornecedorExit();
    plat::DataSource* ds_;
    plat::Query* unidades_ = nullptr;  // own unit table when none was given
};
