/*
 * Edits the description of a conservation type; the number has no field here because the list
 * assigns it.
 */
#include "registries/U_Tipo_Conservacao_Detalhe.h"

#include "framework/Formulario.h"

TF_Tipo_Conservacao_Detalhe::TF_Tipo_Conservacao_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Tipo_Conservacao_Detalhe"));
    setWindowTitle(tr("Tipo Conservação Detalhe"));
    Formulario f(Conteudo(), ds);
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
    DESCRICAO->setCharCase(plat::CharCase::Upper);
    // Together with the upper case above, this limits what can be typed to 25 capitals.
    DESCRICAO->setMaxLength(25);
}

void TF_Tipo_Conservacao_Detalhe::FormShow() {
    FirstTabField = DESCRICAO;
    TF_DetailGrid2::FormShow();
}
