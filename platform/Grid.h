#pragma once
// A grid over a data source: the view's current row and the data set's current row move
// together, a title click reports the column's field name, a double click reports itself,
// rows may be coloured, and an optional footer line shows a summary such as "Total: 12".
// The current cell is drawn as a cell cursor.
//
// A window that asks for it gets cells edited in place (setEditable), as a data-aware
// control edits its field: the first change puts the data set into Edit when the data
// source allows it (enabled, autoEdit or editing already), Enter, Tab, another cell or
// leaving the grid write the cell's field, and moving to another row posts the row, as the
// data set does when it scrolls. Text the field cannot take is refused with a message and
// stays in the cell. Columns may be read-only or check boxes (GridColumn). A read-only
// grid opens no editor and toggles no check box.
#include "platform/GridModel.h"

#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <optional>

namespace plat {

class GridDelegate;

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    GridModel* gridModel() const { return model_; }
    DataSource* dataSource() const { return model_->dataSource(); }
    void setDataSource(DataSource* ds);
    Query* dataSet() const { return model_->dataSet(); }

    void setColumns(const QList<GridColumn>& columns);
    void setColumnVisible(const QString& fieldName, bool visible);
    bool isColumnVisible(const QString& fieldName) const;

    // Cells edited in place; off by default (lists are edited through their editors).
    bool editable() const { return editable_; }
    void setEditable(bool on);
    // A read-only grid leaves the data set's rows alone (the row can still move). Switching
    // it on writes what an open editor holds and closes it.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // A cell that the user may change now: the grid, its column and the data source allow it.
    bool canEditCell(const QModelIndex& index) const;
    // The editor open in a cell, nullptr when none.
    QWidget* cellEditor() const { return editor_.data(); }
    // Writes what the open editor holds into its field; false when the field refused it
    // (the message was shown and the editor keeps the text).
    bool commitEdit();

    // The grid of a widget: the grid itself, or the grid whose cell editor holds it.
    static Grid* of(QWidget* w);

    // Background of a row; an invalid colour keeps the view's.
    void setRowColor(std::function<QColor(int row)> fn);
    // Text colour of a row; an invalid colour keeps the view's. A selected row is drawn in
    // the highlight's text colour.
    void setRowTextColor(std::function<QColor(int row)> fn);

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
    void updateGeometries() override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    friend class GridDelegate;
    // From the delegate: an editor opened or went away, the user changed its value, asked
    // to finish (Enter, Tab, leaving it) or to drop what was typed (Escape).
    void editorOpened(QWidget* editor, const QModelIndex& index);
    void editorGone(QWidget* editor);
    void editorEdited();
    void finishEditing(QAbstractItemDelegate::EndEditHint hint);
    void cancelEditing();
    // What the open editor holds, written to its field; the refusal's text when the field
    // does not take it.
    std::optional<QString> writeEditor();
    void showRefusal(const QString& text);
    void toggleCheck(const QModelIndex& index);
    void closeOpenEditor();

    void applyColumns();
    void viewRowChanged(const QModelIndex& current);
    void dataSetRowChanged(int row);
    void placeFooter();

    GridModel* model_;
    GridDelegate* delegate_;
    QLabel* footer_ = nullptr;
    std::function<QString(Query&)> footerFn_;
    QMetaObject::Connection updateRecordLink_;
    QMetaObject::Connection stateLink_;
    bool editable_ = false;
    bool readOnly_ = false;
    bool syncing_ = false;
    // The open cell editor, its cell, and whether the user changed its value.
    QPointer<QWidget> editor_;
    QPersistentModelIndex editorIndex_;
    bool editorDirty_ = false;
    // A refusal was shown and the event that caused it is still being handled: the same
    // event reaching the editor again refuses silently.
    bool refusing_ = false;
    bool restoring_ = false;
    bool pressOnCurrent_ = false;
};

}  // namespace plat
