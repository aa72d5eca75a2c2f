/*
 * Rewrites Oracle SQL as PostgreSQL and puts parameter values into the text as literals.
 * adaptToPostgres() tokenizes the text, splits an outer BEGIN ... END into its statements and
 * rewrites each in one left-to-right pass that remembers the clause of every open parenthesis.
 * Parameters pass through that step unchanged; bindParams() is meant to run on the result and
 * replaces them with what toLiteral() makes of the looked-up values. These steps and paramNames()
 * share one tokenizer, so they agree on what a parameter is: a colon inside a string or a comment
 * is not one.
 */
#include "platform/SqlAdapter.h"

#include "platform/Exceptions.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTime>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace plat::sql {
namespace {

// ---------------------------------------------------------------------------------------
// Tokens. The tokenizer follows the lexical rules both dialects share, plus PostgreSQL's
// nesting of block comments: what it calls a literal, a comment or a parameter is what
// the server will see as such, which bindParams relies on.

enum class K {
    Space,
    Comment,
    Literal,
    QIdent,
    Ident,
    Number,
    Param,
    // Also the fallback: "::", a lone colon and characters no other kind claims land here and are
    // copied as they stand.
    Op,
    LParen,
    RParen,
    Comma,
    Semi,
    Dot
};

// A slice of the text, by position and length; nothing is copied, so the text must outlive the use
// made of the token. Tokens follow each other without gaps, blanks and comments included, so
// writing them all back gives the text unchanged.
struct Tok {
    K k;
    qsizetype pos;
    qsizetype len;
};

bool isIdentStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isOperatorChar(QChar c) {
    // The range test comes first because the narrowing to char would turn a wider character into
    // an unrelated one: U+013D would pass as "=".
    return c.unicode() < 128 && std::strchr("+-*/<>=~!@#%^&|`?", char(c.unicode()));
}

// Where a token was dropped or a value put in, the pieces on either side must not fuse
// into another token (":" + ":x", "-" + "-5", "'a'" + "'b'", "<" + ">", name + name).
bool wouldFuse(QChar a, QChar b) {
    if (a.isSpace() || b.isSpace()) return false;
    return (isIdentChar(a) && isIdentChar(b)) || a == u':' || b == u':' || a == u'.' || b == u'.' ||
           (a == b && (a == u'\'' || a == u'"')) || (isOperatorChar(a) && isOperatorChar(b));
}

void separate(QString& out, QStringView next) {
    if (!out.isEmpty() && !next.isEmpty() && wouldFuse(out.back(), next.front())) out += u' ';
}

void appendJoined(QString& out, QStringView piece) {
    separate(out, piece);
    out += piece;
}

// Skips a quoted run that starts at s[i] (the opening quote); a doubled quote stays inside.
qsizetype skipQuoted(QStringView s, qsizetype i, QChar quote) {
    const qsizetype n = s.size();
    for (++i; i < n; ++i) {
        if (s[i] != quote) continue;
        if (i + 1 < n && s[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return n;  // unterminated: the rest of the text
}

qsizetype skipBlockComment(QStringView s, qsizetype i) {
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
            i += 2;
            if (--depth == 0) return i;
        } else {
            ++i;
        }
    }
    return n;
}

qsizetype skipNumber(QStringView s, qsizetype i) {
    const qsizetype n = s.size();
    while (i < n && isAsciiDigit(s[i])) ++i;
    if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
        ++i;
        while (i < n && isAsciiDigit(s[i])) ++i;
    }
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        // An exponent counts only with a digit in it: "1.5e-3" is one number, while "2e" gives the
        // number 2 and the name e.
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        if (j < n && isAsciiDigit(s[j])) {
            i = j;
            while (i < n && isAsciiDigit(s[i])) ++i;
        }
    }
    return i;
}

