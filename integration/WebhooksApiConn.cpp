/*
 * Opens a separate database session for integration work, copying the connection parameters of the
 * host's session, and keeps it for the object's lifetime. Configuration questions are passed on to
 * the integracao functions without that session; only RequestJson hands it over, for sending a
 * document.
 */
#include "integration/WebhooksApiConn.h"

#include "integration/WebhooksApiConfiguracao.h"
#include "integration/WebhooksApiTroca.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "platform/Settings.h"

TConexao::TConexao(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Conexao"));
    plat::Database* host = plat::Database::findByAlias(plat::AliasDataBase());
    // Thrown before db_ exists; the destructor does not run for a half-built object, so it can
    // rely on db_ being set.
    if (!host) throw plat::Exception(QStringLiteral("Data Base Não Conectado"));

    // The counter gives each connection of the process its own name, starting with
    // Conexao_Integracao_1.
    static int serial = 0;
    db_ = std::make_unique<plat::Database>();
    db_->setDatabaseName(QStringLiteral("Conexao_Integracao_%1").arg(++serial));
    QStringList params;
    for (const char* nome :
         {"SERVER NAME", "PORT", "DATABASE NAME", "USER NAME", "DEFAULT COMPANY"}) {
        const QString valor = host->paramValue(QLatin1String(nome));
        if (!valor.isEmpty()) params << QLatin1String(nome) + QLatin1Char('=') + valor;
    }
    db_->setParams(params);
    // Must be assigned before open(), or the role would not be set when the session connects.
    db_->afterConnect = [](plat::Database& db) {
        db.execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY ") +
                   plat::settings::value(QStringLiteral("database/role_password")).toString());
    };
    db_->open();
}

TConexao::~TConexao() {
    // An exception leaving a destructor would end the program.
    try {
        db_->close();
    } catch (...) {
        // The session ends with the object either way.
    }
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return integracao::RecursoHabilitado(ANomeApi, ANomeRecurso);
}

// Only the first letter counts, and only as a capital: "Delete" gives "delete", while "d", an
// empty string or any other text gives "update".
QString TConexao::RetornaOperacao(const QString& AOperacao) {
    const QString letra = AOperacao.left(1);
    if (letra == u"D") return QStringLiteral("delete");
    if (letra == u"I") return QStringLiteral("insert");
    return QStringLiteral("update");
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    return integracao::NomeServico(ANomeApi, ANomeRecurso);
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao,
                              const QString& AServico, const QString& Aid_integracao,
                              const nlohmann::ordered_json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    return integracao::EnviaDocumento(*db_, ANomeApi, AOperacao, AServico, Aid_integracao, AJson,
                                      AStatusCode, AMetodoLog, AJsonRetorno);
}
