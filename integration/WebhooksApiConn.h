#pragma once
// Webhooks.API.Conn: the connection to the outside integration service.
//
// TConexao owns a database session of its own (not "Data_Base"), so that the exchange log
// it writes is committed at once and survives the caller's transaction being rolled back,
// and it sends the documents over HTTP. It lives for one posting.
#include "platform/Database.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace plat {
class Query;
}

class TConexao : public QObject {
    Q_OBJECT
public:
    // Opens the second session with the host session's server, database and user (from
    // Database1's parameters), the password from the installation settings, and sets the
    // role. Raises when it cannot.
    explicit TConexao(QObject* parent = nullptr);
    ~TConexao() override;

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaOperacao(const QString& AOperacao);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);

    // Sends the document and logs the exchange. The result is "OK", the whole answer, or
    // the text of a failure; a refused or failed exchange raises with its message.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const nlohmann::ordered_json& AJson,
                        int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno);

    plat::Database& sessao() { return *db_; }

private:
    void GravaLog(const QString& AServico, const QString& AMetodoLog, const QString& ANomeApi,
                  const QString& ATextoRecebido, const QString& AJsonEnvio, const QString& AChave,
                  int AStatus, const QString* AMensagem = nullptr);

    std::unique_ptr<plat::Database> db_;
};

// What a posting module reads of its record for the document and the log.
struct RegistroIntegracao {
    nlohmann::ordered_json idIntegracao;  // the document's id_integracao
    QString chave;                        // the log's chave
    nlohmann::ordered_json dados;         // the document's dados
};

namespace integracao {

inline const QString NomeApi = QStringLiteral("DalvessaWebhooks");

// Key text as the number the queries take: a text that is not a whole number counts as 0.
qint64 ChaveNumerica(const QString& texto);
// A key text written as a JSON number; a text that is not a number gives 0.
nlohmann::ordered_json NumeroJson(const QString& texto);
// The current row of an open query as the document's dados: one member per column, named
// by its alias in lower case; text as string (null ""), numbers as numbers (null 0).
nlohmann::ordered_json DadosDaLinha(plat::Query& q);

// The posting of one record, shared by every posting module: creates the connection in
// `conexao` (freed again on every path), checks that the resource is configured, reads
// the record, builds the document and sends it. Only a failure to open the connection or
// of the configuration test is raised; any later error becomes the returned text.
QString Posta(std::unique_ptr<TConexao>& conexao, QObject* dono, const QString& recurso,
              const QString& AOperacao, const QString& AJsonRetorno,
              const std::function<RegistroIntegracao()>& leRegistro);

}  // namespace integracao
