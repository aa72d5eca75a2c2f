#include "platform/Query.h"

#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/SqlAdapter.h"
#include "platform/Transaction.h"

#include <QHash>
#include <QPointer>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {

// Rows read when a query opens and each time navigation runs past what has been read.
constexpr int kBatch = 200;

int cursorCounter() {
    static int n = 0;
    return ++n;
}

// PostgreSQL type oids as the QPSQL driver reports them.
FieldType typeFromOid(int oid) {
    switch (oid) {
        case 16:
            return FieldType::Boolean;
        case 17:
            return FieldType::Blob;
        case 20:
        case 21:
        case 23:
        case 26:
            return FieldType::Integer;
        case 700:
        case 701:
        case 1700:
            return FieldType::Float;
        case 25:
            return FieldType::Memo;
        case 1082:
            return FieldType::Date;
        case 1114:
        case 1184:
            return FieldType::DateTime;
        default:
            return FieldType::String;
    }
}

QVariant integerVariant(qint64 n) {
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return QVariant(int(n));
    return QVariant(n);
}

// Values as the driver gives them (numerics as text under the high-precision policy)
// turned into the field's type. Null is always an invalid QVariant.
QVariant fromSql(const QVariant& v, FieldType t) {
    if (v.isNull()) return {};
    switch (t) {
        case FieldType::Integer:
            return integerVariant(v.toLongLong());
        case FieldType::Float: {
            bool ok = false;
            const double x = v.toString().toDouble(&ok);
            return ok && std::isfinite(x) ? QVariant(x) : QVariant(v.toString());
        }
        case FieldType::Boolean:
            return QVariant(v.toBool());
        case FieldType::Blob:
            return QVariant(v.toByteArray());
        case FieldType::Date:
        case FieldType::DateTime: {
            if (v.typeId() != QMetaType::QString) return v;
            // Types the driver does not know (orafce's date) arrive as their text.
            const QString text = v.toString();
            QDateTime dt =
                QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!dt.isValid())
                dt = QDateTime::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!dt.isValid()) return v;
            return t == FieldType::Date ? QVariant(dt.date()) : QVariant(dt);
        }
        default:
            return v;
    }
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a == b;
}

QString lowerFirstKeyword(const QString& sql) {
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype e = sql.indexOf(QLatin1Char('\n'), i);
            i = e < 0 ? n : e + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && (sql[j].isLetter() || sql[j] == QLatin1Char('_'))) ++j;
    return sql.mid(i, j - i).toLower();
}

bool isSelectLike(const QString& sql) {
    static const QStringList kw{QStringLiteral("select"), QStringLiteral("with"),
                                QStringLiteral("values"), QStringLiteral("table")};
    return kw.contains(lowerFirstKeyword(sql));
}

const char* kindName(UpdateKind k) {
    switch (k) {
        case UpdateKind::Insert:
            return "insert";
        case UpdateKind::Modify:
            return "modify";
        case UpdateKind::Delete:
            return "delete";
    }
    return "";
}

[[noreturn]] void notEditing() {
    throw Exception(QStringLiteral("Dataset not in edit or insert mode"));
}

}  // namespace

// ---------------------------------------------------------------------------------------

struct Row {
    QList<QVariant> cur;   // values as they stand in the cache
    QList<QVariant> orig;  // values as read or as last committed
    UpdateStatus status = UpdateStatus::Unmodified;
    quint64 seq = 0;   // order of the first cached change: updates apply in this order
    double order = 0;  // position key: keeps rows in place through deletes and cancels
};

struct Query::Impl {
    Query* q;
    QString alias = QStringLiteral("Data_Base");
    QPointer<Database> bound;  // set by setDatabase, else the alias decides
    QPointer<Database> db;     // the component the query was opened on
    QStringList sql;
    QString parsedText;
    bool parsed = false;
    Params params;
    int rowsAffected = -1;

    bool active = false;
    QString openedText;
    DataSetState state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Field>> retiredFields;  // widgets may still point at them
    QHash<QString, int> fieldIndex;                     // lower-case name -> index
    std::vector<Row> rows;                              // rows in navigation order
    std::vector<Row> deleted;                           // deleted in the cache, not yet committed
    int cur = -1;
    bool bof = true;
    bool eof = true;

