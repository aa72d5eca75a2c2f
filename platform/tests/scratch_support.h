#pragma once
// Tables of the platform tests' own, created in the test program's database clone.
#include <QStringList>

#include "platform/Database.h"
#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace supr::test::scratch {

// Creates public.scratch_item (id integer key, nome varchar(40), valor numeric(12,2) >= 0,
// obs text, dados bytea, quando timestamp) and public.scratch_ficha (id integer key, codigo
// char(6), nome varchar(40), valor numeric(12,2), dia date, quando timestamp(0), obs
// varchar(40), extra varchar(20), usuario_alteracao varchar(60) that a trigger sets on every
// update) as the DBA when the environment names one, since the demo users may not create
// tables, and lets every session write them.
void createTables(supr::test::TestDatabase& db);

// Runs a statement on a raw Qt SQL connection; fails the test when it fails.
void exec(const QSqlDatabase& c, const QString& sql);
// First column of the first row of a query on a raw connection.
QVariant scalar(const QSqlDatabase& c, const QString& sql);
// Rows of public.scratch_item that match a condition, as a session sees them.
int countItems(const QSqlDatabase& c, const QString& where = QStringLiteral("true"));

// The test program's database with the scratch tables, the host's connection, the module's
// "Data_Base" on it and a second login session that sees only what is committed.
struct Sessions {
    supr::test::TestDatabase* tdb = nullptr;
    plat::Database* db = nullptr;
    QSqlDatabase host;
    QSqlDatabase other;
    // withDataBase false: no "Data_Base", for tests of the component itself.
    void open(bool withDataBase = true);
    void close();
};

}  // namespace supr::test::scratch
