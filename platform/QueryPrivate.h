#pragma once
// The inside of plat::Query, shared by the files that implement it:
//   Query.cpp        statement, opening and closing, running, navigation
//   QueryFields.cpp  fields, parameters and the update object's statements
//   QueryValues.cpp  conversion between the server's values and the fields' types
//   QueryCursor.cpp  reading the result on demand through a server-side cursor
//   QueryWindow.cpp  windowed reading: rows by position, changes layered over the cursor's
//   QueryCache.cpp   editing, posting and the cached updates
//   QueryWritten.cpp rows written ahead of applyUpdates inside a transaction
//   QueryCheck.cpp   a row locked and compared with the database before it is written
//   QueryRefresh.cpp rows read again in place of those read before
// Platform code only: nothing outside these files includes it.
#include "platform/Database.h"
#include "platform/ListReader.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace plat {

// Rows read when a query opens and each time navigation runs past what has been read.
constexpr int kBatch = 200;
// Windowed reading: rows read at a time by position, and rows held by default.
constexpr int kBlockRows = 100;
constexpr int kWindowRows = 600;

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
// A value stored in the database still equal to another as the data set holds them: numbers
// by value, empty text as null, blank padding ignored, a date as its day's first moment.
bool sameStoredValue(const QVariant& a, const QVariant& b);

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
// A modify or delete whose row is not there (deleted by someone else, or its key changed).
[[noreturn]] void recordNotFound();

// ---------------------------------------------------------------------------------------------

struct Row {
    QList<QVariant> cur;   // values as they stand in the cache
    QList<QVariant> orig;  // values as read or as last committed
    // The compared columns as the database held them after this data set last wrote the
    // row (triggers and expressions applied), by field; empty when not written since read.
    QList<QVariant> stored;
    QList<QVariant> storedNext;  // read back by a write not yet committed to the cache
    // The compared columns as a refused save found them, by field: the row takes them when
    // its changes are cancelled, so that it shows what the other user saved.
    QList<QVariant> reread;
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
    QList<QVariant> storedBefore;
};

// How a row is found and compared before its write, from the update object's own single
// UPDATE or DELETE (QueryCheck.cpp).
struct RowLock {
    QString table;         // the statement's table, alias included, as written
    QString where;         // its condition, parameters as written
    QStringList columns;   // columns the modify statement writes that a field holds
    QList<int> fields;     // the field of each column
    QList<bool> compared;  // false for a column the database or the same save changes
};

// A row read again (refreshRows): its key columns' values and the fresh values of the row.
struct RefreshedRow {
    std::vector<int> keyColumns;
    QList<QVariant> values;
};

// Rows of a windowed cursor read together: positions first .. first + rows.size() - 1.
struct Block {
    int first = 0;
    std::vector<Row> rows;
    quint64 used = 0;  // last use, for dropping the least recently used
    // The last rows, read before the count was known: placed at the end of the estimate,
    // moved to the true end when the count arrives.
    bool fromEnd = false;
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
    // Rows in navigation order. Windowed, only the layer: rows added, and rows of the cursor
    // changed or copied for changing, sorted by order (a cursor row at position p has
    // order p + 1).
    std::vector<Row> rows;
    std::vector<Row> deleted;  // deleted in the cache, not yet committed
    int cur = -1;
    bool bof = true;
    bool eof = true;

    QString cursor;
    bool cursorOpen = false;
    quint64 cursorTx = 0;  // transaction the cursor was declared in, 0 outside one
    QMetaObject::Connection rollbackHook;
    double nextReadOrder = 1;
    double nextAppendOrder = 1e15;

    // Windowed reading (QueryWindow.cpp)
    bool windowed = false;    // asked for
    bool byPosition = false;  // this opening reads by position
    int windowRows = kWindowRows;
    int serverCount = 0;  // rows of the cursor
    int cursorPos = -1;   // rows before the server's cursor position, -1 when unknown
    std::vector<Block> blocks;
    std::vector<int> gone;  // cursor positions deleted for good, sorted
    quint64 useClock = 0;
    bool readFailed = false;  // reads that may not fail stop trying until navigation succeeds
    // Rows read again since opening: every row read from the cursor takes their values.
    std::vector<RefreshedRow> refreshed;
    QString sentSelect;  // the statement the server got for this opening
    std::function<QString(const QString&)> sentRewrite;

