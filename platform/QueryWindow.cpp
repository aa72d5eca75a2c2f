// Rows by navigation index, and windowed reading: a scrollable cursor that keeps the result
// on the server, a few blocks of its rows held around what is shown and the current row,
// and the rows added, changed or deleted since it opened layered over them.
//
// A windowed data set is a merge of two sequences ordered by Row::order: the cursor's rows
// (position p has order p + 1), minus the positions deleted, and the layer (rows), whose
// entries either stand in for a cursor row (integral order in range) or were added between
// them. The layer holds what the user changed; it is small, so it is walked whole.
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"
#include "platform/QueryPrivate.h"
#include "platform/SqlOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {

int scrollCursorCounter() {
    static int n = 0;
    return ++n;
}

bool byOrder(const Row& a, double o) {
    return a.order < o;
}

}  // namespace

void Query::Impl::resetWindow() {
    byPosition = false;
    serverCount = 0;
    cursorPos = -1;
    blocks.clear();
    gone.clear();
    readFailed = false;
    refreshed.clear();
    ownCursor = false;
    countKnown = true;
    readEnd = 0;
    pendingReads.clear();
    reversedSelect.clear();
    tailFirst = -1;
    restFailure = nullptr;
}

void Query::Impl::declareScrollCursor(Database& database, const QString& select) {
    if (ownConnection && openOwn(database, select)) return;
    // Declared outside a transaction, the cursor holds the whole result on the server from
    // here on: it is counted once and then read by position only where the user looks.
    cursor = QStringLiteral("supr_w%1").arg(scrollCursorCounter());
    database.runPrepared(
        {QStringLiteral("DECLARE %1 SCROLL CURSOR WITH HOLD FOR %2").arg(cursor, select)});
    cursorOpen = true;
    cursorTx = 0;
    byPosition = true;
    try {
        QSqlQuery r = database.runPrepared(
            {QStringLiteral("FETCH FORWARD %1 FROM %2").arg(kBlockRows).arg(cursor)});
        buildFields(r.record());
        Block b;
        while (r.next()) {
            b.rows.push_back(readRow(r));
            b.rows.back().order = double(b.rows.size());
        }
        int n = int(b.rows.size());
        if (n == kBlockRows) {
            const QSqlQuery m = database.runPrepared({QStringLiteral("MOVE ALL FROM ") + cursor});
            n += std::max(0, m.numRowsAffected());
        }
        serverCount = n;
        cursorPos = n;
        nextReadOrder = n + 1;
        b.used = ++useClock;
        if (!b.rows.empty()) blocks.push_back(std::move(b));
    } catch (...) {
        closeCursor();
        resetWindow();
        throw;
    }
}

int Query::Impl::serverPos(const Row& r) const {
    if (!byPosition || r.order < 1 || r.order > serverCount || r.order != std::floor(r.order))
        return -1;
    return int(r.order) - 1;
}

int Query::Impl::count() {
    if (!byPosition) return int(rows.size());
    int n = serverCount - int(gone.size());
    for (const Row& r : deleted)
        if (serverPos(r) >= 0) --n;
    for (const Row& r : rows)
        if (serverPos(r) < 0) ++n;
    return n;
}

Query::Impl::Slot Query::Impl::locate(int i) {
    Slot s;
    if (i < 0) return s;
    if (!byPosition) {
        if (i < int(rows.size())) s.layer = i;
        return s;
    }
    if (rows.empty() && deleted.empty() && gone.empty()) {
        if (i < serverCount) s.server = i;
        return s;
    }
    std::vector<int> hidden = gone;
    for (const Row& r : deleted)
        if (const int p = serverPos(r); p >= 0) hidden.push_back(p);
    std::sort(hidden.begin(), hidden.end());
    constexpr double none = std::numeric_limits<double>::infinity();
    size_t l = 0, h = 0;
    int p = 0;  // next cursor position not accounted for
    int v = 0;  // its navigation index
    for (;;) {
        const double lo = l < rows.size() ? rows[l].order : none;
        const double ho = h < hidden.size() ? hidden[h] + 1.0 : none;
        const double next = std::min(lo, ho);
        // Cursor rows untouched before the next entry: orders below it.
        const double below = std::ceil(next - 1);
        const int end = below >= serverCount ? serverCount : below <= p ? p : int(below);
        if (i < v + (end - p)) {
            s.server = p + (i - v);
            return s;
        }
        v += end - p;
        p = end;
        if (next == none) return s;
        if (ho <= lo) {
            p = std::max(p, hidden[h] + 1);
            ++h;
            continue;
        }
        if (const int sp = serverPos(rows[l]); sp >= 0) p = std::max(p, sp + 1);
        if (i == v) {
            s.layer = int(l);
            return s;
        }
        ++v;
        ++l;
    }
}

