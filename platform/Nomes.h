#pragma once
// Names the whole module shares, written once.
#include <QString>

namespace plat {

// Alias of the host's database component: every data set and routine of the module finds
// its connection under it (compared without regard to case).
inline QString AliasDataBase() {
    return QStringLiteral("Data_Base");
}

// Status the integration log records for an exchange whose server refused the connection
// (the socket error number the suite's other modules also log).
inline constexpr int StatusConexaoRecusada = 10061;

}  // namespace plat
