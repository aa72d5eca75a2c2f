#include "platform/Grid.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/GridDelegate.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace plat {

Grid::Grid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)), delegate_(new GridDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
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
    // While a list's count is the planner's estimate, a sign over the scroll bar's end says
    // that the exact one is still coming (the bar runs on the estimate until then).
    auto* pending = new QLabel(this);
    pending->setObjectName(QStringLiteral("contagemPendente"));
    pending->setAutoFillBackground(true);
    pending->setContentsMargins(4, 1, 4, 1);
    pending->hide();
    auto showPending = [this, pending] {
        Query* q = model_->dataSet();
        const bool on = q && countPending(*q);
        if (on) {
            pending->setText(tr("Contando as linhas..."));
            pending->adjustSize();
            const QRect vp = viewport()->geometry();
            pending->move(vp.right() - pending->width(), vp.bottom() - pending->height());
            pending->raise();
        }
        pending->setVisible(on);
    };
    connect(model_, &QAbstractItemModel::modelReset, this, showPending);
    connect(model_, &QAbstractItemModel::rowsInserted, this, showPending);
    connect(model_, &QAbstractItemModel::dataChanged, this, showPending);
}

Grid::~Grid() {
    delegate_->release();
}

void Grid::setDataSource(DataSource* ds) {
    disconnect(updateRecordLink_);
    disconnect(stateLink_);
    model_->setDataSource(ds);
    if (!ds) return;
    // A post from elsewhere (a save button) takes what the open editor holds first; text
    // the field refuses refuses the post.
    updateRecordLink_ = connect(ds, &DataSource::updateRecordRequested, this, [this] {
        if (!editor_ || !editorDirty_) return;
        if (const auto refusal = writeEditor()) {
            showRefusal(*refusal);
            Abort();
        }
    });
    // A row cancelled under the editor takes what was typed with it.
    stateLink_ = connect(ds, &DataSource::stateChanged, this, [this] {
        DataSource* source = dataSource();
        if (editor_ && editorDirty_ && !(source && source->editing())) cancelEditing();
    });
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

void Grid::setRowTextColor(std::function<QColor(int row)> fn) {
    model_->rowTextColor = std::move(fn);
    viewport()->update();
}

void Grid::viewRowChanged(const QModelIndex&) {
    // The view's current cell as it stands now: an edit refused on the way may have put
    // it back where it was.
    const QModelIndex current = currentIndex();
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

// ---------------------------------------------------------------------------------------
// Editing in place

Grid* Grid::of(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* g = qobject_cast<Grid*>(w)) return g;
    return nullptr;
}

void Grid::setEditable(bool on) {
    editable_ = on;
    setEditTriggers(on ? (AnyKeyPressed | EditKeyPressed | SelectedClicked | DoubleClicked)
                       : NoEditTriggers);
    if (!on) closeOpenEditor();
}

void Grid::setReadOnly(bool on) {
    readOnly_ = on;
    if (on) closeOpenEditor();
}

bool Grid::canEditCell(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_ || !editable_ || readOnly_) return false;
    DataSource* ds = dataSource();
    Query* q = dataSet();
    // Cells are edited on the data set's current row only.
    if (!ds || !q || !ds->canModify() || q->recNo() != index.row()) return false;
    const GridColumn c = model_->column(index.column());
    if (c.checkBox) return !c.readOnly && model_->field(index.column());
    return model_->columnEditable(index.column());
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid()) return false;
    if (model_->column(index.column()).checkBox) {
        // A click on the current row's box, or Space, toggles it; nothing opens.
        const bool click = event && event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool space = event && event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!(click || space) || index != currentIndex() || !canEditCell(index)) return false;
        toggleCheck(index);
        return true;
    }
    if (!canEditCell(index)) return false;
    // With whole rows selected every cell of the row counts as selected: a click opens the
    // editor only on the cell that was already the current one.
    if (trigger == SelectedClicked && !pressOnCurrent_) return false;
    return QTableView::edit(index, trigger, event);
}

void Grid::toggleCheck(const QModelIndex& index) {
    guard([&] {
        DataSource* ds = dataSource();
        if (!ds || !ds->edit()) return;
        Field* f = model_->field(index.column());
        if (!f) return;
        const GridColumn c = model_->column(index.column());
        const bool on = !GridModel::isChecked(c, f->value());
        if (f->dataType() == FieldType::Boolean)
            f->setValue(on);
        else
            f->setValue(on ? c.valueChecked : c.valueUnchecked);
    });
}

