/*
 * Declares a two-field editor that works on the brand row of the data source it is given.
 */
#pragma once
// The brand editor "Detalhes Marca".
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class TF_Marca_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Marca_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_MARCA;
    plat::DBEdit* DESCRICAO;

    void FormShow() override;
};
