#pragma once
// A transaction bound to a scope. The scope that starts the transaction owns it: commit()
// ends it, and leaving the scope without commit() rolls it back. A scope opened while a
// transaction is already running joins it and decides nothing: commit() and the destructor
// leave it to the owner, so a save's commit hook still runs before the real commit and a
// failure further up still undoes everything.
//
//     plat::Transaction t(db);
//     ...writes...
//     t.commit();
namespace plat {

class Database;

class Transaction {
public:
    explicit Transaction(Database& db);
    explicit Transaction(Database* db) : Transaction(*db) {}
    // Rolls back an owned transaction that was not committed. A failing rollback is
    // swallowed: the exception that left the scope is the one worth reporting.
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits an owned transaction; does nothing in a joined one.
    void commit();
    // Rolls back an owned transaction now; does nothing in a joined one.
    void rollback();

    // True when this scope started the transaction.
    bool owns() const { return owns_; }

private:
    Database& db_;
    bool owns_ = false;
    bool done_ = false;
};

}  // namespace plat
