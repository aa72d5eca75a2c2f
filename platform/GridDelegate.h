#pragma once
// How a grid's cells are drawn and edited in place: the current cell is drawn as a cell
// cursor inside the row's highlight, and an editable cell gets an editor for its field's
// kind (text, number, date). The editor's keys and focus are the grid's to decide: Enter
// and Tab write the cell, Escape drops what was typed, leaving the editor writes it.
#include <QPointer>
#include <QStyledItemDelegate>
#include <optional>

namespace plat {

class Field;
class Grid;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(Grid* grid);

    // For the grid's destructor: its editors, the open one and any closed but not yet
    // deleted, go now and the delegate forgets the grid. Left to QWidget's destructor, they
    // would go when the grid is no longer one, still sending the delegate their last events
    // (the focus leaving the open editor), which it would take to the grid.
    void release();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The value an editor holds for its field; nullopt when the text is no value of the
    // field's kind (a lone "-" in a number).
    static std::optional<QVariant> editorValue(QWidget* editor, Field* field);
    // The editor's text as the user sees it.
    static QString editorText(QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Grid* grid_;
    // Every editor made, until it is deleted.
    mutable QList<QPointer<QWidget>> editors_;
};

}  // namespace plat