std::vector<Tok> tokenize(QStringView s) {
    std::vector<Tok> out;
    out.reserve(size_t(s.size() / 3 + 1));
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        // Each branch below moves i at least one character on, which is what ends the loop. Order
        // matters: comments are tried before operators, or "--" would come out as two minus signs,
        // and ".5" is tried as a number before the dot is taken as a separator.
        const qsizetype start = i;
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        K k = K::Op;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            k = K::Space;
        } else if (c == u'-' && next == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            k = K::Comment;
        } else if (c == u'/' && next == u'*') {
            i = skipBlockComment(s, i);
            k = K::Comment;
        } else if (c == u'\'') {
            i = skipQuoted(s, i, c);
            k = K::Literal;
        } else if (c == u'"') {
            i = skipQuoted(s, i, c);
            k = K::QIdent;
        } else if (c == u':') {
            // Both colons are taken together; otherwise the second one in "x::date" would start a
            // parameter named date.
            if (next == u':') {
                i += 2;  // a cast, never a parameter
            } else if (!next.isNull() && isIdentChar(next)) {
                for (i += 1; i < n && isIdentChar(s[i]);) ++i;
                k = K::Param;
            } else {
                ++i;
            }
        } else if (isAsciiDigit(c) || (c == u'.' && isAsciiDigit(next))) {
            i = skipNumber(s, i);
            k = K::Number;
        } else if (isIdentStart(c)) {
            while (i < n && isIdentChar(s[i])) ++i;
            k = K::Ident;
        } else {
            ++i;
            switch (c.unicode()) {
                case u'(':
                    k = K::LParen;
                    break;
                case u')':
                    k = K::RParen;
                    break;
                case u',':
                    k = K::Comma;
                    break;
                case u';':
                    k = K::Semi;
                    break;
                case u'.':
                    k = K::Dot;
                    break;
                default:
                    k = K::Op;
                    break;
            }
        }
        out.push_back({k, start, i - start});
    }
    return out;
}

// PostgreSQL folds unquoted names to lower case in ASCII only; mapped names follow it.
QString asciiLower(QStringView s) {
    QString r = s.toString();
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return r;
}

// "NOME" names the unquoted column NOME, which PostgreSQL knows as nome; "Data" is a
// name of its own and stays.
QString foldQuoted(QStringView q) {
    if (q.size() < 2 || !q.endsWith(u'"')) return q.toString();
    const QStringView inner = q.mid(1, q.size() - 2);
    bool upper = false;
    for (QChar c : inner) {
        if (c.isLower()) return q.toString();
        if (c.isUpper()) upper = true;
    }
    return upper ? asciiLower(q) : q.toString();
}

enum class Kw {
    None,
    Select,
    From,
    Join,
    Into,
    Update,
    Delete,
    Table,
    Using,
    Expr,  // clause starters
    Begin,
    End,
    Set,
    Role,
    Identified,
    As,
    Dual,
    Dummy,
    Sysdate,
    User,
    Nextval,
    Currval,
    Null,
    With,
    NotAlias
};

Kw keyword(QStringView word) {
    static const QHash<QString, Kw> table = [] {
        QHash<QString, Kw> t;
        t.insert(QStringLiteral("SELECT"), Kw::Select);
        t.insert(QStringLiteral("FROM"), Kw::From);
        t.insert(QStringLiteral("JOIN"), Kw::Join);
        t.insert(QStringLiteral("INTO"), Kw::Into);
        t.insert(QStringLiteral("UPDATE"), Kw::Update);
        t.insert(QStringLiteral("DELETE"), Kw::Delete);
        t.insert(QStringLiteral("TABLE"), Kw::Table);
        t.insert(QStringLiteral("USING"), Kw::Using);
        t.insert(QStringLiteral("SET"), Kw::Set);
        for (const char* w : {"WHERE", "ON", "VALUES", "GROUP", "ORDER", "HAVING", "UNION",
                              "INTERSECT", "MINUS", "EXCEPT", "CONNECT", "START", "RETURNING"})
            t.insert(QString::fromLatin1(w), Kw::Expr);
        t.insert(QStringLiteral("BEGIN"), Kw::Begin);
        t.insert(QStringLiteral("END"), Kw::End);
        t.insert(QStringLiteral("ROLE"), Kw::Role);
        t.insert(QStringLiteral("IDENTIFIED"), Kw::Identified);
        t.insert(QStringLiteral("AS"), Kw::As);
        t.insert(QStringLiteral("DUAL"), Kw::Dual);
        t.insert(QStringLiteral("DUMMY"), Kw::Dummy);
        t.insert(QStringLiteral("SYSDATE"), Kw::Sysdate);
        t.insert(QStringLiteral("USER"), Kw::User);
        t.insert(QStringLiteral("NEXTVAL"), Kw::Nextval);
        t.insert(QStringLiteral("CURRVAL"), Kw::Currval);
        t.insert(QStringLiteral("NULL"), Kw::Null);
        t.insert(QStringLiteral("WITH"), Kw::With);
        // Words that may follow a table reference and so are not its alias.
        for (const char* w : {"LEFT", "RIGHT", "INNER", "FULL", "CROSS", "NATURAL", "OUTER", "FOR",
                              "LIMIT", "OFFSET", "FETCH", "WINDOW", "PIVOT", "UNPIVOT", "MODEL"})
            t.insert(QString::fromLatin1(w), Kw::NotAlias);
        return t;
    }();
    // IDENTIFIED, the longest word in the table, has ten letters, so longer words skip the copy
    // and the lookup. A longer keyword added above needs this limit raised.
    if (word.size() > 10) return Kw::None;
    return table.value(word.toString().toUpper(), Kw::None);
}

