/*
 * Ties Qt widgets to one field each of a data source's current row, in both directions. Signals of
 * the source reach a FieldLink, which has its control show the field through loadValue(), with
 * loading_ raised so that the reload is not taken for typing. A change by the user goes through
 * userChanged(), which starts Edit, marks the input pending and writes controlValue() to the
 * field; writing_ keeps the echo of that write from reloading the control. Input the field refuses
 * stays pending until updateRecord() tries again, on leaving the control or when the source asks.
 * DBCheckBox does these steps itself in nextCheckState().
 */
#include "platform/DataControls.h"

#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace plat {

// ---------------------------------------------------------------------------------------
// FieldLink

FieldLink::FieldLink(QWidget* control, DataAware* owner)
    : QObject(control), control_(control), owner_(owner) {}

void FieldLink::setDataSource(DataSource* ds) {
    if (source_ == ds) return;
    for (const auto& c : links_) disconnect(c);
    links_.clear();
    source_ = ds;
    if (ds) {
        links_ << connect(ds, &DataSource::recordChanged, this, &FieldLink::refresh);
        links_ << connect(ds, &DataSource::dataSetChanged, this, &FieldLink::refresh);
        links_ << connect(ds, &DataSource::fieldChanged, this, [this](Field* f) {
            if (f == field()) refresh();
        });
        links_ << connect(ds, &DataSource::stateChanged, this, &FieldLink::stateChanged);
        links_ << connect(ds, &DataSource::updateRecordRequested, this,
                          [this] { owner_->updateRecord(); });
        // Qt clears QPointers before it emits destroyed(), so source_ is already null here:
        // refresh() empties the control and stateChanged() makes it read-only. Qt drops the
        // connections itself, so only the list is cleared.
        links_ << connect(ds, &QObject::destroyed, this, [this] {
            links_.clear();
            refresh();
            stateChanged();
        });
    }
    refresh();
    stateChanged();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    refresh();
    stateChanged();
}

// Looked up by name on each call and never kept, so a new field name or a replaced data set cannot
// leave an old pointer behind.
Field* FieldLink::field() const {
    return source_ ? source_->field(fieldName_) : nullptr;
}

void FieldLink::setReadOnly(bool on) {
    readOnly_ = on;
    stateChanged();
}

// The order matters: a field is found only through a bound source, so source_ is not null when the
// last test uses it.
bool FieldLink::canModify() const {
    return !readOnly_ && field() && source_->canModify();
}

bool FieldLink::edit() {
    if (!canModify()) return false;
    return source_->edit();
}

// The field is looked up after edit(), because starting Edit may run handlers that change what is
// bound. When Edit is not allowed nothing is written and pending keeps its value.
void FieldLink::write(const QVariant& value) {
    if (!edit()) return;
    Field* f = field();
    if (!f) return;
    writing_ = true;
    try {
        f->setValue(value);
    } catch (...) {
        // Left raised, the flag would block every later refresh(). pending is not cleared on this
        // path, so input that userChanged() marked is written again by updateRecord().
        writing_ = false;
        throw;
    }
    writing_ = false;
    pending = false;
}

void FieldLink::refresh() {
    // The control's own write coming back as fieldChanged must not reload the text
    // under the user's cursor.
    if (writing_) return;
    // A reload replaces whatever the control held, so input not yet written is dropped with it.
    pending = false;
    owner_->loading_ = true;
    owner_->loadValue(field());
    owner_->loading_ = false;
}

void FieldLink::stateChanged() {
    // A cancel or a post reloads the row through recordChanged; here only the access.
    owner_->applyReadOnly(!canModify());
}

// ---------------------------------------------------------------------------------------
// DataAware

DataAware::DataAware(QWidget* self) : self_(self), link_(new FieldLink(self, this)) {}

// Runs on each change by the user. pending is set only after edit(), since a refresh set off by
// starting Edit would clear it again, and before write(), so that it survives a value the field
// refuses.
void DataAware::userChanged() {
    if (loading_) return;
    bool editing = false;
    guard([&] { editing = link_->edit(); });  // beforeEdit may refuse
    if (!editing) {
        // Nothing may be written: show the field again.
        link_->refresh();
        return;
    }
    link_->pending = true;
    try {
        link_->write(controlValue());
    } catch (const Exception&) {
        // Not a value the field takes yet (half-typed): written on exit, where it counts.
    }
}

