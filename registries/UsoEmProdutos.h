#pragma once
// Products refer to a packaging (ID_EMBALAGEM) and a conservation type (ID_TIPO_CONSERVACAO)
// by number. Where the suite's database lacks the foreign key, deleting or renumbering one
// in use would leave products pointing at nothing: the registry refuses it itself, with the
// error the key gives, so the user reads the same message either way.
#include "platform/Query.h"

#include <QString>

// For the row being written by `q` (its onUpdateRecord): a delete, or a modify that changes
// `coluna`, of a row that some product uses raises the server's foreign-key error of
// `restricao` on `tabela` (names as the suite's database has them). Writes nothing itself.
void RecusaSeUsadoEmProdutos(plat::Query& q, plat::UpdateKind tipo, const QString& tabela,
                             const QString& coluna, const QString& restricao);