const Row* Query::Impl::serverRow(int p, bool mayThrow) {
    for (Block& b : blocks)
        if (p >= b.first && p < b.first + int(b.rows.size())) {
            b.used = ++useClock;
            return &b.rows[size_t(p - b.first)];
        }
    if (!mayThrow && readFailed) return nullptr;
    if (ownCursor && !mayThrow) {
        // A paint waits for no computation: the rows come later and are painted then.
        const int first = p - p % kBlockRows;
        if (pendingReads.count(first)) return nullptr;
        if (reader->busy() || (!countKnown && first > readEnd)) {
            pendingReads.insert(first);
            reader->readLater(generation, first);
            return nullptr;
        }
    }
    try {
        loadBlock(p - p % kBlockRows);
        readFailed = false;
    } catch (...) {
        readFailed = true;
        if (mayThrow) throw;
        return nullptr;
    }
    for (Block& b : blocks)
        if (p >= b.first && p < b.first + int(b.rows.size())) return &b.rows[size_t(p - b.first)];
    if (mayThrow)
        throw EDatabaseError(QStringLiteral("Row %1 of the result could not be read").arg(p + 1),
                             QString());
    return nullptr;
}

void Query::Impl::dropOldBlocks() {
    // The block of the current row stays: its fields are read without reading again.
    int keep = -1;
    if (cur >= 0)
        if (const Slot s = locate(cur); s.server >= 0) keep = s.server - s.server % kBlockRows;
    const size_t most = size_t(std::max(2, windowRows / kBlockRows));
    while (blocks.size() >= most) {
        auto victim = blocks.end();
        for (auto it = blocks.begin(); it != blocks.end(); ++it)
            if (it->first != keep && (victim == blocks.end() || it->used < victim->used))
                victim = it;
        if (victim == blocks.end()) break;
        blocks.erase(victim);
    }
}

void Query::Impl::loadBlock(int first) {
    if (!cursorOpen || !db) throw Exception(QStringLiteral("The data set's cursor is closed"));
    if (ownCursor) {
        ListReply r = reader->read(generation, first);
        if (r.kind != ListReply::Block) {
            // The rest failed on its way: the rows read stay, and are all there is.
            restFailed(r, true);
        }
        pendingReads.erase(first);
        if (r.count >= 0 && !countKnown) takeCount(r.count, true);
        keepBlock(first, r.rows);
        return;
    }
    dropOldBlocks();
    Block b;
    b.first = first;
    try {
        if (cursorPos != first) {
            // Where the server stands is known only after a statement that succeeded.
            cursorPos = -1;
            db->runPrepared({QStringLiteral("MOVE ABSOLUTE %1 FROM %2").arg(first).arg(cursor)});
        }
        QSqlQuery r = db->runPrepared(
            {QStringLiteral("FETCH FORWARD %1 FROM %2").arg(kBlockRows).arg(cursor)});
        while (r.next()) {
            b.rows.push_back(readRow(r));
            b.rows.back().order = first + double(b.rows.size());
        }
        cursorPos = first + int(b.rows.size());
    } catch (...) {
        cursorPos = -1;
        throw;
    }
    b.used = ++useClock;
    if (!b.rows.empty()) blocks.push_back(std::move(b));
}

void Query::Impl::keepBlock(int first, std::vector<QList<QVariant>>& raw, bool fromEnd) {
    for (auto it = blocks.begin(); it != blocks.end(); ++it)
        if (it->first == first) {
            blocks.erase(it);
            break;
        }
    dropOldBlocks();
    Block b;
    b.first = first;
    b.rows.reserve(raw.size());
    for (const QList<QVariant>& values : raw) {
        Row row = rowOf(values);
        row.order = first + double(b.rows.size()) + 1;
        b.rows.push_back(std::move(row));
    }
    b.fromEnd = fromEnd;
    if (!fromEnd) readEnd = std::max(readEnd, first + int(b.rows.size()));
    if (!countKnown) serverCount = std::max(serverCount, readEnd);
    b.used = ++useClock;
    if (!b.rows.empty()) blocks.push_back(std::move(b));
}

// ---------------------------------------------------------------------------------------
// The list's own connection

