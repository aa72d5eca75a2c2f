/*
 * Lays out the code and description of the brand row held by the data source it receives.
 */
#include "registries/U_Marca_Detalhe.h"

#include "framework/Formulario.h"

TF_Marca_Detalhe::TF_Marca_Detalhe(plat::DataSource* ds, QWidget* parent) : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Marca_Detalhe"));
    setWindowTitle(tr("Detalhes Marca"));
    Formulario f(Conteudo(), ds);
    CODIGO_MARCA = f.edit(QStringLiteral("CODIGO_MARCA"), tr("Marca"));
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
}

void TF_Marca_Detalhe::FormShow() {
    // Set before the inherited FormShow runs, so the starting field is already known there.
    FirstTabField = CODIGO_MARCA;
    TF_DetailGrid2::FormShow();
}
