#pragma once
// The module's database component, "Data_Base", on the test program's host connection, as
// DBSync attaches it to the host's session. Header-only: the programs that use it link the
// platform layer, the test support library does not.
#include "platform/Database.h"
#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace supr::test {

inline std::unique_ptr<plat::Database> dataBase(const TestDatabase& tdb) {
    auto db = std::make_unique<plat::Database>();
    db->setDatabaseName(QStringLiteral("Data_Base"));
    db->attachHandle(tdb.connectionName());
    return db;
}

// The host's session parameters of that connection (company 1), from which the module opens
// sessions of its own.
inline void passaParametros(plat::Database& db, const TestDatabase& tdb) {
    const QSqlDatabase host = tdb.connection();
    db.setParams({QStringLiteral("SERVER NAME=") + host.hostName(),
                  QStringLiteral("PORT=") + QString::number(host.port()),
                  QStringLiteral("DATABASE NAME=") + tdb.databaseName(),
                  QStringLiteral("USER NAME=") + host.userName(),
                  QStringLiteral("DEFAULT COMPANY=1")});
}

}  // namespace supr::test
