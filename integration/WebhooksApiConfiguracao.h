#pragma once
// The integration tables as a posting reads them: whether a resource is configured, the
// service name its documents go to, the resource an exchange is logged under, and the
// service's address and credentials.
#include <QString>
#include <optional>

namespace plat {
class Database;
}

namespace integracao {

// The service every posting module of the registry posts to.
inline const QString NomeApi = QStringLiteral("DalvessaWebhooks");

// A resource named nomeRecurso (whole name, any case) of a configured service (URL set)
// whose name contains nomeApi (any case). On "Data_Base".
bool RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso);
// The service name (stored_procedure) of that resource; nomeRecurso itself when it has none.
// On "Data_Base".
QString NomeServico(const QString& nomeApi, const QString& nomeRecurso);
// The name of the configured resource whose service name is `servico` (any case);
// `servico` itself when there is none. On "Data_Base".
QString NomeRecursoDoServico(const QString& nomeApi, const QString& servico);
// On the integration session: the first resource row of that name whose service name
// contains `servico`, the row an exchange is logged under.
std::optional<qint64> RecursoDoLog(plat::Database& sessao, const QString& nomeRecurso,
                                   const QString& servico);

struct Servico {
    QString url;  // without its trailing "/"
    QString usuario;
    QString senha;
};
// On the integration session: the service whose whole name is nomeApi (any case), when its
// URL is set; user and password without surrounding blanks.
std::optional<Servico> LeServico(plat::Database& sessao, const QString& nomeApi);

}  // namespace integracao
