// Editing a data set's rows and the cached updates: edits stay in the data set until
// applyUpdates() writes them through the update object, and stay remembered until
// commitUpdates(), so that a save rolled back after applying can be retried.
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"
#include "platform/Transaction.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

const char* kindName(UpdateKind k) {
    switch (k) {
        case UpdateKind::Insert:
            return "insert";
        case UpdateKind::Modify:
            return "modify";
        case UpdateKind::Delete:
            return "delete";
    }
    return "";
}

}  // namespace

// Leaving the current row: a changed row is posted, an untouched one cancelled.
void Query::Impl::checkBrowseMode() {
    if (!editing()) return;
    if (mod.contains(true))
        q->post();
    else
        q->cancel();
}

void Query::Impl::discardEdit() {
    if (insertPending) {
        takeRow(cur);
        insertPending = false;
        if (cur >= count()) cur = count() - 1;
        emit q->dataSetChanged();
    }
    buf.clear();
    mod.clear();
    setState(active ? DataSetState::Browse : DataSetState::Inactive);
}

// The row just placed at cur becomes the insert buffer; onNewRecord fills defaults.
void Query::Impl::beginNewRow() {
    insertPending = true;
    buf = QList<QVariant>(qsizetype(fields.size()));
    mod = QList<bool>(buf.size(), false);
    setState(DataSetState::Insert);
    emit q->dataSetChanged();
    emit q->recordChanged();
    try {
        if (q->onNewRecord) q->onNewRecord(*q);
    } catch (...) {
        discardEdit();
        throw;
    }
    // Defaults alone do not make the row worth posting when the user moves away.
    mod.fill(false);
    if (q->afterInsert) q->afterInsert(*q);
    if (q->afterScroll) q->afterScroll(*q);
}

void Query::edit() {
    d->checkActive();
    if (d->editing()) return;
    if (d->count() == 0) {
        insert();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    d->buf = d->loadRow(d->cur).cur;
    d->mod = QList<bool>(d->buf.size(), false);
    d->setState(DataSetState::Edit);
    if (afterEdit) afterEdit(*this);
}

void Query::insert() {
    d->checkActive();
    d->checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    if (beforeScroll) beforeScroll(*this);
    const int pos = d->cur < 0 ? 0 : d->cur;
    Row row;
    row.order = d->orderBefore(pos);
    d->insertRow(pos, std::move(row));
    d->cur = pos;
    d->beginNewRow();
}

void Query::append() {
    d->checkActive();
    d->checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    if (beforeScroll) beforeScroll(*this);
    Row row;
    row.order = d->nextAppendOrder++;
    d->insertRow(d->count(), std::move(row));
    d->cur = d->count() - 1;
    d->beginNewRow();
}

void Query::post() {
    d->checkActive();
    if (!d->editing()) notEditing();
    emit aboutToPost();
    if (beforePost) beforePost(*this);
    Row& row = d->layerRow(d->cur);
    const bool inserting = d->insertPending;
    if (inserting || d->mod.contains(true)) {
        if (!d->cached) {
            // Written at once; the row changes only when the server took it.
            Row written = row;
            written.cur = d->buf;
            d->applyOne(written, inserting ? UpdateKind::Insert : UpdateKind::Modify);
            row.cur = d->buf;
            row.orig = d->buf;
            row.stored = std::move(written.storedNext);
            row.reread.clear();
            row.status = UpdateStatus::Unmodified;
        } else {
            row.cur = d->buf;
            if (inserting) {
                row.status = UpdateStatus::Inserted;
                row.seq = ++d->seq;
            } else if (row.status == UpdateStatus::Unmodified) {
                row.status = UpdateStatus::Modified;
                row.seq = ++d->seq;
            }
        }
    }
    d->insertPending = false;
    d->buf.clear();
    d->mod.clear();
    d->setState(DataSetState::Browse);
    emit recordChanged();
    if (afterPost) afterPost(*this);
}

void Query::cancel() {
    if (!d->editing()) return;
    if (beforeCancel) beforeCancel(*this);
    d->discardEdit();
    emit recordChanged();
    if (afterCancel) afterCancel(*this);
}

void Query::deleteRecord() {
    d->checkActive();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->count() == 0)
        throw Exception(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete) beforeDelete(*this);
    if (beforeScroll) beforeScroll(*this);
    if (!d->cached) d->applyOne(d->layerRow(d->cur), UpdateKind::Delete);
    Row row = d->takeRow(d->cur);
    if (!d->cached) {
        d->forgetRow(row);
    } else if (row.status != UpdateStatus::Inserted) {
        // Kept until commitUpdates: the delete statement still has to find it.
        row.status = UpdateStatus::Deleted;
        if (row.seq == 0) row.seq = ++d->seq;
        d->deleted.push_back(std::move(row));
    }
    if (d->cur >= d->count()) d->cur = d->count() - 1;
    d->buf.clear();
    d->mod.clear();
    d->setState(DataSetState::Browse);
    d->eof = d->count() == 0;
    emit dataSetChanged();
    emit recordChanged();
    if (afterDelete) afterDelete(*this);
    if (afterScroll) afterScroll(*this);
}

