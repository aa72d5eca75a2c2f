#pragma once
// The price-table dialog "Detalhes Tabela Preço": puts one product row into the price
// tables, either into every table that may list it ("Todas", one price and four flags) or
// into the tables chosen in a grid, each with its own price and flags ("Específica").
#include "framework/C_DetailGrid2.h"
#include "platform/Grid.h"
#include "platform/NumericEdit.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class TF_Material_Detalhe_Tabela_Preco : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Material_Detalhe_Tabela_Preco(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    double SEQUENCIAL_PRODUTO = 0;
    QString CODIGO_PRODUTO;

    QGroupBox* GB_Opcao;
    QRadioButton* RB_Todas;
    QRadioButton* RB_Especifica;
    QWidget* Panel_Todas;
    plat::NumericEdit* PRECO;
    QCheckBox* PERMITE_DESCONTO;
    QCheckBox* VENDA_LIBERADA;
    QCheckBox* PERMITE_ALTERAR_PRECO;
    QCheckBox* SOB_CONSULTA;
    plat::Query* Q_Tabela_Preco;
    plat::DataSource* DS_Tabela_Preco;
    plat::Grid* DBGrid_Tabela_Preco;

    void FormShow() override;
    // Puts the product into the tables, then the dialog may close.
    void Grava() override;
    // The choice of "Todas" or "Específica" shows its controls.
    void OpcaoClick();

protected:
    void retranslateUi() override;

private:
    void VerificaProdutoPrincipal();
    void Inclui(const QVariant& tabela, double preco, int escolha, int desconto, int liberada,
                int alterar, int consulta);
};
