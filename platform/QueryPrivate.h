#pragma once
// The inside of plat::Query, shared by the files that implement it:
//   Query.cpp        statement, opening and closing, running, navigation
//   QueryFields.cpp  fields, parameters and the update object's statements
//   QueryValues.cpp  conversion between the server's values and the fields' types
//   QueryCursor.cpp  reading the result on demand through a server-side cursor
//   QueryCache.cpp   editing, posting and the cached updates
//   QueryWritten.cpp rows written ahead of applyUpdates inside a transaction
// Platform code only: nothing outside these files includes it.
#include "platform/Database.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <memory>
#include <vector>

namespace plat {

// Rows read when a query opens and each time navigation runs past what has been read.
constexpr int kBatch = 200;

// --- value conversion (QueryValues.cpp) ---------------------------------------------------

// Field type of a PostgreSQL type oid as the QPSQL driver reports it (built-in types only).
FieldType typeFromOid(int oid);
// An integer as int when it fits, else as 64-bit.
QVariant integerVariant(qint64 n);
// A value as the driver gives it (numerics as text under the high-precision policy) in the
// field's type. Null is always an invalid QVariant.
QVariant fromSql(const QVariant& v, FieldType t);
// A value the user or the code gives a field, in the field's type; throws plat::Exception
// "'v' is not a valid value for field 'X'" when it cannot be one.
QVariant coerce(const QVariant& v, FieldType t, const QString& fieldName);
// Null equals only null; otherwise QVariant equality.
bool sameValue(const QVariant& a, const QVariant& b);

// --- fields (QueryFields.cpp) ---------------------------------------------------------------

// A result column's name as the data set shows it: a name PostgreSQL folded to lower case
// (no ASCII capital in it) in upper case, as the original server reports it; a name quoted
// on purpose ("Código") as it is.
QString displayFieldName(const QString& serverName);

// --- statements (Query.cpp) -----------------------------------------------------------------

// First keyword of a statement in lower case, after blanks, "(" and comments.
QString lowerFirstKeyword(const QString& sql);
bool isSelectLike(const QString& sql);

[[noreturn]] void notEditing();

// ---------------------------------------------------------------------------------------------

struct Row {
    QList<QVariant> cur;   // values as they stand in the cache
    QList<QVariant> orig;  // values as read or as last committed
    UpdateStatus status = UpdateStatus::Unmodified;
    quint64 seq = 0;   // order of the first cached change: updates apply in this order
    double order = 0;  // position key: keeps rows in place through deletes and cancels
};

// A row that applyCurrent() wrote inside a transaction: what it was before, so that a
// rollback of that transaction makes it pending again.
struct WrittenMark {
    quint64 transaction = 0;
    double order = 0;            // the row's position key
    QList<QVariant> written;     // values written (the row's orig since then)
    QList<QVariant> origBefore;  // orig before the write
    UpdateStatus statusBefore = UpdateStatus::Unmodified;
    quint64 seqBefore = 0;
};

struct Query::Impl {
    Query* q;
    QString alias = plat::AliasDataBase();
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
    const Row* applyRow = nullptr;     // row being applied: fields read it
    std::vector<WrittenMark> written;  // rows written ahead by applyCurrent()
    QMetaObject::Connection writtenHook;

    explicit Impl(Query* owner) : q(owner) {}

    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }
    void setState(DataSetState s);
    void checkActive() const;

    // Parameters (QueryFields.cpp)
    void syncParams();
    Database::ParamLookup paramLookup();

    // Fields (QueryFields.cpp)
    FieldType fieldType(int oid);
    void buildFields(const QSqlRecord& rec);
    int fieldIndexOf(const QString& name) const;

    // Reading (QueryCursor.cpp)
    Row readRow(const QSqlQuery& r) const;
    void declareCursor(Database& database, const QString& select);
    void closeCursor();
    int fetch(int n, bool firstBatch = false);  // up to n more rows; returns how many came
    void fetchAll();
    bool reach(int i);  // makes sure row i has been read when it exists
    void scrollTo(int target);

    // Editing and cached updates (QueryCache.cpp)
    void checkBrowseMode();
    void discardEdit();
    void beginNewRow();
    void applyOne(Row& r, UpdateKind kind);
    // Rows written in the transaction being rolled back are pending again (QueryWritten.cpp).
    void undoWritten();
};

}  // namespace plat
