#pragma once
// The prescription editor "Detalhes do Receituário": one agronomic prescription of a
// product row (ZELTA_AGR.RECEITUARIO), a row of the product editor's Q_Receituario: the crop
// and pest it treats and its technical recommendations.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

class QGroupBox;
class QToolButton;

class TF_Material_Receituario_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Material_Receituario_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    // The list's statement (codes and descriptions of crop, pest and application form, the
    // two unit descriptions and the dose as "Dosagem de Aplicação"), its insert, update and
    // delete statements, and the key and product link of a new row (the product row of
    // `dsProduto`).
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsProduto);

    plat::DBEdit* CODIGO_CULTURA;
    QToolButton* Pesquisa_CODIGO_CULTURA;
    plat::DBEdit* DESCRICAO_CULTURA;
    plat::DBEdit* CODIGO_PRAGA;
    QToolButton* Pesquisa_CODIGO_PRAGA;
    plat::DBEdit* DESCRICAO_PRAGA;
    QGroupBox* GB_Recomendacoes;
    plat::DBNumericEdit* AREA;
    plat::DBEdit* UNIDADE_MEDIDA_AREA;
    QToolButton* Pesquisa_UNIDADE_MEDIDA_AREA;
    plat::DBEdit* DESCRICAO_UNIDADE_MEDIDA_AREA;
    plat::DBNumericEdit* DOSE;
    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    QToolButton* Pesquisa_CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* DESCRICAO_UNIDADE_MEDIDA;
    plat::DBEdit* FORMULACAO;
    plat::DBEdit* CONCENTRACAO;
    plat::DBEdit* CODIGO_FORMA_APLICACAO;
    QToolButton* Pesquisa_CODIGO_FORMA_APLICACAO;
    plat::DBEdit* DESCRICAO_FORMA_APLICACAO;
    plat::DBEdit* INTERVALO_SEGURANCA;
    plat::DBEdit* EPOCA_APLICACAO;
    plat::DBEdit* MANEJO;
    plat::DBMemo* RECOMENDACAO;
    plat::DBNumericEdit* NUMERO_APLICACAO;

    void FormShow() override;

protected:
    void retranslateUi() override;

private:
    plat::DataSource* ds_;
};
