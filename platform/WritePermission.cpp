/*
 * Decides whether SQL about to run on a Database may write, and stops it when the user lacks the
 * right. tokens() cuts the text into words and punctuation, and Reader turns those into a list of
 * StatementWrite, each a kind of write and a table. WriteUse and WriteExempt objects register
 * themselves per Database in the map behind estados() for as long as they live. checkWrites()
 * joins the two sides: it reads each statement and puts its writes to the innermost use, which may
 * pass the question outwards. An open exemption, or no open use at all, lets everything through.
 * markBlock() has to tag adapted statements before checkWrites() sees them, or a split block is
 * judged only by its parts.
 */
#include "platform/WritePermission.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QHash>

namespace plat {

namespace {

// ---------------------------------------------------------------------------------------
// Reading a statement: words and the punctuation that matters, at their depth of
// parentheses. Literals, quoted names' contents, comments and dollar-quoted bodies are
// skipped, so nothing inside a value is ever taken for a keyword.

struct Token {
    // Other covers literals, operators and dollar-quoted bodies. Only the dot keeps its text
    // there, because tableAfter() needs it to join qualified names.
    enum Kind { Word, Open, Close, Comma, Semi, Other } kind;
    QString text;  // words: upper case, quotes dropped
    int depth;     // parentheses open before the token
    // Set for names in double quotes, so that a column called "FROM" is not read as the keyword.
    bool quoted = false;
};

// Written as an SQL comment, so the server ignores it and tokens() skips it; checkWrites() finds
// it by looking at the start of the text.
const QString kBlockMark = QStringLiteral("/* block */");

qsizetype skipComment(const QString& s, qsizetype i) {
    // s[i] == '/' && s[i+1] == '*'; PostgreSQL nests block comments.
    int level = 0;
    while (i < s.size()) {
        if (s[i] == u'/' && i + 1 < s.size() && s[i + 1] == u'*') {
            ++level;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < s.size() && s[i + 1] == u'/') {
            i += 2;
            if (--level == 0) return i;
        } else {
            ++i;
        }
    }
    return i;
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// An Open token carries the depth before it and its Close the depth after it, so both ends of a
// pair hold the same number. In "A (B) C" the depths are 0, 0, 1, 0, 0; closing() and the end of a
// statement in Reader depend on this.
QList<Token> tokens(const QString& s) {
    QList<Token> out;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i = skipComment(s, i);
        } else if (c == u'\'' || ((c == u'E' || c == u'e') && i + 1 < n && s[i + 1] == u'\'' &&
                                  (i == 0 || !isWordChar(s[i - 1])))) {
            // In E'...' a backslash takes the next character with it, so E'a\'b' is one literal.
            // Read as a plain literal it would end at the second quote and b would become a word.
            const bool escapes = c != u'\'';
            i += escapes ? 2 : 1;
            while (i < n) {
                if (escapes && s[i] == u'\\') {
                    i += 2;
                } else if (s[i] == u'\'') {
                    // A doubled quote is a quote inside the value, not its end.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        i += 2;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    ++i;
                }
            }
            out.append({Token::Other, {}, depth});
        } else if (c == u'"') {
            QString name;
            ++i;
            while (i < n) {
                if (s[i] == u'"') {
                    if (i + 1 < n && s[i + 1] == u'"') {
                        name += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += s[i++];
            }
            // Upper-cased like an unquoted word, so "Material" and MATERIAL name the same table in
            // the permission check.
            out.append({Token::Word, name.toUpper(), depth, true});
        } else if (c == u'$' && (i == 0 || !isWordChar(s[i - 1]))) {
            // $tag$ ... $tag$ (or a positional parameter $1).
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_') && !s[i + 1].isDigit()) ++j;
            if (j < n && s[j] == u'$') {
                // The tag includes both dollar signs, so "$$" and "$body$" are each closed only by
                // the same text. Without a closing tag the rest of the text is taken as the body.
                const QString tag = s.mid(i, j - i + 1);
                const qsizetype end = s.indexOf(tag, j + 1);
                i = end < 0 ? n : end + tag.size();
                out.append({Token::Other, {}, depth});
            } else {
                // For "$1" only the dollar is consumed here; the digit follows as a word of its
                // own.
                i = j;
                out.append({Token::Other, {}, depth});
            }
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(s[j])) ++j;
            out.append({Token::Word, s.mid(i, j - i).toUpper(), depth});
            i = j;
        } else if (c == u'(') {
            out.append({Token::Open, {}, depth++});
            ++i;
        } else if (c == u')') {
            // A surplus closing parenthesis stays at depth 0, so later semicolons still separate
            // statements.
            if (depth > 0) --depth;
            out.append({Token::Close, {}, depth});
            ++i;
        } else if (c == u',') {
            out.append({Token::Comma, {}, depth});
            ++i;
        } else if (c == u';') {
            out.append({Token::Semi, {}, depth});
            ++i;
        } else if (c == u'.') {
            out.append({Token::Other, QStringLiteral("."), depth});
            ++i;
        } else {
            out.append({Token::Other, {}, depth});
            ++i;
        }
    }
    return out;
}

// Recursive reader over the token list. Each method appends the writes it finds to the caller's
// list, and a statement that only reads appends nothing.
class Reader {
public:
    explicit Reader(QList<Token> t) : t_(std::move(t)) {}

