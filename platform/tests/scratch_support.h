#pragma once
// Tables of the platform tests' own, created in the test program's database clone.
#include <QStringList>

#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace scratch {

// Creates public.scratch_item (id integer key, nome varchar(40), valor numeric(12,2),
// obs text, dados bytea, quando timestamp) as the DBA when the environment names one,
// since the demo users may not create tables, and lets every session write it.
void createTables(supr::test::TestDatabase& db);

// Runs a statement on a raw Qt SQL connection; fails the test when it fails.
void exec(const QSqlDatabase& c, const QString& sql);
// First column of the first row of a query on a raw connection.
QVariant scalar(const QSqlDatabase& c, const QString& sql);

}  // namespace scratch
