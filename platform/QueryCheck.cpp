// A row locked and compared before it is written (see platform/ChangeCheck.h): the lock
// statement is derived from the update object's own modify or delete statement.
#include "platform/ChangeCheck.h"
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace plat {

namespace {

// The suite's audit trigger fills these wherever a table has them; a save never writes them.
const char* const kAuditColumns[] = {"DATA_CRIACAO", "USUARIO_CRIACAO", "DATA_ALTERACAO",
                                     "USUARIO_ALTERACAO"};

// The data set's choices, kept as its properties: no other piece of it needs to know them.
const char* const kChangeCheck = "plat_changeCheck";
const char* const kUncheckedColumns = "plat_uncheckedColumns";

// A statement's text with its comments blanked (code) and, besides, with literals, quoted
// names and everything inside parentheses blanked too (shape), character for character: the
// shape finds the statement's own keywords and commas, the code gives the text between them.
struct Scanned {
    QString code;
    QString shape;
};

Scanned scan(const QString& text) {
    Scanned s{text, text};
    int depth = 0;
    const qsizetype n = text.size();
    auto blank = [&](QString& t, qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (t[k] != QLatin1Char('\n')) t[k] = QLatin1Char(' ');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            qsizetype e = text.indexOf(QLatin1Char('\n'), i);
            if (e < 0) e = n;
            blank(s.code, i, e);
            blank(s.shape, i, e);
            i = e;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype e = text.indexOf(QLatin1String("*/"), i + 2);
            e = e < 0 ? n : e + 2;
            blank(s.code, i, e);
            blank(s.shape, i, e);
            i = e;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype e = i + 1;
            while (e < n) {
                if (text[e] == c) {
                    if (e + 1 < n && text[e + 1] == c) {
                        e += 2;
                        continue;
                    }
                    break;
                }
                ++e;
            }
            e = std::min(e + 1, n);
            // A quoted name stays a word of the shape, never a keyword.
            for (qsizetype k = i; k < e; ++k) s.shape[k] = QLatin1Char('x');
            i = e;
        } else {
            if (c == QLatin1Char(')') && depth > 0) --depth;
            if (depth > 0) s.shape[i] = QLatin1Char(' ');
            if (c == QLatin1Char('(')) ++depth;
            ++i;
        }
    }
    return s;
}

bool wordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#') || c == QLatin1Char(':') || c == QLatin1Char('.');
}

// Position of a keyword of the statement itself (not inside parentheses, literals or
// comments) at or after from, -1 when absent.
qsizetype keyword(const QString& shape, const QString& word, qsizetype from = 0) {
    for (qsizetype i = shape.indexOf(word, from, Qt::CaseInsensitive); i >= 0;
         i = shape.indexOf(word, i + 1, Qt::CaseInsensitive)) {
        const bool before = i > 0 && wordChar(shape[i - 1]);
        const qsizetype e = i + word.size();
        const bool after = e < shape.size() && wordChar(shape[e]);
        if (!before && !after) return i;
    }
    return -1;
}

// Top-level comma-separated parts of code[from, to).
QStringList splitTop(const Scanned& s, qsizetype from, qsizetype to) {
    QStringList parts;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (s.shape[i] == QLatin1Char(',')) {
            parts << s.code.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    parts << s.code.mid(start, to - start).trimmed();
    return parts;
}

// A column as a statement names it, without a table alias; quotes kept.
QString bareColumn(QString c) {
    c = c.trimmed();
    if (!c.endsWith(QLatin1Char('"'))) {
        const qsizetype dot = c.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) c = c.mid(dot + 1);
        return c;
    }
    const qsizetype open = c.lastIndexOf(QLatin1Char('"'), c.size() - 2);
    return open >= 0 ? c.mid(open) : c;
}

QString unquoted(const QString& c) {
    if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"')))
        return c.mid(1, c.size() - 2);
    return c;
}

// One UPDATE or DELETE with a WHERE: its table, its condition and, for an UPDATE, its
// assignments. Anything else (a block, several statements, no WHERE) gives nothing.
struct Parsed {
    QString table;
    QString where;
    QList<QPair<QString, QString>> sets;  // column, expression
};

