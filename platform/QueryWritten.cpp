// Rows written ahead of applyUpdates(): a save that must have its row in the database before
// its later steps (rows that refer to it) writes it with applyCurrent(). Inside a
// transaction the row stays remembered as written in that transaction only: the save's own
// applyUpdates() finds nothing pending for it, a rollback makes it pending again exactly as
// it was, and a commit leaves it saved. So a save that fails after the early write and is
// tried again writes the row once, as an insert when it was new.
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

Row* findByOrder(std::vector<Row>& rows, double order) {
    for (Row& r : rows)
        if (r.order == order) return &r;
    return nullptr;
}

}  // namespace

void Query::applyCurrent() {
    d->checkActive();
    if (d->editing()) post();
    if (d->cur < 0 || d->cur >= d->count()) return;
    Row& row = d->layerRow(d->cur);
    if (row.status == UpdateStatus::Unmodified) return;
    Database* database = d->db ? d->db.data() : this->database();
    const UpdateKind kind =
        row.status == UpdateStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify;
    d->applyOne(row, kind);
    QList<QVariant> storedBefore = std::exchange(row.stored, std::exchange(row.storedNext, {}));
    row.reread.clear();

    const quint64 tx = database->transactionSerial();
    // Marks of transactions that ended without a rollback are saved rows by now.
    std::erase_if(d->written, [tx](const WrittenMark& m) { return m.transaction != tx; });
    if (tx != 0) {
        WrittenMark m;
        m.transaction = tx;
        m.order = row.order;
        m.written = row.cur;
        m.origBefore = row.orig;
        m.statusBefore = row.status;
        m.seqBefore = row.seq;
        m.storedBefore = std::move(storedBefore);
        // A second early write of the same row keeps what it was before the first.
        auto same = std::find_if(d->written.begin(), d->written.end(),
                                 [&](const WrittenMark& w) { return w.order == row.order; });
        if (same != d->written.end()) {
            m.origBefore = same->origBefore;
            m.statusBefore = same->statusBefore;
            m.seqBefore = same->seqBefore;
            m.storedBefore = same->storedBefore;
            d->written.erase(same);
        }
        d->written.push_back(std::move(m));
        if (!d->writtenHook)
            d->writtenHook = QObject::connect(database, &Database::aboutToRollback, this,
                                              [this] { d->undoWritten(); });
    }
    row.orig = row.cur;
    row.status = UpdateStatus::Unmodified;
    row.seq = 0;
}

void Query::Impl::undoWritten() {
    const quint64 tx = db ? db->transactionSerial() : 0;
    std::vector<WrittenMark> marks;
    marks.swap(written);
    for (WrittenMark& m : marks) {
        if (tx == 0 || m.transaction != tx) continue;
        if (Row* r = findByOrder(rows, m.order)) {
            // The row may have been reopened since: only the row that was written goes back.
            if (r->orig != m.written) continue;
            r->orig = m.origBefore;
            r->status = m.statusBefore;
            r->seq = m.seqBefore;
            r->stored = m.storedBefore;
        } else if (auto it = std::find_if(deleted.begin(), deleted.end(),
                                          [&](const Row& x) { return x.order == m.order; });
                   it != deleted.end()) {
            if (it->orig != m.written) continue;
            if (m.statusBefore == UpdateStatus::Inserted) {
                // Deleted after being inserted early: with the insert undone, nothing is left
                // to delete.
                deleted.erase(it);
            } else {
                it->orig = m.origBefore;
                it->seq = m.seqBefore;
                it->stored = m.storedBefore;
            }
        }
    }
    emit q->dataSetChanged();
}

}  // namespace plat