    // Every statement of the text: a text may hold several, separated by semicolons.
    void all(QList<StatementWrite>& out) {
        statement(0, out);
        for (qsizetype j = 0; j < t_.size(); ++j)
            if (t_[j].kind == Token::Semi && t_[j].depth == 0) statement(j + 1, out);
    }

    // The statement starting at i (ending at the end of its level of parentheses).
    void statement(qsizetype i, QList<StatementWrite>& out) {
        if (i >= t_.size()) return;
        // The depth of the first token bounds the statement: a WITH body at depth 1 ends at its
        // Close, which has depth 0, so the scan at the bottom never runs into the enclosing
        // statement.
        const int depth = t_[i].depth;
        qsizetype end = i + 1;
        while (end < t_.size() && t_[end].depth >= depth &&
               !(t_[end].kind == Token::Semi && t_[end].depth == depth))
            ++end;
        // A statement in parentheses: "(SELECT ...)".
        while (i < t_.size() && t_[i].kind == Token::Open) ++i;
        if (i >= t_.size() || t_[i].kind != Token::Word) return;
        const QString w = word(i);
        if (w == u"WITH") {
            i = withList(i + 1, out);
            // The main statement gets its own call, which also does the scan for nested WITH
            // lists, hence the return.
            statement(i, out);
            return;
        }
        if (w == u"INSERT") {
            out.append({WriteKind::Insert, tableAfter(i + 1, {QStringLiteral("INTO")})});
        } else if (w == u"UPDATE") {
            out.append({WriteKind::Update, tableAfter(i + 1, {QStringLiteral("ONLY")})});
        } else if (w == u"DELETE") {
            out.append({WriteKind::Delete,
                        tableAfter(i + 1, {QStringLiteral("FROM"), QStringLiteral("ONLY")})});
        } else if (w == u"TRUNCATE") {
            // Emptying a table asks for the same right as deleting its rows.
            out.append({WriteKind::Delete,
                        tableAfter(i + 1, {QStringLiteral("TABLE"), QStringLiteral("ONLY")})});
        } else if (w == u"MERGE") {
            // MERGE can insert, update and delete in one statement, so it is recorded as a Block,
            // which WriteGrant::allows() answers with the update right.
            out.append({WriteKind::Block, tableAfter(i + 1, {QStringLiteral("INTO")})});
        } else if (w == u"COPY") {
            // Only COPY ... FROM writes. In "COPY (SELECT A FROM T) TO STDOUT" the FROM lies one
            // level deeper and does not count.
            if (hasWordAt(i + 1, depth, QStringLiteral("FROM")))
                out.append({WriteKind::Insert, tableAfter(i + 1, {})});
        } else if (w == u"DECLARE") {
            // DECLARE opens either a server cursor, which only reads, or a procedural block, whose
            // contents may write.
            if (!cursorDeclaration(i + 1)) out.append({WriteKind::Block, {}});
        } else if (w == u"EXPLAIN") {
            // Run with ANALYZE, the statement explained is executed: read it as that one.
            qsizetype j = i + 1;
            while (j < t_.size() && t_[j].kind == Token::Word &&
                   (word(j) == u"ANALYZE" || word(j) == u"VERBOSE"))
                ++j;
            // The options in parentheses are skipped unread, so "EXPLAIN UPDATE T ..." asks for
            // the update right even without ANALYZE.
            if (j < t_.size() && t_[j].kind == Token::Open) j = closing(j) + 1;
            statement(j, out);
        } else if (w == u"SELECT") {
            // SELECT ... INTO a new table creates it.
            if (hasWordAt(i + 1, t_[i].depth, QStringLiteral("INTO")))
                out.append({WriteKind::Block, {}});
        } else if (!reads().contains(w)) {
            // A first word that is not known to read, such as CREATE, ALTER or CALL, counts as a
            // Block, so a new kind of statement needs the update right instead of passing
            // unnoticed.
            out.append({WriteKind::Block, {}});
        }
        // Data-modifying statements inside parentheses further on (a WITH inside a
        // sub-query) count as well.
        for (qsizetype j = i + 1; j < end; ++j)
            if (t_[j].kind == Token::Open && j + 1 < t_.size() && t_[j + 1].kind == Token::Word &&
                word(j + 1) == u"WITH")
                withList(j + 2, out);
    }

private:
    // Gives empty text for a quoted name, so comparisons with keywords fail for it; code that
    // wants the name itself reads t_[i].text.
    QString word(qsizetype i) const { return t_[i].quoted ? QString() : t_[i].text; }