bool Query::Impl::openOwn(Database& database, const QString& select) {
    ListSession session;
    try {
        session = listSessionOf(database);
    } catch (const Exception&) {
        return false;
    }
    if (!reader) reader = std::make_unique<ListReader>([this](ListReply& r) { arrived(r); });
    ListReply r = reader->open(++generation, session, select);
    if (r.kind == ListReply::ConnectFailed) {
        // Read on the host's connection as before; the next opening tries again.
        reader.reset();
        return false;
    }
    if (r.kind != ListReply::Opened) throw r.toError();
    buildFields(r.record);
    reversedSelect = sql::reversedOrder(select);
    ownCursor = true;
    cursorOpen = true;
    cursorTx = 0;
    byPosition = true;
    countKnown = r.exact;
    serverCount = r.count;
    nextReadOrder = serverCount + 1;
    keepBlock(0, r.rows);
    return true;
}

void Query::Impl::takeCount(int exact, bool later) {
    if (countKnown) return;
    const int before = count();
    // The last rows were placed at the end of the estimate: they, what was changed among
    // them and the current row, when it is one of them, move to the true end.
    bool curMoved = false;
    if (tailFirst >= 0) {
        const int shift = exact - serverCount;
        const double from = tailFirst + 1.0;
        auto inTail = [from](double order) { return order >= from && order < 1e15; };
        if (cur >= 0) {
            const Slot s = locate(cur);
            const double o = s.layer >= 0 ? rows[size_t(s.layer)].order : s.server + 1.0;
            if (inTail(o) && shift != 0) {
                cur += shift;
                curMoved = true;
            }
        }
        for (Block& b : blocks)
            if (b.fromEnd) {
                b.first += shift;
                b.fromEnd = false;
                for (size_t k = 0; k < b.rows.size(); ++k)
                    b.rows[k].order = b.first + double(k) + 1;
            }
        for (std::vector<Row>* layer : {&rows, &deleted})
            for (Row& r : *layer)
                if (inTail(r.order)) r.order += shift;
        for (int& p : gone)
            if (p >= tailFirst) p += shift;
        tailFirst = -1;
    }
    countKnown = true;
    serverCount = exact;
    nextReadOrder = std::max(nextReadOrder, exact + 1.0);
    const int after = count();
    // Inside a read the views are asked for rows: they learn the count afterwards.
    auto announce = [this, before, after, curMoved] {
        if (!active) return;
        // The current row stays where it is (an editor may be bound to it), unless it was
        // past the true end.
        const bool moved = cur >= after || curMoved;
        if (cur >= after) cur = after - 1;
        if (after > before)
            emit q->rowsFetched(before, after - 1);
        else if (after < before)
            emit q->dataSetChanged();
        else if (after > 0)
            emit q->rowsFetched(0, after - 1);
        if (moved) emit q->recordChanged();
    };
    if (later) {
        const quint64 gen = generation;
        QMetaObject::invokeMethod(
            q,
            [this, gen, announce] {
                if (gen == generation) announce();
            },
            Qt::QueuedConnection);
    } else {
        announce();
    }
}

void Query::Impl::ensureCount() {
    if (!ownCursor || countKnown) return;
    ListReply r = reader->finish(generation);
    if (r.kind == ListReply::Counted) {
        takeCount(r.count, true);
        return;
    }
    // The rest failed: the rows read stay, and are all there is.
    restFailed(r, true);
}

void Query::Impl::restFailed(const ListReply& r, bool inCall) {
    if (r.lost && reopenLost()) {
        if (inCall) Abort();
        return;
    }
    const EDatabaseError e = r.toError();
    // A row of the rest the server could not compute: what was read stays, and is all there
    // is.
    takeCount(readEnd, inCall);
    if (restFailure) {
        // The opening's own answer (a filter puts back the list it replaced) runs from the
        // event loop, never under the navigation that met the failure.
        auto handler = std::exchange(restFailure, nullptr);
        const quint64 gen = generation;
        QMetaObject::invokeMethod(
            q,
            [this, handler, e, gen] {
                if (gen == generation && active) guard([&] { handler(e); });
            },
            Qt::QueuedConnection);
        if (inCall) Abort();
        return;
    }
    // Shown once; the navigation that met it reports it itself.
    if (inCall) throw e;
    guard([&e] { throw e; });
}

