// Fields of a data set's result, its parameters, and the update object's statements.
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"
#include "platform/SqlAdapter.h"

#include <QDateTime>
#include <QSqlField>
#include <cmath>

namespace plat {

QString displayFieldName(const QString& serverName) {
    // The original server folds unquoted names to upper case, PostgreSQL to lower case, and in
    // ASCII only: a name without an ASCII capital was folded, one with a capital was quoted on
    // purpose. Shown in upper case, a folded name still finds its column when quoted again,
    // since the statement adapter folds it back the same way.
    for (const QChar c : serverName)
        if (c >= u'A' && c <= u'Z') return serverName;
    // A column reported as codigo comes back as CODIGO, while Codigo contains a capital and is
    // returned untouched.
    return serverName.toUpper();
}

// ---------------------------------------------------------------------------------------
// Parameters and fields of the query

void Query::Impl::syncParams() {
    // Called on each access to the parameters, so an unchanged text returns at once and keeps the
    // Param objects. The parsed flag tells a text not yet read from one that is merely equal to
    // the initial parsedText.
    const QString text = sql.join(QLatin1Char('\n'));
    if (parsed && text == parsedText) return;
    std::vector<std::unique_ptr<Param>> next;
    for (const QString& name : sql::paramNames(text)) {
        std::unique_ptr<Param> p;
        // A parameter whose name survives the change of text is moved over with its value and
        // type, ignoring case. Moving leaves a null entry in the old list, hence the test of old
        // before its name is read.
        for (auto& old : params.list_)
            if (old && old->name_.compare(name, Qt::CaseInsensitive) == 0) p = std::move(old);
        if (!p) p = std::make_unique<Param>();
        // The spelling follows the new text: a value set for :Codigo is kept when the statement
        // now says :CODIGO, and the parameter is renamed.
        p->name_ = name;
        next.push_back(std::move(p));
    }
    // Parameters that the new text no longer names are destroyed here, so a Param reference must
    // not be kept across a change of the SQL that drops its name.
    params.list_ = std::move(next);
    parsedText = text;
    parsed = true;
}

// The lookup reads values when it is called, not when it is created, and captures this, so it must
// not outlive the data set. An unknown name gives nullopt, which differs from a known parameter
// holding a null value.
Database::ParamLookup Query::Impl::paramLookup() {
    return [this](const QString& name) -> std::optional<QVariant> {
        if (Param* p = params.findParam(name)) return p->value_;
        return std::nullopt;
    };
}

// Types of extensions (orafce's date, varchar2) have oids of their own in each database:
// they are looked up once, through the domain to the base type.
FieldType Query::Impl::fieldType(int oid) {
    FieldType t = typeFromOid(oid);
    // PostgreSQL reserves the oids below 16384 for its own objects, and those are the same in
    // every database, so they need no query.
    if (oid < 16384 || !db) return t;
    static QHash<QString, FieldType> known;
    const QString key = db->connection().databaseName() + QLatin1Char('/') + QString::number(oid);
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    QSqlQuery r = db->runPrepared({QStringLiteral("SELECT CASE WHEN typtype = 'd' THEN typbasetype "
                                                  "ELSE oid END FROM pg_type WHERE oid = %1")
                                       .arg(oid)});
    // For a type that is not a domain the query returns the same oid, and the first answer stands.
    // For a domain it returns the base type's oid, which is mapped instead.
    if (r.next() && r.value(0).toInt() != oid) t = typeFromOid(r.value(0).toInt());
    // Stored even when no row came back, so that an oid costs one query per database name and not
    // one per opening.
    known.insert(key, t);
    return t;
}

// When the names match the existing fields in number and order, the Field objects are kept, and
// pointers obtained from an earlier opening go on working.
void Query::Impl::buildFields(const QSqlRecord& rec) {
    bool same = int(fields.size()) == rec.count();
    for (int i = 0; same && i < rec.count(); ++i)
        same = fields[i]->name_ == displayFieldName(rec.fieldName(i));
    if (!same) {
        // Old fields are set aside instead of destroyed, because callers may still hold pointers
        // given by findField or field.
        for (auto& f : fields) retiredFields.push_back(std::move(f));
        fields.clear();
        fieldIndex.clear();
        for (int i = 0; i < rec.count(); ++i) {
            const QString name = displayFieldName(rec.fieldName(i));
            fields.push_back(std::unique_ptr<Field>(new Field(q, i, name, FieldType::Unknown)));
            // Keyed in lower case because fieldIndexOf lowers the name it looks for; the two must
            // stay alike.
            fieldIndex.insert(name.toLower(), i);
        }
    }
    // Runs for kept fields too: the same column names can come back with other types or lengths.
    for (int i = 0; i < rec.count(); ++i) {
        fields[i]->type_ = fieldType(rec.field(i).typeID());
        const int len = rec.field(i).length();
        // A String column of length 40 gets size 40; other types, and text without a known length,
        // get 0.
        fields[i]->size_ = fields[i]->type_ == FieldType::String && len > 0 ? len : 0;
    }
}

int Query::Impl::fieldIndexOf(const QString& name) const {
    return fieldIndex.value(name.toLower(), -1);
}

Params& Query::params() {
    d->syncParams();
    return d->params;
}

Param& Query::paramByName(const QString& name) {
    return params().paramByName(name);
}

int Query::fieldCount() const {
    return int(d->fields.size());
}
Field& Query::field(int i) {
    return *d->fields.at(size_t(i));
}

Field* Query::findField(const QString& name) {
    const int i = d->fieldIndexOf(name);
    return i < 0 ? nullptr : d->fields[size_t(i)].get();
}

Field& Query::fieldByName(const QString& name) {
    if (Field* f = findField(name)) return *f;
    throw Exception(QStringLiteral("Field '%1' not found").arg(name));
}

QStringList Query::fieldNames() const {
    QStringList out;
    for (const auto& f : d->fields) out << f->name_;
    return out;
}

// ---------------------------------------------------------------------------------------
// Field

Field::Field(Query* q, int index, QString name, FieldType type)
    : q_(q), index_(index), name_(std::move(name)), type_(type) {}

QString Field::fieldName() const {
    return name_;
}
FieldType Field::dataType() const {
    return type_;
}
bool Field::isBlob() const {
    return type_ == FieldType::Memo || type_ == FieldType::Blob;
}
int Field::index() const {
    return index_;
}
int Field::size() const {
    return size_;
}
bool Field::isNull() const {
    return value().isNull();
}
Query* Field::dataSet() const {
    return q_;
}

// The row being applied comes first, wherever the cursor is, then the edit buffer, then the
// current row. With no current row the value is null.
QVariant Field::value() const {
    auto& d = *q_->d;
    if (d.applyRow) return d.applyRow->cur.value(index_);
    if (d.editing()) return d.buf.value(index_);
    const Row* r = d.currentRow();
    return r ? r->cur.value(index_) : QVariant();
}

// Has no branch for the edit buffer: during an edit it still gives the row's original value,
// beside the new one from value().
QVariant Field::oldValue() const {
    auto& d = *q_->d;
    if (d.applyRow) return d.applyRow->orig.value(index_);
    const Row* r = d.currentRow();
    return r ? r->orig.value(index_) : QVariant();
}

void Field::setValue(const QVariant& v) {
    auto& d = *q_->d;
    if (!d.editing()) notEditing();
    // Converted to the field's type before the comparison, so that like is compared with like and
    // an equal value neither marks the field nor emits the signal.
    const QVariant nv = coerce(v, type_, name_);
    if (sameValue(d.buf[index_], nv)) return;
    d.buf[index_] = nv;
    // Set before the signal, so that slots see the new state. The mark is not taken back: going
    // from 5 to 7 and back to 5 leaves the field modified.
    d.mod[index_] = true;
    emit q_->fieldChanged(this);
}

void Field::clear() {
    setValue(QVariant());
}

QString Field::asString() const {
    const QVariant v = value();
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            // A timestamp at midnight shows as a date alone: 5 March 2024 00:00 gives 05/03/2024,
            // and 14:30 gives 05/03/2024 14:30:00.
            if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case QMetaType::Double:
            // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3.
            return QString::number(v.toDouble(), 'g', 15);
        default:
            return v.toString();
    }
}

int Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double) return int(std::llround(v.toDouble()));
    return v.toInt();
}

double Field::asFloat() const {
    const QVariant v = value();
    return v.isNull() ? 0.0 : v.toDouble();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull()) return {};
    // A plain date becomes the first moment of that day in local time.
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return v.toDateTime();
}

void Field::setAsString(const QString& s) {
    setValue(s);
}
void Field::setAsInteger(int v) {
    setValue(v);
}
void Field::setAsFloat(double v) {
    setValue(v);
}
void Field::setAsDateTime(const QDateTime& v) {
    setValue(v);
}

bool Field::modified() const {
    const auto& d = *q_->d;
    // The marks count only while editing; outside an edit the answer is false whatever they hold.
    return d.editing() && d.mod.value(index_, false);
}

// ---------------------------------------------------------------------------------------
// Params

QString Param::name() const {
    return name_;
}
QVariant Param::value() const {
    return value_;
}
FieldType Param::dataType() const {
    return type_;
}

// Empty text counts as null here, though value() still returns the empty string.
bool Param::isNull() const {
    return value_.isNull() ||
           (value_.typeId() == QMetaType::QString && value_.toString().isEmpty());
}

void Param::setValue(const QVariant& v) {
    value_ = v;
    // The type follows the kind of value given, so a null variant that carries a type, such as a
    // null string, still sets it.
    switch (v.typeId()) {
        case QMetaType::QString:
            type_ = FieldType::String;
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            type_ = FieldType::Integer;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            type_ = FieldType::Float;
            break;
        case QMetaType::QDate:
            type_ = FieldType::Date;
            break;
        case QMetaType::QDateTime:
            type_ = FieldType::DateTime;
            break;
        case QMetaType::QByteArray:
            type_ = FieldType::Blob;
            break;
        case QMetaType::Bool:
            type_ = FieldType::Boolean;
            break;
        default:
            break;  // null keeps the type already set
    }
}