    QString cursor;
    bool cursorOpen = false;
    quint64 cursorTx = 0;  // transaction the cursor was declared in, 0 outside one
    QMetaObject::Connection rollbackHook;
    double nextReadOrder = 1;
    double nextAppendOrder = 1e15;

    QList<QVariant> buf;  // the current row while editing or inserting
    QList<bool> mod;
    bool insertPending = false;

    bool cached = false;
    UpdateSql* upd = nullptr;
    quint64 seq = 0;
    const Row* applyRow = nullptr;  // row being applied: fields read it

    explicit Impl(Query* owner) : q(owner) {}

    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }

    void syncParams() {
        const QString text = sql.join(QLatin1Char('\n'));
        if (parsed && text == parsedText) return;
        std::vector<std::unique_ptr<Param>> next;
        for (const QString& name : sql::paramNames(text)) {
            std::unique_ptr<Param> p;
            for (auto& old : params.list_)
                if (old && old->name_.compare(name, Qt::CaseInsensitive) == 0) p = std::move(old);
            if (!p) p = std::make_unique<Param>();
            p->name_ = name;
            next.push_back(std::move(p));
        }
        params.list_ = std::move(next);
        parsedText = text;
        parsed = true;
    }

    Database::ParamLookup paramLookup() {
        return [this](const QString& name) -> std::optional<QVariant> {
            if (Param* p = params.findParam(name)) return p->value_;
            return std::nullopt;
        };
    }

    void setState(DataSetState s) {
        if (state == s) return;
        state = s;
        emit q->stateChanged(s);
    }

    // Types of extensions (orafce's date, varchar2) have oids of their own in each
    // database: they are looked up once, through the domain to the base type.
    FieldType fieldType(int oid) {
        FieldType t = typeFromOid(oid);
        if (oid < 16384 || !db) return t;
        static QHash<QString, FieldType> known;
        const QString key =
            db->connection().databaseName() + QLatin1Char('/') + QString::number(oid);
        if (auto it = known.constFind(key); it != known.constEnd()) return *it;
        QSqlQuery r =
            db->runPrepared({QStringLiteral("SELECT CASE WHEN typtype = 'd' THEN typbasetype ELSE "
                                            "oid END FROM pg_type WHERE oid = %1")
                                 .arg(oid)});
        if (r.next() && r.value(0).toInt() != oid) t = typeFromOid(r.value(0).toInt());
        known.insert(key, t);
        return t;
    }

    void buildFields(const QSqlRecord& rec) {
        bool same = int(fields.size()) == rec.count();
        for (int i = 0; same && i < rec.count(); ++i) same = fields[i]->name_ == rec.fieldName(i);
        if (!same) {
            for (auto& f : fields) retiredFields.push_back(std::move(f));
            fields.clear();
            fieldIndex.clear();
            for (int i = 0; i < rec.count(); ++i) {
                fields.push_back(
                    std::unique_ptr<Field>(new Field(q, i, rec.fieldName(i), FieldType::Unknown)));
                fieldIndex.insert(rec.fieldName(i).toLower(), i);
            }
        }
        for (int i = 0; i < rec.count(); ++i) {
            fields[i]->type_ = fieldType(rec.field(i).typeID());
            const int len = rec.field(i).length();
            fields[i]->size_ = fields[i]->type_ == FieldType::String && len > 0 ? len : 0;
        }
    }

    Row readRow(const QSqlQuery& r) const {
        Row row;
        row.cur.reserve(qsizetype(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i)
            row.cur.append(fromSql(r.value(int(i)), fields[i]->type_));
        row.orig = row.cur;
        return row;
    }

    void closeCursor() {
        if (!cursorOpen) return;
        cursorOpen = false;
        QObject::disconnect(rollbackHook);
        if (db && db->connected()) {
            try {
                db->runPrepared({QStringLiteral("CLOSE ") + cursor});
            } catch (const Exception&) {
                // Already gone with its session or transaction: nothing left to free.
            }
        }
    }

    // Reads up to n more rows from the cursor; returns how many came.
    int fetch(int n, bool firstBatch = false) {
        if (!cursorOpen || n <= 0) return 0;
        QSqlQuery r =
            db->runPrepared({QStringLiteral("FETCH FORWARD %1 FROM %2").arg(n).arg(cursor)});
        if (firstBatch) buildFields(r.record());
        std::vector<Row> batch;
        while (r.next()) {
            batch.push_back(readRow(r));
            batch.back().order = nextReadOrder++;
        }
        if (int(batch.size()) < n) closeCursor();
        if (batch.empty()) return 0;
        // Rows appended by the user stay after everything still to be read.
        auto at = std::lower_bound(rows.begin(), rows.end(), batch.front().order,
                                   [](const Row& a, double o) { return a.order < o; });
        const int first = int(at - rows.begin());
        rows.insert(at, std::make_move_iterator(batch.begin()),
                    std::make_move_iterator(batch.end()));
        if (cur >= first) cur += int(batch.size());
        emit q->rowsFetched(first, first + int(batch.size()) - 1);
        return int(batch.size());
    }

    void fetchAll() {
        while (cursorOpen) fetch(kBatch * 5);
    }

    // Makes sure row i has been read when it exists.
    bool reach(int i) {
        while (i >= int(rows.size()) && cursorOpen)
            fetch(std::max(kBatch, i + 1 - int(rows.size())));
        return i >= 0 && i < int(rows.size());
    }

    // Leaving the current row: a changed row is posted, an untouched one cancelled.
    void checkBrowseMode() {
        if (!editing()) return;
        if (mod.contains(true))
            q->post();
        else
            q->cancel();
    }

    void checkActive() const {
        if (!active)
            throw Exception(QStringLiteral("Cannot perform this operation on a closed dataset"));
    }

    void scrollTo(int target) {
        checkActive();
        checkBrowseMode();
        if (target < 0) target = 0;
        if (!reach(target)) target = int(rows.size()) - 1;
        if (target == cur) return;
        if (q->beforeScroll) q->beforeScroll(*q);
        cur = target;
        emit q->recordChanged();
        if (q->afterScroll) q->afterScroll(*q);
    }

    void discardEdit() {
        if (insertPending) {
            rows.erase(rows.begin() + cur);
            insertPending = false;
            if (cur >= int(rows.size())) cur = int(rows.size()) - 1;
            emit q->dataSetChanged();
        }
        buf.clear();
        mod.clear();
        setState(active ? DataSetState::Browse : DataSetState::Inactive);
    }

    // The row just placed at cur becomes the insert buffer; onNewRecord fills defaults.
    void beginNewRow() {
        insertPending = true;
        buf = QList<QVariant>(qsizetype(fields.size()));
        mod = QList<bool>(buf.size(), false);
        setState(DataSetState::Insert);
        emit q->dataSetChanged();
        emit q->recordChanged();
        try {
            if (q->onNewRecord) q->onNewRecord(*q);
        } catch (...) {
            discardEdit();
            throw;
        }
        // Defaults alone do not make the row worth posting when the user moves away.
        mod.fill(false);
        if (q->afterInsert) q->afterInsert(*q);
        if (q->afterScroll) q->afterScroll(*q);
    }

    int fieldIndexOf(const QString& name) const { return fieldIndex.value(name.toLower(), -1); }

    void applyOne(Row& r, UpdateKind kind);
};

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

