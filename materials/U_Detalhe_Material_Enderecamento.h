#pragma once
// The address sub-editor "Detalhes Endereçamento": the stock row of the material in one
// warehouse (ZELTA_MAT.ESTOQUE), a row of the material editor's Q_Enderecamento, with its
// storage address. "Classificação" edits the material's own XYZ.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

class QToolButton;

class TF_Detalhe_Material_Enderecamento : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Detalhe_Material_Enderecamento(plat::DataSource* dsMaterial, plat::DataSource* ds,
                                      QWidget* parent = nullptr);

    // The list's statements, its new-row defaults (from the material) and its check before
    // a row is posted. `campoAlmoxarifado` takes the focus when the warehouse is refused.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsMaterial,
                        std::function<void()> focoAlmoxarifado = {});

    plat::DBEdit* CODIGO_ALMOXARIFADO;
    QToolButton* Pesquisa_CODIGO_ALMOXARIFADO;
    plat::DBEdit* NOME;
    plat::DBEdit* ENDERECAMENTO;
    QToolButton* Pesquisa_ENDERECAMENTO;
    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    QToolButton* Pesquisa_CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* DESCRICAO_UNIDADE_MEDIDA;
    plat::DBNumericEdit* ESTOQUE_MINIMO;
    plat::DBNumericEdit* ESTOQUE_MAXIMO;
    plat::DBCheckBox* ATIVO;
    plat::DBEdit* CODIGO_IDENTIFICACAO;
    QToolButton* Pesquisa_CODIGO_IDENTIFICACAO;
    plat::DBEdit* DESCRICAO_IDENTIFICACAO;
    plat::DBRadioGroup* XYZ;  // the material's

    void FormShow() override;
    // The base save, then the list is read again.
    void Grava() override;

    // The address of the row's text in its warehouse: inactive refuses with its message;
    // found sets the address id; not found clears the id (and, on exit, the text, with a
    // message).
    static void ResolveEndereco(plat::Query& q, bool saindo);

protected:
    void retranslateUi() override;

private:
    void AlmoxarifadoExit();
    plat::DataSource* ds_;
};
