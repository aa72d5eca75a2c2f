/*
 * Arranges a grid's columns by band: setBands() hides and moves the sections, and
 * visibleSections() reads the same bands back.
 */
#include "platform/GridViews.h"

#include <QHeaderView>

namespace plat {

void BandedTableView::setBands(const QList<GridBand>& bands) {
    bands_ = bands;
    GridModel* m = gridModel();
    QList<int> ordem;
    for (const GridBand& b : bands_)
        for (const QString& f : b.fieldNames)
            if (const int s = m->columnOf(f); s >= 0 && !ordem.contains(s)) {
                ordem << s;
                if (!b.visible) setColumnHidden(s, true);
            }
    for (int s = 0; s < m->columnCount(); ++s)
        if (!ordem.contains(s)) setColumnHidden(s, true);
    QHeaderView* h = horizontalHeader();
    // Places fill from the left, so a later move leaves earlier ones alone: with A, B, C and order
    // C, A, the result is C, A, B.
    for (int i = 0; i < ordem.size(); ++i) h->moveSection(h->visualIndex(ordem[i]), i);
}

QList<int> BandedTableView::visibleSections() const {
    QList<int> r;
    for (const GridBand& b : bands_) {
        if (!b.visible) continue;
        for (const QString& f : b.fieldNames)
            if (const int s = gridModel()->columnOf(f); s >= 0 && !isColumnHidden(s)) r << s;
    }
    return r;
}

}  // namespace plat
