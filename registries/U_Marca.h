/*
 * Declares a brand list whose query, update statements and data source are members of the window.
 */
#pragma once
// The brands list "Marcas".
#include "framework/C_EntryGrid2.h"

class TF_Marca : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Marca(QWidget* parent = nullptr);

    plat::Query* Q_Marca;
    plat::UpdateSql Upd_Marca;
    plat::DataSource* DS_Marca;
    TDBGrid* DBGrid1;

    void FormCreate() override;
};
