#pragma once
// The exchange log (zelta_mat.integracao_log), written through the integration session so
// that it stays when the save that caused the exchange is rolled back.
#include <QString>
#include <optional>

namespace plat {
class Database;
}

namespace integracao {

// What every log row of one exchange shares.
struct TrocaRegistrada {
    QString nomeApi;
    QString servico;    // the service name the document went to
    QString metodoLog;  // the record's operation letter: gives the operation word
    QString chave;      // the record's key
    QString jsonEnvio;  // the document sent
};

// Writes one row for the exchange with the status and the text received, resolving the
// earlier pending rows of the same resource, key and operation word; `mensagem`, when
// given, replaces the text received in mensagem_retorno. Nothing is written when the
// resource is not found. All or nothing, committed at once.
void GravaLog(plat::Database& sessao, const TrocaRegistrada& troca, const QString& textoRecebido,
              int status, const std::optional<QString>& mensagem = std::nullopt);

}  // namespace integracao