// Where a subquery or a table function is a row source that PostgreSQL wants named.
bool isRowSource(Kw clause) {
    return clause == Kw::From || clause == Kw::Join || clause == Kw::Using;
}

// Where a name is a table (or a sequence) rather than a value.
bool isTablePosition(Kw clause) {
    switch (clause) {
        case Kw::From:
        case Kw::Join:
        case Kw::Into:
        case Kw::Update:
        case Kw::Delete:
        case Kw::Table:
        case Kw::Using:
            return true;
        default:
            return false;
    }
}

// The suite's schemas: "ZELTA_MAT.ULTIMA_IDENTIFICACAO" in an expression is a
// stored function called without parentheses, which PostgreSQL requires.
bool isSuiteSchema(QStringView name) {
    const QString up = name.toString().toUpper();
    if (up == u"DALVESSA$AUD") return true;
    if (up == u"ZELTA") return true;
    // After "ZELTA_" at least one letter is required, and only A to Z: ZELTA_MAT passes, "ZELTA_"
    // alone and ZELTA_MAT2 do not.
    if (!up.startsWith(u"ZELTA_") || up.size() == 6) return false;
    for (QChar c : QStringView(up).mid(6))
        if (!(c >= u'A' && c <= u'Z')) return false;
    return true;
}

class Adapter {
public:
    explicit Adapter(QStringView s) : s_(s), t_(tokenize(s)) {}

    QStringList run() {
        QStringList out;
        statements(0, t_.size(), out);
        return out;
    }

private:
    // One frame per open parenthesis, on top of one for the statement itself. Closing a
    // parenthesis brings back the clause the outer level was in, so a subquery's WHERE does not
    // end the outer FROM.
    struct Frame {
        Kw clause = Kw::None;
        bool aliasCheck = false;  // a subquery in FROM: needs an alias after ")"
        bool dropClose = false;   // "TABLE(" was dropped: drop its ")"
    };

    QStringView s_;
    std::vector<Tok> t_;

