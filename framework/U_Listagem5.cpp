/*
 * Builds a listing's columns from either kind of view. Each public overload only decides which
 * sections are printed and in what order; criaColunas does the rest for both, taking title, width
 * and format from the view's model and the alignment from the field's type. The bands made in the
 * constructor receive the cells.
 */
#include "framework/U_Listagem5.h"

#include "platform/GridViews.h"

#include <QHeaderView>

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
    setObjectName(QStringLiteral("F_Listagem5"));
    ColumnHeaderBand1 = new plat::ReportBand(plat::ReportBand::ColumnHeader, this);
    ColumnHeaderBand1->setObjectName(QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->Height = 20;
    ColumnHeaderBand1->Color = Qt::lightGray;  // silver
    DetailBand1 = new plat::ReportBand(plat::ReportBand::Detail, this);
    DetailBand1->setObjectName(QStringLiteral("DetailBand1"));
    DetailBand1->Height = 17;
    DetailBand1->Color = Qt::white;
    PreparaListagem();
}

void TF_Listagem5::CriaRelatorio(plat::TableView* view) {
    if (!view) return;
    // Every column of the view, hidden ones included, in the view's order.
    const QHeaderView* h = view->horizontalHeader();
    QList<int> sections;
    // Positions are turned into logical indexes, so columns the user has moved are printed where
    // they stand on the screen.
    for (int v = 0; v < h->count(); ++v) sections << h->logicalIndex(v);
    criaColunas(view, sections);
}

void TF_Listagem5::CriaRelatorio(plat::BandedTableView* view) {
    if (!view) return;
    criaColunas(view, view->visibleSections());
}

// Expects a view that is not null, which both callers check. Without a data set it returns before
// adding a column.
void TF_Listagem5::criaColunas(plat::Grid* view, const QList<int>& sections) {
    plat::DataSource* ds = view->dataSource();
    DataSet = ds ? ds->dataSet() : nullptr;
    if (!DataSet) return;
    const plat::GridModel* m = view->gridModel();
    for (const int s : sections) {
        const QString campo = m->fieldName(s);
        // Text, numbers and date-times to the right; the rest to the left.
        Qt::Alignment alinhamento = Qt::AlignLeft;
        // A column whose field is not found in the data set keeps the left alignment.
        if (plat::Field* f = DataSet->findField(campo)) {
            switch (f->dataType()) {
                case plat::FieldType::String:
                case plat::FieldType::Integer:
                case plat::FieldType::Float:
                case plat::FieldType::Numeric:
                case plat::FieldType::DateTime:
                    alinhamento = Qt::AlignRight;
                    break;
                default:
                    break;
            }
        }
        // A hidden column has no width on the screen: it keeps the one it was given.
        const int configurada = m->column(s).width;
        // A hidden column configured with width 80 is printed at 80; one with width 0 gets the
        // header's default section size. A visible column uses its current width, including any
        // resizing by the user.
        const int largura =
            view->isColumnHidden(s)
                ? (configurada > 0 ? configurada : view->horizontalHeader()->defaultSectionSize())
                : view->columnWidth(s);
        // The same alignment is passed for the title and for the data, so the two line up.
        AdicionaColuna(ColumnHeaderBand1, DetailBand1,
                       m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(), campo, largura,
                       alinhamento, alinhamento, m->column(s).displayFormat);
    }
}