void DataAware::updateRecord() {
    if (link_->pending) link_->write(controlValue());
}

// The write and OnExit share one guard: when the write throws, OnExit does not run and the focus
// returns. With nothing pending OnExit still runs, so a handler cannot take its call as a sign of
// a change.
void DataAware::leaving() {
    QPointer<QWidget> self(self_);
    const bool ok = guard([this] {
        updateRecord();
        if (OnExit) OnExit();
    });
    if (!ok) {
        // The exit is refused: back into the control once the focus change is over.
        QTimer::singleShot(0, self_, [self] {
            if (self && self->isVisible() && self->isEnabled())
                self->setFocus(Qt::OtherFocusReason);
        });
    }
}

// A cast across the two bases of DataWidget, which is why it must be dynamic; a null widget gives
// nullptr.
DataAware* dataAware(QWidget* w) {
    return dynamic_cast<DataAware*>(w);
}

// ---------------------------------------------------------------------------------------
// DBEdit

DBEdit::DBEdit(QWidget* parent) : DataWidget(parent) {
    // textEdited comes from typing only, so neither loadValue() nor the setText() below starts
    // this again. setText() moves the cursor to the end, hence the saved position: with Upper, a
    // "b" typed between "A" and "C" gives "AbC" with the cursor at 2, then "ABC" with the cursor
    // at 2 again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (charCase_ != CharCase::Normal) {
            const QString c = charCase_ == CharCase::Upper ? t.toUpper() : t.toLower();
            if (c != t) {
                const int pos = cursorPosition();
                setText(c);
                setCursorPosition(pos);
            }
        }
        userChanged();
    });
    // Called here because loadValue() is still pure virtual while the base classes are
    // constructed.
    link_->refresh();
}

void DBEdit::loadValue(Field* f) {
    // The column's declared length, unless the window set a length of its own.
    if (f && f->size() > 0 && maxLength() == 32767)  // QLineEdit's default
        setMaxLength(f->size());
    const QString t = f ? f->asString() : QString();
    // A post or a reload under the user's cursor leaves the cursor where it was.
    if (t == text()) return;
    setText(t);
    // Outside the focus a text longer than the edit shows its beginning, not its end.
    if (!hasFocus()) setCursorPosition(0);
}

QVariant DBEdit::controlValue() const {
    return text();
}

// ---------------------------------------------------------------------------------------
// DBMemo

DBMemo::DBMemo(QWidget* parent) : DataWidget(parent) {
    // Unlike textEdited, textChanged also fires for the setPlainText() in loadValue();
    // userChanged() ignores that one because loading_ is set.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { userChanged(); });
}

void DBMemo::loadValue(Field* f) {
    setPlainText(f ? f->asString() : QString());
}

QVariant DBMemo::controlValue() const {
    return toPlainText();
}

// ---------------------------------------------------------------------------------------
// DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : DataWidget(parent) {}

void DBCheckBox::loadValue(Field* f) {
    bool on = false;
    if (f && !f->isNull()) {
        if (f->dataType() == FieldType::Boolean)
            on = f->value().toBool();
        else
            on = f->asString().compare(valueChecked, Qt::CaseInsensitive) == 0;
    }
    setChecked(on);
}

QVariant DBCheckBox::controlValue() const {
    Field* f = field();
    if (f && f->dataType() == FieldType::Boolean) return isChecked();
    return isChecked() ? valueChecked : valueUnchecked;
}

// Qt calls this for a click or key press, not for the setChecked() of loadValue(). Edit is started
// first, so a refused one leaves the mark as it was. The write is inside the guard, so unlike in
// userChanged() a refused value is reported at once.
void DBCheckBox::nextCheckState() {
    guard([this] {
        if (!link_->edit()) return;
        QCheckBox::nextCheckState();
        link_->pending = true;
        updateRecord();
    });
}

// ---------------------------------------------------------------------------------------
// Combo boxes: a read-only one neither opens nor changes with keys or the wheel.

namespace {

// Keys that move the focus or close a dialog must still work in a read-only combo box; all others,
// letters included, could pick an item.
bool changesChoice(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;
        default:
            return true;
    }
}

}  // namespace

