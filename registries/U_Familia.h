#pragma once
// The families list "Famílias". It also opens a family for completion of the defaults its
// materials and products take (ValidarAbrirModoEdicao).
#include "framework/C_EntryGrid2.h"

class TF_Familia_Detalhe;

class TF_Familia : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Familia(QWidget* parent = nullptr);

    plat::Query* Q_Familia;
    plat::UpdateSql Upd_Familia;
    plat::DataSource* DS_Familia;
    TDBGrid* DBGrid1;

    void FormCreate() override;
    void B_AlteraClick() override;

    // Reloads the list restricted to the family and, when it lacks any of identification,
    // brand, unit, warehouse, EFD type, line, ICMS group or volume species, opens it in the
    // editor on the page of those fields, its code and name read-only. Does nothing when the
    // family is complete or anything fails.
    void ValidarAbrirModoEdicao(double codigoFamilia);

    TF_Familia_Detalhe* F_Familia_Detalhe() const;

protected:
    void Novo() override;
};
