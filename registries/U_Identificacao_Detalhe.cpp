/*
 * Builds the form for one identification record and binds its code, description and three purchase
 * flags to fields of the data source it is given. FormShow relies on the controls the constructor
 * has made.
 */
#include "registries/U_Identificacao_Detalhe.h"

#include "framework/Formulario.h"

TF_Identificacao_Detalhe::TF_Identificacao_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Identificacao_Detalhe"));
    setWindowTitle(tr("Detalhe Identificação"));
    Formulario f(Conteudo(), ds);
    CODIGO_IDENTIFICACAO = f.edit(QStringLiteral("CODIGO_IDENTIFICACAO"), tr("Código"));
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
    COMPRA = f.marca(QStringLiteral("COMPRA"), tr("Efetuar Compra"));
    CONFIRMA = f.marca(QStringLiteral("CONFIRMA"), tr("Necessita Aprovação Solicitação Compra"));
    GERA_SOLICITACAO_AUTOMATICA = f.marca(QStringLiteral("GERA_SOLICITACAO_AUTOMATICA"),
                                          tr("Gerar Solicitação de compra automática"));
}

void TF_Identificacao_Detalhe::FormShow() {
    // Set before the base FormShow runs, so the base already finds the code field as the first tab
    // stop.
    FirstTabField = CODIGO_IDENTIFICACAO;
    TF_DetailGrid2::FormShow();
}