DataComboBox::DataComboBox(QWidget* parent) : DataWidget(parent) {
    // activated is sent only for a choice by the user, not for setCurrentIndex(), and also when
    // the current item is chosen again, which then starts Edit and writes the same value.
    connect(this, &QComboBox::activated, this, [this] { userChanged(); });
}

void DataComboBox::showPopup() {
    if (link_->canModify()) QComboBox::showPopup();
}

void DataComboBox::keyPressEvent(QKeyEvent* e) {
    if (!link_->canModify() && changesChoice(e)) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void DataComboBox::wheelEvent(QWheelEvent* e) {
    if (link_->canModify()) QComboBox::wheelEvent(e);
}

// A value without an item shows no choice and leaves the field alone. With Store::Index and three
// items, 2 selects the last one and 3 gives -1; with Store::Text the match is exact, case
// included.
void DBComboBox::loadValue(Field* f) {
    if (!f || f->isNull()) {
        setCurrentIndex(-1);
        return;
    }
    if (store == Store::Index) {
        const int i = f->asInteger();
        setCurrentIndex(i >= 0 && i < count() ? i : -1);
    } else {
        setCurrentIndex(findText(f->asString()));
    }
}

QVariant DBComboBox::controlValue() const {
    if (currentIndex() < 0) return {};
    return store == Store::Index ? QVariant(currentIndex()) : QVariant(currentText());
}

// ---------------------------------------------------------------------------------------
// DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget* parent) : DataWidget(parent) {
    new QVBoxLayout(this);
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idClicked, this, [this] { userChanged(); });
}

void DBRadioGroup::setItems(const QStringList& items) {
    items_ = items;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList& values) {
    values_ = values;
    link_->refresh();
}

// The button ids are the item indexes, which itemIndex() and loadValue() rely on. The new buttons
// start unchecked, so the field is read again at the end.
void DBRadioGroup::rebuild() {
    for (QAbstractButton* b : group_.buttons()) {
        group_.removeButton(b);
        delete b;
    }
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        layout()->addWidget(b);
        group_.addButton(b, i);
    }
    link_->refresh();
}

QAbstractButton* DBRadioGroup::button(int i) const {
    return group_.button(i);
}

int DBRadioGroup::itemIndex() const {
    return group_.checkedId();
}

// The fallback works per item: with items A, B, C and values "1", "2", item 1 gives "2" and item 2
// gives "C". The index must not be negative; controlValue() filters out -1 first.
QString DBRadioGroup::valueOf(int i) const {
    return i < values_.size() ? values_[i] : items_.value(i);
}

void DBRadioGroup::loadValue(Field* f) {
    int chosen = -1;
    if (f && !f->isNull()) {
        const QString v = f->asString();
        // The first match wins when two items have the same value.
        for (int i = 0; i < items_.size() && chosen < 0; ++i)
            if (valueOf(i) == v) chosen = i;
    }
    // An exclusive group cannot show "none" without this.
    group_.setExclusive(false);
    for (QAbstractButton* b : group_.buttons()) b->setChecked(group_.id(b) == chosen);
    group_.setExclusive(true);
}

QVariant DBRadioGroup::controlValue() const {
    const int i = itemIndex();
    return i < 0 ? QVariant() : QVariant(valueOf(i));
}

// ---------------------------------------------------------------------------------------
// DateEdit / DBDateEdit

namespace {
// The edit's lowest date stands for "empty" and is shown as a blank.
const QDate kNullDate(1753, 1, 1);
}  // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kNullDate);
    // Qt shows this text at the minimum date. It is a space because an empty string would switch
    // the feature off.
    setSpecialValueText(QStringLiteral(" "));
    setNull();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!loadingDate_) emit valueEdited(value());
    });
}

bool DateEdit::isNull() const {
    return date() == kNullDate;
}

void DateEdit::setNull() {
    setValue(QDate());
}

QDate DateEdit::value() const {
    return isNull() ? QDate() : date();
}