    // First words that record no write of their own. Adding one here lets such statements run
    // without any right.
    static const QStringList& reads() {
        static const QStringList list{
            QStringLiteral("SELECT"),    QStringLiteral("VALUES"),  QStringLiteral("TABLE"),
            QStringLiteral("SHOW"),      QStringLiteral("SET"),     QStringLiteral("RESET"),
            QStringLiteral("FETCH"),     QStringLiteral("MOVE"),    QStringLiteral("CLOSE"),
            QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"), QStringLiteral("ROLLBACK"),
            QStringLiteral("COMMIT"),    QStringLiteral("START"),   QStringLiteral("END"),
            QStringLiteral("LOCK"),      QStringLiteral("LISTEN"),  QStringLiteral("UNLISTEN"),
            QStringLiteral("NOTIFY"),    QStringLiteral("DISCARD"), QStringLiteral("DEALLOCATE")};
        return list;
    }

    // Finds the Close with the same depth as the given Open. An unclosed parenthesis gives the
    // token count, so callers that add 1 must test the index before using it.
    qsizetype closing(qsizetype open) const {
        const int d = t_[open].depth;
        for (qsizetype j = open + 1; j < t_.size(); ++j)
            if (t_[j].kind == Token::Close && t_[j].depth == d) return j;
        return t_.size();
    }

    // Looks only at the given depth: deeper tokens are passed over, and a semicolon or the end of
    // the enclosing parentheses stops the search.
    bool hasWordAt(qsizetype from, int depth, const QString& w) const {
        for (qsizetype j = from; j < t_.size(); ++j) {
            if (t_[j].depth < depth || t_[j].kind == Token::Semi) break;
            if (t_[j].depth == depth && t_[j].kind == Token::Word && word(j) == w) return true;
        }
        return false;
    }

    // The qualified name after the optional words: "ZELTA_MAT.MATERIAL".
    QString tableAfter(qsizetype i, const QStringList& optional) const {
        while (i < t_.size() && t_[i].kind == Token::Word && optional.contains(word(i))) ++i;
        QString name;
        while (i < t_.size() && t_[i].kind == Token::Word) {
            // Uses the token's text, not word(), so quoted parts of a name are kept:
            // ZELTA_MAT."Material" gives ZELTA_MAT.MATERIAL.
            name += t_[i].text;
            if (i + 1 < t_.size() && t_[i + 1].kind == Token::Other && t_[i + 1].text == u".") {
                name += u'.';
                i += 2;
            } else {
                // Without a dot the name is complete; the next word is an alias or a keyword.
                break;
            }
        }
        return name;
    }

    // "name [BINARY] [[ASENSITIVE|INSENSITIVE]] [NO] SCROLL CURSOR ...": a cursor, read only.
    bool cursorDeclaration(qsizetype i) const {
        // The first word is taken as the cursor's name whatever it is, so Oracle's "DECLARE CURSOR
        // C IS ..." fails at C and is read as a block.
        if (i >= t_.size() || t_[i].kind != Token::Word) return false;
        static const QStringList modifiers{QStringLiteral("BINARY"), QStringLiteral("ASENSITIVE"),
                                           QStringLiteral("INSENSITIVE"), QStringLiteral("NO"),
                                           QStringLiteral("SCROLL")};
        for (++i; i < t_.size() && t_[i].kind == Token::Word; ++i) {
            if (word(i) == u"CURSOR") return true;
            if (!modifiers.contains(word(i))) return false;
        }
        return false;
    }

