#pragma once
// The description editor "Detalhe Descrição Produto": a product's name in one language
// (ZELTA_VEN.PRODUTO_PCP), a row of the product editor's Q_Descricao. The two texts are not
// bound to the row: a Unicode language keeps them hex-encoded, and the list shows
// "(UNICODE)" for them.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QPlainTextEdit;
class QToolButton;

class TF_Produto_Detalhe_Descricao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Produto_Detalhe_Descricao(plat::DataSource* ds, QWidget* parent = nullptr);

    // The list's statement, its update object and a new row's defaults (the product row of
    // `dsProduto`).
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsProduto);

    plat::DBEdit* ID_IDIOMA;
    QToolButton* Pesquisa_ID_IDIOMA;
    plat::DBEdit* IDIOMA;
    QPlainTextEdit* MM_Descricao;
    QPlainTextEdit* MM_Descricao_Ministerio;

    void FormShow() override;
    void Grava() override;

protected:
    void retranslateUi() override;

private:
    bool Unicode() const;
    // Written in the save's transaction, after the row: a failure undoes the row too.
    void GravaTextos(bool excluindo);
    plat::DataSource* ds_;
};