bool Query::Impl::reopenLost() {
    // What the user typed is not thrown away: such a list keeps its rows and the error.
    if (editing() || q->updatesPending()) return false;
    QStringList columns;
    for (const auto& f : fields) columns << f->fieldName();
    QStringList keys;
    QList<QVariant> values;
    const int at = cur;
    if (const Row* row = cur >= 0 ? rowAt(cur) : nullptr) {
        for (QString k : sql::orderColumns(sentSelect, columns)) {
            if (k.startsWith(u'"')) k = k.mid(1, k.size() - 2);
            const int f = fieldIndexOf(k);
            if (f < 0) {
                keys.clear();
                break;
            }
            keys << fields[size_t(f)]->fieldName();
            values << row->cur.value(f);
        }
    }
    const quint64 gen = generation;
    QMetaObject::invokeMethod(
        q,
        [this, gen, at, keys, values] {
            if (gen != generation || !active) return;
            guard([&] {
                q->close();
                q->open();
                if (at > 0 && (keys.isEmpty() || !locateKey(keys, values))) q->moveTo(at);
            });
        },
        Qt::QueuedConnection);
    return true;
}

bool Query::Impl::heldAt(int i) {
    const Slot s = locate(i);
    if (s.layer >= 0) return true;
    for (const Block& b : blocks)
        if (s.server >= b.first && s.server < b.first + int(b.rows.size())) return true;
    return false;
}

bool Query::Impl::readTail() {
    if (!ownCursor || countKnown) return false;
    ListReply r = reader->tail(generation, reversedSelect);
    if (r.kind == ListReply::Block) {
        if (r.count >= 0) takeCount(r.count, true);
        keepBlock(r.first, r.rows);
        return true;
    }
    if (r.kind != ListReply::Tail) {
        restFailed(r, true);
    }
    if (tailFirst >= 0 || r.rows.empty()) return true;
    const int n = int(r.rows.size());
    const int before = count();
    serverCount = std::max({serverCount, r.atLeast, readEnd + n});
    tailFirst = serverCount - n;
    keepBlock(tailFirst, r.rows, true);
    if (const int after = count(); after > before) emit q->rowsFetched(before, after - 1);
    return true;
}

bool Query::Impl::locateKey(const QStringList& keyFields, const QList<QVariant>& values) {
    if (!byPosition || !db) return false;
    QStringList columns;
    for (const auto& f : fields) columns << f->fieldName();
    const sql::RowPosition p = sql::rowPosition(sentSelect, columns, keyFields, values);
    if (!p.valid()) return false;
    int position = -1;
    if (ownCursor) {
        ListReply r = reader->locate(generation, p.keyRow, p.before);
        if (r.kind != ListReply::Located) restFailed(r, true);
        if (r.position < 0) return false;
        if (r.count >= 0 && !countKnown) takeCount(r.count, true);
        keepBlock(r.first, r.rows);
        position = r.position;
    } else {
        QSqlQuery key = db->runPrepared({p.keyRow});
        if (!key.next()) return false;
        QList<QVariant> orderValues;
        for (int c = 0; c < key.record().count(); ++c) orderValues.append(key.value(c));
        QSqlQuery n = db->runPrepared({p.before(orderValues)});
        if (!n.next()) return false;
        position = n.value(0).toInt();
    }
    // The navigation index of that cursor position: the layer's rows before it count too.
    for (int i = std::max(0, position - int(rows.size() + gone.size() + deleted.size()));
         i < count(); ++i) {
        const Slot s = locate(i);
        const int at = s.layer >= 0 ? serverPos(rows[size_t(s.layer)]) : s.server;
        if (at == position) {
            scrollTo(i);
            return true;
        }
        if (at > position) break;
    }
    return false;
}

void Query::Impl::arrived(ListReply& r) {
    if (r.gen != generation || !ownCursor || !active) return;
    switch (r.kind) {
        case ListReply::Counted:
            takeCount(r.count, false);
            break;
        case ListReply::Block:
            pendingReads.erase(r.first);
            if (r.count >= 0 && !countKnown) takeCount(r.count, false);
            keepBlock(r.first, r.rows);
            readFailed = false;
            if (const int n = count(); n > 0) emit q->rowsFetched(0, n - 1);
            break;
        case ListReply::Failed:
            pendingReads.clear();
            restFailed(r, false);
            break;
        default:
            break;
    }
}

const Row* Query::Impl::rowAt(int i) {
    const Slot s = locate(i);
    if (s.layer >= 0) return &rows[size_t(s.layer)];
    if (s.server >= 0) return serverRow(s.server, false);
    return nullptr;
}

const Row& Query::Impl::loadRow(int i) {
    const Slot s = locate(i);
    if (s.layer >= 0) return rows[size_t(s.layer)];
    if (s.server < 0) throw Exception(QStringLiteral("Row %1 out of range").arg(i));
    return *serverRow(s.server, true);
}

