/*
 * Reads the session's three prohibition flags in a single row and turns them into a Direitos.
 */
#include "database/Direitos.h"

#include "platform/Nomes.h"
#include "platform/Query.h"

Direitos LeDireitos() {
    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    q.setSqlText(
        QStringLiteral("SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                       "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                       "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q.open();
    auto proibido = [&q](const char* coluna) {
        return q.fieldByName(QLatin1String(coluna)).asFloat() == 1.0;
    };
    // The values are matched by position, so their order must follow the fields of Direitos.
    return {proibido("NO_INSERT"), proibido("NO_UPDATE"), proibido("NO_DELETE")};
}