QVariant Field::value() const {
    const auto& d = *q_->d;
    if (d.applyRow) return d.applyRow->cur.value(index_);
    if (d.editing()) return d.buf.value(index_);
    if (d.cur < 0 || d.cur >= int(d.rows.size())) return {};
    return d.rows[d.cur].cur.value(index_);
}

QVariant Field::oldValue() const {
    const auto& d = *q_->d;
    if (d.applyRow) return d.applyRow->orig.value(index_);
    if (d.cur < 0 || d.cur >= int(d.rows.size())) return {};
    return d.rows[d.cur].orig.value(index_);
}

namespace {

QVariant coerce(const QVariant& v, FieldType t, const QString& fieldName) {
    if (v.isNull()) return {};
    const auto invalid = [&] {
        return Exception(QStringLiteral("'%1' is not a valid value for field '%2'")
                             .arg(v.toString(), fieldName));
    };
    const bool text = v.typeId() == QMetaType::QString;
    switch (t) {
        case FieldType::String:
        case FieldType::Memo: {
            const QString s = v.toString();
            return s.isEmpty() ? QVariant()
                               : QVariant(s);  // empty text is null on the suite's server
        }
        case FieldType::Integer: {
            if (text && v.toString().trimmed().isEmpty()) return {};
            bool ok = false;
            const qint64 n = text ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
            if (!ok) {
                const double x = v.toDouble(&ok);
                if (!ok || x != std::floor(x)) throw invalid();
                return integerVariant(qint64(x));
            }
            return integerVariant(n);
        }
        case FieldType::Float:
        case FieldType::Numeric: {
            if (text && v.toString().trimmed().isEmpty()) return {};
            bool ok = false;
            const double x = text ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
            if (!ok || !std::isfinite(x)) throw invalid();
            return x;
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            if (text) {
                const QString s = v.toString().trimmed();
                if (s.isEmpty()) return {};
                for (const char* f :
                     {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
                    const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
                    if (dt.isValid())
                        return t == FieldType::Date ? QVariant(dt.date()) : QVariant(dt);
                }
                const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
                if (!iso.isValid()) throw invalid();
                return t == FieldType::Date ? QVariant(iso.date()) : QVariant(iso);
            }
            if (t == FieldType::Date)
                return v.typeId() == QMetaType::QDate ? v : QVariant(v.toDateTime().date());
            return v.typeId() == QMetaType::QDateTime ? v : QVariant(v.toDateTime());
        }
        case FieldType::Boolean:
            return v.toBool();
        case FieldType::Blob:
            return v.toByteArray();
        default:
            return v;
    }
}

}  // namespace

void Field::setValue(const QVariant& v) {
    auto& d = *q_->d;
    if (!d.editing()) notEditing();
    const QVariant nv = coerce(v, type_, name_);
    if (sameValue(d.buf[index_], nv)) return;
    d.buf[index_] = nv;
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
            if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case QMetaType::Double:
            return QString::number(v.toDouble(), 'g', 15);
        default:
            return v.toString();
    }
}

int Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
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

bool Param::isNull() const {
    return value_.isNull() ||
           (value_.typeId() == QMetaType::QString && value_.toString().isEmpty());
}

void Param::setValue(const QVariant& v) {
    value_ = v;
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
    value_ = QVariant();
}

int Params::count() const {
    return int(list_.size());
}
Param& Params::operator[](int i) {
    return *list_.at(size_t(i));
}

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
    return modifySql;
}

// ---------------------------------------------------------------------------------------
// Query

Query::Query(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}

Query::~Query() {
    // No events here: the windows that hook them may already be gone.
    d->closeCursor();
    if (d->db) d->db->unregisterDataSet(this);
}

QString Query::databaseName() const {
    return d->alias;
}
void Query::setDatabaseName(const QString& alias) {
    d->alias = alias;
}
void Query::setDatabase(Database* db) {
    d->bound = db;
}

Database* Query::database() const {
    if (d->bound) return d->bound;
    if (Database* db = Database::findByAlias(d->alias)) return db;
    throw Exception(QStringLiteral("Database '%1' not found").arg(d->alias));
}

QStringList& Query::sql() {
    return d->sql;
}

void Query::setSql(const QStringList& lines) {
    close();
    d->sql = lines;
}

void Query::setSqlText(const QString& text) {
    setSql(text.split(QLatin1Char('\n')));
}
QString Query::sqlText() const {
    return d->sql.join(QLatin1Char('\n'));
}

Params& Query::params() {
    d->syncParams();
    return d->params;
}

Param& Query::paramByName(const QString& name) {
    return params().paramByName(name);
}