    QStringView text(size_t i) const { return s_.mid(t_[i].pos, t_[i].len); }
    bool sig(size_t i) const { return t_[i].k != K::Space && t_[i].k != K::Comment; }
    // Gives end when there is nothing left, and kw() and isKind() answer no for end, so lookahead
    // can be chained without a check at each step.
    size_t nextSig(size_t i, size_t end) const {
        for (++i; i < end; ++i)
            if (sig(i)) return i;
        return end;
    }
    size_t firstSig(size_t from, size_t end) const {
        for (; from < end; ++from)
            if (sig(from)) return from;
        return end;
    }
    // Larger than any index, so it fails the i < end test in kw() and isKind() and a lastSig()
    // result can be passed to them as it is.
    static constexpr size_t none = size_t(-1);
    size_t lastSig(size_t from, size_t end) const {
        for (size_t i = end; i > from; --i)
            if (sig(i - 1)) return i - 1;
        return none;
    }
    Kw kw(size_t i, size_t end) const {
        return i < end && t_[i].k == K::Ident ? keyword(text(i)) : Kw::None;
    }
    bool isKind(size_t i, size_t end, K k) const { return i < end && t_[i].k == k; }
    size_t matchingParen(size_t open, size_t end) const {
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            if (t_[i].k == K::LParen)
                ++depth;
            else if (t_[i].k == K::RParen && --depth == 0)
                return i;
        }
        return end;
    }
    // Last token of the name chain a.b.c starting at i (contiguous, parts unquoted or
    // quoted); parts collects the indexes of its parts.
    size_t chain(size_t i, size_t end, std::vector<size_t>& parts) const {
        // Dot and name must touch: each step goes over two tokens, so in "a.b.c" parts holds i, i
        // + 2 and i + 4. "t.*" ends at t, because the star is no name.
        parts.assign(1, i);
        while (i + 2 < end && t_[i + 1].k == K::Dot &&
               (t_[i + 2].k == K::Ident || t_[i + 2].k == K::QIdent)) {
            i += 2;
            parts.push_back(i);
        }
        return i;
    }
    bool allUnquoted(const std::vector<size_t>& parts) const {
        for (size_t p : parts)
            if (t_[p].k != K::Ident) return false;
        return true;
    }
    // owner.package.function -> owner$package.function, the schema that holds a package.
    QString packageName(const std::vector<size_t>& parts) const {
        if (parts.size() == 3)
            return asciiLower(text(parts[0])) + u'$' + asciiLower(text(parts[1])) + u'.' +
                   asciiLower(text(parts[2]));
        QString r;
        for (size_t p : parts) {
            if (!r.isEmpty()) r += u'.';
            r += asciiLower(text(p));
        }
        return r;
    }

    void statements(size_t from, size_t end, QStringList& out) {
        const size_t f = firstSig(from, end);
        if (f == end) return;
        // block() returns false only before it has added anything to out, so the text can still go
        // through plain() without being put out twice.
        if (kw(f, end) == Kw::Begin && block(f, end, out)) return;
        const QString s = plain(from, end);
        if (!s.isEmpty()) out << s;
    }

    // "BEGIN a; b; END;": one statement per inner statement. False when the text is not
    // a block this adapter understands (it then goes through as written).
    bool block(size_t begin, size_t end, QStringList& out) {
        // Works back from the end over an optional semicolon and an optional label, as in "BEGIN
        // a; END nome;", and then needs END. A lone "BEGIN;" has none and goes on to plain() as an
        // ordinary statement.
        size_t e = lastSig(begin + 1, end);
        if (isKind(e, end, K::Semi)) e = lastSig(begin + 1, e);
        if (isKind(e, end, K::Ident) && kw(e, end) != Kw::End)
            e = lastSig(begin + 1, e);  // a label
        if (kw(e, end) != Kw::End) return false;
        const size_t n = nextSig(begin, e);
        if (n == e) return true;  // an empty block does nothing
        int depth = 0;
        size_t pieceStart = begin + 1;
        for (size_t i = begin + 1; i <= e; ++i) {
            if (i < e && t_[i].k == K::LParen)
                ++depth;
            else if (i < e && t_[i].k == K::RParen)
                --depth;
            // Only semicolons outside parentheses split. END closes the last piece, with or
            // without a semicolon before it; "a; b;" gives a, b and an empty piece that
            // blockStatement() drops.
            if (i == e || (t_[i].k == K::Semi && depth <= 0)) {
                blockStatement(pieceStart, i, out);
                pieceStart = i + 1;
            }
        }
        return true;
    }

    void blockStatement(size_t from, size_t end, QStringList& out) {
        const size_t f = firstSig(from, end);
        if (f == end) return;
        const Kw first = kw(f, end);
        // A lone NULL is the statement that does nothing, so it yields no SQL.
        if (first == Kw::Null && nextSig(f, end) == end) return;
        // Just a name, or a name and one parenthesised list with nothing after it, counts as a
        // call: "ZELTA_MAT.F(:P)" becomes "SELECT zelta_mat.f(:P)", and the arguments go through
        // plain() with their parentheses. Text such as "INSERT INTO ..." also starts with a word
        // outside the keyword table, but another word follows it, so it drops through to
        // statements().
        if (t_[f].k == K::Ident && first == Kw::None) {
            std::vector<size_t> parts;
            const size_t last = chain(f, end, parts);
            const size_t n = nextSig(last, end);
            if (allUnquoted(parts) && (n == end || (t_[n].k == K::LParen &&
                                                    nextSig(matchingParen(n, end), end) == end))) {
                // A procedure call: PostgreSQL runs functions with SELECT.
                QString call = QStringLiteral("SELECT ") + packageName(parts);
                call += n == end ? QStringLiteral("()") : plain(n, end);
                out << call;
                return;
            }
        }
        statements(from, end, out);
    }

    // One statement (no block): every construct translated in a single pass.
    QString plain(size_t from, size_t end) {
        QString out;
        out.reserve(s_.size() + 16);
        const size_t f = firstSig(from, end);
        if (f == end) return out;
        // Trailing semicolons (and whatever follows them) end the statement.
        for (size_t l = lastSig(from, end); isKind(l, end, K::Semi); l = lastSig(from, end))
            end = l;

        const Kw first = kw(f, end);
        const size_t second = nextSig(f, end);
        if (first == Kw::Set && kw(second, end) == Kw::Role) return setRole(second, end);

        // Oracle accepts "DELETE X WHERE ..."; FROM is put in before the second token when the
        // loop reaches it. Left at end, the index is never met.
        size_t insertFromAt = end;  // DELETE without FROM
        if (first == Kw::Delete && second != end && kw(second, end) != Kw::From)
            insertFromAt = second;
        // "UPDATE DUAL SET DUMMY = DUMMY" becomes "UPDATE zelta.dual SET dummy = dummy". With a
        // dot after DUAL the name is a longer one and is not treated as this table.
        const bool updateDual =
            first == Kw::Update && kw(second, end) == Kw::Dual && !isKind(second + 1, end, K::Dot);

        // The statement's own frame is never popped: a ")" without a partner is copied without
        // touching the stack, so frames.back() stays valid.
        std::vector<Frame> frames(1);
        int subqueries = 0;
        std::vector<size_t> parts;
        size_t prevSig = end;  // previous significant input token

        bool dropped = false;  // the previous token(s) were left out
        for (size_t i = from; i < end; ++i) {
            if (i == insertFromAt) out += QStringLiteral("FROM ");
            const Tok& tk = t_[i];
            if (dropped) {
                dropped = false;
                separate(out, text(i));
            }
            const size_t before = prevSig;
            if (sig(i)) prevSig = i;
            switch (tk.k) {
                case K::QIdent:
                    out += foldQuoted(text(i));
                    continue;
                case K::LParen: {
                    // The inner level starts in the outer clause, so "FROM (A JOIN B)" still
                    // expects tables; a subquery changes it with its own SELECT.
                    Frame fr{frames.back().clause, false, false};
                    const Kw inner = kw(nextSig(i, end), end);
                    fr.aliasCheck = isRowSource(frames.back().clause) &&
                                    (inner == Kw::Select || inner == Kw::With);
                    frames.push_back(fr);
                    out += u'(';
                    continue;
                }
                case K::RParen: {
                    if (frames.size() < 2) {
                        out += u')';
                        continue;
                    }
                    const Frame fr = frames.back();
                    frames.pop_back();
                    if (fr.dropClose)
                        dropped = true;
                    else
                        out += u')';
                    // The name goes after the ")" just written: "FROM (SELECT 1 FROM DUAL) WHERE
                    // ..." becomes "FROM (SELECT 1) sq1 WHERE ...". The counter keeps several such
                    // names in one statement apart.
                    if (fr.aliasCheck && !hasAlias(nextSig(i, end), end))
                        out += QStringLiteral(" sq") + QString::number(++subqueries);
                    continue;
                }
                case K::Ident:
                    break;
                default:
                    out += text(i);
                    continue;
            }

            // An identifier: a name chain, a keyword or a plain name.
            if (before != end && t_[before].k == K::Dot && before + 1 == i) {
                out += text(i);  // the tail of a chain that began with a quoted name
                continue;
            }
            const size_t last = chain(i, end, parts);
            const size_t after = nextSig(last, end);
            const bool callFollows = isKind(after, end, K::LParen);
            if (parts.size() > 1) {
                prevSig = last;
                if (!allUnquoted(parts)) {
                    for (size_t j = i; j <= last; ++j)
                        out += t_[j].k == K::QIdent ? foldQuoted(text(j)) : text(j).toString();
                } else if (const Kw tail = kw(last, end);
                           tail == Kw::Nextval || tail == Kw::Currval) {
                    // "ZELTA.SEQ_X.NEXTVAL" becomes "nextval('zelta.seq_x')": every part but the
                    // last names the sequence.
                    QString seq;
                    for (size_t p = 0; p + 1 < parts.size(); ++p)
                        seq += (p ? QStringLiteral(".") : QString()) + asciiLower(text(parts[p]));
                    out += (tail == Kw::Nextval ? QStringLiteral("nextval('")
                                                : QStringLiteral("currval('")) +
                           seq + QStringLiteral("')");
                } else if ((parts.size() == 3 &&
                            text(parts[1]).startsWith(u"PKG_", Qt::CaseInsensitive)) ||
                           (parts.size() == 2 && !callFollows && isSuiteSchema(text(parts[0])) &&
                            !isTablePosition(frames.back().clause) &&
                            !isKind(last + 1, end, K::Dot))) {
                    // Two forms arrive here. A three-part name with a PKG_ middle is renamed with
                    // or without arguments: ZELTA.PKG_X.F(1) becomes zelta$pkg_x.f(1). A two-part
                    // name of a suite schema counts as a function only outside table positions and
                    // without parentheses: ZELTA_MAT.ULTIMA after SELECT becomes
                    // zelta_mat.ultima(), while after FROM it is a table and is copied below.
                    out += packageName(parts);
                    if (!callFollows) out += QStringLiteral("()");
                } else {
                    out += s_.mid(t_[i].pos, t_[last].pos + t_[last].len - t_[i].pos);
                }
                i = last;
                continue;
            }

            const Kw w = kw(i, end);
            const bool afterDot = isKind(i + 1, end, K::Dot);
            switch (w) {
                case Kw::Table:
                    // The dropped "(" is jumped over, so the LParen case does not see it and its
                    // frame is pushed here, with dropClose for the matching ")". Its clause is
                    // None because the arguments are values, not tables: "FROM
                    // TABLE(ZELTA.PKG_X.F(:P)) T" becomes "FROM zelta$pkg_x.f(:P) T".
                    if (callFollows && isRowSource(frames.back().clause)) {
                        // TABLE(pkg.f(...)) in FROM: PostgreSQL calls set-returning functions
                        // directly.
                        frames.push_back({Kw::None, false, true});
                        i = after;
                        prevSig = after;
                        dropped = true;
                        continue;
                    }
                    frames.back().clause = w;
                    break;
                case Kw::From:
                    // PostgreSQL needs no table to select a value, so FROM DUAL goes, together
                    // with the blanks before it and a plain alias after it: "SELECT 1 FROM DUAL
                    // UNION ..." becomes "SELECT 1 UNION ...". UNION is in the keyword table, so
                    // it is not taken for an alias.
                    if (kw(after, end) == Kw::Dual && !isKind(after + 1, end, K::Dot)) {
                        while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
                        i = after;
                        const size_t alias = nextSig(after, end);
                        if (isKind(alias, end, K::Ident) && kw(alias, end) == Kw::None) i = alias;
                        prevSig = i;
                        dropped = true;
                        continue;
                    }
                    frames.back().clause = w;
                    break;
                case Kw::Dual:
                    if (updateDual && i == second) {
                        out += QStringLiteral("zelta.dual");
                        continue;
                    }
                    break;
                case Kw::Dummy:
                    if (updateDual) {
                        out += QStringLiteral("dummy");
                        continue;
                    }
                    break;
                case Kw::Sysdate:
                    if (!afterDot) {
                        out += QStringLiteral("zelta.sysdate()");
                        continue;
                    }
                    break;
                case Kw::User:
                    // After AS the word is a column's alias and stays: "SELECT USER AS USER"
                    // becomes "SELECT zelta.db_user() AS USER".
                    if (!afterDot && !callFollows && kw(before, end) != Kw::As) {
                        out += QStringLiteral("zelta.db_user()");
                        continue;
                    }
                    break;
                case Kw::Select:
                case Kw::Join:
                case Kw::Into:
                case Kw::Update:
                case Kw::Delete:
                case Kw::Using:
                case Kw::Expr:
                    frames.back().clause = w;
                    break;
                case Kw::Set:
                    // Ends the Update clause: to the right of SET a suite name is a value, so
                    // ZELTA_MAT.F there gets its "()".
                    frames.back().clause = Kw::Expr;
                    break;
                default:
                    break;
            }
            out += text(i);
        }
        return out.trimmed();
    }

    // What follows ")" of a subquery in FROM: its alias, or the rest of the statement.
    bool hasAlias(size_t i, size_t end) const {
        if (i == end) return false;
        if (t_[i].k == K::QIdent) return true;
        if (t_[i].k != K::Ident) return false;
        // DUAL, DUMMY and ROLE are in the table for other uses but can still be names. Other
        // keywords, WHERE or LEFT for instance, are taken as the statement going on, so the
        // subquery counts as unnamed.
        const Kw w = keyword(text(i));
        return w == Kw::As || w == Kw::None || w == Kw::Dual || w == Kw::Dummy || w == Kw::Role;
    }

    // PostgreSQL roles take no password: "SET ROLE X IDENTIFIED BY pw" -> "SET ROLE x".
    // Nothing after the role's name is copied, so the password cannot reach the output.
    QString setRole(size_t role, size_t end) {
        const size_t name = nextSig(role, end);
        QString out = QStringLiteral("SET ROLE");
        if (isKind(name, end, K::Ident) && kw(name, end) != Kw::Identified)
            out += u' ' + asciiLower(text(name));
        else if (isKind(name, end, K::QIdent))
            out += u' ' + foldQuoted(text(name));
        return out;
    }
};

