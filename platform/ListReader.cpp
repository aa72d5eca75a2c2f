// The worker thread of a list's own connection. Its cursor is declared WITH HOLD inside a
// transaction: the first block comes back as soon as the server has it, and the COMMIT,
// which computes and keeps the rest, runs here while the window goes on. The transaction
// is left open only while the list keeps reading near the top, at most the idle time without
// a read: an open transaction holds back vacuum for the whole database.
#include "platform/ListReader.h"

#include "platform/Database.h"
#include "platform/ListConnection.h"
#include "platform/Settings.h"

#include <libpq-fe.h>
#include <sys/socket.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWaitCondition>
#include <algorithm>
#include <chrono>
#include <deque>

namespace plat {

namespace {

constexpr int kRows = 100;  // rows of a block, as the data set reads them

enum JobKind { JOpen, JRead, JFinish, JTail, JLocate, JRelease, JQuit };

struct Job {
    JobKind kind = JOpen;
    quint64 gen = 0;
    quint64 request = 0;
    bool waited = false;
    int first = 0;
    QString select;
    ListSession session;
    std::function<QString(const QList<QVariant>&)> before;
};

PGconn* pgHandle(const QSqlDatabase& c) {
    const QVariant v = c.driver() ? c.driver()->handle() : QVariant();
    // Qt 6 names the type by the struct behind libpq's typedef.
    if (!v.isValid() ||
        (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(v.constData());
}

// Threads of lists' connections not yet joined, for the module's exit.
QMutex& threadsMutex() {
    static QMutex m;
    return m;
}
QList<QThread*>& liveThreads() {
    static QList<QThread*> list;
    return list;
}

int connectionCounter() {
    static QAtomicInt n;
    return ++n;
}

}  // namespace

struct ListReader::Shared {
    QMutex m;
    QWaitCondition changed;
    std::deque<Job> jobs;
    std::deque<ListReply> replies;
    bool running = false;  // a job is being run
    bool inTx = false;
    PGcancel* cancelKey = nullptr;
    int socket = -1;
    QObject* notifier = nullptr;  // cleared before the reader goes
    quint64 lastRequest = 0;
    quint64 currentGen = 0;  // generation of the last opening asked for
};

namespace {

// Everything here runs in the worker thread.
class Worker {
public:
    explicit Worker(std::shared_ptr<ListReader::Shared> s) : s_(std::move(s)) {}

    void run() {
        for (;;) {
            Job job;
            {
                QMutexLocker lock(&s_->m);
                while (s_->jobs.empty()) {
                    if (!inTx_) {
                        s_->changed.wait(&s_->m);
                        continue;
                    }
                    const qint64 left = idleDeadline_ - now();
                    if (left <= 0) break;
                    s_->changed.wait(&s_->m, QDeadlineTimer(left));
                }
                if (s_->jobs.empty()) {
                    // Idle too long: the rest is computed now and the transaction ends.
                    job.kind = JFinish;
                    job.gen = gen_;
                } else {
                    job = std::move(s_->jobs.front());
                    s_->jobs.pop_front();
                }
                s_->running = true;
            }
            const bool quit = job.kind == JQuit;
            ListReply reply = runJob(job);
            QMutexLocker lock(&s_->m);
            s_->running = false;
            s_->inTx = inTx_;
            if (reply.kind != ListReply::Done || job.waited) {
                reply.request = job.waited ? job.request : 0;
                s_->replies.push_back(std::move(reply));
                if (!job.waited && s_->notifier)
                    QMetaObject::invokeMethod(s_->notifier, "deliver", Qt::QueuedConnection);
            }
            s_->changed.wakeAll();
            if (quit) return;
        }
    }

private:
    std::shared_ptr<ListReader::Shared> s_;
    QString name_;
    ListSession session_;
    bool inTx_ = false;
    bool cursorOpen_ = false;
    quint64 gen_ = 0;
    int readEnd_ = 0;  // rows the cursor has produced so far
    int count_ = -1;   // exact count once known
    qint64 idleDeadline_ = 0;
    QString cursor_ = QStringLiteral("supr_lista");

    static qint64 now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

    QSqlQuery exec(const QString& sql) {
        QSqlQuery q(db());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.setForwardOnly(true);
        if (!q.exec(sql)) throw databaseError(q.lastError());
        return q;
    }

    void quietly(const QString& sql) {
        QSqlQuery q(db());
        q.exec(sql);
    }

    ListReply runJob(const Job& job) {
        ListReply r;
        r.gen = job.gen;
        try {
            switch (job.kind) {
                case JOpen:
                    return open(job);
                case JRead:
                    if (job.gen != gen_) return r;
                    return read(job);
                case JFinish:
                    if (job.gen != gen_) return r;
                    return finish(job.gen);
                case JTail:
                    if (job.gen != gen_) return r;
                    return tail(job);
                case JLocate:
                    if (job.gen != gen_) return r;
                    return locate(job);
                case JRelease:
                    if (job.gen == gen_) endCursor();
                    return r;
                case JQuit:
                    disconnect();
                    return r;
            }
        } catch (const EDatabaseError& e) {
            r.lost = sessionLost();
            endCursor();
            r.kind = ListReply::Failed;
            r.error = e.message();
            r.code = e.sqlState();
        } catch (const Exception& e) {
            r.lost = sessionLost();
            endCursor();
            r.kind = ListReply::Failed;
            r.error = e.message();
        }
        return r;
    }

    // The server ended the session (its idle-in-transaction time-out, a restart, an
    // administrator): the connection is no more.
    bool sessionLost() const {
        if (name_.isEmpty()) return false;
        PGconn* pg = pgHandle(db());
        return !pg || PQstatus(pg) == CONNECTION_BAD;
    }

    // Rolls back and closes the cursor, whatever state the session is in.
    void endCursor() {
        if (name_.isEmpty() || !db().isOpen()) {
            inTx_ = cursorOpen_ = false;
            return;
        }
        if (inTx_) quietly(QStringLiteral("ROLLBACK"));
        inTx_ = false;
        if (cursorOpen_) quietly(QStringLiteral("CLOSE ") + cursor_);
        cursorOpen_ = false;
        count_ = -1;
        readEnd_ = 0;
    }

    bool connect(const ListSession& s) {
        if (!name_.isEmpty() && db().isOpen() && session_.sameServer(s) && !sessionLost())
            return true;
        disconnect();
        name_ = QStringLiteral("supr_lista_%1").arg(connectionCounter());
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        if (!s.host.isEmpty()) c.setHostName(s.host);
        if (s.port > 0) c.setPort(s.port);
        c.setDatabaseName(s.database);
        c.setUserName(s.user);
        // Unset when empty, so that libpq's password file applies.
        const QString password = settings::value(QStringLiteral("database/password")).toString();
        if (!password.isEmpty()) c.setPassword(password);
        c.setConnectOptions(QStringLiteral("application_name='Suprimentos lista'"));
        if (!c.open()) {
            c = QSqlDatabase();
            disconnect();
            return false;
        }
        session_ = s;
        if (PGconn* pg = pgHandle(c)) {
            QMutexLocker lock(&s_->m);
            s_->cancelKey = PQgetCancel(pg);
            s_->socket = PQsocket(pg);
        }
        return true;
    }

    void disconnect() {
        {
            QMutexLocker lock(&s_->m);
            if (s_->cancelKey) PQfreeCancel(s_->cancelKey);
            s_->cancelKey = nullptr;
            s_->socket = -1;
        }
        inTx_ = cursorOpen_ = false;
        if (name_.isEmpty()) return;
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
    }

    // The host's session, copied; what only this connection needs set after it.
    void applySession(const ListSession& s) {
        QSqlQuery who = exec(QStringLiteral("SELECT session_user"));
        if (!who.next() || who.value(0).toString() != s.sessionUser)
            throw Exception(QStringLiteral("The list's connection logged in as another user"));
        QList<std::pair<QString, QString>> all = s.settings;
        all << std::pair{QStringLiteral("default_transaction_read_only"), QStringLiteral("on")}
            << std::pair{QStringLiteral("jit"), QStringLiteral("off")}
            << std::pair{QStringLiteral("cursor_tuple_fraction"), QStringLiteral("1")}
            << std::pair{QStringLiteral("work_mem"), QStringLiteral("64MB")}
            // The materials list joins a view of ten tables to ten more: narrowed to one
            // product row, the planner must be free to start from it (bench/README.md).
            << std::pair{QStringLiteral("join_collapse_limit"), QStringLiteral("16")}
            << std::pair{QStringLiteral("from_collapse_limit"), QStringLiteral("16")}
            << std::pair{QStringLiteral("idle_in_transaction_session_timeout"),
                         QString::number(qint64(s.idleMs) * 6)};
        QStringList calls;
        for (qsizetype i = 0; i < all.size(); ++i)
            calls << QStringLiteral("set_config(?, ?, false)");
        QSqlQuery q(db());
        if (!q.prepare(QStringLiteral("SELECT ") + calls.join(QStringLiteral(", "))))
            throw databaseError(q.lastError());
        for (const auto& [name, value] : all) {
            q.addBindValue(name);
            q.addBindValue(value);
        }
        if (!q.exec()) throw databaseError(q.lastError());
    }

    std::vector<QList<QVariant>> fetch(int n, QSqlRecord* record = nullptr,
                                       const QString& from = {}) {
        QSqlQuery q = exec(
            QStringLiteral("FETCH FORWARD %1 FROM %2").arg(n).arg(from.isEmpty() ? cursor_ : from));
        if (record) *record = q.record();
        std::vector<QList<QVariant>> rows;
        const int cols = q.record().count();
        while (q.next()) {
            QList<QVariant> row;
            row.reserve(cols);
            for (int c = 0; c < cols; ++c) row.append(q.value(c));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    int estimate(const QString& select) {
        QSqlQuery q = exec(QStringLiteral("EXPLAIN (FORMAT JSON) ") + select);
        if (!q.next()) return -1;
        const QJsonDocument d = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
        return d.array()
            .at(0)
            .toObject()
            .value(QStringLiteral("Plan"))
            .toObject()
            .value(QStringLiteral("Plan Rows"))
            .toInt(-1);
    }

    ListReply open(const Job& job) {
        ListReply r;
        r.gen = job.gen;
        gen_ = job.gen;
        endCursor();
        // A session the server ended while the list was idle is seen only when used: then
        // once more on a new one.
        for (int attempt = 0;; ++attempt) {
            if (!connect(job.session)) {
                r.kind = ListReply::ConnectFailed;
                return r;
            }
            try {
                applySession(job.session);
                break;
            } catch (const Exception&) {
                const bool lost = sessionLost();
                disconnect();
                // A session that cannot be the host's is no connection for this list.
                if (!lost || attempt > 0) {
                    r.kind = ListReply::ConnectFailed;
                    return r;
                }
            }
        }
        // One snapshot for every statement of the transaction: the last screen's reversed
        // cursor and a row's position counted by its key see the rows the list's cursor sees.
        exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
        inTx_ = true;
        exec(QStringLiteral("DECLARE %1 SCROLL CURSOR WITH HOLD FOR %2").arg(cursor_, job.select));
        cursorOpen_ = true;
        r.rows = fetch(kRows, &r.record);
        readEnd_ = int(r.rows.size());
        r.kind = ListReply::Opened;
        if (readEnd_ < kRows) {
            // The whole result is here: nothing is left to compute.
            exec(QStringLiteral("COMMIT"));
            inTx_ = false;
            count_ = readEnd_;
            r.count = count_;
            r.exact = true;
            return r;
        }
        r.count = std::max(estimate(job.select), readEnd_ + 1);
        r.exact = false;
        idleDeadline_ = now() + job.session.idleMs;
        return r;
    }

    // Ends the transaction, which computes and keeps the rest, and counts it.
    ListReply finish(quint64 gen) {
        ListReply r;
        r.gen = gen;
        if (!cursorOpen_) return r;
        if (inTx_) {
            inTx_ = false;
            exec(QStringLiteral("COMMIT"));
        }
        if (count_ < 0) {
            exec(QStringLiteral("MOVE ABSOLUTE 0 FROM ") + cursor_);
            const QSqlQuery m = exec(QStringLiteral("MOVE ALL FROM ") + cursor_);
            count_ = std::max(0, m.numRowsAffected());
            readEnd_ = count_;
        }
        r.kind = ListReply::Counted;
        r.count = count_;
        return r;
    }

    ListReply read(const Job& job) {
        ListReply r;
        r.gen = job.gen;
        if (!cursorOpen_) throw Exception(QStringLiteral("The data set's cursor is closed"));
        // Beyond what the transaction has produced the whole result is needed anyway.
        if (inTx_ && job.first > readEnd_) finish(job.gen);
        exec(QStringLiteral("MOVE ABSOLUTE %1 FROM %2").arg(job.first).arg(cursor_));
        r.rows = fetch(kRows);
        r.first = job.first;
        readEnd_ = std::max(readEnd_, job.first + int(r.rows.size()));
        if (inTx_ && int(r.rows.size()) < kRows) {
            // The end of the result was reached inside the transaction.
            exec(QStringLiteral("COMMIT"));
            inTx_ = false;
            count_ = job.first + int(r.rows.size());
        }
        r.count = count_;
        r.kind = ListReply::Block;
        idleDeadline_ = now() + session_.idleMs;
        return r;
    }

    // The block of rows from `first`, read by position (the transaction may stay open: the
    // server computes the rows up to there, and nothing before them reaches the module).
    void readAt(ListReply& r, int first) {
        exec(QStringLiteral("MOVE ABSOLUTE %1 FROM %2").arg(first).arg(cursor_));
        r.rows = fetch(kRows);
        r.first = first;
        readEnd_ = std::max(readEnd_, first + int(r.rows.size()));
        r.count = count_;
    }

    ListReply tail(const Job& job) {
        ListReply r;
        r.gen = job.gen;
        if (!cursorOpen_) throw Exception(QStringLiteral("The data set's cursor is closed"));
        if (inTx_ && count_ < 0 && !job.select.isEmpty()) {
            // A whole screen beyond what was read, or the end is near and cheap to reach.
            exec(QStringLiteral("MOVE ABSOLUTE %1 FROM %2").arg(readEnd_).arg(cursor_));
            const QSqlQuery m =
                exec(QStringLiteral("MOVE FORWARD %1 FROM %2").arg(kRows).arg(cursor_));
            const int moved = std::max(0, m.numRowsAffected());
            readEnd_ += moved;
            if (moved == kRows) {
                const QString reversed = QStringLiteral("supr_lista_fim");
                exec(
                    QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR %2").arg(reversed, job.select));
                r.rows = fetch(kRows, nullptr, reversed);
                exec(QStringLiteral("CLOSE ") + reversed);
                std::reverse(r.rows.begin(), r.rows.end());
                r.atLeast = readEnd_;
                r.kind = ListReply::Tail;
                idleDeadline_ = now() + session_.idleMs;
                return r;
            }
            count_ = readEnd_;
        }
        finish(job.gen);
        readAt(r, std::max(0, count_ - kRows));
        r.kind = ListReply::Block;
        return r;
    }

    ListReply locate(const Job& job) {
        ListReply r;
        r.gen = job.gen;
        if (!cursorOpen_) throw Exception(QStringLiteral("The data set's cursor is closed"));
        QSqlQuery key = exec(job.select);
        r.kind = ListReply::Located;
        if (!key.next()) return r;
        QList<QVariant> values;
        for (int c = 0; c < key.record().count(); ++c) values.append(key.value(c));
        QSqlQuery before = exec(job.before(values));
        if (!before.next()) return r;
        r.position = before.value(0).toInt();
        readAt(r, r.position - r.position % kRows);
        if (r.rows.empty()) r.position = -1;
        idleDeadline_ = now() + session_.idleMs;
        return r;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------

ListSession listSessionOf(Database& database) {
    const QSqlDatabase c = database.connection();
    PGconn* pg = pgHandle(c);
    if (!pg) throw Exception(QStringLiteral("The host's connection is not a PostgreSQL one"));
    ListSession s;
    s.host = QString::fromUtf8(PQhost(pg));
    s.port = QString::fromUtf8(PQport(pg)).toInt();
    s.database = QString::fromUtf8(PQdb(pg));
    s.user = QString::fromUtf8(PQuser(pg));
    s.idleMs = listIdleMs();
    // The suite's session state: the role, how dates are written and read, the company and
    // the running program (and the clock's test offset, which sysdate() reads).
    QSqlQuery q(c);
    if (!q.exec(QStringLiteral(
            "SELECT session_user, current_user, current_setting('DateStyle'),"
            " current_setting('IntervalStyle'), current_setting('orafce.nls_date_format', true),"
            " current_setting('zelta.empresa', true), current_setting('zelta.programa', true),"
            " current_setting('zelta.clock_offset', true)")) ||
        !q.next())
        throw databaseError(q.lastError());
    s.sessionUser = q.value(0).toString();
    const QString role = q.value(1).toString();
    s.settings << std::pair{QStringLiteral("role"),
                            role == s.sessionUser ? QStringLiteral("none") : role}
               << std::pair{QStringLiteral("DateStyle"), q.value(2).toString()}
               << std::pair{QStringLiteral("IntervalStyle"), q.value(3).toString()};
    const char* custom[] = {"orafce.nls_date_format", "zelta.empresa", "zelta.programa",
                            "zelta.clock_offset"};
    for (int i = 0; i < 4; ++i)
        if (!q.value(4 + i).isNull())
            s.settings << std::pair{QString::fromLatin1(custom[i]), q.value(4 + i).toString()};
    return s;
}

namespace {

// Delivers the replies nobody waits for in the UI thread.
class Notifier : public QObject {
    Q_OBJECT
public:
    std::function<void()> onDeliver;
    Q_INVOKABLE void deliver() {
        if (onDeliver) onDeliver();
    }
};

}  // namespace

ListReader::ListReader(std::function<void(ListReply&)> arrived)
    : s_(std::make_shared<Shared>()), notifier_(nullptr), arrived_(std::move(arrived)) {
    auto* n = new Notifier;
    n->onDeliver = [this] { drain(); };
    notifier_ = n;
    s_->notifier = n;
    thread_ = QThread::create([s = s_] { Worker(s).run(); });
    thread_->setObjectName(QStringLiteral("supr_lista"));
    {
        QMutexLocker lock(&threadsMutex());
        liveThreads().append(thread_);
    }
    thread_->start();
}

ListReader::~ListReader() {
    {
        QMutexLocker lock(&s_->m);
        s_->notifier = nullptr;
    }
    delete notifier_;
    const bool idle = cancel(2000);
    {
        QMutexLocker lock(&s_->m);
        if (!idle && s_->socket >= 0) {
            // The server never confirmed: the worker's wait on the socket ends here.
            ::shutdown(s_->socket, SHUT_RDWR);
        }
        Job quit;
        quit.kind = JQuit;
        s_->jobs.push_back(std::move(quit));
        s_->changed.wakeAll();
    }
    // Joined here when it ends in time, else by joinListReaders() at the module's exit.
    if (thread_->wait(1000)) {
        QMutexLocker lock(&threadsMutex());
        liveThreads().removeAll(thread_);
        delete thread_;
    }
}

quint64 ListReader::post(int kind, quint64 gen, int first, bool waited, const QString& select,
                         const ListSession* session,
                         std::function<QString(const QList<QVariant>&)> before) {
    QMutexLocker lock(&s_->m);
    Job j;
    j.kind = JobKind(kind);
    j.gen = gen;
    j.first = first;
    j.waited = waited;
    j.select = select;
    if (session) j.session = *session;
    j.before = std::move(before);
    j.request = ++s_->lastRequest;
    s_->jobs.push_back(std::move(j));
    s_->changed.wakeAll();
    return s_->lastRequest;
}

ListReply ListReader::wait(quint64 request) {
    QMutexLocker lock(&s_->m);
    for (;;) {
        for (auto it = s_->replies.begin(); it != s_->replies.end(); ++it)
            if (it->request == request) {
                ListReply r = std::move(*it);
                s_->replies.erase(it);
                return r;
            }
        s_->changed.wait(&s_->m);
    }
}

void ListReader::drain() {
    for (;;) {
        ListReply r;
        {
            QMutexLocker lock(&s_->m);
            auto it = std::find_if(s_->replies.begin(), s_->replies.end(),
                                   [](const ListReply& x) { return x.request == 0; });
            if (it == s_->replies.end()) return;
            r = std::move(*it);
            s_->replies.erase(it);
        }
        if (arrived_) arrived_(r);
    }
}

ListReply ListReader::open(quint64 gen, const ListSession& s, const QString& select) {
    cancel(-1);
    {
        QMutexLocker lock(&s_->m);
        s_->currentGen = gen;
        // Replies of earlier openings are stale.
        std::erase_if(s_->replies, [gen](const ListReply& r) { return r.gen != gen; });
    }
    return wait(post(JOpen, gen, 0, true, select, &s));
}

ListReply ListReader::read(quint64 gen, int first) {
    return wait(post(JRead, gen, first, true));
}
void ListReader::readLater(quint64 gen, int first) {
    post(JRead, gen, first, false);
}
ListReply ListReader::finish(quint64 gen) {
    return wait(post(JFinish, gen, 0, true));
}
void ListReader::finishLater(quint64 gen) {
    post(JFinish, gen, 0, false);
}
ListReply ListReader::tail(quint64 gen, const QString& reversed) {
    return wait(post(JTail, gen, 0, true, reversed));
}
ListReply ListReader::locate(quint64 gen, const QString& keyRow,
                             std::function<QString(const QList<QVariant>&)> before) {
    return wait(post(JLocate, gen, 0, true, keyRow, nullptr, std::move(before)));
}

void ListReader::release(quint64 gen) {
    cancel(0);
    post(JRelease, gen, 0, false);
}

bool ListReader::cancel(int ms) {
    QMutexLocker lock(&s_->m);
    s_->jobs.clear();
    if (!s_->running) return true;
    if (s_->cancelKey) {
        char err[256];
        PQcancel(s_->cancelKey, err, sizeof err);
    }
    if (ms == 0) return false;
    const QDeadlineTimer until(ms < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(ms));
    while (s_->running)
        if (!s_->changed.wait(&s_->m, until)) break;
    return !s_->running;
}

bool ListReader::busy() const {
    QMutexLocker lock(&s_->m);
    return s_->running || !s_->jobs.empty();
}

bool ListReader::inTransaction() const {
    QMutexLocker lock(&s_->m);
    return s_->inTx;
}

void joinListReaders() {
    QList<QThread*> threads;
    {
        QMutexLocker lock(&threadsMutex());
        threads.swap(liveThreads());
    }
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
}

int listReadersRunning() {
    QMutexLocker lock(&threadsMutex());
    int n = 0;
    for (QThread* t : liveThreads())
        if (!t->isFinished()) ++n;
    return n;
}

int listIdleMs() {
    const int ms = settings::value(QStringLiteral("list/idle_ms"), 10000).toInt();
    return ms > 0 ? ms : 10000;
}

}  // namespace plat

#include "ListReader.moc"
