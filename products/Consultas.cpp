/*
 * Runs one-off statements: Prepara builds a query on the shared alias and binds its values, then
 * Abre opens and hands it over, while Executa runs it and drops it at once.
 */
#include "products/Consultas.h"

#include "platform/Nomes.h"

namespace produtos {

namespace {

std::unique_ptr<plat::Query> Prepara(const QStringList& sql, const QVariantMap& valores) {
    auto q = std::make_unique<plat::Query>();
    q->setDatabaseName(plat::AliasDataBase());
    // The SQL is set before the parameters are looked up by name.
    q->setSql(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q->paramByName(it.key()).setValue(it.value());
    return q;
}

}  // namespace

std::unique_ptr<plat::Query> Abre(const QStringList& sql, const QVariantMap& valores) {
    auto q = Prepara(sql, valores);
    q->open();
    return q;
}

void Executa(const QStringList& sql, const QVariantMap& valores) {
    Prepara(sql, valores)->execSql();
}

}  // namespace produtos
