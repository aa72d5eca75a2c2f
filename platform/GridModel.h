#pragma once
// A table model over the data set of a data source. Rows are the rows read so far; the
// view asks for more as it scrolls (canFetchMore/fetchMore), so opening a large result
// reads only its first rows. Columns are the data set's fields, or a configured list with
// titles, widths, visibility, display formats, and for grids edited in place read-only
// columns and check-box columns.
#include "platform/DataSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>

namespace plat {

struct GridColumn {
    QString fieldName;
    QString title;   // the field name when empty
    int width = -1;  // pixels; -1 leaves it to the view
    bool visible = true;
    // "#,##0.00" style for numbers (grouping when "," occurs, decimals after "."),
    // "dd/mm/yyyy hh:nn" style for dates; empty: the field's own text.
    QString displayFormat{};
    // In a grid edited in place: the column is shown but never written.
    bool readOnly = false;
    // A check box in place of the text: ticked when the field holds valueChecked, and a
    // toggle writes valueChecked or valueUnchecked (true/false to a Boolean field).
    bool checkBox = false;
    QString valueChecked = QStringLiteral("1");
    QString valueUnchecked = QStringLiteral("0");
    // Alignment of the cells (none: by the field's type) and of the title (none: left).
    Qt::Alignment alignment = {};
    Qt::Alignment titleAlignment = {};
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles { FieldNameRole = Qt::UserRole + 1, UpdateStatusRole };

    explicit GridModel(QObject* parent = nullptr);

    DataSource* dataSource() const { return source_.data(); }
    void setDataSource(DataSource* ds);
    Query* dataSet() const;

    // An empty list shows every field of the data set, titled by its name.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const { return columns_; }
    GridColumn column(int section) const;          // configured or derived from the field
    int columnOf(const QString& fieldName) const;  // -1 when not shown
    QString fieldName(int section) const;
    // The column's field on the data set's current row; nullptr when unknown or closed.
    Field* field(int section) const;
    // The column may be edited in place as far as the column goes: a field of a kind that
    // takes typed text (check-box columns are toggled, not edited), and not read-only.
    // The grid adds its own conditions and the data source's.
    bool columnEditable(int section) const;
    Qt::Alignment alignment(int section) const;  // of the cells, horizontal
    Qt::Alignment titleAlignment(int section) const;

    // Rows read per fetchMore.
    int batchSize = 100;

    // Background of a row (no colour: the view's). Set by the grid's owner.
    std::function<QColor(int row)> rowColor;
    // Text colour of a row (no colour: the view's); a selected row keeps the highlight's.
    std::function<QColor(int row)> rowTextColor;
    UpdateStatus updateStatus(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Text of a value as the grid shows it.
    static QString displayText(const QVariant& v, const QString& format);
    // Decimals a number format asks for ("#,##0.00": 2); -1 when it names none.
    static int formatDecimals(const QString& format);
    // A check-box column's state for a value of its field.
    static bool isChecked(const GridColumn& c, const QVariant& v);

signals:
    // The data set's current row moved (-1: none).
    void currentRowChanged(int row);

private:
    void reset();
    void rowsFetched(int first, int last);
    void currentRowUpdated();
    int fieldIndex(int section) const;

    QPointer<DataSource> source_;
    QList<QMetaObject::Connection> links_;
    QList<GridColumn> columns_;
    int rows_ = 0;
    int columnsShown_ = 0;
    int indicatorRow_ = -1;  // the row whose header shows the current-row mark
    void moveIndicator(int row);
};

}  // namespace plat