    // "[RECURSIVE] name [(columns)] AS [NOT] [MATERIALIZED] (body) [, ...]": every body
    // read as a statement of its own. Returns where the main statement starts.
    qsizetype withList(qsizetype i, QList<StatementWrite>& out) {
        if (i < t_.size() && t_[i].kind == Token::Word && word(i) == u"RECURSIVE") ++i;
        while (i < t_.size()) {
            if (t_[i].kind != Token::Word) return i;
            ++i;  // the name
            // Skips the optional column list, so that it is not mistaken for the body.
            if (i < t_.size() && t_[i].kind == Token::Open) i = closing(i) + 1;
            while (i < t_.size() && t_[i].kind == Token::Word &&
                   (word(i) == u"AS" || word(i) == u"NOT" || word(i) == u"MATERIALIZED"))
                ++i;
            if (i >= t_.size() || t_[i].kind != Token::Open) return i;
            const qsizetype end = closing(i);
            // For "WITH A AS (DELETE FROM T RETURNING ID) SELECT ..." this records the Delete on
            // T, and the index returned is that of SELECT.
            statement(i + 1, out);
            i = end + 1;
            if (i < t_.size() && t_[i].kind == Token::Comma) {
                ++i;
                continue;
            }
            return i;
        }
        return i;
    }

