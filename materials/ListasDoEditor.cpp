/*
 * Builds the editors' lists in two steps: a named query, returned with its statement set but not
 * opened, then a grid bound to it.
 */
#include "materials/ListasDoEditor.h"

#include "platform/DataSource.h"
#include "platform/Nomes.h"

namespace materiais {

plat::Query* ConsultaDoEditor(QObject* dono, const QString& nome, const QStringList& sql) {
    auto* q = new plat::Query(dono);
    q->setObjectName(nome);
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(sql);
    return q;
}

plat::Grid* GradeSomenteLeitura(QWidget* pai, const QString& nome, plat::Query* q,
                                const QList<plat::GridColumn>& colunas) {
    auto* g = new plat::Grid(pai);
    g->setObjectName(nome);
    // Created with the grid as its parent, so it goes when the grid is deleted.
    auto* ds = new plat::DataSource(q, g);
    ds->setAutoEdit(false);
    g->setDataSource(ds);
    g->setColumns(colunas);
    g->setReadOnly(true);
    return g;
}

}  // namespace materiais
