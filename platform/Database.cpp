/*
 * Runs the module's SQL on a PostgreSQL session that is either the host's or opened here. A
 * statement passes through prepare(), which adapts the dialect and binds values, then
 * runPrepared(), which checks writes, sets up a transaction or savepoint and executes. Connections
 * are looked up by Qt name when needed, and the open transaction is recorded under that same name,
 * so components on one connection agree about it. A connection must be attached or opened before
 * statements run, and startTransaction() must precede commit() or rollback().
 */
#include "platform/Database.h"

#include "platform/Exceptions.h"
#include "platform/ListReader.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/SqlAdapter.h"
#include "platform/Transaction.h"
#include "platform/WritePermission.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace plat {

namespace {

QList<Database*>& registry() {
    static QList<Database*> list;
    return list;
}

// Open transactions by Qt connection name: components attached to the same host
// connection share its session, so they must share what they know of its transaction.
// The value is the serial of the open transaction.
QHash<QString, quint64>& openTransactions() {
    static QHash<QString, quint64> map;
    return map;
}

// Counts from 1, so 0 stays free to mean that no transaction is open, and a later transaction
// never gets an earlier one's number.
quint64 nextSerial() {
    static quint64 serial = 0;
    return ++serial;
}

// The server's primary message without libpq's severity prefix, then the SQLSTATE tag
// that the error translator reads. DETAIL and CONTEXT lines are dropped: they may quote
// row values, and neither statements nor values belong in a message that users see.
EDatabaseError toError(const QSqlError& e) {
    QString code = e.nativeErrorCode().trimmed();
    QString text = e.databaseText().trimmed();
    if (text.isEmpty()) text = e.driverText().trimmed();
    text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QStringList severities{QStringLiteral("ERROR:"), QStringLiteral("FATAL:"),
                                        QStringLiteral("PANIC:")};
    for (const QString& s : severities) {
        if (text.startsWith(s)) {
            text = text.mid(s.size()).trimmed();
            break;
        }
    }
    // The driver may have put the code in brackets at the end of the line; it goes, since the tag
    // below carries it. With code 23505, "ERROR: duplicate key (23505)" is by now "duplicate key
    // (23505)", loses 5 + 2 characters and ends as "duplicate key [SQLSTATE 23505]".
    if (!code.isEmpty() && text.endsWith(QLatin1Char('(') + code + QLatin1Char(')')))
        text = text.left(text.size() - code.size() - 2).trimmed();
    if (text.isEmpty()) text = QStringLiteral("Database error");
    if (!code.isEmpty()) text += QStringLiteral(" [SQLSTATE %1]").arg(code);
    return EDatabaseError(text, code);
}

int ownConnectionCounter() {
    static int n = 0;
    return ++n;
}

}  // namespace

EDatabaseError databaseError(const QSqlError& e) {
    return toError(e);
}

// At most one of handle and ownName is set: attachHandle() closes an own connection before it
// stores a handle, and open() clears the handle before it stores a name. Only the connection under
// ownName is closed and removed here.
struct Database::Impl {
    QString alias;
    QStringList params;
    QString handle;   // host connection attached to
    QString ownName;  // Qt name of a connection of our own
    QList<Query*> dataSets;

    QString connectionName() const { return handle.isEmpty() ? ownName : handle; }
};

Database::Database(QObject* parent) : QObject(parent), d(new Impl) {
    registry().append(this);
}

Database::~Database() {
    if (!d->ownName.isEmpty()) {
        openTransactions().remove(d->ownName);
        // The false argument keeps Qt from reopening the connection just to close it. The
        // temporary object is gone by the end of the statement, as removeDatabase() needs that no
        // copy is left.
        QSqlDatabase::database(d->ownName, false).close();
        QSqlDatabase::removeDatabase(d->ownName);
    }
    registry().removeAll(this);
    delete d;
}

QString Database::databaseName() const {
    return d->alias;
}
void Database::setDatabaseName(const QString& alias) {
    d->alias = alias;
}