QString numberText(QString digits) {
    // "(-5)": a negative value written after "-" must not turn into a "--" comment.
    return digits.startsWith(u'-') ? u'(' + digits + u')' : digits;
}

// A template so that a float is written from its own shortest digits: 0.1f gives 0.1, where
// widening it to double first would give 0.10000000149011612. Fixed notation never writes an
// exponent, and the longest double stays below 400 characters, well inside the buffer.
template <typename F>
QString floatText(F v) {
    if (!std::isfinite(v))
        throw plat::Exception(QStringLiteral("Cannot bind a number that is not finite"));
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc()) throw plat::Exception(QStringLiteral("Cannot bind the number"));
    return numberText(QString::fromLatin1(buf, r.ptr - buf));
}

QString textLiteral(const QString& s) {
    // An empty text is null in Oracle but not in PostgreSQL, so it is written as NULL to keep the
    // first meaning.
    if (s.isEmpty()) return QStringLiteral("NULL");
    if (s.contains(QChar(0)))
        throw plat::Exception(QStringLiteral("Cannot bind text holding a NUL character"));
    QString r;
    r.reserve(s.size() + 4);
    // With a backslash the literal becomes E'...' and each backslash is doubled, so it reads the
    // same whatever the server's standard_conforming_strings says: a\b gives E'a\\b'. Quotes are
    // doubled in both forms.
    const bool backslash = s.contains(u'\\');
    if (backslash) r += u'E';
    r += u'\'';
    for (QChar c : s) {
        if (c == u'\'')
            r += u'\'';
        else if (c == u'\\')
            r += u'\\';
        r += c;
    }
    r += u'\'';
    return r;
}

}  // namespace