void Grid::mousePressEvent(QMouseEvent* e) {
    pressOnCurrent_ = indexAt(e->position().toPoint()) == currentIndex();
    // The press that took the focus from a refused editor goes no further: the editor
    // keeps the cell.
    if (refusing_) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!restoring_ && editor_ && editorIndex_ == previous && current != previous &&
        !commitEdit()) {
        // The cell keeps its editor and the user's text; the view goes back to it.
        restoring_ = true;
        selectionModel()->setCurrentIndex(
            previous, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        restoring_ = false;
        return;
    }
    QTableView::currentChanged(current, previous);
}

void Grid::commitData(QWidget* editor) {
    if (editor && editor == editor_) commitEdit();
}

bool Grid::commitEdit() {
    if (!editor_ || !editorDirty_) return true;
    if (refusing_) return false;
    std::optional<QString> refusal;
    if (!guard([&] { refusal = writeEditor(); })) return false;
    if (!refusal) return true;
    showRefusal(*refusal);
    return false;
}

std::optional<QString> Grid::writeEditor() {
    QWidget* e = editor_;
    if (!e || !editorDirty_) return std::nullopt;
    DataSource* ds = dataSource();
    Query* q = dataSet();
    Field* f = model_->field(editorIndex_.column());
    if (!ds || !q || !f || q->recNo() != editorIndex_.row() || !ds->edit()) {
        // Nowhere to write it any more.
        editorDirty_ = false;
        return std::nullopt;
    }
    const GridColumn c = model_->column(editorIndex_.column());
    const QString refusal =
        tr("\"%1\" não é um valor válido para o campo \"%2\".")
            .arg(GridDelegate::editorText(e), c.title.isEmpty() ? c.fieldName : c.title);
    const std::optional<QVariant> v = GridDelegate::editorValue(e, f);
    if (!v) return refusal;
    try {
        f->setValue(*v);
    } catch (const Exception&) {
        return refusal;
    }
    editorDirty_ = false;
    return std::nullopt;
}

void Grid::showRefusal(const QString& text) {
    refusing_ = true;
    const QPointer<QWidget> e = editor_;
    MessageDlg(text, MsgDlgType::Warning, mbOK);
    // Back into the editor once the focus change that led here is over; until then the
    // same event reaching the editor refuses without a second message.
    QTimer::singleShot(0, this, [this, e] {
        refusing_ = false;
        if (!e || !e->isVisible()) return;
        if (!e->isActiveWindow()) e->activateWindow();
        e->setFocus(Qt::OtherFocusReason);
    });
}

void Grid::editorOpened(QWidget* editor, const QModelIndex& index) {
    editor_ = editor;
    editorIndex_ = index;
    editorDirty_ = false;
}

void Grid::editorGone(QWidget* editor) {
    if (editor != editor_) return;
    editor_ = nullptr;
    editorIndex_ = QPersistentModelIndex();
    editorDirty_ = false;
}

void Grid::editorEdited() {
    if (!editor_) return;
    editorDirty_ = true;
    // As a data-aware control: the first change puts the row into Edit, when allowed.
    DataSource* ds = dataSource();
    bool editing = false;
    guard([&] { editing = ds && ds->edit(); });
    if (!editing) cancelEditing();
}

void Grid::finishEditing(QAbstractItemDelegate::EndEditHint hint) {
    if (!editor_ || !commitEdit()) return;
    closeEditor(editor_, hint);
}

void Grid::cancelEditing() {
    if (!editor_) return;
    editorDirty_ = false;
    closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

void Grid::closeOpenEditor() {
    if (!editor_) return;
    commitEdit();
    // The grid no longer takes edits: the editor goes, also when its text was refused.
    if (editor_) {
        editorDirty_ = false;
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
}

// ---------------------------------------------------------------------------------------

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

// The table view keeps its headers in the viewport's left and top margins: the footer only
// ever takes the bottom one.
void Grid::placeFooter() {
    const int h = footer_ && footerFn_ ? footer_->sizeHint().height() : 0;
    const QMargins m = viewportMargins();
    if (m.bottom() != h) setViewportMargins(m.left(), m.top(), m.right(), h);
    if (footer_ && footerFn_) {
        const QRect vp = viewport()->geometry();
        footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), h);
    }
}

void Grid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeFooter();
}

// The table view sets every margin when its headers change size, the bottom one to zero.
void Grid::updateGeometries() {
    QTableView::updateGeometries();
    placeFooter();
}

}  // namespace plat
