#pragma once
// The observation sub-editor "Material Detalhe Observação": one dated observation of the
// material, a row of the material editor's Q_Observacao_Material. The database dates and
// signs the row; the list is read again when the editor closes so that both show.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class TF_Material_Detalhe_Observacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Material_Detalhe_Observacao(plat::DataSource* ds, QWidget* parent = nullptr);

    // The list's statements and its new-row defaults.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsMaterial);

    static constexpr int TamanhoMaximo = 200;

    plat::DBEdit* ID_OBSERVACAO_MATERIAL;
    plat::DBMemo* OBSERVACAO;

    void FormShow() override;
    bool FormClose() override;

protected:
    void retranslateUi() override;

private:
    plat::DataSource* ds_;
};