void Query::open() {
    if (d->active) {
        // The lines were edited in place since opening: the new statement is wanted.
        if (sqlText() == d->openedText) return;
        close();
    }
    Database* db = database();
    if (beforeOpen) beforeOpen(*this);
    d->syncParams();
    const QStringList stmts = db->prepare(sqlText(), d->paramLookup());
    if (stmts.isEmpty()) throw Exception(QStringLiteral("Query has no SQL statement"));

    d->rows.clear();
    d->deleted.clear();
    d->nextReadOrder = 1;
    d->nextAppendOrder = 1e15;
    if (d->db && d->db != db) d->db->unregisterDataSet(this);
    d->db = db;
    if (stmts.size() == 1 && isSelectLike(stmts.front())) {
        // Read on demand through a cursor that outlives transactions, so that no
        // transaction stays open while the user looks at the rows.
        d->cursor = QStringLiteral("supr_c%1").arg(cursorCounter());
        db->runPrepared({QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2")
                             .arg(d->cursor, stmts.front())});
        d->cursorOpen = true;
        d->cursorTx = db->transactionSerial();
        // A rollback of the declaring transaction would take the cursor with it.
        d->rollbackHook = connect(db, &Database::aboutToRollback, this, [this] {
            if (!d->cursorOpen || d->cursorTx == 0 || !d->db ||
                d->cursorTx != d->db->transactionSerial())
                return;
            try {
                d->fetchAll();
            } catch (const Exception&) {
                // The rollback must still happen; the rows read so far stay.
                d->cursorOpen = false;
            }
        });
        try {
            d->fetch(kBatch, true);
        } catch (...) {
            d->closeCursor();
            throw;
        }
    } else {
        QSqlQuery r = db->runPrepared(stmts);
        if (!r.isSelect()) throw Exception(QStringLiteral("The statement returned no result set"));
        d->buildFields(r.record());
        while (r.next()) {
            d->rows.push_back(d->readRow(r));
            d->rows.back().order = d->nextReadOrder++;
        }
    }
    d->openedText = sqlText();
    d->active = true;
    db->registerDataSet(this);
    d->cur = d->rows.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->rows.empty();
    d->setState(DataSetState::Browse);
    emit dataSetChanged();
    emit recordChanged();
    if (afterOpen) afterOpen(*this);
    if (afterScroll) afterScroll(*this);
}

void Query::close() {
    if (!d->active) return;
    if (beforeClose) beforeClose(*this);
    d->insertPending = false;
    d->buf.clear();
    d->mod.clear();
    d->closeCursor();
    d->rows.clear();
    d->deleted.clear();
    d->cur = -1;
    d->bof = d->eof = true;
    d->active = false;
    if (d->db) d->db->unregisterDataSet(this);
    d->setState(DataSetState::Inactive);
    emit dataSetChanged();
    if (afterClose) afterClose(*this);
}

void Query::execSql() {
    Database* db = database();
    d->syncParams();
    QSqlQuery r = db->runPrepared(db->prepare(sqlText(), d->paramLookup()));
    d->rowsAffected = r.numRowsAffected();
}

bool Query::active() const {
    return d->active;
}
int Query::rowsAffected() const {
    return d->rowsAffected;
}

bool Query::isEmpty() const {
    return d->rows.empty();
}
bool Query::eof() const {
    return d->eof;
}
bool Query::bof() const {
    return d->bof;
}

void Query::first() {
    d->scrollTo(0);
    d->bof = true;
    d->eof = d->rows.empty();
}

void Query::next() {
    d->checkActive();
    d->checkBrowseMode();
    if (!d->reach(d->cur + 1)) {
        d->eof = true;
        return;
    }
    d->scrollTo(d->cur + 1);
    d->bof = false;
}

void Query::prior() {
    d->checkActive();
    d->checkBrowseMode();
    if (d->cur <= 0) {
        d->bof = true;
        return;
    }
    d->scrollTo(d->cur - 1);
    d->eof = false;
}

void Query::last() {
    d->checkActive();
    d->checkBrowseMode();
    d->fetchAll();
    d->scrollTo(int(d->rows.size()) - 1);
    d->eof = true;
    d->bof = d->rows.empty();
}

int Query::recNo() const {
    return d->cur;
}

void Query::moveTo(int row) {
    d->scrollTo(row);
    d->bof = d->cur <= 0;
    d->eof = d->rows.empty();
}

int Query::recordCount() {
    d->fetchAll();
    return int(d->rows.size());
}

