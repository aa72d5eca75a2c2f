#pragma once
// A grid over a data source: the view's current row and the data set's current row move
// together, a title click reports the column's field name, a double click reports itself,
// rows may be coloured, and an optional footer line shows a summary such as "Total: 12".
// Cells are never edited in place: the windows edit rows through their editors.
#include "platform/GridModel.h"

#include <QLabel>
#include <QTableView>
#include <functional>

namespace plat {

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }
    DataSource* dataSource() const { return model_->dataSource(); }
    void setDataSource(DataSource* ds);
    Query* dataSet() const { return model_->dataSet(); }

    void setColumns(const QList<GridColumn>& columns);
    void setColumnVisible(const QString& fieldName, bool visible);
    bool isColumnVisible(const QString& fieldName) const;

    // A read-only grid leaves the data set's rows alone (the row can still move).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // Background of a row; an invalid colour keeps the view's.
    void setRowColor(std::function<QColor(int row)> fn);

    // Footer text computed from the data set whenever it changes; none: no footer.
    void setFooter(std::function<QString(Query&)> fn);
    QString footerText() const;
    void updateFooter();

signals:
    // Title of a column clicked: the column's field name.
    void titleClicked(const QString& fieldName, int column);
    // A row was double clicked (the data set is on that row).
    void rowDoubleClicked(int row);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyColumns();
    void viewRowChanged(const QModelIndex& current);
    void dataSetRowChanged(int row);
    void placeFooter();

    GridModel* model_;
    QLabel* footer_ = nullptr;
    std::function<QString(Query&)> footerFn_;
    bool readOnly_ = false;
    bool syncing_ = false;
};

}  // namespace plat
