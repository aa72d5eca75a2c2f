#pragma once
// The GTIN editor "Detalhes GTIN": one bar code of a product (ZELTA_VEN.PRODUTO_EAN) for a
// company and a standard, a row of the product editor's Q_EAN13.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QLabel;
class QToolButton;

class TF_ProdutoDetalheGuiaEan13 : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `dsProduto`: the product row; `ds`: the GTIN list's data source.
    TF_ProdutoDetalheGuiaEan13(plat::DataSource* dsProduto, plat::DataSource* ds,
                               QWidget* parent = nullptr);

    // The list's statement, its update object and a new row's defaults.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsProduto);
    // The save check of a row: the trimmed code's length for its standard, then its digits.
    // Empty when the row passes, else the message.
    static QString Recusa(const QString& padrao, const QString& codigo);

    plat::DBEdit* CODIGO_EMPRESA;
    QToolButton* Pesquisa_CODIGO_EMPRESA;
    QLabel* L_Empresa;
    plat::DBEdit* EMPRESA;
    plat::DBEdit* CODIGO_EAN;
    plat::DBLookupComboBox* PADRAO;
    plat::Query* Q_padrao;

    void FormShow() override;
    void CodigoEmpresaExit();
    bool eventFilter(QObject* alvo, QEvent* e) override;

protected:
    void retranslateUi() override;

private:
    void Q_EAN13BeforePost(plat::Query& q);
    plat::DataSource* dsProduto_;
    plat::DataSource* ds_;
};