// The list is empty for blank text, comments alone, or a block with nothing to run. Semicolons
// split statements only inside a block.
QStringList adaptToPostgres(const QString& oracleSql) {
    return Adapter(oracleSql).run();
}

QStringList paramNames(const QString& sql) {
    QStringList names;
    // ":Id + :ID + :X" gives Id and X: names differing only in case count once, in order of first
    // appearance and as first spelled.
    QSet<QString> seen;
    for (const Tok& t : tokenize(sql)) {
        if (t.k != K::Param) continue;
        const QString name = sql.mid(t.pos + 1, t.len - 1);
        if (!seen.contains(name.toUpper())) {
            seen.insert(name.toUpper());
            names << name;
        }
    }
    return names;
}

QString toLiteral(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
        case QMetaType::Bool:
            // A number rather than true or false: it suits a numeric column, and PostgreSQL does
            // not convert it to boolean by itself.
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::SChar:
        case QMetaType::Char:
            return numberText(QString::number(v.toLongLong()));
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UChar:
            return QString::number(v.toULongLong());
        case QMetaType::Double:
            return floatText(v.toDouble());
        case QMetaType::Float:
            return floatText(v.toFloat());
        case QMetaType::QString:
            return textLiteral(v.toString());
        case QMetaType::QChar:
            return textLiteral(QString(v.toChar()));
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            if (b.isEmpty()) return QStringLiteral("NULL");
            // The bytes 01 and FF give '\x01ff'::bytea; the cast makes the literal bytea rather
            // than text.
            return QStringLiteral("'\\x") + QString::fromLatin1(b.toHex()) +
                   QStringLiteral("'::bytea");
        }
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (!d.isValid()) return QStringLiteral("NULL");
            if (d.year() < 1 || d.year() > 9999)
                throw plat::Exception(QStringLiteral("Date out of range"));
            return QStringLiteral("DATE '") + d.toString(u"yyyy-MM-dd") + u'\'';
        }
        case QMetaType::QDateTime: {
            // TIMESTAMP carries no time zone, so the value is first brought to local time: noon
            // UTC on a machine three hours behind is written as 09:00:00. The year is checked
            // after that, since the shift can cross a year's end.
            const QDateTime dt = v.toDateTime().toLocalTime();
            if (!dt.isValid()) return QStringLiteral("NULL");
            if (dt.date().year() < 1 || dt.date().year() > 9999)
                throw plat::Exception(QStringLiteral("Date out of range"));
            const QString fmt = dt.time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                                                 : QStringLiteral("yyyy-MM-dd hh:mm:ss");
            return QStringLiteral("TIMESTAMP '") + dt.toString(fmt) + u'\'';
        }
        case QMetaType::QTime: {
            const QTime t = v.toTime();
            if (!t.isValid()) return QStringLiteral("NULL");
            return QStringLiteral("TIME '") + t.toString(t.msec() ? u"hh:mm:ss.zzz" : u"hh:mm:ss") +
                   u'\'';
        }
        default:
            throw plat::Exception(QStringLiteral("Cannot bind a value of type %1")
                                      .arg(QString::fromLatin1(v.metaType().name())));
    }
}

