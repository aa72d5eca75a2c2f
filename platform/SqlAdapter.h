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
#include <QVariant>
#include <functional>
#include <optional>

namespace plat::sql {

// Translates one statement. An anonymous block "BEGIN a; b; END;" becomes several
// statements, run in order as one unit by the caller; any other statement gives one.
// A text without any statement (blank, or comments only) gives none.
QStringList adaptToPostgres(const QString& oracleSql);

// Names of the bind parameters of a statement (":name", ":1", ":OLD_X"), in order of
// first appearance, each once (compared in any case; the first spelling is kept).
// Literals, quoted identifiers, comments, "::" casts and ":=" are not parameters.
QStringList paramNames(const QString& sql);

// A PostgreSQL literal for a value: NULL for null, invalid dates and empty text (the
// suite's server treats empty text as null); numbers in the C locale without exponent;
// text as a quoted literal (E'...' when it holds a backslash, so that it reads the same
// whatever standard_conforming_strings says); DATE/TIMESTAMP/TIME literals; booleans as
// 1/0; byte arrays as bytea. Throws plat::Exception for NaN/infinity, text holding a NUL
// character and types that have no literal.
QString toLiteral(const QVariant& value);

// Replaces every parameter of an adapted statement by toLiteral(lookup(name)). Throws
// plat::Exception "Parameter 'X' not found" when lookup gives nullopt.
// Values keep their own type here, whatever column they meet: the original server's
// conversions between text, numbers and dates (a number against a text key, LIKE on a
// number or a date) are made by the suite database (suite-db/015_conversao_implicita.sql),
// and only there.
using ParamLookup = std::function<std::optional<QVariant>(const QString& name)>;
QString bindParams(const QString& adaptedSql, const ParamLookup& lookup);

}  // namespace plat::sql
