#pragma once
// A windowed list reading through a connection of its own, in a worker thread: its first
// block arrives as soon as the server has it, and the rest of the result (its count, the
// rows far down) is computed behind it without holding up the window. The host's connection
// ("Data_Base") stays free for everything else; its session (user, role, date style, company,
// program) is copied to the list's connection at each opening. When that connection cannot
// be opened the list reads on "Data_Base" as before.
#include "platform/Exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace plat {

class Query;

// From the next open() on, a windowed data set reads through a connection of its own.
void setOwnConnection(Query& q, bool on);
// True while this opening reads through the list's own connection.
bool readsOnOwnConnection(const Query& q);
// True while the row count is the planner's estimate and the exact count is still coming.
bool countPending(const Query& q);
// The statement the server was given for the current opening, as the adapter wrote it.
QString sentText(const Query& q);
// What the server receives in place of the data set's text, from the next opening on (the
// text the window shows and stores stays as it is); empty: the text itself.
void setSentRewrite(Query& q, std::function<QString(const QString&)> rewrite);

// A windowed list's current row moved to the row whose `keyFields` hold `values`, found where
// it stands by the server's count of the rows ordered before it (on the list's own
// connection, in its cursor's snapshot); the rows before it are not read into the module.
// False, the current row unchanged, when the row is not listed or the list's ordering is
// not one of its columns.
bool locateByKey(Query& q, const QStringList& keyFields, const QList<QVariant>& values);

// What a failure of the rest of the current opening (a row the server cannot compute past
// the first screen) does instead of showing the error: called once, from the event loop,
// after the rows read became all the list has; a navigation that met the failure ends with
// the silent abort. The next opening or a close forgets it.
void setRestFailure(Query& q, std::function<void(const EDatabaseError&)> handler);

// How long the list's transaction may stay open without a read before it commits (and the
// rest of the result is computed): "list/idle_ms" of the settings, 10000 by default.
int listIdleMs();

// Waits for every worker thread of the lists' connections to end (the module's exit).
void joinListReaders();
// Worker threads of the lists' connections still running (tests).
int listReadersRunning();

}  // namespace plat
