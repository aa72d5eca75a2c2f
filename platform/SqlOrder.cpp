#include "platform/SqlOrder.h"

#include "platform/SqlAdapter.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace plat::sql {

namespace {

// Walks `sql` at its outermost level: `at(i)` is called for every character outside
// quotes, comments and parentheses. False when the text does not balance.
template <typename F>
bool walkTopLevel(const QString& sql, F at) {
    int level = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            if (end < 0) return false;
            i = end;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) return false;
            i = end + 1;
        } else if (c == u'(') {
            ++level;
        } else if (c == u')') {
            --level;
        } else if (level == 0) {
            at(i);
        }
    }
    return level == 0;
}

bool wordStartsAt(const QString& sql, qsizetype i) {
    return i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_');
}

}  // namespace

qsizetype lastOrderBy(const QString& sql) {
    static const QRegularExpression orderBy(QStringLiteral("^ORDER\\s+BY\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype found = -1;
    const bool balanced = walkTopLevel(sql, [&](qsizetype i) {
        const QChar c = sql[i];
        if ((c == u'O' || c == u'o') && wordStartsAt(sql, i) &&
            orderBy.match(QStringView(sql).mid(i)).hasMatch())
            found = i;
    });
    return balanced ? found : -1;
}

namespace {

struct OrderItem {
    QString expr;
    bool desc = false;
    bool nullsFirst = false;  // as the server places them, written or by default
    QString nulls;            // as written: empty, FIRST or LAST
};

// The items of the outermost ORDER BY and where its list starts; nothing when there is no
// such ordering or something after it (LIMIT, OFFSET, FETCH, FOR UPDATE, a USING operator)
// makes its rows other than the ordering alone gives.
std::optional<QList<OrderItem>> orderItems(const QString& sql, qsizetype* listStart) {
    const qsizetype at = lastOrderBy(sql);
    if (at < 0) return std::nullopt;
    static const QRegularExpression orderBy(QStringLiteral("^ORDER\\s+BY\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    *listStart = at + orderBy.match(QStringView(sql).mid(at)).capturedLength();
    const QString list = sql.mid(*listStart);
    static const QRegularExpression after(QStringLiteral("^(LIMIT|OFFSET|FETCH|FOR|USING)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<qsizetype> commas;
    bool refused = false;
    const bool balanced = walkTopLevel(list, [&](qsizetype i) {
        if (list[i] == u',')
            commas << i;
        else if (list[i].isLetter() && wordStartsAt(list, i) &&
                 after.match(QStringView(list).mid(i)).hasMatch())
            refused = true;
    });
    if (!balanced || refused) return std::nullopt;
    static const QRegularExpression direction(
        QStringLiteral("^(.*?)(?:\\s+(ASC|DESC))?(?:\\s+NULLS\\s+(FIRST|LAST))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<OrderItem> items;
    qsizetype from = 0;
    commas << list.size();
    for (const qsizetype comma : commas) {
        const QString item = list.mid(from, comma - from).trimmed();
        from = comma + 1;
        const QRegularExpressionMatch m = direction.match(item);
        if (item.isEmpty() || !m.hasMatch() || m.captured(1).trimmed().isEmpty())
            return std::nullopt;
        OrderItem o;
        o.expr = m.captured(1).trimmed();
        o.desc = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        o.nulls = m.captured(3).toUpper();
        // Without NULLS, ASC puts them last and DESC first.
        o.nullsFirst = o.nulls.isEmpty() ? o.desc : o.nulls == u"FIRST";
        items << o;
    }
    return items;
}

// An identifier as the server reads it: a name it folds (no lower-case letter) as it is,
// any other quoted.
QString identifier(const QString& name) {
    static const QRegularExpression folded(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    if (folded.match(name).hasMatch()) return name;
    return QLatin1Char('"') + QString(name).replace(u'"', QLatin1String("\"\"")) + QLatin1Char('"');
}

// A value read from the server as a literal to compare with: empty text stays text.
QString literal(const QVariant& v) {
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) return QStringLiteral("''");
    return toLiteral(v);
}

// The result column an ordering item names ("M.CODIGO", "codigo", "\"Nome\""), as the
// outside of a subquery reaches it; empty when it is an expression or no column of `columns`.
QString columnOf(const QString& expr, const QStringList& columns) {
    static const QRegularExpression name(QStringLiteral(
        "^(?:[A-Za-z_][A-Za-z0-9_$]*\\.)?(\"(?:[^\"]|\"\")+\"|[A-Za-z_][A-Za-z0-9_$]*)$"));
    const QRegularExpressionMatch m = name.match(expr);
    if (!m.hasMatch()) return {};
    QString bare = m.captured(1);
    if (bare.startsWith(u'"'))
        bare = bare.mid(1, bare.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    for (const QString& c : columns)
        if (c.compare(bare, Qt::CaseInsensitive) == 0) return m.captured(1);
    return {};
}

}  // namespace

QString reversedOrder(const QString& sql) {
    qsizetype listStart = 0;
    const auto items = orderItems(sql, &listStart);
    if (!items) return {};
    QStringList turned;
    for (const OrderItem& o : *items) {
        QString t = o.expr + (o.desc ? QString() : QStringLiteral(" DESC"));
        // Swapping the direction alone turns the nulls round too, unless they were placed.
        if (!o.nulls.isEmpty())
            t += o.nulls == u"FIRST" ? QStringLiteral(" NULLS LAST")
                                     : QStringLiteral(" NULLS FIRST");
        turned << t;
    }
    return sql.left(listStart) + turned.join(QStringLiteral(", "));
}

QStringList orderColumns(const QString& sql, const QStringList& columns) {
    qsizetype listStart = 0;
    const auto items = orderItems(sql, &listStart);
    if (!items) return {};
    QStringList ordered;
    for (const OrderItem& o : *items) {
        const QString c = columnOf(o.expr, columns);
        if (c.isEmpty()) return {};
        ordered << c;
    }
    return ordered;
}

RowPosition rowPosition(const QString& sql, const QStringList& columns,
                        const QStringList& keyColumns, const QList<QVariant>& keyValues) {
    RowPosition p;
    qsizetype listStart = 0;
    const auto items = orderItems(sql, &listStart);
    if (!items || keyColumns.isEmpty() || keyColumns.size() != keyValues.size()) return p;
    const QStringList ordered = orderColumns(sql, columns);
    if (ordered.isEmpty()) return p;
    QList<bool> desc, nullsFirst;
    for (const OrderItem& o : *items) {
        desc << o.desc;
        nullsFirst << o.nullsFirst;
    }
    const QString base =
        QStringLiteral("(") + sql.left(lastOrderBy(sql)).trimmed() + QLatin1Char(')');
    QStringList selected, where;
    for (const QString& c : ordered) selected << QStringLiteral("supr_k.") + c;
    for (qsizetype i = 0; i < keyColumns.size(); ++i) {
        const QString c = QStringLiteral("supr_k.") + identifier(keyColumns[i]);
        where << (keyValues[i].isNull() || (keyValues[i].typeId() == QMetaType::QString &&
                                            keyValues[i].toString().isEmpty())
                      ? c + QStringLiteral(" IS NULL")
                      : c + QStringLiteral(" = ") + toLiteral(keyValues[i]));
    }
    p.keyRow = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM ") + base + QStringLiteral(" supr_k WHERE ") +
               where.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1");
    p.before = [base, ordered, desc, nullsFirst](const QList<QVariant>& values) {
        // Ordered before the row: before it by the first item, or equal there and before
        // it by the rest; nulls where the ordering puts them.
        QString rest;
        for (qsizetype i = ordered.size() - 1; i >= 0; --i) {
            const QString e = QStringLiteral("supr_l.") + ordered[i];
            const bool null = values.value(i).isNull();
            const QString v = null ? QStringLiteral("NULL") : literal(values.value(i));
            QString strictly;
            if (null)
                strictly =
                    nullsFirst[i] ? QStringLiteral("false") : e + QStringLiteral(" IS NOT NULL");
            else
                strictly = (nullsFirst[i] ? e + QStringLiteral(" IS NULL OR ") : QString()) + e +
                           (desc[i] ? QStringLiteral(" > ") : QStringLiteral(" < ")) + v;
            const QString same =
                null ? e + QStringLiteral(" IS NULL") : e + QStringLiteral(" = ") + v;
            rest = rest.isEmpty()
                       ? QStringLiteral("(") + strictly + QLatin1Char(')')
                       : QStringLiteral("(") + strictly + QStringLiteral(" OR (") + same +
                             QStringLiteral(" AND ") + rest + QStringLiteral("))");
        }
        QString sqlCount = QStringLiteral("SELECT count(*) FROM ") + base +
                           QStringLiteral(" supr_l WHERE ") + rest;
        // The first item bounded on its own, so that an index on it serves the count.
        if (!values.value(0).isNull() && !nullsFirst[0])
            sqlCount += QStringLiteral(" AND supr_l.") + ordered[0] +
                        (desc[0] ? QStringLiteral(" >= ") : QStringLiteral(" <= ")) +
                        literal(values.value(0));
        return sqlCount;
    };
    return p;
}

}  // namespace plat::sql
