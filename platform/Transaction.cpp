#include "platform/Transaction.h"

#include "platform/Database.h"

namespace plat {

Transaction::Transaction(Database& db) : db_(db) {
    if (!db_.inTransaction()) {
        db_.startTransaction();
        owns_ = true;
    }
}

Transaction::~Transaction() {
    if (!owns_ || done_ || !db_.inTransaction()) return;
    try {
        db_.rollback();
    } catch (...) {
        // Already unwinding, or the connection is gone: the cause is reported elsewhere.
    }
}

void Transaction::commit() {
    if (!owns_ || done_) return;
    done_ = true;
    db_.commit();
}

void Transaction::rollback() {
    if (!owns_ || done_) return;
    done_ = true;
    if (db_.inTransaction()) db_.rollback();
}

}  // namespace plat
