/*
 * Runs SQL for the tests and flattens results into strings that a test can compare in one step.
 * value, rows and exec go through run, where a failing statement ends the process. errorOf runs
 * its statement itself and hands the failure back as text, for tests that expect a refusal.
 * loginAs registers named Qt connections, which closeLogins later finds again by their common name
 * prefix.
 */
#include "suite-db/tests/sql_support.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace supr::test::suitedb {

namespace {

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q(db);
    // Statements without parameters run as they are: SET and the like cannot be prepared.
    bool ok = false;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        // Values are positional: the first in the list fills the first question mark.
        for (const QVariant& v : binds) q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

}  // namespace

QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = run(db, sql, binds);
    return q.next() ? q.value(0) : QVariant();
}

QString rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = run(db, sql, binds);
    QStringList out;
    while (q.next()) {
        QStringList columns;
        for (int i = 0; i < q.record().count(); ++i) columns << nullOr(q.value(i));
        out << columns.join(QLatin1Char('|'));
    }
    // Rows (1, null) and (2, x) give "1|null;2|x"; no rows give an empty string.
    return out.join(QLatin1Char(';'));
}

void exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    run(db, sql, binds);
}

QString errorOf(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (q.exec(sql)) return {};
    const QSqlError e = q.lastError();
    return e.databaseText().trimmed() + QStringLiteral(" [SQLSTATE ") + e.nativeErrorCode() +
           QLatin1Char(']');
}

QString nullOr(const QVariant& v) {
    return v.isNull() ? QStringLiteral("null") : v.toString();
}

QSqlDatabase loginAs(const QString& database, const QString& user) {
    const QString name = QStringLiteral("login_") + user;
    // The user alone forms the connection's key, so a second call returns the session already
    // open.
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setDatabaseName(database);
    db.setUserName(user);
    if (!db.open()) qFatal("login %s: %s", qPrintable(user), qPrintable(db.lastError().text()));
    return db;
}

void closeLogins() {
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("login_"))) {
            // Passing false keeps a closed connection from being reopened here. The temporary
            // handle is gone before removeDatabase, which needs the connection to be out of use.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
}

}  // namespace supr::test::suitedb
