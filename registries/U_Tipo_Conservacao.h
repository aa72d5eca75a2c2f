#pragma once
// The conservation types list "Tipo Conservação". It prints nothing (no grid is handed to
// the listing) and reads its rows afresh on every show.
#include "framework/C_EntryGrid2.h"

class TF_Tipo_Conservacao : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Conservacao(QWidget* parent = nullptr);

    plat::Query* Q_Tipo_Conservacao;
    plat::UpdateSql Upd_Tipo_Conservacao;
    plat::DataSource* DS_Tipo_Conservacao;
    TDBGrid* DBGrid1;

    void FormCreate() override;
    void FormShow() override;
};