    // The list's own connection (ListReader.cpp): asked for, and in use for this opening.
    bool ownConnection = false;
    bool ownCursor = false;
    std::unique_ptr<ListReader> reader;
    quint64 generation = 0;      // of the current opening; replies of others are stale
    bool countKnown = true;      // false while serverCount is the planner's estimate
    int readEnd = 0;             // cursor rows read so far (positions below it exist)
    std::set<int> pendingReads;  // blocks asked for without waiting
    QString reversedSelect;      // the statement ordered the other way round, or empty
    int tailFirst = -1;          // position of the last rows read from the end, -1 none
    // What a failure of this opening's rest does instead of showing the error.
    std::function<void(const EDatabaseError&)> restFailure;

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

    // Rows read again (QueryRefresh.cpp), for plat::refreshRows, which is not a member of
    // Query: the registration hands it this member, which may reach the query's inside.
    static int refreshRows(Query& query, const QStringList& keyFields, Query& fresh);
    static const bool refreshRegistered;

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
    Row rowOf(const QList<QVariant>& values) const;  // values as the driver gives them
    // A row as read, with the fresh values of a row read again by its key (QueryRefresh.cpp).
    bool takeRefreshed(Row& r) const;
    void declareCursor(Database& database, const QString& select);
    void closeCursor();
    int fetch(int n, bool firstBatch = false);  // up to n more rows; returns how many came
    void fetchAll();
    bool reach(int i);  // makes sure row i has been read when it exists
    void scrollTo(int target);

    // Windowed reading and rows by navigation index, for both ways of reading
    // (QueryWindow.cpp)
    void declareScrollCursor(Database& database, const QString& select);
    void resetWindow();
    int count();  // rows in navigation order
    struct Slot {
        int layer = -1;   // index into rows
        int server = -1;  // cursor position of a row not in the layer
    };
    Slot locate(int i);
    int serverPos(const Row& r) const;  // cursor position of a row, -1 for an added row
    const Row* rowAt(int i);            // nullptr when it cannot be read; never throws
    const Row& loadRow(int i);          // reads it when needed; throws when it cannot
    const Row* currentRow() { return cur < 0 ? nullptr : rowAt(cur); }
    Row& layerRow(int i);            // the row to change, copied into the layer first
    void insertRow(int pos, Row r);  // at navigation index pos (r.order set)
    Row takeRow(int i);              // out of navigation
    double orderBefore(int pos);     // order for a row inserted at pos
    void forgetRow(const Row& r);    // a cursor row deleted for good stays hidden
    void settleDeleted();            // committed deletes stay hidden
    const Row* serverRow(int p, bool mayThrow);
    void loadBlock(int first);
    void dropOldBlocks();
    int heldRows() const;
    void keepBlock(int first, std::vector<QList<QVariant>>& raw, bool fromEnd = false);
    bool heldAt(int i);  // row i is in the layer or a block held
    // The rest failed: the rows read are all there is; the error goes to the opening's
    // handler (queued; the call that met it ends silently) or is shown (thrown to the call).
    void restFailed(const ListReply& r, bool inCall);
    // The server ended the list's session: the list reopens (a new connection) at the
    // current row's ordering values, from the event loop. False when it may not (changes
    // typed and not saved).
    bool reopenLost();
    // The last screen before the count is known (Ctrl+End): false when it cannot be read
    // that way and the count is needed.
    bool readTail();
    // The current row moved to the row with this key, found by the server's count of the
    // rows ordered before it; false when it is not listed.
    bool locateKey(const QStringList& keyFields, const QList<QVariant>& values);
    // The list's own connection (QueryWindow.cpp)
    bool openOwn(Database& database, const QString& select);
    void arrived(ListReply& r);
    void takeCount(int exact, bool later);
    void ensureCount();
    static Impl& of(const Query& query) { return *query.d; }
    static const bool listRegistered;

    // Editing and cached updates (QueryCache.cpp)
    void checkBrowseMode();
    void discardEdit();
    void beginNewRow();
    void applyOne(Row& r, UpdateKind kind);
    // The check of a row against the database before its write, and the reading of what
    // was stored after it (QueryCheck.cpp).
    // Parameters of the update object's statements: ":OLD_X" the value read (after the
    // write: the value written, the row's key from then on), others the current value.
    Database::ParamLookup rowLookup(const Row& r, bool written) const;
    std::optional<RowLock> lockFor(UpdateKind kind);
    void checkUnchanged(Row& r, const RowLock& lock, Database& database);
    void readStored(Row& r, const RowLock& lock, Database& database);
    // Rows written in the transaction being rolled back are pending again (QueryWritten.cpp).
    void undoWritten();
};

}  // namespace plat
