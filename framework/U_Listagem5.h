#pragma once
// The second-generation listing: built from a table view (every column, hidden ones too)
// or a banded view (the visible columns, band by band).
#include "framework/U_Relatorio_Default5.h"

namespace plat {
class BandedTableView;
class Grid;
class TableView;
}  // namespace plat

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    plat::ReportBand* ColumnHeaderBand1;
    plat::ReportBand* DetailBand1;

    void CriaRelatorio(plat::TableView* view);
    void CriaRelatorio(plat::BandedTableView* view);

private:
    void criaColunas(plat::Grid* view, const QList<int>& sections);
};
