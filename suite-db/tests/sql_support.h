#pragma once
// Statement helpers of the suite database's tests: every failure of a statement that must
// work ends the test program with the statement and the server's text.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace supr::test::suitedb {

// First column of the first row (null when no row), with positional bind values.
QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
// Every row, its columns joined by "|", the rows by ";" (null columns as "null").
QString rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
void exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
// The text the module hands to the error function: the server's message and its state;
// empty when the statement works.
QString errorOf(const QSqlDatabase& db, const QString& sql);
QString nullOr(const QVariant& v);
// A session of another demo login on the test's database (its password from the pgpass
// file, like the host's), opened once; closeLogins() closes them all.
QSqlDatabase loginAs(const QString& database, const QString& user);
void closeLogins();

}  // namespace supr::test::suitedb