int Query::fetchedCount() const {
    return int(d->rows.size());
}
bool Query::canFetchMore() const {
    return d->cursorOpen;
}
int Query::fetchMore(int maxRows) {
    return d->fetch(maxRows);
}

QVariant Query::valueAt(int row, int column) const {
    if (row < 0 || row >= int(d->rows.size())) return {};
    if (row == d->cur && d->editing()) return d->buf.value(column);
    return d->rows[size_t(row)].cur.value(column);
}

UpdateStatus Query::updateStatusAt(int row) const {
    if (row < 0 || row >= int(d->rows.size())) return UpdateStatus::Unmodified;
    return d->rows[size_t(row)].status;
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

DataSetState Query::state() const {
    return d->state;
}

void Query::edit() {
    d->checkActive();
    if (d->editing()) return;
    if (d->rows.empty()) {
        insert();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    d->buf = d->rows[size_t(d->cur)].cur;
    d->mod = QList<bool>(d->buf.size(), false);
    d->setState(DataSetState::Edit);
    if (afterEdit) afterEdit(*this);
}

namespace {

double orderBefore(const std::vector<Row>& rows, int pos, double fallback) {
    if (rows.empty()) return fallback;
    const double next = rows[size_t(pos)].order;
    const double prev = pos > 0 ? rows[size_t(pos) - 1].order : next - 2;
    return (prev + next) / 2;
}

}  // namespace

void Query::insert() {
    d->checkActive();
    d->checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    if (beforeScroll) beforeScroll(*this);
    const int pos = d->cur < 0 ? 0 : d->cur;
    Row row;
    row.order = orderBefore(d->rows, pos, d->nextReadOrder - 0.5);
    d->rows.insert(d->rows.begin() + pos, std::move(row));
    d->cur = pos;
    d->beginNewRow();
}

void Query::append() {
    d->checkActive();
    d->checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    if (beforeScroll) beforeScroll(*this);
    Row row;
    row.order = d->nextAppendOrder++;
    d->rows.push_back(std::move(row));
    d->cur = int(d->rows.size()) - 1;
    d->beginNewRow();
}

void Query::post() {
    d->checkActive();
    if (!d->editing()) notEditing();
    emit aboutToPost();
    if (beforePost) beforePost(*this);
    Row& row = d->rows[size_t(d->cur)];
    const bool inserting = d->insertPending;
    if (inserting || d->mod.contains(true)) {
        if (!d->cached) {
            // Written at once; the row changes only when the server took it.
            Row written = row;
            written.cur = d->buf;
            d->applyOne(written, inserting ? UpdateKind::Insert : UpdateKind::Modify);
            row.cur = d->buf;
            row.orig = d->buf;
            row.status = UpdateStatus::Unmodified;
        } else {
            row.cur = d->buf;
            if (inserting) {
                row.status = UpdateStatus::Inserted;
                row.seq = ++d->seq;
            } else if (row.status == UpdateStatus::Unmodified) {
                row.status = UpdateStatus::Modified;
                row.seq = ++d->seq;
            }
        }
    }
    d->insertPending = false;
    d->buf.clear();
    d->mod.clear();
    d->setState(DataSetState::Browse);
    emit recordChanged();
    if (afterPost) afterPost(*this);
}

void Query::cancel() {
    if (!d->editing()) return;
    if (beforeCancel) beforeCancel(*this);
    d->discardEdit();
    emit recordChanged();
    if (afterCancel) afterCancel(*this);
}

void Query::deleteRecord() {
    d->checkActive();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->rows.empty())
        throw Exception(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete) beforeDelete(*this);
    if (beforeScroll) beforeScroll(*this);
    Row& row = d->rows[size_t(d->cur)];
    if (!d->cached) {
        d->applyOne(row, UpdateKind::Delete);
    } else if (row.status != UpdateStatus::Inserted) {
        // Kept until commitUpdates: the delete statement still has to find it.
        row.status = UpdateStatus::Deleted;
        if (row.seq == 0) row.seq = ++d->seq;
        d->deleted.push_back(std::move(row));
    }
    d->rows.erase(d->rows.begin() + d->cur);
    if (d->cur >= int(d->rows.size())) d->cur = int(d->rows.size()) - 1;
    d->buf.clear();
    d->mod.clear();
    d->setState(DataSetState::Browse);
    d->eof = d->rows.empty();
    emit dataSetChanged();
    emit recordChanged();
    if (afterDelete) afterDelete(*this);
    if (afterScroll) afterScroll(*this);
}

bool Query::cachedUpdates() const {
    return d->cached;
}
void Query::setCachedUpdates(bool on) {
    d->cached = on;
}
void Query::setUpdateObject(UpdateSql* u) {
    d->upd = u;
}
UpdateSql* Query::updateObject() const {
    return d->upd;
}

bool Query::updatesPending() const {
    if (!d->deleted.empty()) return true;
    return std::any_of(d->rows.begin(), d->rows.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const {
    return updateStatusAt(d->cur);
}

void Query::Impl::applyOne(Row& r, UpdateKind kind) {
    struct Restore {
        const Row*& p;
        ~Restore() { p = nullptr; }
    } restore{applyRow};
    applyRow = &r;
    if (q->onUpdateRecord && q->onUpdateRecord(*q, kind)) return;
    if (!upd)
        throw Exception(QStringLiteral("The query has no update object to write its changes"));
    const QString text = upd->sql(kind).join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        throw Exception(QStringLiteral("The update object has no %1 statement")
                            .arg(QLatin1String(kindName(kind))));
    Database* database = db ? db.data() : q->database();
    const QStringList stmts =
        database->prepare(text, [&](const QString& name) -> std::optional<QVariant> {
            if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
                const int i = fieldIndexOf(name.mid(4));
                if (i >= 0) return r.orig.value(i);
            }
            const int i = fieldIndexOf(name);
            if (i >= 0) return r.cur.value(i);
            return std::nullopt;
        });
    const QSqlQuery res = database->runPrepared(stmts);
    // A write that found no row did not happen: never let it pass as saved.
    static const QStringList dml{QStringLiteral("insert"), QStringLiteral("update"),
                                 QStringLiteral("delete")};
    if (!stmts.isEmpty() && dml.contains(lowerFirstKeyword(stmts.last())) &&
        res.numRowsAffected() == 0)
        throw EDatabaseError(QStringLiteral("Record not found or changed by another user"),
                             QString());
}

void Query::applyUpdates() {
    d->checkActive();
    if (d->editing()) post();
    std::vector<Row*> pending;
    for (auto* list : {&d->rows, &d->deleted})
        for (Row& r : *list)
            if (r.status != UpdateStatus::Unmodified) pending.push_back(&r);
    if (pending.empty()) return;
    std::sort(pending.begin(), pending.end(),
              [](const Row* a, const Row* b) { return a->seq < b->seq; });
    Database* db = d->db ? d->db.data() : database();
    // Several rows are written all or nothing: a half-applied cache could not be retried.
    Transaction t(*db);
    for (Row* r : pending) {
        const UpdateKind kind = r->status == UpdateStatus::Inserted  ? UpdateKind::Insert
                                : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                     : UpdateKind::Modify;
        d->applyOne(*r, kind);
    }
    t.commit();
}

void Query::commitUpdates() {
    for (Row& r : d->rows) {
        r.orig = r.cur;
        r.status = UpdateStatus::Unmodified;
        r.seq = 0;
    }
    d->deleted.clear();
    emit dataSetChanged();
}

void Query::cancelUpdates() {
    cancel();
    std::vector<Row> kept;
    kept.reserve(d->rows.size() + d->deleted.size());
    for (Row& r : d->rows)
        if (r.status != UpdateStatus::Inserted) kept.push_back(std::move(r));
    for (Row& r : d->deleted) kept.push_back(std::move(r));
    for (Row& r : kept) {
        r.cur = r.orig;
        r.status = UpdateStatus::Unmodified;
        r.seq = 0;
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Row& a, const Row& b) { return a.order < b.order; });
    d->rows = std::move(kept);
    d->deleted.clear();
    if (d->cur >= int(d->rows.size())) d->cur = int(d->rows.size()) - 1;
    if (d->cur < 0 && !d->rows.empty()) d->cur = 0;
    emit dataSetChanged();
    emit recordChanged();
}

}  // namespace plat