Row& Query::Impl::layerRow(int i) {
    const Slot s = locate(i);
    if (s.layer >= 0) return rows[size_t(s.layer)];
    if (s.server < 0) throw Exception(QStringLiteral("Row %1 out of range").arg(i));
    Row copy = *serverRow(s.server, true);
    auto at = std::lower_bound(rows.begin(), rows.end(), copy.order, byOrder);
    return *rows.insert(at, std::move(copy));
}

void Query::Impl::insertRow(int pos, Row r) {
    if (!byPosition) {
        rows.insert(rows.begin() + pos, std::move(r));
        return;
    }
    rows.insert(std::lower_bound(rows.begin(), rows.end(), r.order, byOrder), std::move(r));
}

Row Query::Impl::takeRow(int i) {
    Row& r = layerRow(i);
    Row out = std::move(r);
    rows.erase(rows.begin() + (&r - rows.data()));
    return out;
}

double Query::Impl::orderBefore(int pos) {
    const int n = count();
    if (n == 0) return nextReadOrder - 0.5;
    auto orderAt = [this](int i) {
        const Slot s = locate(i);
        return s.layer >= 0 ? rows[size_t(s.layer)].order : s.server + 1.0;
    };
    const double next = orderAt(pos);
    const double prev = pos > 0 ? orderAt(pos - 1) : next - 2;
    double o = (prev + next) / 2;
    // Halfway between two cursor rows may fall on a deleted one's order: never take it.
    while (byPosition && o >= 1 && o <= serverCount && o == std::floor(o)) o = (o + next) / 2;
    return o;
}

void Query::Impl::forgetRow(const Row& r) {
    if (const int p = serverPos(r); p >= 0)
        gone.insert(std::lower_bound(gone.begin(), gone.end(), p), p);
}

void Query::Impl::settleDeleted() {
    for (const Row& r : deleted) forgetRow(r);
}

int Query::Impl::heldRows() const {
    size_t n = rows.size() + deleted.size();
    for (const Block& b : blocks) n += b.rows.size();
    return int(n);
}

// ---------------------------------------------------------------------------------------

void Query::setWindowed(bool on) {
    d->windowed = on;
}
bool Query::windowed() const {
    return d->windowed;
}
bool Query::readsByPosition() const {
    return d->byPosition;
}
void Query::setWindowRows(int rows) {
    d->windowRows = std::max(2 * kBlockRows, rows);
}
int Query::rowsHeld() const {
    return d->heldRows();
}

namespace {

struct ListHooks {
    void (*setOwn)(Query&, bool) = nullptr;
    bool (*own)(const Query&) = nullptr;
    bool (*pending)(const Query&) = nullptr;
    QString (*sent)(const Query&) = nullptr;
    void (*rewrite)(Query&, std::function<QString(const QString&)>) = nullptr;
    bool (*locate)(Query&, const QStringList&, const QList<QVariant>&) = nullptr;
    void (*restFailure)(Query&, std::function<void(const EDatabaseError&)>) = nullptr;
} listHooks;

}  // namespace

// A static member's initializer may name the query's inside; Query.h stays as it is.
const bool Query::Impl::listRegistered =
    (listHooks = {[](Query& q, bool on) { of(q).ownConnection = on; },
                  [](const Query& q) { return of(q).ownCursor; },
                  [](const Query& q) { return of(q).ownCursor && !of(q).countKnown; },
                  [](const Query& q) { return of(q).sentSelect; },
                  [](Query& q, std::function<QString(const QString&)> f) {
                      of(q).sentRewrite = std::move(f);
                  },
                  [](Query& q, const QStringList& keys, const QList<QVariant>& values) {
                      Impl& d = of(q);
                      d.checkActive();
                      d.checkBrowseMode();
                      return d.locateKey(keys, values);
                  },
                  [](Query& q, std::function<void(const EDatabaseError&)> f) {
                      of(q).restFailure = std::move(f);
                  }},
     true);

void setOwnConnection(Query& q, bool on) {
    listHooks.setOwn(q, on);
}
bool readsOnOwnConnection(const Query& q) {
    return listHooks.own(q);
}
bool countPending(const Query& q) {
    return listHooks.pending(q);
}
QString sentText(const Query& q) {
    return listHooks.sent(q);
}
void setSentRewrite(Query& q, std::function<QString(const QString&)> rewrite) {
    listHooks.rewrite(q, std::move(rewrite));
}
bool locateByKey(Query& q, const QStringList& keyFields, const QList<QVariant>& values) {
    return listHooks.locate(q, keyFields, values);
}
void setRestFailure(Query& q, std::function<void(const EDatabaseError&)> handler) {
    listHooks.restFailure(q, std::move(handler));
}

}  // namespace plat