    QList<Token> t_;
};

// ---------------------------------------------------------------------------------------
// The uses and exemptions open on each component.

struct Estado {
    QList<WriteUse*> uses;  // innermost last
    // Number of open WriteExempt objects; above zero, the uses are not consulted.
    int exempt = 0;
};

// Shared by all uses, exemptions and checks, without a lock, so they have to run on one thread. An
// entry exists only while something is open on the component, so another one created later at the
// same address starts clean.
QHash<const Database*, Estado>& estados() {
    static QHash<const Database*, Estado> map;
    return map;
}

// MATERIAL matches ZELTA_MAT.MATERIAL, but two different schemas never match. The comparison is
// case-sensitive and tokens() gives upper case, so the other name must be upper case too. An
// unknown (empty) name matches nothing.
bool sameTable(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    if (a == b) return true;
    // A name written without its schema finds the table by the search path.
    const bool aQualified = a.contains(u'.'), bQualified = b.contains(u'.');
    if (aQualified == bQualified) return false;
    return a.section(u'.', -1) == b.section(u'.', -1);
}

}  // namespace

struct WriteUseAccess {
    static Database* db(const WriteUse& u) { return u.db_; }
    // An Own use ends the walk in WriteUse::allows(): the uses outside it are not asked.
    static bool own(const WriteUse& u) { return u.nesting_ == WriteUse::Nesting::Own; }
};

// Drops repeats but keeps the order of first appearance, which decides the refusal the user sees
// first.
QList<StatementWrite> statementWrites(const QString& sql) {
    QList<StatementWrite> all;
    Reader(tokens(sql)).all(all);
    QList<StatementWrite> out;
    for (const StatementWrite& w : all)
        if (!out.contains(w)) out.append(w);
    return out;
}

bool isBlock(const QString& oracleSql) {
    const QList<Token> t = tokens(oracleSql);
    if (t.isEmpty() || t[0].kind != Token::Word || t[0].quoted) return false;
    if (t[0].text == u"BEGIN") return true;
    if (t[0].text != u"DECLARE") return false;
    // "DECLARE C CURSOR FOR SELECT ..." yields no writes and is no block; a DECLARE that is not a
    // cursor yields at least a Block.
    const QList<StatementWrite> w = statementWrites(oracleSql);
    return !w.isEmpty();
}

// The adapter splits a block into plain statements, which loses the fact that it was one. The mark
// goes on the first of them only, since they run as one unit, and must stay at the very start of
// the text.
QStringList markBlock(const QString& oracleSql, QStringList adapted) {
    if (!adapted.isEmpty() && isBlock(oracleSql)) adapted[0].prepend(kBlockMark + u' ');
    return adapted;
}

// recordInsert and recordRemove narrow the general right for the record's own table only: with
// insert true and recordInsert false, inserts into recordTable are refused and those into other
// tables pass. Updates and blocks ignore the table.
bool WriteGrant::allows(WriteKind kind, const QString& table) const {
    switch (kind) {
        case WriteKind::Insert:
            return insert && (recordInsert || !sameTable(table, recordTable));
        case WriteKind::Update:
            return update;
        case WriteKind::Delete:
            return remove && (recordRemove || !sameTable(table, recordTable));
        case WriteKind::Block:
            return update;
    }
    return false;
}

WriteUse::WriteUse(Database* db, const WriteGrant& grant, Nesting nesting)
    : db_(db), grant_(grant), nesting_(nesting) {
    // The newest use goes last and so becomes the innermost. A null component registers nothing,
    // and allows() then permits everything.
    if (db_) estados()[db_].uses.append(this);
}

WriteUse::~WriteUse() {
    if (!db_) return;
    auto it = estados().find(db_);
    if (it == estados().end()) return;
    // Removed by address, not from the end, so uses may close in any order.
    it->uses.removeOne(this);
    if (it->uses.isEmpty() && it->exempt == 0) estados().erase(it);
}

// Asks this use and then each one outside it, up to and including the first Own; a single refusal
// is enough. With uses A, B (Own) and C, a question to C is put to C and B but not to A.
bool WriteUse::allows(WriteKind kind, const QString& table) const {
    if (!db_) return true;
    const QList<WriteUse*> uses = estados().value(db_).uses;
    const qsizetype me = uses.indexOf(const_cast<WriteUse*>(this));
    // A use that is not in the list answers from its own grant alone.
    if (me < 0) return grant_.allows(kind, table);
    for (qsizetype i = me; i >= 0; --i) {
        if (!uses[i]->grant_.allows(kind, table)) return false;
        if (WriteUseAccess::own(*uses[i])) break;
    }
    return true;
}

WriteExempt::WriteExempt(Database* db) : db_(db) {
    // Counted, so exemptions may overlap: the checks return only when the last one closes.
    if (db_) ++estados()[db_].exempt;
}

// A null result from the lookup exempts nothing.
WriteExempt::WriteExempt(const QString& alias) : WriteExempt(Database::findByAlias(alias)) {}

WriteExempt::~WriteExempt() {
    if (!db_) return;
    auto it = estados().find(db_);
    if (it == estados().end()) return;
    if (--it->exempt <= 0 && it->uses.isEmpty()) estados().erase(it);
}

// Permits the write when no use is open on the component; otherwise the innermost use answers,
// together with those it nests in.
bool writeAllowed(const Database* db, WriteKind kind, const QString& table) {
    const auto it = estados().constFind(db);
    if (it == estados().constEnd() || it->exempt > 0 || it->uses.isEmpty()) return true;
    return it->uses.last()->allows(kind, table);
}

QString writeRefusalText(WriteKind kind) {
    switch (kind) {
        case WriteKind::Insert:
            return QCoreApplication::translate(
                "WritePermission",
                "Operação não permitida! O usuário não tem permissão para incluir registros "
                "neste programa.");
        case WriteKind::Delete:
            return QCoreApplication::translate(
                "WritePermission",
                "Operação não permitida! O usuário não tem permissão para excluir registros "
                "neste programa.");
        // A block is allowed or refused by the update right, so it shares that message.
        case WriteKind::Update:
        case WriteKind::Block:
            break;
    }
    return QCoreApplication::translate(
        "WritePermission",
        "Operação não permitida! O usuário não tem permissão para alterar registros neste "
        "programa.");
}

void refuseWrite(WriteKind kind) {
    MessageDlg(writeRefusalText(kind), MsgDlgType::Warning, mbOK);
    Abort();
}

void checkWrites(const Database* db, const QStringList& statements) {
    const auto it = estados().constFind(db);
    // Returns before any text is parsed when there is nothing to check against.
    if (it == estados().constEnd() || it->exempt > 0 || it->uses.isEmpty()) return;
    for (const QString& s : statements) {
        QList<StatementWrite> writes = statementWrites(s);
        // tokens() skips the mark as a comment, so the block's own entry is added here, ahead of
        // the writes of its first statement.
        if (s.startsWith(kBlockMark)) writes.prepend({WriteKind::Block, {}});
        for (const StatementWrite& w : writes) {
            if (!writeAllowed(db, w.kind, w.table)) refuseWrite(w.kind);
        }
    }
}

}  // namespace plat
