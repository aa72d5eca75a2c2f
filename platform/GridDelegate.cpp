#include "platform/GridDelegate.h"

#include "platform/DataControls.h"
#include "platform/Grid.h"
#include "platform/NumericEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// The numeric edit as a cell editor: it lives only while the cell is edited, so it keeps
// the text as typed when the focus goes to a message and back.
class CellNumericEdit : public NumericEdit {
public:
    explicit CellNumericEdit(QWidget* parent) : NumericEdit(parent) { setShowSeparator(false); }

protected:
    void focusInEvent(QFocusEvent* e) override { QLineEdit::focusInEvent(e); }
    void focusOutEvent(QFocusEvent* e) override { QLineEdit::focusOutEvent(e); }
};

// Decimals a number needs to be shown whole (at most 8).
int decimalsOf(const QVariant& v) {
    if (v.isNull()) return 0;
    const QString s = QString::number(v.toDouble(), 'f', 8);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    qsizetype end = s.size();
    while (end > dot + 1 && s[end - 1] == QLatin1Char('0')) --end;
    return int(end - dot - 1);
}

const char* const kLoaded = "plat_grid_loaded";

}  // namespace

GridDelegate::GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    GridModel* model = grid_->gridModel();
    Field* f = model->field(index.column());
    if (!f) return nullptr;
    QWidget* editor = nullptr;
    switch (f->dataType()) {
        case FieldType::Integer:
        case FieldType::Float:
        case FieldType::Numeric: {
            auto* e = new CellNumericEdit(parent);
            int decimals = GridModel::formatDecimals(model->column(index.column()).displayFormat);
            if (f->dataType() == FieldType::Integer)
                decimals = 0;
            else if (decimals < 0)
                // No format: enough decimals not to cut the value short.
                decimals = std::max(2, decimalsOf(index.data(Qt::EditRole)));
            e->setDecimals(decimals);
            connect(e, &QLineEdit::textEdited, grid_, [g = grid_] { g->editorEdited(); });
            editor = e;
            break;
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            auto* e = new DateEdit(parent);
            connect(e, &DateEdit::valueEdited, grid_, [g = grid_] { g->editorEdited(); });
            editor = e;
            break;
        }
        default: {
            auto* e = new QLineEdit(parent);
            if (f->size() > 0) e->setMaxLength(f->size());
            connect(e, &QLineEdit::textEdited, grid_, [g = grid_] { g->editorEdited(); });
            editor = e;
            break;
        }
    }
    editor->setAutoFillBackground(true);
    editors_.removeAll(nullptr);
    editors_.append(editor);
    grid_->editorOpened(editor, index);
    return editor;
}

void GridDelegate::release() {
    grid_ = nullptr;
    // What the open editor holds is dropped: a window asks to save before it closes.
    for (const QPointer<QWidget>& editor : std::exchange(editors_, {})) {
        if (!editor) continue;
        editor->removeEventFilter(this);
        delete editor.data();
    }
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Loaded once, when it opens: the row changing state under it must not put the
    // field's value back over what the user is typing.
    if (editor->property(kLoaded).toBool()) return;
    editor->setProperty(kLoaded, true);
    const QVariant v = index.data(Qt::EditRole);
    if (auto* n = qobject_cast<NumericEdit*>(editor)) {
        if (v.isNull())
            n->clearValue();
        else
            n->setValue(v.toDouble());
    } else if (auto* d = qobject_cast<DateEdit*>(editor)) {
        d->setValue(v.isNull() ? QDate() : v.toDateTime().date());
    } else if (auto* l = qobject_cast<QLineEdit*>(editor)) {
        l->setText(v.toString());
    }
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    grid_->editorGone(editor);
    editor->installEventFilter(const_cast<GridDelegate*>(this));
    QStyledItemDelegate::destroyEditor(editor, index);
}

std::optional<QVariant> GridDelegate::editorValue(QWidget* editor, Field* field) {
    if (auto* n = qobject_cast<NumericEdit*>(editor)) {
        const QString t = n->text().trimmed();
        if (t.isEmpty()) return QVariant();
        const std::optional<double> v = NumericEdit::parse(t, n->decimals());
        if (!v) return std::nullopt;
        if (field->dataType() == FieldType::Integer) return QVariant(qint64(std::llround(*v)));
        return QVariant(*v);
    }
    if (auto* d = qobject_cast<DateEdit*>(editor)) {
        const QDate day = d->value();
        if (!day.isValid()) return QVariant();
        if (field->dataType() != FieldType::DateTime) return QVariant(day);
        // A date-time field keeps the time of day it had.
        const QTime time = field->isNull() ? QTime(0, 0) : field->asDateTime().time();
        return QVariant(QDateTime(day, time));
    }
    if (auto* l = qobject_cast<QLineEdit*>(editor)) return QVariant(l->text());
    return std::nullopt;
}

QString GridDelegate::editorText(QWidget* editor) {
    if (auto* d = qobject_cast<DateEdit*>(editor)) return d->text();
    if (auto* l = qobject_cast<QLineEdit*>(editor)) return l->text();
    return {};
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor || !grid_) return false;
    // A closed editor still receiving the key that closed it (a window passing Enter on
    // after it moved the grid's column) keeps it: going on to the grid, the key would count
    // a second time.
    if (editor != grid_->cellEditor()) return event->type() == QEvent::KeyPress;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            switch (k->key()) {
                case Qt::Key_Tab:
                    grid_->finishEditing(EditNextItem);
                    return true;
                case Qt::Key_Backtab:
                    grid_->finishEditing(EditPreviousItem);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    grid_->finishEditing(NoHint);
                    return true;
                case Qt::Key_Escape:
                    grid_->cancelEditing();
                    return true;
                default:
                    return false;
            }
        }
        case QEvent::FocusOut: {
            // Another window or a popup (the date's calendar) taking the focus is no exit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (w == editor) return false;
            grid_->finishEditing(NoHint);
            return false;
        }
        default:
            return false;
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    if (index != grid_->currentIndex()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell cursor: the current cell stands out of its row's highlight, unhighlighted
    // and framed, so that the user sees which column keys and Enter act on.
    // The view has already filled the cell with the row's highlight.
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.canConvert<QBrush>()
                                       ? background.value<QBrush>()
                                       : option.palette.brush(QPalette::Base));
    QStyleOptionViewItem opt(option);
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, opt, index);
    painter->save();
    QPen pen(option.palette.color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace plat
