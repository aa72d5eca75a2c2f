#pragma once
// The second-generation grid views beside the classic grid: a plain table view and a
// banded table view, whose columns sit in bands (captioned groups shown side by side).
// They are grids like the classic one; what differs is what a listing takes from them.
#include "platform/Grid.h"

namespace plat {

class TableView : public Grid {
    Q_OBJECT
public:
    using Grid::Grid;
};

struct GridBand {
    QString caption;
    QStringList fieldNames;  // the band's columns, left to right
    bool visible = true;
};

class BandedTableView : public TableView {
    Q_OBJECT
public:
    using TableView::TableView;

    // Orders the columns band by band; the columns of a hidden band, and those in no
    // band, are hidden.
    void setBands(const QList<GridBand>& bands);
    QList<GridBand> bands() const { return bands_; }
    // The columns shown, band by band, as sections of the model.
    QList<int> visibleSections() const;

private:
    QList<GridBand> bands_;
};

}  // namespace plat
