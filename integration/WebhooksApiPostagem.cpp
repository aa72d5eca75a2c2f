/*
 * Carries one record from its query to the service on behalf of the posting modules. Posta opens a
 * connection, leaves with "OK" if the resource is not enabled, reads the row through the module's
 * Registro, builds the document and hands it to RequestJson. The connection lives in the caller's
 * pointer only during the call. Failures after the configuration test come back as text, so a
 * caller must compare the result with "OK".
 */
#include "integration/WebhooksApiPostagem.h"

#include "integration/WebhooksApiConfiguracao.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include <QScopeGuard>
#include <cmath>

namespace integracao {

namespace {

QString MensagemDe(const std::exception& e) {
    if (const auto* p = dynamic_cast<const plat::Exception*>(&e)) return p->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// " 42 " gives 42; "12a", an empty text and a number too large for 64 bits give 0, which is then
// sought like any other key.
qint64 ChaveNumerica(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The whole-number attempt comes first so that long codes keep all their digits, which a double
// would round above 2^53. "12.5" gives 12.5, but "12,5" gives 0, as the conversion takes a point
// only. Infinite and NaN values, which JSON cannot hold, also give 0.
nlohmann::ordered_json NumeroJson(const QString& texto) {
    bool ok = false;
    const qint64 inteiro = texto.trimmed().toLongLong(&ok);
    if (ok) return inteiro;
    const double real = texto.trimmed().toDouble(&ok);
    if (ok && std::isfinite(real)) return real;
    return 0;
}

nlohmann::ordered_json DadosDaLinha(plat::Query& q) {
    nlohmann::ordered_json dados = nlohmann::ordered_json::object();
    for (int i = 0; i < q.fieldCount(); ++i) {
        plat::Field& f = q.field(i);
        const std::string nome = f.fieldName().toLower().toStdString();
        switch (f.dataType()) {
            case plat::FieldType::Integer:
            case plat::FieldType::Float:
            case plat::FieldType::Numeric:
                dados[nome] =
                    f.isNull() ? nlohmann::ordered_json(0) : NumeroJson(f.value().toString());
                break;
            default:
                dados[nome] = f.asString().toStdString();
                break;
        }
    }
    return dados;
}

QString Posta(std::unique_ptr<TConexao>& conexao, QObject* dono, const Registro& registro,
              const QString& AOperacao, const QString& AJsonRetorno) {
    // Checked before the connection opens: a configuration test on a closed session would
    // raise its own error first.
    const plat::Database* base = plat::Database::findByAlias(plat::AliasDataBase());
    if (!base || !base->connected()) return QStringLiteral("Data Base Não Conectado");

    // Set up before the connection is made, so the early "OK" and an exception from the
    // configuration test free it as well.
    auto libera = qScopeGuard([&conexao] { conexao.reset(); });
    conexao = std::make_unique<TConexao>(dono);
    if (!conexao->RecursoHabilitado(NomeApi, registro.recurso)) return QStringLiteral("OK");
    try {
        plat::Query& q = *registro.consulta;
        auto fecha = qScopeGuard([&q] { q.close(); });
        q.close();
        for (const auto& [parametro, texto] : registro.chaves)
            q.paramByName(parametro).setAsInteger(ChaveNumerica(texto));
        q.open();
        if (q.isEmpty()) throw plat::Exception(registro.naoEncontrado);
        // Both texts are taken while the row is still open, since a module may read them from a
        // column.
        const QString id = registro.id(q);
        const QString chave = registro.chave(q);

        nlohmann::ordered_json documento;
        documento["documento"] = registro.recurso.toStdString();
        documento["operacao"] = conexao->RetornaOperacao(AOperacao).toStdString();
        documento["id_integracao"] = NumeroJson(id);
        documento["dados"] = DadosDaLinha(q);
        // Closed before sending, so the query is not held open during the HTTP wait; the guard
        // covers the paths that raise earlier.
        q.close();

        const QString servico = conexao->RetornaNomeServico(NomeApi, registro.recurso);
        int status = 0;
        // The "I" makes the request a POST whatever the record's operation. That operation travels
        // in the document's operacao and chooses the word in the log.
        return conexao->RequestJson(NomeApi, QStringLiteral("I"), servico, chave, documento, status,
                                    AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        return MensagemDe(e);
    }
}

}  // namespace integracao
