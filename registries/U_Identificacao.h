#pragma once
// The identifications list "Identificação": purchase behaviour classes of materials.
#include "framework/C_EntryGrid2.h"

class TF_Identificacao : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Identificacao(QWidget* parent = nullptr);

    plat::Query* Q_Identificacao;
    plat::UpdateSql Upd_Identificacao;
    plat::DataSource* DS_Identificacao;
    TDBGrid* DBGrid1;

    void FormCreate() override;
};
