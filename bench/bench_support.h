#pragma once
// What the benchmarks share: the median of their runs, psql's own time for a statement, and
// the host-style connection they open from the PG* environment.
#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace bench {

// Median of the runs (0 when there are none).
double mediana(std::vector<double> v);

// psql's \timing of the statement run to completion with its rows discarded
// (psql -X -A -t -o /dev/null), in the given database or PGDATABASE's; -1 when psql fails.
double tempoPsqlMs(const QString& sql, const QString& banco = {});

// Opens the Qt SQL connection "host" on PGDATABASE; on failure says how to start the
// database and returns an invalid connection.
QSqlDatabase abreConexaoHost();

// The host connection with the session the suite's hosts leave for the module (see
// host/main.cpp): NLS parameters, company 1 and the *BDE* session rows. False, with the
// reason on stderr, when it cannot.
bool abreSessaoHost();

}  // namespace bench
