// The data set: its statement, opening and closing, running other statements. Fields and
// parameters, value conversion, reading through the cursor and the cached updates are in
// the files named in QueryPrivate.h.
#include "platform/Query.h"

#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

namespace plat {

QString lowerFirstKeyword(const QString& sql) {
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype e = sql.indexOf(QLatin1Char('\n'), i);
            i = e < 0 ? n : e + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && (sql[j].isLetter() || sql[j] == QLatin1Char('_'))) ++j;
    return sql.mid(i, j - i).toLower();
}

bool isSelectLike(const QString& sql) {
    static const QStringList kw{QStringLiteral("select"), QStringLiteral("with"),
                                QStringLiteral("values"), QStringLiteral("table")};
    return kw.contains(lowerFirstKeyword(sql));
}

void notEditing() {
    throw Exception(QStringLiteral("Dataset not in edit or insert mode"));
}

// The new state is stored before the signal goes out, so slots that ask state() already see it;
// setting the same state again emits nothing.
void Query::Impl::setState(DataSetState s) {
    if (state == s) return;
    state = s;
    emit q->stateChanged(s);
}

void Query::Impl::checkActive() const {
    if (!active)
        throw Exception(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---------------------------------------------------------------------------------------

Query::Query(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}

Query::~Query() {
    // No events here: the windows that hook them may already be gone.
    d->closeCursor();
    if (d->db) d->db->unregisterDataSet(this);
}

QString Query::databaseName() const {
    return d->alias;
}
void Query::setDatabaseName(const QString& alias) {
    d->alias = alias;
}
void Query::setDatabase(Database* db) {
    d->bound = db;
}

// A database bound directly wins over the alias, which is looked up anew on each call.
Database* Query::database() const {
    if (d->bound) return d->bound;
    if (Database* db = Database::findByAlias(d->alias)) return db;
    throw Exception(QStringLiteral("Database '%1' not found").arg(d->alias));
}

// Hands out the live lines, so editing them does not close an open data set; open() notices the
// difference by comparing texts.
QStringList& Query::sql() {
    return d->sql;
}

// Closing comes first, so if beforeClose throws, the old statement stays in place along with the
// open rows.
void Query::setSql(const QStringList& lines) {
    close();
    d->sql = lines;
}

void Query::setSqlText(const QString& text) {
    setSql(text.split(QLatin1Char('\n')));
}
QString Query::sqlText() const {
    return d->sql.join(QLatin1Char('\n'));
}

void Query::open() {
    if (d->active) {
        // The lines were edited in place since opening: the new statement is wanted.
        if (sqlText() == d->openedText) return;
        close();
    }
    // The database is resolved before beforeOpen runs, so a hook that changes the alias does not
    // affect this opening. SQL and parameters are read after the hook and may still be set there.
    Database* db = database();
    if (beforeOpen) beforeOpen(*this);
    d->syncParams();
    const QStringList stmts =
        db->prepare(d->sentRewrite ? d->sentRewrite(sqlText()) : sqlText(), d->paramLookup());
    if (stmts.isEmpty()) throw Exception(QStringLiteral("Query has no SQL statement"));

    d->rows.clear();
    d->deleted.clear();
    d->resetWindow();
    d->nextReadOrder = 1;
    // Rows read are numbered 1, 2, 3 and so on, while appended ones count from 1e15, so sorting by
    // order in cancelUpdates() keeps appended rows behind those read.
    d->nextAppendOrder = 1e15;
    if (d->db && d->db != db) d->db->unregisterDataSet(this);
    d->db = db;
    d->sentSelect = stmts.join(QLatin1Char('\n'));
    // A lone row-returning statement goes through a cursor and is read on demand. Several
    // statements, or one starting with another keyword, are run here and their whole result is
    // read into memory.
    if (stmts.size() == 1 && isSelectLike(stmts.front())) {
        // A transaction's rollback would take a cursor declared in it along: read the plain
        // way then, which rescues the rows before a rollback.
        if (d->windowed && !db->inTransaction())
            d->declareScrollCursor(*db, stmts.front());
        else
            d->declareCursor(*db, stmts.front());
    } else {
        QSqlQuery r = db->runPrepared(stmts);
        if (!r.isSelect()) throw Exception(QStringLiteral("The statement returned no result set"));
        d->buildFields(r.record());
        while (r.next()) {
            d->rows.push_back(d->readRow(r));
            d->rows.back().order = d->nextReadOrder++;
        }
    }
    // Keeps the text as it stood before sentRewrite, because the next open() compares it with
    // sqlText() to decide whether to reopen.
    d->openedText = sqlText();
    d->active = true;
    db->registerDataSet(this);
    // An empty result leaves no current row: cur is -1 and both bof and eof are true. Otherwise
    // the first row is current and only bof is set.
    d->cur = d->count() == 0 ? -1 : 0;
    d->bof = true;
    d->eof = d->cur < 0;
    d->setState(DataSetState::Browse);
    emit dataSetChanged();
    emit recordChanged();
    if (afterOpen) afterOpen(*this);
    if (afterScroll) afterScroll(*this);
}

// beforeClose runs while everything is still intact, and throwing there keeps the data set open.
// After it, an edit in progress and cached changes not yet applied are dropped without being
// posted.
void Query::close() {
    if (!d->active) return;
    if (beforeClose) beforeClose(*this);
    d->insertPending = false;
    d->buf.clear();
    d->mod.clear();
    d->closeCursor();
    d->rows.clear();
    d->deleted.clear();
    d->resetWindow();
    d->cur = -1;
    d->bof = d->eof = true;
    d->active = false;
    if (d->db) d->db->unregisterDataSet(this);
    d->setState(DataSetState::Inactive);
    emit dataSetChanged();
    if (afterClose) afterClose(*this);
}

// Runs the statement without touching the open rows or calling the open and close hooks;
// sentRewrite is not applied here either.
void Query::execSql() {
    Database* db = database();
    d->syncParams();
    QSqlQuery r = db->runPrepared(db->prepare(sqlText(), d->paramLookup()));
    d->rowsAffected = r.numRowsAffected();
}

bool Query::active() const {
    return d->active;
}
int Query::rowsAffected() const {
    return d->rowsAffected;
}
DataSetState Query::state() const {
    return d->state;
}

}  // namespace plat
