#pragma once
// The units of measure list "Unidade de Medida", with each unit's link to the unit of the
// electronic freight document (one unit per freight-document unit).
#include "framework/C_EntryGrid2.h"

class TF_Unidade_Medida : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Medida(QWidget* parent = nullptr);

    plat::Query* Query1;
    plat::UpdateSql UpdateSQL1;
    plat::DataSource* DataSource1;
    TDBGrid* DBGrid1;

    void FormCreate() override;

private:
    void Query1BeforePost(plat::Query& q);
};
