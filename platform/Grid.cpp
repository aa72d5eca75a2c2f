#include "platform/Grid.h"

#include "platform/Guard.h"

#include <QHeaderView>
#include <QScrollBar>

namespace plat {

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit titleClicked(model_->fieldName(section), section); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit rowDoubleClicked(index.row());
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { viewRowChanged(current); });
    connect(model_, &GridModel::currentRowChanged, this, &Grid::dataSetRowChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, &Grid::applyColumns);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &Grid::updateFooter);
}

void Grid::setDataSource(DataSource* ds) {
    model_->setDataSource(ds);
}

void Grid::setColumns(const QList<GridColumn>& columns) {
    model_->setColumns(columns);
}

void Grid::applyColumns() {
    for (int s = 0; s < model_->columnCount(); ++s) {
        const GridColumn c = model_->column(s);
        setColumnHidden(s, !c.visible);
        if (c.width > 0) setColumnWidth(s, c.width);
    }
    updateFooter();
}

void Grid::setColumnVisible(const QString& fieldName, bool visible) {
    QList<GridColumn> cols = model_->columns();
    if (cols.isEmpty()) {
        // Hiding a column of a field list turns it into a configured list.
        for (int s = 0; s < model_->columnCount(); ++s) cols << model_->column(s);
    }
    for (GridColumn& c : cols)
        if (c.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) c.visible = visible;
    model_->setColumns(cols);
}

bool Grid::isColumnVisible(const QString& fieldName) const {
    const int s = model_->columnOf(fieldName);
    return s >= 0 && !isColumnHidden(s);
}

void Grid::setRowColor(std::function<QColor(int row)> fn) {
    model_->rowColor = std::move(fn);
    viewport()->update();
}

void Grid::viewRowChanged(const QModelIndex& current) {
    if (syncing_ || !current.isValid()) return;
    Query* q = dataSet();
    if (!q || q->recNo() == current.row()) return;
    // Leaving a row may post it; a refused post keeps the data set where it was, and the
    // view goes back there.
    if (!guard([&] { q->moveTo(current.row()); })) dataSetRowChanged(q->recNo());
}

void Grid::dataSetRowChanged(int row) {
    if (syncing_) return;
    syncing_ = true;
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        QModelIndex target = model_->index(row, column);
        if (isColumnHidden(column)) {
            for (int s = 0; s < model_->columnCount(); ++s)
                if (!isColumnHidden(s)) {
                    target = model_->index(row, s);
                    break;
                }
        }
        selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    }
    syncing_ = false;
    updateFooter();
}

void Grid::setFooter(std::function<QString(Query&)> fn) {
    footerFn_ = std::move(fn);
    if (footerFn_ && !footer_) {
        footer_ = new QLabel(this);
        footer_->setObjectName(QStringLiteral("footer"));
        footer_->setAutoFillBackground(true);
        footer_->setContentsMargins(4, 1, 4, 1);
    }
    if (footer_) footer_->setVisible(bool(footerFn_));
    placeFooter();
    updateFooter();
}

QString Grid::footerText() const {
    return footer_ && footerFn_ ? footer_->text() : QString();
}

void Grid::updateFooter() {
    if (!footer_ || !footerFn_) return;
    Query* q = dataSet();
    footer_->setText(q ? footerFn_(*q) : QString());
}

void Grid::placeFooter() {
    const int h = footer_ && footerFn_ ? footer_->sizeHint().height() : 0;
    setViewportMargins(0, 0, 0, h);
    if (footer_ && footerFn_) {
        const QRect vp = viewport()->geometry();
        footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), h);
    }
}

void Grid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeFooter();
}

}  // namespace plat
