#pragma once
// What the material editor and the product editor build their lists from: a named query
// on "Data_Base" owned by the window, and a read-only grid over it.
#include "platform/Grid.h"
#include "platform/Query.h"

namespace materiais {

plat::Query* ConsultaDoEditor(QObject* dono, const QString& nome, const QStringList& sql);
// The grid named `nome` on `pai`, through a data source of its own that never starts an edit.
plat::Grid* GradeSomenteLeitura(QWidget* pai, const QString& nome, plat::Query* q,
                                const QList<plat::GridColumn>& colunas);

}  // namespace materiais
