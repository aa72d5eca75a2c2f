#pragma once
// Data-aware controls: each shows one field of the current row of a data source, writes
// what the user changes back into it, and follows the data set as it moves, reloads or
// changes state. The control is read-only while the data set cannot be edited (closed,
// disabled source, or browsing without autoEdit) or while it is set read-only itself.
//
// What the user types is written to the field as it is typed, so nothing is left behind
// when the data set posts, whoever posts it. Text the field cannot take (letters in a
// number) stays pending and is written when the control is left, where the error shows;
// DataSource::updateRecord() writes pending text too.
//
// Every control has an exit handler, OnExit, run when the focus leaves it after the value
// is written; a handler that throws (the silent abort after its own message included)
// keeps the focus in the control. ExitHandlerOff takes it off for a while.
#include "platform/DataSource.h"
#include "platform/NumericEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

namespace plat {

class DataAware;

// Binding of one control to (data source, field name). Owned by the control.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* control, DataAware* owner);

    DataSource* dataSource() const { return source_.data(); }
    void setDataSource(DataSource* ds);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    Field* field() const;
    // The control's own read-only flag (the data set's state is added to it).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // Effective: the user may change the value now.
    bool canModify() const;
    // Puts the data set in Edit when allowed; true when the field may be written.
    bool edit();
    // Writes a value to the field (starting Edit when allowed). Refreshes nothing.
    void write(const QVariant& value);
    // Re-reads the field into the control.
    void refresh();

    // Set by the control when the user changed something not yet written.
    bool pending = false;

private:
    void stateChanged();
    QWidget* control_;
    DataAware* owner_;
    QPointer<DataSource> source_;
    QList<QMetaObject::Connection> links_;
    QString fieldName_;
    bool readOnly_ = false;
    bool writing_ = false;
};

// What every data-aware control has in common.
class DataAware {
public:
    virtual ~DataAware() = default;

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* ds) { link_->setDataSource(ds); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }
    bool isReadOnly() const { return link_->readOnly(); }
    void setReadOnly(bool on) { link_->setReadOnly(on); }
    FieldLink* link() const { return link_; }

    // Writes what the control holds and has not written yet; throws when the field
    // refuses it.
    void updateRecord();

    std::function<void()> OnExit;

protected:
    explicit DataAware(QWidget* self);
    friend class FieldLink;
    // Shows the field's value (null and unbound included).
    virtual void loadValue(Field* f) = 0;
    // The value the control holds, for writing.
    virtual QVariant controlValue() const = 0;
    // Applies the effective read-only state to the widget.
    virtual void applyReadOnly(bool readOnly) = 0;
    // Called by the control when the user changed the value.
    void userChanged();
    // Called from focusOutEvent: writes, then runs OnExit; refuses the exit on failure.
    void leaving();

    QWidget* self_;
    FieldLink* link_;
    bool loading_ = false;
};

// The data-aware control behind a widget, nullptr for any other widget.
DataAware* dataAware(QWidget* w);

// Takes a control's exit handler off for the life of the object, so that the value can
// be written (or the focus moved) without running it; runOnce() runs it explicitly. The
// handler is put back on destruction, also when runOnce() threw.
class ExitHandlerOff {
public:
    explicit ExitHandlerOff(std::function<void()>& slot) : slot_(slot), saved_(std::move(slot)) {
        slot_ = nullptr;
    }
    explicit ExitHandlerOff(DataAware& control) : ExitHandlerOff(control.OnExit) {}
    ~ExitHandlerOff() { slot_ = std::move(saved_); }
    ExitHandlerOff(const ExitHandlerOff&) = delete;
    ExitHandlerOff& operator=(const ExitHandlerOff&) = delete;

    bool hasHandler() const { return bool(saved_); }
    void runOnce() const {
        if (saved_) saved_();
    }

private:
    std::function<void()>& slot_;
    std::function<void()> saved_;
};

// A widget of kind W bound to a field: the exit runs the write and the exit handler, and
// read-only is the binding's flag (the widget's own is driven from it).
template <class W>
class DataWidget : public W, public DataAware {
public:
    explicit DataWidget(QWidget* parent) : W(parent), DataAware(this) { applyReadOnly(true); }
    using DataAware::isReadOnly;
    using DataAware::setReadOnly;

protected:
    // Widgets with a read-only mode of their own use it; the others refuse changes
    // themselves (see FieldLink::canModify()).
    void applyReadOnly(bool readOnly) override {
        if constexpr (requires(W & w) { w.setReadOnly(true); }) W::setReadOnly(readOnly);
    }

    void focusOutEvent(QFocusEvent* e) override {
        W::focusOutEvent(e);
        // Another window or a popup taking the focus is no exit: the focus comes back.
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            leaving();
    }
};

enum class CharCase { Normal, Upper, Lower };

class DBEdit : public DataWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c) { charCase_ = c; }

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;

private:
    CharCase charCase_ = CharCase::Normal;
};

class DBMemo : public DataWidget<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;
};

class DBCheckBox : public DataWidget<QCheckBox> {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    // Texts written for the two states; a field holding any other value shows unchecked.
    // A Boolean field takes true and false.
    QString valueChecked = QStringLiteral("True");
    QString valueUnchecked = QStringLiteral("False");

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;
    void nextCheckState() override;
};

// What the two data-bound combo boxes share: a read-only one neither opens nor changes
// with keys or the wheel, and a choice is a change by the user.
class DataComboBox : public DataWidget<QComboBox> {
    Q_OBJECT
public:
    explicit DataComboBox(QWidget* parent = nullptr);

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// A combo box whose choice is written as the item's text or as its index.
class DBComboBox : public DataComboBox {
    Q_OBJECT
public:
    enum class Store { Text, Index };
    explicit DBComboBox(QWidget* parent = nullptr) : DataComboBox(parent) {}
    Store store = Store::Text;

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;
};

// Radio buttons in a box; choosing item i writes values[i], or the item's caption when
// there are no values.
class DBRadioGroup : public DataWidget<QGroupBox> {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    QStringList items() const { return items_; }
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    int itemIndex() const;  // -1 when none is chosen
    QAbstractButton* button(int i) const;

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;

private:
    void rebuild();
    QString valueOf(int i) const;
    QButtonGroup group_;
    QStringList items_;
    QStringList values_;
};

// A date edit that can be empty: Delete or Backspace over the whole text empties it, and
// an empty edit shows nothing.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    bool isNull() const;
    void setNull();
    QDate value() const;  // null date when empty
    void setValue(const QDate& d);

signals:
    void valueEdited(QDate date);  // by the user; null when emptied

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool loadingDate_ = false;
};

class DBDateEdit : public DataWidget<DateEdit> {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;
};

class DBNumericEdit : public DataWidget<NumericEdit> {
    Q_OBJECT
public:
    explicit DBNumericEdit(QWidget* parent = nullptr);

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;
};

// Shows the list field of a second data set and writes its key field into the bound
// field. The list is read whole when its data set opens or changes.
class DBLookupComboBox : public DataComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr) : DataComboBox(parent) {}

    DataSource* listSource() const { return listSource_.data(); }
    void setListSource(DataSource* ds);
    QString keyField;
    QString listField;
    // Re-reads the list from its data set.
    void reloadList();
    QVariant keyValue() const;  // of the chosen item, null when none

protected:
    void loadValue(Field* f) override;
    QVariant controlValue() const override;

private:
    QPointer<DataSource> listSource_;
    QList<QMetaObject::Connection> listLinks_;
};

}  // namespace plat
