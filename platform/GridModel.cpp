/*
 * Shows the active data set of a data source as a table, reading cell values from the query
 * whenever the view asks and caching just the row count, the column count and the row that carries
 * the indicator. The source's signals lead to a full reset, to rows being announced, or to a
 * repaint of the current row; the last two fall back to the reset when the cached count does not
 * fit the query's. Columns come from the configured list or, when it is empty, from the query's
 * fields. Scrolling asks the query for more rows, and the count grows when the source reports
 * them.
 */
#include "platform/GridModel.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace plat {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The old source's links go first, so that it can no longer drive this model. A null source also
// ends in a reset, which empties the table.
void GridModel::setDataSource(DataSource* ds) {
    for (const auto& c : links_) disconnect(c);
    links_.clear();
    source_ = ds;
    if (ds) {
        links_ << connect(ds, &DataSource::dataSetChanged, this, &GridModel::reset);
        links_ << connect(ds, &DataSource::rowsFetched, this, &GridModel::rowsFetched);
        links_ << connect(ds, &DataSource::recordChanged, this, &GridModel::currentRowUpdated);
        links_ << connect(ds, &DataSource::fieldChanged, this, &GridModel::currentRowUpdated);
        links_ << connect(ds, &DataSource::stateChanged, this, &GridModel::currentRowUpdated);
        links_ << connect(ds, &QObject::destroyed, this, [this] {
            // Qt drops a dying sender's connections by itself, so the handles are merely
            // forgotten.
            links_.clear();
            reset();
        });
    }
    reset();
}

// Null for an inactive source as well as for none, and callers treat both as an empty table.
Query* GridModel::dataSet() const {
    return source_ && source_->active() ? source_->dataSet() : nullptr;
}

void GridModel::setColumns(const QList<GridColumn>& columns) {
    columns_ = columns;
    reset();
}

// Both counts are reread between the begin and end calls, so a view never pairs old counts with
// new data. The current row is sent after the end, because a view loses its current index in a
// reset.
void GridModel::reset() {
    beginResetModel();
    Query* q = dataSet();
    rows_ = q ? q->fetchedCount() : 0;
    columnsShown_ = !columns_.isEmpty() ? int(columns_.size()) : (q ? q->fieldCount() : 0);
    endResetModel();
    // The old row number means nothing after a reset; forgetting it keeps moveIndicator from
    // announcing a change for it.
    indicatorRow_ = -1;
    moveIndicator(q ? q->recNo() : -1);
    emit currentRowChanged(q ? q->recNo() : -1);
}

// A row out of range hides the mark. The member changes before the signals because headerData
// compares against it. With 5 rows, going from 2 to 3 refreshes both headers; going from 2 to 7
// refreshes row 2 and leaves no mark.
void GridModel::moveIndicator(int row) {
    const int old = indicatorRow_;
    indicatorRow_ = row >= 0 && row < rows_ ? row : -1;
    if (old >= 0 && old < rows_) emit headerDataChanged(Qt::Vertical, old, old);
    if (indicatorRow_ >= 0) emit headerDataChanged(Qt::Vertical, indicatorRow_, indicatorRow_);
}

void GridModel::rowsFetched(int first, int last) {
    Query* q = dataSet();
    if (q && first >= 0 && first <= last && last < rows_ && q->fetchedCount() == rows_) {
        // Rows read in place of empty cells (a list's rows that arrived after the paint).
        emit dataChanged(index(first, 0), index(last, std::max(0, columnsShown_ - 1)));
        return;
    }
    // New rows must account exactly for the growth: with 50 rows cached, 50 to 99 arriving and 100
    // now fetched, 100 = 50 + 50 and they are inserted. If the query holds 101, the model has
    // missed something and starts over.
    if (!q || first < 0 || first > rows_ || q->fetchedCount() != rows_ + (last - first + 1)) {
        reset();
        return;
    }
    // Qt needs this call while the old count still stands.
    beginInsertRows({}, first, last);
    rows_ = q->fetchedCount();
    endInsertRows();
}

void GridModel::currentRowUpdated() {
    Query* q = dataSet();
    if (!q) {
        moveIndicator(-1);
        emit currentRowChanged(-1);
        return;
    }
    // A different count means rows came or went without being announced here, so a repaint of one
    // row would not be enough.
    if (q->fetchedCount() != rows_) {
        reset();
        return;
    }
    const int row = q->recNo();
    if (row >= 0 && row < rows_ && columnsShown_ > 0)
        emit dataChanged(index(row, 0), index(row, columnsShown_ - 1));
    // Called even when the row is the same, since a change from browsing to editing alters its
    // mark.
    moveIndicator(row);
    emit currentRowChanged(row);
}

