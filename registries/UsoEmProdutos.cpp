/*
 * Looks for products that use the old key of a row about to be deleted or renumbered, and throws a
 * foreign-key error if one exists; otherwise it returns and the write may go on.
 */
#include "registries/UsoEmProdutos.h"

#include "platform/Exceptions.h"

void RecusaSeUsadoEmProdutos(plat::Query& q, plat::UpdateKind tipo, const QString& tabela,
                             const QString& coluna, const QString& restricao) {
    if (tipo == plat::UpdateKind::Insert) return;
    const plat::Field& chave = q.fieldByName(coluna);
    const QVariant antiga = chave.oldValue();
    if (antiga.isNull()) return;
    // Renumbering 2 to 9 goes on to the query; 2 kept as 2 returns here. A key set to null counts
    // as changed.
    if (tipo == plat::UpdateKind::Modify && !chave.isNull() && chave.asFloat() == antiga.toDouble())
        return;
    plat::Query uso;
    uso.setSql({QStringLiteral("SELECT 1 FROM DUAL WHERE EXISTS ("),
                QStringLiteral("  SELECT 1 FROM ZELTA_VEN.PRODUTO WHERE ") + coluna +
                    QStringLiteral(" = :ID)")});
    uso.paramByName(QStringLiteral("ID")).setValue(antiga);
    uso.open();
    if (uso.isEmpty()) return;
    // The text the server gives for the key, so the error dialog words it the same way.
    throw plat::EDatabaseError(QStringLiteral("update or delete on table \"%1\" violates foreign "
                                              "key constraint \"%2\" on table \"produto\" "
                                              "[SQLSTATE 23503]")
                                   .arg(tabela.toLower(), restricao.toLower()),
                               QStringLiteral("23503"));
}