// An invalid date, or one on or before kNullDate, makes the edit empty, so 02/01/1753 is the
// earliest date it can hold. loadingDate_ keeps valueEdited for changes by the user.
void DateEdit::setValue(const QDate& d) {
    loadingDate_ = true;
    setDate(d.isValid() && d > kNullDate ? d : kNullDate);
    loadingDate_ = false;
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
    const bool wipe = e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace;
    // With only a part selected the key goes on to QDateEdit and edits that section. setNull() is
    // silent, so the emptying is announced by hand below.
    if (wipe && !isReadOnly() && (isNull() || lineEdit()->selectedText() == lineEdit()->text())) {
        if (!isNull()) {
            setNull();
            emit valueEdited(QDate());
        }
        return;
    }
    if (isNull() && !isReadOnly() && !e->text().isEmpty() && e->text().at(0).isDigit()) {
        // Typing into an empty edit starts from today's date, fully selected.
        loadingDate_ = true;
        setDate(QDate::currentDate());
        loadingDate_ = false;
        setCurrentSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(e);
}

DBDateEdit::DBDateEdit(QWidget* parent) : DataWidget(parent) {
    connect(this, &DateEdit::valueEdited, this, [this] { userChanged(); });
}

void DBDateEdit::loadValue(Field* f) {
    setValue(f && !f->isNull() ? f->asDateTime().date() : QDate());
}

// A field holding 10/03/2024 14:30 with 12/03/2024 chosen gives 12/03/2024 14:30; a null field has
// no time to keep and gets the plain date.
QVariant DBDateEdit::controlValue() const {
    const QDate d = value();
    if (!d.isValid()) return {};
    Field* f = field();
    // A date-time field keeps the time of day it had.
    if (f && f->dataType() == FieldType::DateTime && !f->isNull())
        return QDateTime(d, f->asDateTime().time());
    return d;
}

// ---------------------------------------------------------------------------------------
// DBNumericEdit

DBNumericEdit::DBNumericEdit(QWidget* parent) : DataWidget(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

void DBNumericEdit::loadValue(Field* f) {
    if (f && !f->isNull())
        setValue(f->asFloat());
    else
        clearValue();
}

QVariant DBNumericEdit::controlValue() const {
    // A blank edit writes null, not zero.
    if (text().trimmed().isEmpty()) return {};
    // A lone "-" is a number not yet typed: zero.
    return value();
}

// ---------------------------------------------------------------------------------------
// DBLookupComboBox

void DBLookupComboBox::setListSource(DataSource* ds) {
    for (const auto& c : listLinks_) disconnect(c);
    listLinks_.clear();
    listSource_ = ds;
    if (ds)
        listLinks_ << connect(ds, &DataSource::dataSetChanged, this, &DBLookupComboBox::reloadList);
    reloadList();
}

// clear() loses the choice, and Qt selects the first item added to an empty combo box, so the
// closing refresh() has to find the field's key in the new list. A closed list or an unknown field
// name leaves the list empty. loading_ is put back to its former value, not to false, in case a
// load is already running.
void DBLookupComboBox::reloadList() {
    const bool wasLoading = loading_;
    loading_ = true;
    clear();
    Query* q = listSource_ ? listSource_->dataSet() : nullptr;
    if (q && listSource_->active()) {
        Field* key = q->findField(keyField);
        Field* shown = q->findField(listField.isEmpty() ? keyField : listField);
        if (key && shown) {
            const int n = q->recordCount();
            for (int row = 0; row < n; ++row) {
                const QVariant text = q->valueAt(row, shown->index());
                addItem(text.toString(), q->valueAt(row, key->index()));
            }
        }
    }
    loading_ = wasLoading;
    link_->refresh();
}

QVariant DBLookupComboBox::keyValue() const {
    return currentIndex() < 0 ? QVariant() : currentData();
}

void DBLookupComboBox::loadValue(Field* f) {
    int found = -1;
    if (f && !f->isNull()) {
        const QString key = f->asString();
        for (int i = 0; i < count() && found < 0; ++i) {
            const QVariant k = itemData(i);
            // Double keys are compared as numbers, since the same number may be written
            // differently as text; other keys match by text, so an integer 12 finds "12".
            if (k.typeId() == QMetaType::Double ? k.toDouble() == f->asFloat()
                                                : k.toString() == key)
                found = i;
        }
    }
    setCurrentIndex(found);
}

QVariant DBLookupComboBox::controlValue() const {
    return keyValue();
}

}  // namespace plat
