/*
 * Builds a listing's columns from what a grid shows at the moment of the call. The constructor
 * makes the two bands, and CriaRelatorio then adds a title and a detail cell to them for each
 * visible column.
 */
#include "framework/U_Listagem.h"

#include "platform/Grid.h"

#include <QHeaderView>

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent) {
    setObjectName(QStringLiteral("F_Listagem"));
    ColumnHeaderBand1 = new plat::ReportBand(plat::ReportBand::ColumnHeader, this);
    ColumnHeaderBand1->setObjectName(QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->Height = 18;
    ColumnHeaderBand1->Color = Qt::lightGray;  // silver
    DetailBand1 = new plat::ReportBand(plat::ReportBand::Detail, this);
    DetailBand1->setObjectName(QStringLiteral("DetailBand1"));
    DetailBand1->Height = 14;
    DetailBand1->Color = Qt::white;
    PreparaListagem();
}

void TF_Listagem::CriaRelatorio(plat::Grid* grid) {
    plat::DataSource* ds = grid ? grid->dataSource() : nullptr;
    DataSet = ds ? ds->dataSet() : nullptr;
    if (!DataSet) return;
    const plat::GridModel* m = grid->gridModel();
    const QHeaderView* h = grid->horizontalHeader();
    // The loop counts screen positions, while the grid and its model are asked by logical index.
    // If the user dragged column 2 to the front, position 0 gives s = 2 and that column is printed
    // first.
    for (int v = 0; v < h->count(); ++v) {
        const int s = h->logicalIndex(v);
        if (grid->isColumnHidden(s)) continue;
        AdicionaColuna(ColumnHeaderBand1, DetailBand1,
                       m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(),
                       m->fieldName(s), grid->columnWidth(s), m->titleAlignment(s), m->alignment(s),
                       m->column(s).displayFormat);
    }
}
