#pragma once
// The worker behind a list's own connection (platform/ListConnection.h): a thread that
// creates, opens, uses, closes and removes one Qt SQL connection (a connection belongs to
// the thread that made it) and runs the list's cursor on it. The UI thread hands it jobs
// and waits for the reply of the ones it needs at once; the other replies (the count, rows
// read while the window goes on) come back by a queued call. Every reply carries the
// generation of the opening it belongs to, so that the data set drops stale ones.
// Platform code only.
#include "platform/Exceptions.h"

#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QSqlError;
class QThread;

namespace plat {

class Database;

// The server's error as the module reports it (implemented in Database.cpp).
EDatabaseError databaseError(const QSqlError& e);

// Where the list's connection goes and what it copies from the host's session.
struct ListSession {
    QString host, database, user;
    int port = -1;
    QString sessionUser;
    // set_config pairs, applied in order at each opening ("role" first).
    QList<std::pair<QString, QString>> settings;
    int idleMs = 10000;
    bool sameServer(const ListSession& o) const {
        return host == o.host && database == o.database && user == o.user && port == o.port;
    }
};

// The session of "Data_Base" as a list's connection must copy it. Throws when it cannot be
// read (the list then reads on "Data_Base").
ListSession listSessionOf(Database& database);

struct ListReply {
    enum Kind { Opened, Block, Tail, Located, Counted, Failed, ConnectFailed, Done };
    Kind kind = Done;
    quint64 gen = 0;
    quint64 request = 0;  // 0 for a reply nobody waits for
    int first = 0;        // Block, Located: position of its first row
    int atLeast = 0;      // Tail: rows the result has at least
    int position = -1;    // Located: position of the row found, -1 when it is not listed
    QSqlRecord record;    // Opened: the result's columns
    std::vector<QList<QVariant>> rows;
    int count = -1;      // Opened: exact or estimated; Counted, Block: exact when >= 0
    bool exact = false;  // Opened: count is exact
    QString error, code;
    bool lost = false;  // Failed: the server ended the list's session
    EDatabaseError toError() const { return EDatabaseError(error, code); }
};

class ListReader {
public:
    // arrived: replies nobody waits for, delivered in the UI thread by the event loop.
    explicit ListReader(std::function<void(ListReply&)> arrived);
    // Cancels what runs, waits at most 2 s for the worker to confirm, then ends the
    // connection and the thread.
    ~ListReader();
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;

    // A new opening: what runs is cancelled and rolled back first. Waits for the first block
    // (Opened), the statement's failure (Failed) or the connection's (ConnectFailed).
    ListReply open(quint64 gen, const ListSession& s, const QString& select);
    // Rows from a position, waited for. Beyond what the transaction has read the rest is
    // computed first, and the reply carries the exact count.
    ListReply read(quint64 gen, int first);
    // The same, replied through `arrived`.
    void readLater(quint64 gen, int first);
    // Commits the transaction (the rest is computed) and counts: waited for, or through
    // `arrived` (a Counted reply, or Failed when the rest fails).
    ListReply finish(quint64 gen);
    void finishLater(quint64 gen);
    // The last rows, waited for. While the transaction is open they come from `reversed`
    // (the statement ordered the other way round) declared in it, last row first, without
    // the rest being computed (a Tail reply, its count unknown); else by position (a Block
    // with the exact count).
    ListReply tail(quint64 gen, const QString& reversed);
    // The position of a row found by its key, counted by the server in the cursor's
    // snapshot, and the block of rows around it (a Located reply), waited for. `keyRow`
    // reads the row's ordering values; `before` gives the statement counting the rows
    // ordered before those values. The rows before it are never fetched.
    ListReply locate(quint64 gen, const QString& keyRow,
                     std::function<QString(const QList<QVariant>&)> before);
    // The opening is over: what runs is cancelled, the cursor closed, nothing waited for.
    void release(quint64 gen);
    // Sends the protocol's cancel request for what runs and drops the jobs not started;
    // waits at most `ms` for the worker to confirm. True when it is idle.
    bool cancel(int ms);
    // True while the worker runs a statement or has jobs waiting.
    bool busy() const;
    // The transaction of the list's cursor is still open (the rest not yet computed).
    bool inTransaction() const;

    struct Shared;

private:
    std::shared_ptr<Shared> s_;
    QObject* notifier_;
    QThread* thread_ = nullptr;  // lives in the UI thread; queued replies are delivered through it
    std::function<void(ListReply&)> arrived_;
    ListReply wait(quint64 request);
    quint64 post(int kind, quint64 gen, int first, bool waited, const QString& select = {},
                 const ListSession* session = nullptr,
                 std::function<QString(const QList<QVariant>&)> before = {});
    void drain();
};

}  // namespace plat