// A section outside the configured list gives a default column, so callers need no range check.
// Without a list, just the field name is filled in.
GridColumn GridModel::column(int section) const {
    if (!columns_.isEmpty()) return columns_.value(section);
    GridColumn c;
    if (Query* q = dataSet(); q && section >= 0 && section < q->fieldCount())
        c.fieldName = q->field(section).fieldName();
    return c;
}

QString GridModel::fieldName(int section) const {
    return column(section).fieldName;
}

int GridModel::columnOf(const QString& name) const {
    for (int s = 0; s < columnsShown_; ++s)
        if (fieldName(s).compare(name, Qt::CaseInsensitive) == 0) return s;
    return -1;
}

// Translates a view section into the query's field number. Without configured columns the two are
// equal; otherwise the name decides: columns B, A over fields A, B, C turn section 0 into 1. A
// name the query lacks gives -1, and its cells stay empty.
int GridModel::fieldIndex(int section) const {
    Query* q = dataSet();
    if (!q) return -1;
    if (columns_.isEmpty()) return section < q->fieldCount() ? section : -1;
    Field* f = q->findField(columns_.value(section).fieldName);
    return f ? f->index() : -1;
}

Field* GridModel::field(int section) const {
    Query* q = dataSet();
    const int f = fieldIndex(section);
    return q && f >= 0 ? &q->field(f) : nullptr;
}

bool GridModel::columnEditable(int section) const {
    const GridColumn c = column(section);
    if (c.readOnly || c.checkBox) return false;
    const Field* f = field(section);
    if (!f) return false;
    switch (f->dataType()) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Integer:
        case FieldType::Float:
        case FieldType::Numeric:
        case FieldType::Date:
        case FieldType::DateTime:
            return true;
        // The delegate would open a plain text editor for any other kind, so those fields are
        // refused here.
        default:
            return false;
    }
}

// Vertical bits are masked off because data() adds its own. With no horizontal choice left,
// numbers go right and the rest left.
Qt::Alignment GridModel::alignment(int section) const {
    const Qt::Alignment own = column(section).alignment & Qt::AlignHorizontal_Mask;
    if (own) return own;
    Query* q = dataSet();
    const int f = fieldIndex(section);
    const FieldType t = !q || f < 0 ? FieldType::Unknown : q->field(f).dataType();
    if (t == FieldType::Integer || t == FieldType::Float || t == FieldType::Numeric)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

Qt::Alignment GridModel::titleAlignment(int section) const {
    const Qt::Alignment own = column(section).titleAlignment & Qt::AlignHorizontal_Mask;
    return own ? own : Qt::AlignLeft;
}

UpdateStatus GridModel::updateStatus(int row) const {
    Query* q = dataSet();
    return q ? q->updateStatusAt(row) : UpdateStatus::Unmodified;
}

// The cached count, not the query's: Qt requires it to change just between the begin and end
// calls.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnsShown_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    Query* q = dataSet();
    if (!q || !index.isValid() || index.row() >= rows_) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::CheckStateRole: {
            const int f = fieldIndex(index.column());
            if (f < 0) return {};
            const QVariant v = q->valueAt(index.row(), f);
            const GridColumn c = column(index.column());
            // The raw value, unformatted, from which the delegate loads its editor and chooses the
            // decimals.
            if (role == Qt::EditRole) return v;
            if (c.checkBox) {
                // Empty text leaves the box alone in the cell, without the stored value beside it.
                if (role == Qt::DisplayRole) return QString();
                return isChecked(c, v) ? Qt::Checked : Qt::Unchecked;
            }
            // An invalid value, unlike Unchecked, makes the view draw no box.
            if (role == Qt::CheckStateRole) return {};
            return displayText(v, c.displayFormat);
        }
        case Qt::TextAlignmentRole:
            return QVariant(alignment(index.column()) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (rowColor) {
                const QColor c = rowColor(index.row());
                if (c.isValid()) return c;
            }
            return {};
        case Qt::ForegroundRole:
            if (rowTextColor) {
                const QColor c = rowTextColor(index.row());
                if (c.isValid()) return c;
            }
            return {};
        case FieldNameRole:
            return fieldName(index.column());
        case UpdateStatusRole:
            return int(q->updateStatusAt(index.row()));
        default:
            return {};
    }
}