std::optional<Parsed> parseWrite(const QString& text) {
    Scanned s = scan(text);
    qsizetype end = s.shape.size();
    while (end > 0 && (s.shape[end - 1].isSpace() || s.shape[end - 1] == QLatin1Char(';'))) --end;
    if (s.shape.left(end).contains(QLatin1Char(';'))) return std::nullopt;
    const QString head =
        s.shape.left(end).trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
    Parsed p;
    const qsizetype where = keyword(s.shape, QStringLiteral("where"));
    if (where < 0 || where >= end) return std::nullopt;
    p.where = s.code.mid(where + 5, end - where - 5).trimmed();
    if (head.compare(QLatin1String("update"), Qt::CaseInsensitive) == 0) {
        const qsizetype u = keyword(s.shape, QStringLiteral("update"));
        const qsizetype set = keyword(s.shape, QStringLiteral("set"), u);
        if (set < 0 || set > where) return std::nullopt;
        p.table = s.code.mid(u + 6, set - u - 6).trimmed();
        for (const QString& a : splitTop(s, set + 3, where)) {
            const Scanned as = scan(a);
            const qsizetype eq = as.shape.indexOf(QLatin1Char('='));
            if (eq <= 0) return std::nullopt;
            const QString column = a.left(eq).trimmed();
            // A list of columns set from a subquery names no field of its own.
            if (column.startsWith(QLatin1Char('('))) continue;
            p.sets.append({bareColumn(column), a.mid(eq + 1).trimmed()});
        }
    } else if (head.compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0) {
        const qsizetype dl = keyword(s.shape, QStringLiteral("delete"));
        const qsizetype from = keyword(s.shape, QStringLiteral("from"), dl);
        const qsizetype start = from >= 0 && from < where ? from + 4 : dl + 6;
        p.table = s.code.mid(start, where - start).trimmed();
    } else {
        return std::nullopt;
    }
    if (p.table.isEmpty() || p.where.isEmpty()) return std::nullopt;
    return p;
}

// The columns an INSERT names, for a delete whose update object has no modify statement.
QStringList insertColumns(const QString& text) {
    const Scanned s = scan(text);
    if (keyword(s.shape, QStringLiteral("insert")) < 0) return {};
    const qsizetype open = s.shape.indexOf(QLatin1Char('('));
    const qsizetype values = keyword(s.shape, QStringLiteral("values"));
    if (open < 0 || values < 0 || open > values) return {};
    const qsizetype close = s.shape.indexOf(QLatin1Char(')'), open);
    if (close < 0) return {};
    QStringList out;
    for (const QString& c : s.code.mid(open + 1, close - open - 1).split(QLatin1Char(',')))
        out << bareColumn(c);
    return out;
}

const QRegularExpression& soleParam() {
    static const QRegularExpression re(QStringLiteral("^:([A-Za-z_][A-Za-z0-9_$#]*)$"));
    return re;
}

// A value as the comparison sees it: empty or blank-padded text as the server keeps it
// (empty text is null on the suite's server, char columns pad with blanks).
QVariant normalised(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QString) {
        QString t = v.toString();
        qsizetype e = t.size();
        while (e > 0 && t[e - 1] == QLatin1Char(' ')) --e;
        if (e == 0) return {};
        return t.left(e);
    }
    return v;
}

bool isNumber(const QVariant& v) {
    static const QList<int> numeric{QMetaType::Int,       QMetaType::UInt,  QMetaType::LongLong,
                                    QMetaType::ULongLong, QMetaType::Short, QMetaType::UShort,
                                    QMetaType::Double,    QMetaType::Float, QMetaType::Bool};
    return numeric.contains(v.typeId());
}

bool isDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

}  // namespace

void recordNotFound() {
    throw EDatabaseError(QStringLiteral("Record not found or changed by another user"), QString());
}

// True when the stored value b is still the value a: numbers by value (12.50 is 12.5), empty
// text as null, dates against timestamps by their moment, text without its padding.
bool sameStoredValue(const QVariant& a0, const QVariant& b0) {
    const QVariant a = normalised(a0), b = normalised(b0);
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isNumber(a) || isNumber(b)) {
        bool okA = false, okB = false;
        const double x = a.typeId() == QMetaType::QString ? a.toString().trimmed().toDouble(&okA)
                                                          : a.toDouble(&okA);
        const double y = b.typeId() == QMetaType::QString ? b.toString().trimmed().toDouble(&okB)
                                                          : b.toDouble(&okB);
        if (okA && okB) return x == y;
    }
    if (isDate(a) && isDate(b)) {
        const QDateTime x =
            a.typeId() == QMetaType::QDate ? a.toDate().startOfDay() : a.toDateTime();
        const QDateTime y =
            b.typeId() == QMetaType::QDate ? b.toDate().startOfDay() : b.toDateTime();
        return x == y;
    }
    if (a.typeId() == b.typeId()) return a == b;
    return a.toString() == b.toString();
}