void Param::setAsString(const QString& v) {
    // This setter and those below fix the type themselves, without the inspection done in
    // setValue.
    value_ = v;
    type_ = FieldType::String;
}
void Param::setAsInteger(qint64 v) {
    value_ = v;
    type_ = FieldType::Integer;
}
void Param::setAsFloat(double v) {
    value_ = v;
    type_ = FieldType::Float;
}
void Param::setAsDateTime(const QDateTime& v) {
    value_ = v;
    type_ = FieldType::DateTime;
}
void Param::setAsDate(const QDate& v) {
    value_ = v;
    type_ = FieldType::Date;
}
void Param::setAsBlob(const QByteArray& v) {
    value_ = v;
    type_ = FieldType::Blob;
}
void Param::clear() {
    // The type stays, so a cleared parameter still reports what kind of value it held.
    value_ = QVariant();
}

int Params::count() const {
    return int(list_.size());
}
Param& Params::operator[](int i) {
    return *list_.at(size_t(i));
}

// Searches the list as last synchronised; Query::params() brings it up to date with the SQL text
// first.
Param* Params::findParam(const QString& name) {
    for (auto& p : list_)
        if (p->name_.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

Param& Params::paramByName(const QString& name) {
    if (Param* p = findParam(name)) return *p;
    throw Exception(QStringLiteral("Parameter '%1' not found").arg(name));
}

QStringList Params::names() const {
    QStringList out;
    for (const auto& p : list_) out << p->name_;
    return out;
}

QStringList parseParamNames(const QString& sql) {
    return sql::paramNames(sql);
}

QStringList& UpdateSql::sql(UpdateKind k) {
    switch (k) {
        case UpdateKind::Insert:
            return insertSql;
        case UpdateKind::Delete:
            return deleteSql;
        case UpdateKind::Modify:
            break;
    }
    // Returned by reference, so a caller can edit the statement in place.
    return modifySql;
}

}  // namespace plat
