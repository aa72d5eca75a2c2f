#pragma once
// The ordering of a statement read as text: where its outermost ORDER BY stands, and the
// same statement read from its end (every item of that ordering turned round), which lets a
// list show its last rows without the server computing all the others first.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace plat::sql {

// Position of the last ORDER BY at the outermost level of `sql` (outside parentheses,
// quotes and comments), -1 when there is none or the text does not balance.
qsizetype lastOrderBy(const QString& sql);

// `sql` with every item of its outermost ORDER BY reversed (ASC and DESC swapped, NULLS
// FIRST and LAST swapped), so that its rows come in the opposite order. Empty when the
// statement has no such ordering, or something after it (LIMIT, OFFSET, FETCH, FOR UPDATE,
// a USING operator) would make the reversed rows other than the same rows backwards.
QString reversedOrder(const QString& sql);

// The result columns the outermost ordering of `sql` names, in its order, as the statement
// writes them; empty when it has no ordering or an item is not one of `columns`.
QStringList orderColumns(const QString& sql, const QStringList& columns);

// The statements that find where a row of `sql` stands without reading the rows before it:
// `keyRow` reads the ordering's values of the row whose `keyColumns` hold `keyValues` (no
// row when it is not in the result); `before(values)` counts the rows ordered before a row
// with those values, which is its position. Empty when an ordering item is not one of the
// result's `columns` (an expression), or the statement has no ordering of its own.
struct RowPosition {
    QString keyRow;
    std::function<QString(const QList<QVariant>& values)> before;
    bool valid() const { return !keyRow.isEmpty(); }
};
RowPosition rowPosition(const QString& sql, const QStringList& columns,
                        const QStringList& keyColumns, const QList<QVariant>& keyValues);

}  // namespace plat::sql
