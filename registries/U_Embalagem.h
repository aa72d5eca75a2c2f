/*
 * Declares the list form, whose public members are filled in the constructor and used again in
 * FormCreate.
 */
#pragma once
// The packaging list "Embalagem".
#include "framework/C_EntryGrid2.h"

class TF_Embalagem : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Embalagem(QWidget* parent = nullptr);

    plat::Query* Query1;
    plat::UpdateSql UpdateSQL1;
    plat::DataSource* DataSource1;
    TDBGrid* DBGrid1;

    void FormCreate() override;
};