Database* Database::findByAlias(const QString& alias) {
    for (Database* db : registry())
        if (db->d->alias.compare(alias, Qt::CaseInsensitive) == 0) return db;
    return nullptr;
}

QStringList Database::params() const {
    return d->params;
}
void Database::setParams(const QStringList& lines) {
    d->params = lines;
}

QString Database::paramValue(const QString& name) const {
    for (const QString& line : d->params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // The first matching line wins. Only the name is trimmed, and the value is whatever
        // follows the first equals sign: "PORT = 5432" yields " 5432" with its space, so open()
        // trims what it reads.
        if (line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::attachHandle(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName) ||
        !QSqlDatabase::database(connectionName, false).isOpen())
        throw Exception(
            QStringLiteral("No open database connection named '%1'").arg(connectionName));
    // This has to come before the assignment, because close() clears the handle too.
    if (!d->ownName.isEmpty()) close();
    d->handle = connectionName;
}

void Database::detachHandle() {
    d->handle.clear();
}
QString Database::handle() const {
    return d->handle;
}

void Database::open() {
    if (connected()) return;
    // A handle still set here names a connection that is no longer open; left in place,
    // connectionName() would prefer it to the new one.
    d->handle.clear();
    const QString name = QStringLiteral("supr_own_%1").arg(ownConnectionCounter());
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        const QString host = paramValue(QStringLiteral("SERVER NAME")).trimmed();
        if (!host.isEmpty()) c.setHostName(host);
        bool portOk = false;
        const int port = paramValue(QStringLiteral("PORT")).trimmed().toInt(&portOk);
        if (portOk) c.setPort(port);
        const QString dbName = paramValue(QStringLiteral("DATABASE NAME")).trimmed();
        if (!dbName.isEmpty()) c.setDatabaseName(dbName);
        const QString user = paramValue(QStringLiteral("USER NAME")).trimmed();
        if (!user.isEmpty()) c.setUserName(user);
        // Unset when empty, so that libpq's password file applies.
        const QString password = settings::value(QStringLiteral("database/password")).toString();
        if (!password.isEmpty()) c.setPassword(password);
        if (!c.open()) {
            // The error is read before c is emptied, and c is emptied before removeDatabase(),
            // which must not find a copy in use.
            const EDatabaseError err = toError(c.lastError());
            c = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw err;
        }
    }
    // Stored only after a successful open, and before afterConnect, so that the callback can
    // already run statements through this component.
    d->ownName = name;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close() {
    // Works on a copy, since a data set that unregisters itself while closing would change the
    // list under the loop.
    const QList<Query*> sets = d->dataSets;
    for (Query* q : sets) q->close();
    if (!d->ownName.isEmpty()) {
        const QString name = d->ownName;
        d->ownName.clear();
        // The session ends here and its transaction with it. For an attached handle the entry
        // stays, because the host's session goes on and other components may share it.
        openTransactions().remove(name);
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    d->handle.clear();
}

bool Database::connected() const {
    const QString name = d->connectionName();
    return !name.isEmpty() && QSqlDatabase::database(name, false).isOpen();
}

QSqlDatabase Database::connection() const {
    const QString name = d->connectionName();
    return name.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(name, false);
}

quint64 Database::transactionSerial() const {
    const QString name = d->connectionName();
    return name.isEmpty() ? 0 : openTransactions().value(name, 0);
}

bool Database::inTransaction() const {
    return transactionSerial() != 0;
}

namespace {

QSqlDatabase requireOpen(const Database& db) {
    QSqlDatabase c = db.connection();
    if (!c.isOpen())
        throw Exception(QStringLiteral("Database '%1' is not connected").arg(db.databaseName()));
    return c;
}

void control(const QSqlDatabase& c, const QString& text) {
    QSqlQuery q(c);
    if (!q.exec(text)) throw toError(q.lastError());
}

}  // namespace

void Database::startTransaction() {
    QSqlDatabase c = requireOpen(*this);
    if (inTransaction())
        throw Exception(QStringLiteral("A transaction is already open on '%1'").arg(d->alias));
    control(c, QStringLiteral("BEGIN"));
    openTransactions().insert(d->connectionName(), nextSerial());
}

void Database::commit() {
    QSqlDatabase c = requireOpen(*this);
    if (!inTransaction())
        throw Exception(QStringLiteral("No transaction is open on '%1'").arg(d->alias));
    // A failed COMMIT (a deferred constraint) ends the transaction all the same.
    openTransactions().remove(d->connectionName());
    control(c, QStringLiteral("COMMIT"));
}

void Database::rollback() {
    QSqlDatabase c = requireOpen(*this);
    if (!inTransaction())
        throw Exception(QStringLiteral("No transaction is open on '%1'").arg(d->alias));
    try {
        emit aboutToRollback();
    } catch (...) {
        // Whatever a data set failed to read, the rollback itself must reach the server.
    }
    // Forgotten before the command is sent: if ROLLBACK fails, its error is thrown but the
    // component no longer counts as in a transaction.
    openTransactions().remove(d->connectionName());
    control(c, QStringLiteral("ROLLBACK"));
}

QStringList Database::prepare(const QString& oracleSql, const ParamLookup& lookup) const {
    QStringList out = markBlock(oracleSql, sql::adaptToPostgres(oracleSql));
    // Values are bound last, so the adapter never works on their text.
    for (QString& s : out) s = sql::bindParams(s, lookup);
    return out;
}

QSqlQuery Database::runPrepared(const QStringList& statements) {
    QSqlDatabase c = requireOpen(*this);
    // A write the window's use does not allow never reaches the server.
    checkWrites(this, statements);
    if (!inTransaction() && statements.size() > 1) {
        // Outside a transaction, a block's statements commit or fail together.
        Transaction t(*this);
        // A transaction is open by now, so the nested call passes this branch and takes the
        // savepoint path. Two statements thus run as BEGIN, SAVEPOINT, both statements, RELEASE,
        // COMMIT.
        QSqlQuery result = runPrepared(statements);
        t.commit();
        return result;
    }
    QSqlQuery result(c);
    // Numbers are fetched as strings to keep their digits. The policy takes effect at the next
    // exec(), so it is set beforehand.
    result.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (statements.isEmpty()) return result;
    // Inside a transaction a failed statement is undone alone, as the suite's server does by
    // itself; outside one a single statement commits at once.
    const bool inTx = inTransaction();
    if (inTx) control(c, QStringLiteral("SAVEPOINT supr_stmt"));
    // One savepoint covers the whole list: if the third statement fails, the first two are undone
    // with it. Each exec() replaces the previous result.
    for (const QString& s : statements) {
        if (!result.exec(s)) {
            const EDatabaseError err = toError(result.lastError());
            if (inTx) {
                control(c, QStringLiteral("ROLLBACK TO SAVEPOINT supr_stmt"));
                // ROLLBACK TO leaves the savepoint defined; without the release, another one would
                // pile up with each failure.
                control(c, QStringLiteral("RELEASE SAVEPOINT supr_stmt"));
            }
            throw err;
        }
    }
    if (inTx) control(c, QStringLiteral("RELEASE SAVEPOINT supr_stmt"));
    return result;
}

QSqlQuery Database::run(const QString& oracleSql, const ParamLookup& lookup) {
    return runPrepared(prepare(oracleSql, lookup));
}

int Database::execute(const QString& sql, const QVariantMap& params) {
    QSqlQuery q = run(sql, [&params](const QString& name) -> std::optional<QVariant> {
        // The map's own lookup is case-sensitive, hence the scan. If keys differ only in case, the
        // first in map order wins: "ID" before "Id".
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
        return std::nullopt;
    });
    return q.numRowsAffected();
}

void Database::registerDataSet(Query* q) {
    if (!d->dataSets.contains(q)) d->dataSets.append(q);
}

void Database::unregisterDataSet(Query* q) {
    d->dataSets.removeAll(q);
}
QList<Query*> Database::dataSets() const {
    return d->dataSets;
}

}  // namespace plat
