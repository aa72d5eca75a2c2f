/*
 * Declares an editor whose five controls are public pointers, assigned in the constructor and
 * bound to one data source, with FormShow overridden to choose the starting field.
 */
#pragma once
// The identification editor "Detalhe Identificação".
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class TF_Identificacao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Identificacao_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_IDENTIFICACAO;
    plat::DBEdit* DESCRICAO;
    plat::DBCheckBox* COMPRA;
    plat::DBCheckBox* CONFIRMA;
    plat::DBCheckBox* GERA_SOLICITACAO_AUTOMATICA;

    void FormShow() override;
};
