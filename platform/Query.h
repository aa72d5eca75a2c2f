#pragma once
// A query on a database alias with named parameters, cached updates and an update
// object: the module's data set. SQL is kept as lines exactly as written (markers such as
// "/* Clausula WHERE */" and comments included).
//
// Reading is on demand: open() reads the first rows, navigation and fetchMore() read on.
// No transaction is held open between calls for that.
//
// Windowed reading (setWindowed, for lists over large results): the result stays on the
// server in a scrollable cursor; open() learns its row count and the data set holds only a
// few blocks of rows around what is shown and the current row, reading others by position
// when navigation or a grid needs them, so memory stays bounded whatever is reached. Rows
// inserted, changed or deleted since opening stay layered over the cursor's rows (also after
// commitUpdates) until the data set is reopened. The cursor is declared outside any
// transaction; a windowed data set opened while a transaction is open reads as a plain one
// (every row it reads kept, the rest read before a rollback could take the cursor).
//
// Cached updates: edits stay in the data set until applyUpdates() writes them through the
// update object (or, without one, is an error). applyUpdates() does not forget them:
// only commitUpdates() does, so that a save rolled back after applyUpdates() can be
// retried and writes exactly once.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

class Database;
class Query;

enum class FieldType {
    Unknown,
    String,
    Memo,
    Integer,
    Float,
    Numeric,
    Boolean,
    Date,
    DateTime,
    Blob
};
enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };

class Field {
public:
    // As the original server names it: a name PostgreSQL reports all in lower case (an
    // unquoted name) in upper case, CODIGO_FAMILIA; a mixed-case alias ("Código") as written.
    QString fieldName() const;
    FieldType dataType() const;
    bool isBlob() const;  // Memo or Blob
    int index() const;
    bool isNull() const;
    QVariant value() const;            // current value of the current row
    QVariant oldValue() const;         // value as read (or as last committed to the cache)
    void setValue(const QVariant& v);  // only in Edit or Insert state, else throws
    void clear();                      // set null

    QString asString() const;  // null -> ""
    int asInteger() const;     // null -> 0
    double asFloat() const;    // null -> 0
    QDateTime asDateTime() const;
    void setAsString(const QString& s);
    void setAsInteger(int v);
    void setAsFloat(double v);
    void setAsDateTime(const QDateTime& v);

    bool modified() const;  // changed since the row entered Edit/Insert
    int size() const;       // declared length of a text column (varchar(n)), else 0
    Query* dataSet() const;

private:
    friend class Query;
    Field(Query* q, int index, QString name, FieldType type);
    Query* q_;
    int index_;
    QString name_;
    FieldType type_;
    int size_ = 0;
};

// A parameter found in the SQL text. Setting a value through setAsX fixes its type; a
// text parameter set to "" is bound as NULL (the suite's server treats empty text as null).
class Param {
public:
    QString name() const;
    QVariant value() const;
    FieldType dataType() const;
    bool isNull() const;
    void setValue(const QVariant& v);  // type from the variant
    void setAsString(const QString& v);
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setAsDateTime(const QDateTime& v);
    void setAsDate(const QDate& v);
    void setAsBlob(const QByteArray& v);
    void clear();

private:
    friend class Query;
    friend class Params;
    QString name_;
    QVariant value_;
    FieldType type_ = FieldType::Unknown;
};

class Params {
public:
    int count() const;
    Param& operator[](int i);
    Param* findParam(const QString& name);    // any case, nullptr when missing
    Param& paramByName(const QString& name);  // any case, throws when missing
    QStringList names() const;

private:
    friend class Query;
    std::vector<std::unique_ptr<Param>> list_;
};

// Parameter names in SQL order, each once, as parsed by the platform's own parser
// (":name", ":1", ":OLD_X"; literals, quoted identifiers, comments and "::" skipped).
QStringList parseParamNames(const QString& sql);

// Insert, modify and delete statements on a base table. Parameters take the current
// row's field values by name; ":OLD_X" takes the old value of field X.
class UpdateSql {
public:
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
    QStringList& sql(UpdateKind k);
};

