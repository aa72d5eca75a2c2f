#pragma once
// The search conditions a user may write by hand in a list's filter (and the conditions
// windows add to it) run with the module's own rights, so they are accepted only within a
// small grammar before any statement reaches the database:
//
//   condition  := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | "(" condition ")" | predicate
//   predicate  := value ( compare value
//                       | [NOT] LIKE value [ESCAPE literal]
//                       | [NOT] BETWEEN value AND value
//                       | IS [NOT] NULL
//                       | [NOT] IN "(" value { "," value } ")" )
//   compare    := "=" | "<>" | "!=" | "^=" | "<" | ">" | "<=" | ">="
//   value      := literal | [+|-] number | column | NULL
//               | function "(" value { "," value } ")"
//   column     := [X "."] name          (a column of the list's own result, any case,
//                                        quoted or not)
//   function   := TO_DATE | UPPER | LOWER | TRIM | NVL | TRUNC
//   literal    := '...' with quotes doubled
//
// Keywords in any case. Anything else (a subquery, another table or schema, another
// function, a comment, a second statement, an operator outside the list) is refused.
#include <QDate>
#include <QString>
#include <QStringList>

namespace filtro {

// True when `criterio` is a condition of the grammar over the columns `colunas`; an
// empty or blank text is accepted (no condition). Otherwise false, and `motivo` (when
// given) says in the user's words what was refused.
bool CriterioValido(const QString& criterio, const QStringList& colunas, QString* motivo = nullptr);

// One entry of an ordering: a column of `colunas` (quoted or not), optionally followed by
// DESC or ASC. False for anything else.
bool OrdenacaoValida(const QString& entrada, const QStringList& colunas);

// A field's name as the module writes it: the server keeps unquoted names in lower case,
// the module's statements in upper case (a quoted upper-case name reaches the same column).
// A name with upper-case or non-ASCII letters of its own stays as it is.
QString NomeColuna(const QString& nomeCampo);
// The name in double quotes, a quote inside doubled.
QString NomeAspas(const QString& nome);

// A text as an SQL literal: in single quotes, each quote inside doubled.
QString LiteralTexto(const QString& valor);

// A number as the user types it (a decimal comma or point, an optional sign, thousand
// points when a comma marks the decimals) written for SQL with a decimal point; false when
// the text is not a number.
bool NumeroSql(const QString& valor, QString* sql);

// A date as the user types it, day first: d/M/yyyy, or d/M/yy with yy below 50 read as 20yy
// and the rest as 19yy. An invalid date (not a date of the calendar, or another shape).
QDate DataDigitada(const QString& valor);

}  // namespace filtro
