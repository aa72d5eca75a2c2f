#pragma once
// Oracle dialect -> PostgreSQL (with orafce). The module keeps its statements in the
// suite's Oracle dialect; this translation runs when a statement is executed against a
// PostgreSQL server and leaves the caller's text untouched. Against an Oracle server the
// text would pass through unchanged.
//
// Bind parameters (":name", ":1", ":OLD_X") survive the translation untouched, so the
// values are bound after it and user data never passes through the adapter.
#include <QString>
#include <QStringList>

namespace plat::sql {

// Translates one statement. An anonymous block "BEGIN a; b; END;" becomes several
// statements, run in order as one unit by the caller; any other statement gives one.
QStringList adaptToPostgres(const QString& oracleSql);

}  // namespace plat::sql
