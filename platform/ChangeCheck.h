#pragma once
// Another user's saved change is never silently undone. Every update object writes all its
// columns keyed by the row's old key, from the row as it was read; so before a data set
// modifies or deletes a row read from the database, it locks that row in the save's
// transaction (SELECT ... FOR UPDATE by the update object's own table and WHERE, its :OLD_
// parameters) and compares the columns the modify statement writes with the values read.
// When one differs the save is refused ("O registro foi alterado por outro usuário. ..."),
// nothing of it is written, and cancelling the data set's changes leaves the row as the
// other user saved it. After each write the columns are read back, so that what the server
// made of them (rounding, padding, expressions, triggers) is what the next save compares
// with. Update statements other than a single UPDATE or DELETE with a WHERE are written
// unchecked; the audit columns the suite's triggers fill (DATA_/USUARIO_CRIACAO,
// DATA_/USUARIO_ALTERACAO) are never compared.
#include <QStringList>

namespace plat {

class Query;

// On by default. Off for a data set whose flow rewrites its rows by other statements of the
// same save, so that they would be taken for another user's change.
void setChangeCheck(Query& q, bool on);
// Columns left out of the comparison: the same save writes them by other statements.
void setUncheckedColumns(Query& q, const QStringList& columns);

}  // namespace plat
