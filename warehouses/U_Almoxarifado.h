#pragma once
// The warehouses list "Almoxarifados": the warehouses of one company (or of all) in one
// situation, inactive ones in red, with the warehouse editor and the checks of a warehouse
// before it is posted.
#include "framework/C_EntryGrid2.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TF_Almoxarifado_Detalhe;

class TF_Almoxarifado : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Almoxarifado(QWidget* parent = nullptr);

    plat::Query* Q_Almoxarifado;
    plat::UpdateSql Upd_Almoxarifado;
    plat::DataSource* DS_Almoxarifado;
    plat::Query* Q_Empresa;
    QComboBox* CB_Empresa;   // "Empresa": 0 "<Todas>", then the companies the user may see
    QGroupBox* RG_Situacao;  // "Situação"
    QRadioButton* RB_Ativos;
    QRadioButton* RB_Inativos;
    TDBGrid* DBGrid1;
    TF_Almoxarifado_Detalhe* F_Almoxarifado_Detalhe = nullptr;

    // The company chosen in the combo (0: every company) and the situation chosen (1 / 0).
    double EmpresaEscolhida() const;
    int SituacaoEscolhida() const;
    // Reads the list again with the two filters, back on the warehouse it was on.
    void AtualizaLista();

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void B_AlteraClick() override;

protected:
    void Novo() override;
    void Exclui() override;

private:
    void Q_AlmoxarifadoAfterInsert(plat::Query& q);
    void Q_AlmoxarifadoBeforePost(plat::Query& q);
    void CarregaEmpresas();
    QButtonGroup* situacoes_;
};