std::optional<RowLock> Query::Impl::lockFor(UpdateKind kind) {
    const QVariant on = q->property(kChangeCheck);
    if (!upd || kind == UpdateKind::Insert || (on.isValid() && !on.toBool())) return std::nullopt;
    const QStringList unchecked = q->property(kUncheckedColumns).toStringList();
    const std::optional<Parsed> own = parseWrite(upd->sql(kind).join(QLatin1Char('\n')));
    if (!own) return std::nullopt;
    RowLock lock;
    lock.table = own->table;
    lock.where = own->where;
    // The columns compared are those the modify statement writes, for a delete too: what the
    // user would be deleting is the row as read.
    QList<QPair<QString, QString>> sets = own->sets;
    if (kind == UpdateKind::Delete) {
        if (const auto modify = parseWrite(upd->modifySql.join(QLatin1Char('\n'))))
            sets = modify->sets;
        else
            for (const QString& c : insertColumns(upd->insertSql.join(QLatin1Char('\n'))))
                sets.append({c, QLatin1Char(':') + unquoted(c)});
    }
    for (const auto& [column, expression] : sets) {
        int field = fieldIndexOf(unquoted(column));
        if (field < 0) {
            const QRegularExpressionMatch m = soleParam().match(expression);
            if (m.hasMatch() &&
                !m.captured(1).startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
                field = fieldIndexOf(m.captured(1));
        }
        if (field < 0 || lock.fields.contains(field)) continue;
        const QString name = unquoted(column);
        bool compared = !unchecked.contains(name, Qt::CaseInsensitive);
        for (const char* a : kAuditColumns)
            if (name.compare(QLatin1String(a), Qt::CaseInsensitive) == 0) compared = false;
        lock.columns << column;
        lock.fields << field;
        lock.compared << compared;
    }
    return lock;
}

namespace {

QString lockSelect(const RowLock& lock, bool forUpdate) {
    const QString columns =
        lock.columns.isEmpty() ? QStringLiteral("1") : lock.columns.join(QStringLiteral(", "));
    return QStringLiteral("SELECT %1\n  FROM %2\n WHERE %3%4")
        .arg(columns, lock.table, lock.where,
             forUpdate ? QStringLiteral("\n   FOR UPDATE") : QString());
}

}  // namespace

void setChangeCheck(Query& q, bool on) {
    q.setProperty(kChangeCheck, on);
}

void setUncheckedColumns(Query& q, const QStringList& columns) {
    q.setProperty(kUncheckedColumns, columns);
}

void Query::Impl::checkUnchanged(Row& r, const RowLock& lock, Database& database) {
    QSqlQuery res =
        database.runPrepared(database.prepare(lockSelect(lock, true), rowLookup(r, false)));
    if (!res.next()) recordNotFound();
    const QList<QVariant>& read = r.stored.isEmpty() ? r.orig : r.stored;
    QList<QVariant> now = r.orig;
    bool changed = false;
    do {
        for (int i = 0; i < lock.columns.size(); ++i) {
            const int f = lock.fields[i];
            const QVariant v = fromSql(res.value(i), fields[size_t(f)]->dataType());
            now[f] = v;
            if (lock.compared[i] && !sameStoredValue(v, read.value(f))) changed = true;
        }
    } while (res.next());
    if (!changed) return;
    r.reread = now;
    throw EDatabaseError(
        QCoreApplication::translate("plat::Query",
                                    "O registro foi alterado por outro usuário. Feche e abra "
                                    "novamente para ver as alterações."),
        QString());
}

void Query::Impl::readStored(Row& r, const RowLock& lock, Database& database) {
    r.storedNext.clear();
    QSqlQuery res =
        database.runPrepared(database.prepare(lockSelect(lock, false), rowLookup(r, true)));
    if (!res.next()) return;
    QList<QVariant> stored = r.cur;
    for (int i = 0; i < lock.columns.size(); ++i)
        stored[lock.fields[i]] = fromSql(res.value(i), fields[size_t(lock.fields[i])]->dataType());
    // A key matching several rows leaves nothing to compare with but the values read.
    if (res.next()) return;
    r.storedNext = stored;
}

}  // namespace plat
