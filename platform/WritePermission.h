#pragma once
// The write permission of "Data_Base": what the use of a window in progress may write.
// The framework opens a WriteUse for the length of each use of a window (an editor entered
// for a new record, to alter one or to look at it; a delete, a copy, a block from a list),
// from the rights it has just read. Database::runPrepared checks every statement against the
// uses open on its component before anything is sent: an INSERT, UPDATE, DELETE, MERGE or
// block the uses do not allow gets the message of its kind and the silent abort.
//
//     plat::WriteUse uso(q->database(), plat::WriteGrant::all());   // "&Novo"
//     plat::WriteUse ver(q->database(), plat::WriteGrant::none());  // "&Visualiza"
//
// Uses nest: a statement passes only when every use open on the component allows it, up to
// and including the innermost one opened with Nesting::Own (a list opened from an editor
// starts uses of its own). With no use open everything passes, so code outside the windows
// (the host, the platform's own tests) is not affected.
//
// Statements that are not the user's data (session-private rows, the error dialog's
// accounting work, the integration log) are issued inside a WriteExempt scope by the code
// that issues them. Sequences are read with SELECT and need nothing.
#include <QList>
#include <QString>
#include <QStringList>

namespace plat {

class Database;

enum class WriteKind {
    Insert,
    Update,
    Delete,
    // An anonymous block (BEGIN ... END, DECLARE ... BEGIN ... END), a MERGE, a procedure
    // run through DO or CALL, or a change of the schema: a write of any kind, taken as an
    // alteration.
    Block,
};

struct StatementWrite {
    WriteKind kind;
    QString table;  // upper case, quotes dropped; empty when unknown (a block)
    bool operator==(const StatementWrite&) const = default;
};

// The writes one statement makes, in PostgreSQL or the suite's Oracle dialect: none for a
// read. Leading comments ("/*PRG# 1731*/"), WITH lists (whose data-modifying members count
// too), DELETE without FROM, and cursor declarations (reads) are understood. A statement
// whose first word is not known is taken as a block.
QList<StatementWrite> statementWrites(const QString& sql);

// Whether the Oracle text is an anonymous block.
bool isBlock(const QString& oracleSql);

// The statements a block was adapted into, marked so that runPrepared knows them as a block
// (a block of one procedure call becomes a plain SELECT). Other statements come back as
// they are.
QStringList markBlock(const QString& oracleSql, QStringList adapted);

// What a use may write.
struct WriteGrant {
    bool insert = false;
    bool update = false;
    bool remove = false;
    // The record the use is about: an insert into or a delete from its table also needs
    // recordInsert / recordRemove. Empty: no table is the record's.
    QString recordTable;
    bool recordInsert = true;
    bool recordRemove = true;

    // Inserts, updates and deletes on any table, as given.
    static WriteGrant kinds(bool insert, bool update, bool remove) {
        WriteGrant g;
        g.insert = insert;
        g.update = update;
        g.remove = remove;
        return g;
    }
    static WriteGrant all() { return kinds(true, true, true); }
    static WriteGrant none() { return {}; }
    bool allows(WriteKind kind, const QString& table) const;
    bool any() const { return insert || update || remove; }
};

class WriteUse {
public:
    enum class Nesting { WithCaller, Own };
    // A null component makes an inert use.
    WriteUse(Database* db, const WriteGrant& grant, Nesting nesting = Nesting::WithCaller);
    ~WriteUse();
    WriteUse(const WriteUse&) = delete;
    WriteUse& operator=(const WriteUse&) = delete;

    const WriteGrant& grant() const { return grant_; }
    // Widens or narrows this use from now on (an editor's "&Novo" makes its use a new one).
    void setGrant(const WriteGrant& grant) { grant_ = grant; }
    // Whether a write passes this use and the uses it nests in.
    bool allows(WriteKind kind, const QString& table = {}) const;

private:
    friend struct WriteUseAccess;
    Database* db_;
    WriteGrant grant_;
    Nesting nesting_;
};

// Statements run on the component while it lives are not the user's data: no use applies.
class WriteExempt {
public:
    explicit WriteExempt(Database* db);
    // The component registered under the alias (none: nothing to exempt).
    explicit WriteExempt(const QString& alias);
    ~WriteExempt();
    WriteExempt(const WriteExempt&) = delete;
    WriteExempt& operator=(const WriteExempt&) = delete;

private:
    Database* db_;
};

// Whether a write passes every use open on the component (true when none is open).
bool writeAllowed(const Database* db, WriteKind kind, const QString& table = {});

// The refusal message of a write of this kind, in the language in use.
QString writeRefusalText(WriteKind kind);
// Shows it and ends the action with the silent abort.
[[noreturn]] void refuseWrite(WriteKind kind);

// Called by Database::runPrepared before anything is sent: the message of the first
// refused write and the silent abort.
void checkWrites(const Database* db, const QStringList& statements);

}  // namespace plat
