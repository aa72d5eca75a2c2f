#pragma once
// The HTTP exchange with the integration service: one document sent, the answer read, and
// the exchange logged.
#include <QString>
#include <nlohmann/json.hpp>

namespace plat {
class Database;
}

namespace integracao {

// The JSON object that stands in for an answer when there is no usable one.
QString ObjetoErro(const QString& mensagem);

// Sends the document to the service named nomeApi (its row read on the integration
// session) under `servico`, by the method of `operacao`'s first letter, and logs the
// exchange on that session. The result is "OK", the whole answer, the error object when
// the service has no address, or the text made of an HTTP error status; a refused or
// failed exchange raises with its message. `status` receives the HTTP status.
QString EnviaDocumento(plat::Database& sessao, const QString& nomeApi, const QString& operacao,
                       const QString& servico, const QString& idIntegracao,
                       const nlohmann::ordered_json& documento, int& status,
                       const QString& metodoLog, const QString& jsonRetorno);

}  // namespace integracao
