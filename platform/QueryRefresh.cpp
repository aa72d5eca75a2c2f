// Rows read again: their fresh values stand in for the old ones, in the rows held and in
// every row read from the cursor afterwards.
#include "platform/QueryRefresh.h"

#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

#include <QSet>

namespace plat {

namespace {

int (*refreshHook)(Query&, const QStringList&, Query&) = nullptr;

}  // namespace

// A static member's initializer may name the query's inside; Query.h stays as it is.
const bool Query::Impl::refreshRegistered = (refreshHook = &Query::Impl::refreshRows, true);

int refreshRows(Query& q, const QStringList& keyFields, Query& fresh) {
    return refreshHook(q, keyFields, fresh);
}

bool Query::Impl::takeRefreshed(Row& r) const {
    for (const RefreshedRow& f : refreshed) {
        bool same = true;
        for (int c : f.keyColumns)
            if (!sameValue(r.cur.value(c), f.values.value(c))) {
                same = false;
                break;
            }
        if (!same) continue;
        r.cur = f.values;
        r.orig = f.values;
        // What a save of ours stored is older than what was just read: compare with this.
        r.stored.clear();
        return true;
    }
    return false;
}

int Query::Impl::refreshRows(Query& query, const QStringList& keyFields, Query& fresh) {
    Impl* d = query.d.get();
    d->checkActive();
    if (!fresh.active()) throw Exception(QStringLiteral("The rows read again are not open"));
    if (fresh.fieldCount() != query.fieldCount())
        throw Exception(QStringLiteral("The rows read again have %1 columns, the data set %2")
                            .arg(fresh.fieldCount())
                            .arg(query.fieldCount()));
    std::vector<int> keys;
    for (const QString& name : keyFields) {
        const int i = d->fieldIndexOf(name);
        if (i < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(name));
        keys.push_back(i);
    }
    std::vector<RefreshedRow> read;
    for (fresh.first(); !fresh.eof(); fresh.next()) {
        RefreshedRow f;
        f.keyColumns = keys;
        for (int i = 0; i < fresh.fieldCount(); ++i) f.values.append(fresh.field(i).value());
        read.push_back(std::move(f));
    }
    // A row read again twice keeps its latest values.
    for (const RefreshedRow& f : read)
        for (auto it = d->refreshed.begin(); it != d->refreshed.end();) {
            bool same = it->keyColumns == f.keyColumns;
            for (int c : f.keyColumns)
                same = same && sameValue(it->values.value(c), f.values.value(c));
            it = same ? d->refreshed.erase(it) : it + 1;
        }
    d->refreshed.insert(d->refreshed.end(), read.begin(), read.end());

    // The row being edited keeps what the user typed over the values it had.
    const Row* edited = nullptr;
    int editedAtCursor = -1;
    if (d->editing() && d->cur >= 0) {
        const Slot s = d->locate(d->cur);
        if (s.layer >= 0) edited = &d->rows[size_t(s.layer)];
        editedAtCursor = s.server;
    }
    int n = 0;
    auto renew = [&](Row& r) {
        if (r.status != UpdateStatus::Unmodified || &r == edited) return;
        if (d->takeRefreshed(r)) ++n;
    };
    // A cursor row the layer stands in for is not shown: the layer's copy is the one renewed.
    QSet<int> standIn{editedAtCursor};
    for (Row& r : d->rows) {
        if (const int p = d->serverPos(r); p >= 0) standIn.insert(p);
        renew(r);
    }
    for (Block& b : d->blocks)
        for (size_t i = 0; i < b.rows.size(); ++i)
            if (!standIn.contains(b.first + int(i))) renew(b.rows[i]);
    if (n > 0) {
        emit query.dataSetChanged();
        emit query.recordChanged();
    }
    return n;
}

}  // namespace plat
