// Reading a data set's result on demand: a server-side cursor that outlives transactions,
// read a batch at a time as navigation and the grids need rows, and the navigation itself.
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

#include <algorithm>

namespace plat {

namespace {

int cursorCounter() {
    static int n = 0;
    return ++n;
}

}  // namespace

Row Query::Impl::readRow(const QSqlQuery& r) const {
    QList<QVariant> values;
    values.reserve(qsizetype(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) values.append(r.value(int(i)));
    return rowOf(values);
}

Row Query::Impl::rowOf(const QList<QVariant>& values) const {
    Row row;
    row.cur.reserve(qsizetype(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i)
        row.cur.append(fromSql(values.value(qsizetype(i)), fields[i]->type_));
    row.orig = row.cur;
    takeRefreshed(row);
    return row;
}

void Query::Impl::declareCursor(Database& database, const QString& select) {
    // Read on demand through a cursor that outlives transactions, so that no transaction
    // stays open while the user looks at the rows.
    cursor = QStringLiteral("supr_c%1").arg(cursorCounter());
    database.runPrepared(
        {QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2").arg(cursor, select)});
    cursorOpen = true;
    cursorTx = database.transactionSerial();
    // A rollback of the declaring transaction would take the cursor with it.
    rollbackHook = QObject::connect(&database, &Database::aboutToRollback, q, [this] {
        if (!cursorOpen || cursorTx == 0 || !db || cursorTx != db->transactionSerial()) return;
        try {
            fetchAll();
        } catch (const Exception&) {
            // The rollback must still happen; the rows read so far stay.
            cursorOpen = false;
        }
    });
    try {
        fetch(kBatch, true);
    } catch (...) {
        closeCursor();
        throw;
    }
}

void Query::Impl::closeCursor() {
    if (!cursorOpen) return;
    cursorOpen = false;
    if (ownCursor) {
        // Whatever the worker still does for this opening is cancelled and dropped.
        if (reader) reader->release(generation);
        ++generation;
        ownCursor = false;
        return;
    }
    QObject::disconnect(rollbackHook);
    if (db && db->connected()) {
        try {
            db->runPrepared({QStringLiteral("CLOSE ") + cursor});
        } catch (const Exception&) {
            // Already gone with its session or transaction: nothing left to free.
        }
    }
}

int Query::Impl::fetch(int n, bool firstBatch) {
    // Read by position instead, never all along.
    if (!cursorOpen || n <= 0 || byPosition) return 0;
    QSqlQuery r = db->runPrepared({QStringLiteral("FETCH FORWARD %1 FROM %2").arg(n).arg(cursor)});
    if (firstBatch) buildFields(r.record());
    std::vector<Row> batch;
    while (r.next()) {
        batch.push_back(readRow(r));
        batch.back().order = nextReadOrder++;
    }
    if (int(batch.size()) < n) closeCursor();
    if (batch.empty()) return 0;
    // Rows appended by the user stay after everything still to be read.
    auto at = std::lower_bound(rows.begin(), rows.end(), batch.front().order,
                               [](const Row& a, double o) { return a.order < o; });
    const int first = int(at - rows.begin());
    rows.insert(at, std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    if (cur >= first) cur += int(batch.size());
    emit q->rowsFetched(first, first + int(batch.size()) - 1);
    return int(batch.size());
}

void Query::Impl::fetchAll() {
    ensureCount();
    while (cursorOpen && !byPosition) fetch(kBatch * 5);
}

bool Query::Impl::reach(int i) {
    if (byPosition) {
        // Beyond what the list's transaction has read the exact count is needed first; a
        // jump to the last row (Ctrl+End) comes from the end instead (a walk row by row
        // never does: the rows between would be skipped), and rows held need nothing.
        if (ownCursor && !countKnown && i >= readEnd && !heldAt(i) &&
            !(i == count() - 1 && i != cur + 1 && readTail()))
            ensureCount();
        if (i < 0 || i >= count()) return false;
        loadRow(i);
        return true;
    }
    while (i >= int(rows.size()) && cursorOpen) fetch(std::max(kBatch, i + 1 - int(rows.size())));
    return i >= 0 && i < int(rows.size());
}

void Query::Impl::scrollTo(int target) {
    checkActive();
    checkBrowseMode();
    if (target < 0) target = 0;
    if (!reach(target)) target = count() - 1;
    if (target == cur) return;
    if (q->beforeScroll) q->beforeScroll(*q);
    cur = target;
    emit q->recordChanged();
    if (q->afterScroll) q->afterScroll(*q);
}

// ---------------------------------------------------------------------------------------
// Navigation

bool Query::isEmpty() const {
    return d->count() == 0;
}
bool Query::eof() const {
    return d->eof;
}
bool Query::bof() const {
    return d->bof;
}

void Query::first() {
    d->scrollTo(0);
    d->bof = true;
    d->eof = d->count() == 0;
}

void Query::next() {
    d->checkActive();
    d->checkBrowseMode();
    if (!d->reach(d->cur + 1)) {
        d->eof = true;
        return;
    }
    d->scrollTo(d->cur + 1);
    d->bof = false;
}

void Query::prior() {
    d->checkActive();
    d->checkBrowseMode();
    if (d->cur <= 0) {
        d->bof = true;
        return;
    }
    d->scrollTo(d->cur - 1);
    d->eof = false;
}

void Query::last() {
    d->checkActive();
    d->checkBrowseMode();
    // A list still counting shows its last screen read from the end.
    if (!d->readTail()) d->fetchAll();
    d->scrollTo(d->count() - 1);
    d->eof = true;
    d->bof = d->count() == 0;
}

int Query::recNo() const {
    return d->cur;
}

void Query::moveTo(int row) {
    d->scrollTo(row);
    d->bof = d->cur <= 0;
    d->eof = d->count() == 0;
}

int Query::recordCount() {
    d->fetchAll();
    return d->count();
}

int Query::fetchedCount() const {
    return d->count();
}
bool Query::canFetchMore() const {
    return d->cursorOpen && !d->byPosition;
}
int Query::fetchMore(int maxRows) {
    return d->fetch(maxRows);
}

QVariant Query::valueAt(int row, int column) const {
    if (row == d->cur && d->editing()) return d->buf.value(column);
    const Row* r = d->rowAt(row);
    return r ? r->cur.value(column) : QVariant();
}

UpdateStatus Query::updateStatusAt(int row) const {
    const Impl::Slot s = d->locate(row);
    return s.layer >= 0 ? d->rows[size_t(s.layer)].status : UpdateStatus::Unmodified;
}

}  // namespace plat