QString bindParams(const QString& adaptedSql, const ParamLookup& lookup) {
    QString out;
    out.reserve(adaptedSql.size() + 32);
    // Set after a value was written, so that the token behind it is checked as well as the one
    // before: "SELECT:P" with 5 gives "SELECT 5", not SELECT5. Tokens not next to a value are
    // copied without a check, since their spacing comes from the text itself.
    bool afterValue = false;
    for (const Tok& t : tokenize(adaptedSql)) {
        const QStringView piece = QStringView(adaptedSql).mid(t.pos, t.len);
        if (t.k != K::Param) {
            if (afterValue)
                appendJoined(out, piece);
            else
                out += piece;
            afterValue = false;
            continue;
        }
        const QString name = piece.mid(1).toString();
        const std::optional<QVariant> value = lookup(name);
        // No value at all is an error, while a null variant is a value and binds NULL. The lookup
        // runs once for each occurrence, so ":A + :A" asks twice.
        if (!value) throw plat::Exception(QStringLiteral("Parameter '%1' not found").arg(name));
        // The literal goes straight to the output and is not tokenized again, so a text value
        // holding ":X" is never taken for a parameter.
        appendJoined(out, toLiteral(*value));
        afterValue = true;
    }
    return out;
}

}  // namespace plat::sql