bool Query::cachedUpdates() const {
    return d->cached;
}
void Query::setCachedUpdates(bool on) {
    d->cached = on;
}
void Query::setUpdateObject(UpdateSql* u) {
    d->upd = u;
}
UpdateSql* Query::updateObject() const {
    return d->upd;
}

bool Query::updatesPending() const {
    if (!d->deleted.empty()) return true;
    return std::any_of(d->rows.begin(), d->rows.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const {
    return updateStatusAt(d->cur);
}

Database::ParamLookup Query::Impl::rowLookup(const Row& r, bool written) const {
    return [this, &r, written](const QString& name) -> std::optional<QVariant> {
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            const int i = fieldIndexOf(name.mid(4));
            if (i >= 0) return (written ? r.cur : r.orig).value(i);
        }
        const int i = fieldIndexOf(name);
        if (i >= 0) return r.cur.value(i);
        return std::nullopt;
    };
}

void Query::Impl::applyOne(Row& r, UpdateKind kind) {
    struct Restore {
        const Row*& p;
        ~Restore() { p = nullptr; }
    } restore{applyRow};
    applyRow = &r;
    r.storedNext.clear();
    if (q->onUpdateRecord && q->onUpdateRecord(*q, kind)) return;
    if (!upd)
        throw Exception(QStringLiteral("The query has no update object to write its changes"));
    const QString text = upd->sql(kind).join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        throw Exception(QStringLiteral("The update object has no %1 statement")
                            .arg(QLatin1String(kindName(kind))));
    Database* database = db ? db.data() : q->database();
    // The row is locked and compared before its write and read back after it, all in one
    // transaction: the save's own, or one of this write's when none is open.
    const std::optional<RowLock> before = lockFor(kind);
    const std::optional<RowLock> after = kind == UpdateKind::Delete   ? std::nullopt
                                         : kind == UpdateKind::Modify ? before
                                                                      : lockFor(UpdateKind::Modify);
    std::optional<Transaction> t;
    if (before || after) t.emplace(*database);
    if (before) checkUnchanged(r, *before, *database);
    const QStringList stmts = database->prepare(text, rowLookup(r, false));
    const QSqlQuery res = database->runPrepared(stmts);
    // A write that found no row did not happen: never let it pass as saved.
    static const QStringList dml{QStringLiteral("insert"), QStringLiteral("update"),
                                 QStringLiteral("delete")};
    if (!stmts.isEmpty() && dml.contains(lowerFirstKeyword(stmts.last())) &&
        res.numRowsAffected() == 0)
        recordNotFound();
    if (after) readStored(r, *after, *database);
    r.reread.clear();
    if (t) t->commit();
}

void Query::applyUpdates() {
    d->checkActive();
    if (d->editing()) post();
    std::vector<Row*> pending;
    for (auto* list : {&d->rows, &d->deleted})
        for (Row& r : *list)
            if (r.status != UpdateStatus::Unmodified) pending.push_back(&r);
    if (pending.empty()) return;
    std::sort(pending.begin(), pending.end(),
              [](const Row* a, const Row* b) { return a->seq < b->seq; });
    Database* db = d->db ? d->db.data() : database();
    // Several rows are written all or nothing: a half-applied cache could not be retried.
    Transaction t(*db);
    for (Row* r : pending) {
        const UpdateKind kind = r->status == UpdateStatus::Inserted  ? UpdateKind::Insert
                                : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                     : UpdateKind::Modify;
        d->applyOne(*r, kind);
    }
    t.commit();
}

void Query::commitUpdates() {
    for (Row& r : d->rows) {
        // What the write left in the database is what the next save compares with.
        if (r.status != UpdateStatus::Unmodified) r.stored = std::exchange(r.storedNext, {});
        r.orig = r.cur;
        r.status = UpdateStatus::Unmodified;
        r.seq = 0;
    }
    d->settleDeleted();
    d->deleted.clear();
    d->written.clear();
    emit dataSetChanged();
}

void Query::cancelUpdates() {
    cancel();
    std::vector<Row> kept;
    kept.reserve(d->rows.size() + d->deleted.size());
    for (Row& r : d->rows)
        if (r.status != UpdateStatus::Inserted) kept.push_back(std::move(r));
    for (Row& r : d->deleted) kept.push_back(std::move(r));
    for (Row& r : kept) {
        // A save refused because another user changed the row leaves it as that user saved it.
        if (!r.reread.isEmpty()) {
            r.orig = std::exchange(r.reread, {});
            r.stored.clear();
        }
        r.storedNext.clear();
        r.cur = r.orig;
        r.status = UpdateStatus::Unmodified;
        r.seq = 0;
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Row& a, const Row& b) { return a.order < b.order; });
    d->rows = std::move(kept);
    d->deleted.clear();
    if (d->cur >= d->count()) d->cur = d->count() - 1;
    if (d->cur < 0 && d->count() > 0) d->cur = 0;
    emit dataSetChanged();
    emit recordChanged();
}

}  // namespace plat