class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    QString databaseName() const;  // alias, "Data_Base" by default
    void setDatabaseName(const QString& alias);
    void setDatabase(Database* db);  // bind directly, bypassing the alias
    Database* database() const;      // resolved component (throws when none)

    QStringList& sql();  // edit freely while closed; params re-parsed
    void setSql(const QStringList& lines);
    void setSqlText(const QString& text);  // split into lines
    QString sqlText() const;               // lines joined with "\n"

    Params& params();
    Param& paramByName(const QString& name);

    // Opening and running
    void open();  // SELECT; reads the first rows
    void close();
    void execSql();  // any other statement
    bool active() const;
    int rowsAffected() const;

    // Navigation
    bool isEmpty() const;
    bool eof() const;
    bool bof() const;
    void first();
    void next();
    void prior();
    void last();           // reads everything (windowed: only the last rows)
    int recNo() const;     // 0-based current row, -1 when none
    void moveTo(int row);  // reads on as needed
    int recordCount();     // reads everything (windowed: known from opening)
    // Rows that can be reached without reading on: those read so far (including inserted);
    // windowed, every row of the result, read by position when asked for.
    int fetchedCount() const;
    bool canFetchMore() const;
    int fetchMore(int maxRows = 100);  // returns rows read

    // Windowed reading, from the next open() on (see above).
    void setWindowed(bool on);
    bool windowed() const;
    // True while this opening reads by position (windowed and opened outside a transaction).
    bool readsByPosition() const;
    // Rows of the window: a multiple of the block read at a time, at least two blocks.
    void setWindowRows(int rows);
    // Rows held in memory now: read rows, the changes layered over them and deleted rows.
    int rowsHeld() const;

    // Grid access without moving the cursor
    QVariant valueAt(int row, int column) const;
    UpdateStatus updateStatusAt(int row) const;

    // Fields of the current row
    int fieldCount() const;
    Field& field(int i);
    Field* findField(const QString& name);    // any case
    Field& fieldByName(const QString& name);  // any case, throws "Field 'X' not found"
    QStringList fieldNames() const;           // as Field::fieldName gives them, in column order

    // Editing
    DataSetState state() const;
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();

    // Cached updates
    bool cachedUpdates() const;
    void setCachedUpdates(bool on);
    void setUpdateObject(UpdateSql* u);  // not owned
    UpdateSql* updateObject() const;
    bool updatesPending() const;
    UpdateStatus updateStatus() const;  // current row
    void applyUpdates();                // runs the update object; cache kept
    void commitUpdates();               // forgets applied changes
    // Writes the current row's cached change now (posting it first when editing), in the
    // transaction that is open. The row is marked written in that transaction: the
    // following applyUpdates() skips it, a rollback makes it pending again as it was, and
    // the commit leaves it saved. Outside a transaction the write commits at once.
    void applyCurrent();
    void cancelUpdates();  // back to the rows as read

    // Events, as the windows hook them. Each may throw; EAbort cancels the action.
    std::function<void(Query&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Query&)> beforeInsert, afterInsert, onNewRecord;
    std::function<void(Query&)> beforeEdit, afterEdit;
    std::function<void(Query&)> beforePost, afterPost;
    std::function<void(Query&)> beforeCancel, afterCancel;
    std::function<void(Query&)> beforeDelete, afterDelete;
    std::function<void(Query&)> beforeScroll, afterScroll;
    // Per-row hook while applying: return true when it has done the row itself.
    std::function<bool(Query&, UpdateKind)> onUpdateRecord;

signals:
    // At the start of post(), before beforePost: bound controls write what is still pending.
    void aboutToPost();
    void stateChanged(plat::DataSetState state);
    void fieldChanged(plat::Field* field);  // a value of the current row changed
    void recordChanged();                   // current row moved or was reloaded
    void dataSetChanged();                  // opened, closed, rows added or removed
    void rowsFetched(int first, int last);

private:
    friend class Field;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace plat
