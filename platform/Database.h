#pragma once
// Database1's platform side: a named database component ("Data_Base") that either
// attaches to the host's open Qt SQL connection or opens one of its own from its
// parameter list. Every statement of the module runs through one of these.
//
// Semantics the module relies on:
// - outside an explicit transaction each statement is committed at once;
// - inside one (startTransaction .. commit/rollback) a failed statement is undone alone and
//   the transaction stays usable, as on the suite's original server;
// - statements are written in the suite's Oracle dialect and adapted when run.
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlDatabase;

namespace plat {

class Query;

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Alias under which queries find this component; compared without regard to case.
    QString databaseName() const;
    void setDatabaseName(const QString& alias);
    // The live component registered under an alias (any case), or nullptr.
    static Database* findByAlias(const QString& alias);

    // Parameter list: "NAME=value" lines. Known names for a connection of its own:
    // "SERVER NAME" (host or socket folder), "PORT", "DATABASE NAME", "USER NAME",
    // "DEFAULT COMPANY", "LANGUAGE". The password is never a parameter: it comes from the
    // installation settings ("database/password").
    QStringList params() const;
    void setParams(const QStringList& lines);
    QString paramValue(const QString& name) const;  // name in any case; empty when missing

    // The host's handle is the name of an open connection of Qt SQL in this process.
    // Attaching does not run afterConnect. Throws plat::Exception when no open
    // connection has that name.
    void attachHandle(const QString& connectionName);
    void detachHandle();
    QString handle() const;  // empty when not attached

    // Opens a connection of its own from the parameters, then runs afterConnect.
    void open();
    // Closes every data set on this component, then the connection (a connection of its
    // own is closed; the host's stays open, only the attachment ends).
    void close();
    bool connected() const;

    std::function<void(Database&)> afterConnect;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs one statement (Oracle dialect) with already-typed named parameter values, for
    // platform code; windows use Query. Returns rows affected.
    int execute(const QString& sql, const QVariantMap& params = {});

    // Value of a named parameter, or nullopt when the caller has none of that name.
    using ParamLookup = std::function<std::optional<QVariant>(const QString& name)>;
    // Adapts a statement of the module and binds its parameters as literals: the text
    // that will reach the server (several statements for a block). Runs nothing.
    QStringList prepare(const QString& oracleSql, const ParamLookup& lookup) const;
    // Runs prepared statements as one unit under the transaction rules above and returns
    // the result of the last one. Every statement of the module reaches the server here.
    QSqlQuery runPrepared(const QStringList& statements);
    QSqlQuery run(const QString& oracleSql, const ParamLookup& lookup);
    // Changes each time a transaction starts; 0 while none is open. Lets a data set tell
    // whether something it did belongs to the transaction now open.
    quint64 transactionSerial() const;

    // The Qt SQL connection underneath (platform code only).
    QSqlDatabase connection() const;

    // Data sets register themselves while open so that close() and rollback() reach them.
    void registerDataSet(Query* q);
    void unregisterDataSet(Query* q);
    QList<Query*> dataSets() const;

signals:
    // Emitted before a rollback reaches the server, so that open result sets read what
    // they still need.
    void aboutToRollback();

private:
    struct Impl;
    Impl* d;
};

}  // namespace plat