// Check box columns get neither the editable nor the user-checkable flag, so Qt's delegate does
// not toggle them by itself.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (columnEditable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The row header is the current-row indicator: a mark on the current row after what the
    // data set is doing there (browsing, editing, inserting), nothing on the others.
    if (orientation != Qt::Horizontal) {
        if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
        if (role != Qt::DisplayRole) return {};
        Query* q = dataSet();
        if (!q || section != indicatorRow_) return QString();
        switch (q->state()) {
            case DataSetState::Insert:
                return QStringLiteral("*");
            case DataSetState::Edit:
                return QStringLiteral("I");
            default:
                return QStringLiteral("\u25B6");
        }
    }
    const GridColumn c = column(section);
    switch (role) {
        case Qt::DisplayRole: {
            if (!c.title.isEmpty()) return c.title;
            // Untitled: the field's name as the data set gives it, whatever case it was set in.
            Query* q = dataSet();
            const int f = fieldIndex(section);
            // Without an active data set or a matching field, the configured name still heads the
            // column.
            return q && f >= 0 ? q->field(f).fieldName() : c.fieldName;
        }
        case Qt::TextAlignmentRole:
            return QVariant(titleAlignment(section) | Qt::AlignVCenter);
        case FieldNameRole:
            return c.fieldName;
        default:
            return {};
    }
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    Query* q = dataSet();
    return !parent.isValid() && q && q->canFetchMore();
}

// The row count is left alone here; it changes once the source reports what was read.
void GridModel::fetchMore(const QModelIndex& parent) {
    if (Query* q = dataSet(); q && !parent.isValid())
        q->fetchMore(batchSize);  // rows arrive through rowsFetched
}

QString GridModel::displayText(const QVariant& v, const QString& format) {
    if (v.isNull()) return {};
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    switch (v.typeId()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QDateTime dt =
                v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            if (!format.isEmpty()) {
                // The platform's letters: "mm" month, "nn" minutes.
                QString f = format;
                // The order matters: "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy hh:mm". Replacing "nn"
                // first would turn the minutes into months too.
                f.replace(QStringLiteral("mm"), QStringLiteral("MM"))
                    .replace(QStringLiteral("nn"), QStringLiteral("mm"));
                return dt.toString(f);
            }
            // A date-time at exactly 00:00:00 shows its date alone; one second later the time
            // appears.
            if (v.typeId() == QMetaType::QDate || dt.time() == QTime(0, 0))
                return dt.toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            const double d = v.toDouble();
            if (!format.isEmpty()) {
                // The format uses "." for decimals and "," for grouping, whatever the output's
                // separators: 1234.5 gives "1.234,50" with "#,##0.00" and "1234,50" with "0.00".
                const int decimals = std::max(0, formatDecimals(format));
                QLocale l = brazil;
                if (!format.contains(QLatin1Char(',')))
                    l.setNumberOptions(QLocale::OmitGroupSeparator);
                return l.toString(d, 'f', decimals);
            }
            // Unformatted whole numbers skip the double, which cannot hold every integer above
            // 2^53.
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
                return v.toString();
            QLocale l = brazil;
            l.setNumberOptions(QLocale::OmitGroupSeparator);
            // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as "0,3".
            return l.toString(d, 'g', 15);
        }
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB)");
        default:
            return v.toString();
    }
}

// Counts the "0" and "#" directly after the first dot: "0.0#" gives 2, "0" gives 0. An empty
// format gives -1 instead, which tells the delegate to take the decimals from the value.
int GridModel::formatDecimals(const QString& format) {
    if (format.isEmpty()) return -1;
    const qsizetype dot = format.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0)
        while (dot + 1 + decimals < format.size() &&
               (format[dot + 1 + decimals] == QLatin1Char('0') ||
                format[dot + 1 + decimals] == QLatin1Char('#')))
            ++decimals;
    return decimals;
}

// A boolean speaks for itself and ignores valueChecked. Other values are compared as text without
// regard to case, so a number 1 matches "1"; null and whatever does not match are unchecked.
bool GridModel::isChecked(const GridColumn& c, const QVariant& v) {
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return v.toString().compare(c.valueChecked, Qt::CaseInsensitive) == 0;
}

}  // namespace plat
