#pragma once
// The classic listing: the columns a classic grid shows, over the grid's data set, one
// line per row, built at run time.
#include "framework/U_Relatorio_Default.h"

namespace plat {
class Grid;
}

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* parent = nullptr);

    plat::ReportBand* ColumnHeaderBand1;
    plat::ReportBand* DetailBand1;

    // The visible columns of the grid, in the grid's order; a grid without a data set
    // leaves the listing without columns.
    void CriaRelatorio(plat::Grid* grid);
};
