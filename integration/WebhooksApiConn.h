#pragma once
// Webhooks.API.Conn: the connection to the outside integration service.
//
// TConexao owns a database session of its own (not "Data_Base"), so that the exchange log
// it writes is committed at once and survives the caller's transaction being rolled back.
// Its operations are the configuration look-ups (WebhooksApiConfiguracao) and the HTTP
// exchange (WebhooksApiTroca, which logs through WebhooksApiLog). It lives for one posting.
#include "platform/Database.h"

#include <QObject>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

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
    std::unique_ptr<plat::Database> db_;
};
