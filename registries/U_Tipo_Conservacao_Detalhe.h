#pragma once
// The conservation type editor "Tipo Conservação Detalhe".
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class TF_Tipo_Conservacao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Tipo_Conservacao_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* DESCRICAO;

    void FormShow() override;
};
