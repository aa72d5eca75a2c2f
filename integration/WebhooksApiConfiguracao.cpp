/*
 * Reads the integration tables through short parameterised queries and turns the first row found
 * into a plain value. The lookups between a resource and its service name share one helper, run on
 * the default database, and fall back to the name they were given. The log row and the service's
 * credentials are read on a session passed in by the caller, and give an empty optional when
 * nothing fits. Nothing is cached, so each call queries again and sees the current configuration.
 */
#include "integration/WebhooksApiConfiguracao.h"

#include "database/Rotinas.h"
#include "platform/Database.h"
#include "platform/Query.h"

#include <cmath>
#include <memory>

namespace integracao {

namespace {

// A null db leaves the query on its default database; the caller owns the returned query, still to
// be given its parameters and opened.
std::unique_ptr<plat::Query> consulta(plat::Database* db, const QStringList& sql) {
    auto q = std::make_unique<plat::Query>();
    if (db) q->setDatabase(db);
    q->setSql(sql);
    return q;
}

// Column `coluna` of the resource whose column `colunaBusca` equals `valor` (any case),
// under a configured service whose name contains the API name; `valor` itself when there
// is none (or the column is empty). On "Data_Base".
QString DoRecursoConfigurado(const QString& nomeApi, const QString& coluna,
                             const QString& colunaBusca, const QString& valor) {
    // Column names cannot be bound as parameters, so coluna and colunaBusca become part of the SQL
    // text and must stay fixed names from this file. The searched values are bound.
    auto q = consulta(
        nullptr,
        {
            QStringLiteral("select ir.") + coluna,
            QStringLiteral("  from zelta_mat.integracao_api ia, zelta_mat.integracao_recurso ir"),
            QStringLiteral(" where ir.id_integracao_api = ia.id_integracao_api"),
            QStringLiteral("   and upper(ir.") + colunaBusca + QStringLiteral(") = upper(:valor)"),
            QStringLiteral("   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')"),
            QStringLiteral("   and ia.url is not null"),
        });
    q->paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
    q->paramByName(QStringLiteral("valor")).setAsString(valor);
    q->open();
    const QString achado = q->isEmpty() ? QString() : q->fieldByName(coluna).asString();
    // The fallback lets callers use the result without a separate "not found" case.
    return achado.isEmpty() ? valor : achado;
}

}  // namespace

// The decision rests wholly with IntegracaoConfigurada, so a change to the matching rules of
// DoRecursoConfigurado does not reach it.
bool RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso) {
    return IntegracaoConfigurada(nomeApi, nomeRecurso);
}

QString NomeServico(const QString& nomeApi, const QString& nomeRecurso) {
    return DoRecursoConfigurado(nomeApi, QStringLiteral("stored_procedure"),
                                QStringLiteral("nome_recurso"), nomeRecurso);
}

// The inverse of NomeServico, with the two columns swapped. If "Pedido" has the service name
// "envia_pedido", each name leads to the other; if it has none, "Pedido" comes back from both
// directions.
QString NomeRecursoDoServico(const QString& nomeApi, const QString& servico) {
    return DoRecursoConfigurado(nomeApi, QStringLiteral("nome_recurso"),
                                QStringLiteral("stored_procedure"), servico);
}

// The resource name must match whole, the service name only in part: "pedido" finds
// "envia_pedido". Ordering by id makes the choice stable, so of rows 12 and 7 it is 7. Unlike the
// lookups above, this one does not ask for a service URL.
std::optional<qint64> RecursoDoLog(plat::Database& sessao, const QString& nomeRecurso,
                                   const QString& servico) {
    // A resource without a service name of its own is reached under its own name, so it is
    // found here by that name too.
    auto q = consulta(&sessao,
                      {
                          QStringLiteral("select id_integracao_recurso"),
                          QStringLiteral("  from zelta_mat.integracao_recurso"),
                          QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"),
                          QStringLiteral("   and upper(coalesce(stored_procedure, nome_recurso))"),
                          QStringLiteral("       like ('%'||upper(:servico)||'%')"),
                          QStringLiteral(" order by id_integracao_recurso"),
                      });
    q->paramByName(QStringLiteral("nome_recurso")).setAsString(nomeRecurso);
    q->paramByName(QStringLiteral("servico")).setAsString(servico);
    q->open();
    if (q->isEmpty()) return std::nullopt;
    // The id is read as a floating-point number, so it is rounded to the nearest integer; plain
    // truncation would turn 6.9999999 into 6.
    return qint64(std::llround(q->fieldByName(QStringLiteral("id_integracao_recurso")).asFloat()));
}

std::optional<Servico> LeServico(plat::Database& sessao, const QString& nomeApi) {
    auto q = consulta(&sessao, {
                                   QStringLiteral("select url, usuario, senha"),
                                   QStringLiteral("  from zelta_mat.integracao_api"),
                                   QStringLiteral(" where upper(nome) = upper(:nome)"),
                               });
    q->paramByName(QStringLiteral("nome")).setAsString(nomeApi);
    q->open();
    // The row test comes first, so the field is read only when there is a row. A service without a
    // URL counts as not configured.
    if (q->isEmpty() || q->fieldByName(QStringLiteral("url")).isNull()) return std::nullopt;
    Servico s;
    s.url = q->fieldByName(QStringLiteral("url")).asString();
    // Only one slash is dropped: "host/api/" becomes "host/api", and "host/api//" keeps one.
    if (s.url.endsWith(QLatin1Char('/'))) s.url.chop(1);
    s.usuario = q->fieldByName(QStringLiteral("usuario")).asString().trimmed();
    s.senha = q->fieldByName(QStringLiteral("senha")).asString().trimmed();
    return s;
}

}  // namespace integracao
