#pragma once
// A list ordered by a title click is its statement wrapped whole ("SELECT * FROM (...) X")
// with the new ordering outside. Sent that way, the server sorts the inner result by its own
// ordering first and then again, which no index serves. The server gets instead the inner
// ordering moved out, after the clicked one, as its tie-breakers, ending in the list's row
// key; the text the window shows and stores stays the wrapped one.
#include <QString>
#include <QStringList>

namespace plat {
class Query;
}

// The wrapped statement `sql` as the server should get it. `campos` are the result's columns:
// an inner ordering item that is not one of them (an expression) leaves the text as it is.
// `chave` (a column of the result, or empty) ends the ordering.
QString OrdemComDesempate(const QString& sql, const QStringList& campos, const QString& chave);

// The column that ends a list's ordering on a title click, so that rows of equal values keep
// one order (a list's row key); none by default.
void DefineChaveDeOrdem(plat::Query& q, const QString& coluna);
QString ChaveDeOrdem(const plat::Query& q);
