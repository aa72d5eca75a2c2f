#pragma once
// Rows of a data set read again. A cursor holds the result as it was when the data set
// opened (a windowed one for as long as it stays open), so a row changed since, through the
// data set or elsewhere, shows its old values until the data set is reopened; reading a few
// rows again by their key puts the fresh values in their place without reopening.
#include <QStringList>

namespace plat {

class Query;

// Each row of `fresh` (open, with `q`'s columns in the same order: `q`'s statement narrowed
// to a key, say) takes the place of the rows of `q` whose `keyFields` hold its values (null
// matching null), among the rows held now and those read later, until `q` is reopened. Rows
// with cached changes and the row being edited keep theirs. Returns how many held rows took
// fresh values.
int refreshRows(Query& q, const QStringList& keyFields, Query& fresh);

}  // namespace plat
