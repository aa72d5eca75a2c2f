#pragma once
// The groups list "Grupos": the groups of every family, active or inactive, with their
// commitment or account, tolerance and stock account.
#include "framework/C_EntryGrid2.h"

class QGroupBox;
class QRadioButton;
class TF_Grupo_Detalhe;

class TF_Grupo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo(QWidget* parent = nullptr);

    plat::Query* Q_Grupo;
    plat::UpdateSql Upd_Grupo;
    plat::DataSource* DS_Grupo;
    TDBGrid* DBGrid1;
    QGroupBox* RG_Situacao;
    QRadioButton* RB_Ativados;
    QRadioButton* RB_Desativados;

    void FormCreate() override;
    void FormShow() override;
    void B_AlteraClick() override;

    TF_Grupo_Detalhe* F_Grupo_Detalhe() const;

protected:
    void Novo() override;

private:
    // Closes the list and reads it again for the situation chosen.
    void AbreLista();
};
