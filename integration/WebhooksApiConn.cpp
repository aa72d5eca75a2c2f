#include "integration/WebhooksApiConn.h"

#include "database/Rotinas.h"
#include "platform/Exceptions.h"
#include "platform/HttpClient.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QUrl>
#include <cmath>

namespace {

const QString Sequencia = QStringLiteral("zelta_mat.sq_integracao_log");
const QString ForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Dalvessa ERP! Campos esperados: status e message, "
    "por favor verifique!");

std::unique_ptr<plat::Query> consulta(plat::Database* db, const QStringList& sql) {
    auto q = std::make_unique<plat::Query>();
    if (db) q->setDatabase(db);
    q->setSql(sql);
    return q;
}

// A resource, under the condition given, of a configured service (URL set) whose name
// contains the API name, on "Data_Base".
std::unique_ptr<plat::Query> RecursoConfigurado(const QString& coluna, const QString& condicao,
                                                const QString& nomeApi) {
    auto q = consulta(
        nullptr,
        {
            QStringLiteral("select ") + coluna,
            QStringLiteral("  from zelta_mat.integracao_api ia, zelta_mat.integracao_recurso ir"),
            QStringLiteral(" where ir.id_integracao_api = ia.id_integracao_api"),
            QStringLiteral("   and ") + condicao,
            QStringLiteral("   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')"),
            QStringLiteral("   and ia.url is not null"),
        });
    q->paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
    return q;
}

QString Agora() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString ObjetoErro(const QString& mensagem) {
    nlohmann::ordered_json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = mensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

// A failure of the exchange itself (refusal, answer of unexpected form, transport):
// logged once more and raised with its message.
struct FalhaTroca {
    explicit FalhaTroca(QString m, int status = 404) : mensagem(std::move(m)), statusLog(status) {}
    static FalhaTroca RespostaForaDoPadrao(const QString& texto) {
        FalhaTroca f(ForaDoPadrao);
        f.foraDoPadrao = true;
        f.textoGuardado = texto;
        return f;
    }

    QString mensagem;
    int statusLog = 404;
    bool foraDoPadrao = false;
    QString textoGuardado;  // the answer as received, for an answer of unexpected form
};

struct Resultado {
    const char* situacao;
    const char* curta;
    int resolve;
};

Resultado ResultadoDoStatus(int status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414)
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511)
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == 10061)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

QString Identificador(const QString& metodo) {
    const QString letra = metodo.left(1);
    if (letra == u"I") return QStringLiteral("INCLUSÃO");
    if (letra == u"U") return QStringLiteral("ALTERAÇÃO");
    if (letra == u"G") return QStringLiteral("CONSULTA");
    if (letra == u"D") return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

QString MensagemDe(const std::exception& e) {
    if (const auto* p = dynamic_cast<const plat::Exception*>(&e)) return p->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

TConexao::TConexao(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Conexao"));
    plat::Database* host = plat::Database::findByAlias(QStringLiteral("Data_Base"));
    if (!host) throw plat::Exception(QStringLiteral("Data Base Não Conectado"));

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
    db_->afterConnect = [](plat::Database& db) {
        db.execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY ") +
                   plat::settings::value(QStringLiteral("database/role_password")).toString());
    };
    db_->open();
}

TConexao::~TConexao() {
    try {
        db_->close();
    } catch (...) {
        // The session ends with the object either way.
    }
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return IntegracaoConfigurada(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    const QString letra = AOperacao.left(1);
    if (letra == u"D") return QStringLiteral("delete");
    if (letra == u"I") return QStringLiteral("insert");
    return QStringLiteral("update");
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    auto q = RecursoConfigurado(QStringLiteral("ir.stored_procedure"),
                                QStringLiteral("upper(ir.nome_recurso) = upper(:NomeRecurso)"),
                                ANomeApi);
    q->paramByName(QStringLiteral("NomeRecurso")).setAsString(ANomeRecurso);
    q->open();
    const QString servico =
        q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("stored_procedure")).asString();
    return servico.isEmpty() ? ANomeRecurso : servico;
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao,
                              const QString& AServico, const QString& Aid_integracao,
                              const nlohmann::ordered_json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    const QString jsonEnvio = QString::fromStdString(AJson.dump());

    auto api = consulta(db_.get(), {
                                       QStringLiteral("select url, usuario, senha"),
                                       QStringLiteral("  from zelta_mat.integracao_api"),
                                       QStringLiteral(" where upper(nome) = upper(:nome)"),
                                   });
    api->paramByName(QStringLiteral("nome")).setAsString(ANomeApi);
    api->open();
    if (api->isEmpty() || api->fieldByName(QStringLiteral("url")).isNull())
        return ObjetoErro(QStringLiteral("URL API não informado."));
    QString url = api->fieldByName(QStringLiteral("url")).asString();
    if (url.endsWith(QLatin1Char('/'))) url.chop(1);

    plat::HttpClient http;
    http.setHeader("Content-Type", "application/json");
    http.setHeader("Content-Encoding", "UTF-8");
    http.setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    http.setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    http.setBasicAuth(api->fieldByName(QStringLiteral("usuario")).asString().trimmed(),
                      api->fieldByName(QStringLiteral("senha")).asString().trimmed());
    api->close();

    try {
        QString texto;
        const QString letra = AOperacao.left(1);
        const QByteArray metodo = letra == u"I"   ? "POST"
                                  : letra == u"U" ? "PUT"
                                  : letra == u"D" ? "DELETE"
                                                  : "";
        if (!metodo.isEmpty()) {
            const plat::HttpResult r =
                http.send(metodo, QUrl(url + QLatin1Char('/') + AServico), jsonEnvio.toUtf8());
            if (r.error != plat::HttpTransportError::None)
                throw FalhaTroca(
                    r.errorMessage,
                    r.error == plat::HttpTransportError::ConnectionRefused ? 10061 : 404);
            AStatusCode = r.status;
            if (r.status < 200 || r.status > 299) {
                const QString corpo = QString::fromUtf8(r.body);
                QString resultado;
                if (corpo.trimmed().isEmpty())
                    resultado = r.status == 403
                                    ? ObjetoErro(QStringLiteral("403 : Permissão negada"))
                                    : ObjetoErro(QStringLiteral("%1 : %2").arg(r.status).arg(
                                          QString::fromUtf8(r.reasonPhrase)));
                else
                    resultado = corpo;
                GravaLog(AServico, AMetodoLog, ANomeApi, resultado, jsonEnvio, Aid_integracao,
                         r.status);
                return resultado;
            }
            texto = QString::fromUtf8(r.body);
        }

        const qsizetype emPortugues = texto.indexOf(QStringLiteral("\"mensagem\""));
        if (emPortugues >= 0) texto.replace(emPortugues, 10, QStringLiteral("\"message\""));

        if (!texto.contains(QStringLiteral("status")) || !texto.contains(QStringLiteral("message")))
            throw FalhaTroca::RespostaForaDoPadrao(texto);

        GravaLog(AServico, AMetodoLog, ANomeApi, texto, jsonEnvio, Aid_integracao, AStatusCode);
        if (AJsonRetorno != u"N") return texto;

        const auto resposta = nlohmann::json::parse(texto.toStdString(), nullptr, false);
        if (!resposta.is_object())
            throw FalhaTroca(
                QStringLiteral("A resposta do serviço de integração não é um objeto JSON."));
        const auto status = resposta.find("status");
        if (status == resposta.end()) return texto;
        if (status->is_string() && status->get<std::string>() == "OK") return QStringLiteral("OK");
        const auto mensagem = resposta.find("message");
        if (mensagem == resposta.end())
            throw FalhaTroca(QStringLiteral(
                "O serviço de integração recusou o documento sem informar o motivo."));
        throw FalhaTroca(QString::fromStdString(mensagem->is_string() ? mensagem->get<std::string>()
                                                                      : mensagem->dump()));
    } catch (const FalhaTroca& falha) {
        if (falha.foraDoPadrao) {
            GravaLog(AServico, AMetodoLog, ANomeApi, falha.textoGuardado, jsonEnvio, Aid_integracao,
                     falha.statusLog, &falha.mensagem);
        } else {
            GravaLog(AServico, AMetodoLog, ANomeApi, ObjetoErro(falha.mensagem), jsonEnvio,
                     Aid_integracao, falha.statusLog);
        }
        throw plat::Exception(falha.mensagem);
    }
}

void TConexao::GravaLog(const QString& AServico, const QString& AMetodoLog, const QString& ANomeApi,
                        const QString& ATextoRecebido, const QString& AJsonEnvio,
                        const QString& AChave, int AStatus, const QString* AMensagem) {
    const QString identificador = Identificador(AMetodoLog);
    const Resultado resultado = ResultadoDoStatus(AStatus);

    auto recurso = RecursoConfigurado(
        QStringLiteral("ir.nome_recurso"),
        QStringLiteral("upper(ir.stored_procedure) = upper(:servico)"), ANomeApi);
    recurso->paramByName(QStringLiteral("servico")).setAsString(AServico);
    recurso->open();
    const QString nomeRecurso =
        recurso->isEmpty() ? AServico
                           : recurso->fieldByName(QStringLiteral("nome_recurso")).asString();
    recurso->close();

    // A resource without a service name of its own is reached under its own name, so it is
    // found here by that name too.
    auto linha = consulta(
        db_.get(), {
                       QStringLiteral("select id_integracao_recurso"),
                       QStringLiteral("  from zelta_mat.integracao_recurso"),
                       QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"),
                       QStringLiteral("   and upper(coalesce(stored_procedure, nome_recurso))"),
                       QStringLiteral("       like ('%'||upper(:servico)||'%')"),
                       QStringLiteral(" order by id_integracao_recurso"),
                   });
    linha->paramByName(QStringLiteral("nome_recurso")).setAsString(nomeRecurso);
    linha->paramByName(QStringLiteral("servico")).setAsString(AServico);
    linha->open();
    if (linha->isEmpty()) return;
    const qint64 idRecurso =
        qint64(std::llround(linha->fieldByName(QStringLiteral("id_integracao_recurso")).asFloat()));
    linha->close();

    const qint64 novo = qint64(std::llround(ProximoSequencial(Sequencia)));
    const QString agora = Agora();

    db_->startTransaction();
    try {
        const int resolvidas = db_->execute(QStringLiteral("update zelta_mat.integracao_log"
                                                           "   set id_resolve_integracao = :novo,"
                                                           "       resolve_integracao = 0"
                                                           " where id_integracao_recurso = :recurso"
                                                           "   and id_integracao_log < :novo"
                                                           "   and identificador = :identificador"
                                                           "   and chave = :chave"
                                                           "   and resolve_integracao = 1"),
                                            {{QStringLiteral("novo"), novo},
                                             {QStringLiteral("recurso"), idRecurso},
                                             {QStringLiteral("identificador"), identificador},
                                             {QStringLiteral("chave"), AChave}});
        db_->execute(
            QStringLiteral(
                "insert into zelta_mat.integracao_log"
                " (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"
                "  situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
                " values (:id, :recurso, :agora, :identificador, :chave,"
                "  :situacao, :envio, :retorno, :mensagem, :resolve)"),
            {{QStringLiteral("id"), novo},
             {QStringLiteral("recurso"), idRecurso},
             {QStringLiteral("agora"), agora},
             {QStringLiteral("identificador"), identificador},
             {QStringLiteral("chave"), AChave},
             {QStringLiteral("situacao"), QString::fromUtf8(resultado.situacao)},
             {QStringLiteral("envio"), AJsonEnvio},
             {QStringLiteral("retorno"), ATextoRecebido},
             {QStringLiteral("mensagem"), AMensagem ? *AMensagem : ATextoRecebido},
             {QStringLiteral("resolve"), resultado.resolve}});
        if (resolvidas == 0)
            db_->execute(QStringLiteral("update zelta_mat.integracao_recurso"
                                        "   set ponteiro_integracao = :agora,"
                                        "       ultima_mensagem = :mensagem"
                                        " where id_integracao_recurso = :recurso"),
                         {{QStringLiteral("agora"), agora},
                          {QStringLiteral("mensagem"), QString::fromUtf8(resultado.curta)},
                          {QStringLiteral("recurso"), idRecurso}});
        db_->commit();
    } catch (...) {
        db_->rollback();
        throw;
    }
}

namespace integracao {

qint64 ChaveNumerica(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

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

QString Posta(std::unique_ptr<TConexao>& conexao, QObject* dono, const QString& recurso,
              const QString& AOperacao, const QString& AJsonRetorno,
              const std::function<RegistroIntegracao()>& leRegistro) {
    struct Libera {
        std::unique_ptr<TConexao>& c;
        ~Libera() { c.reset(); }
    } libera{conexao};

    conexao = std::make_unique<TConexao>(dono);
    if (!conexao->RecursoHabilitado(NomeApi, recurso)) return QStringLiteral("OK");
    try {
        const RegistroIntegracao registro = leRegistro();
        const QString operacao = conexao->RetornaOperacao(AOperacao);
        const QString servico = conexao->RetornaNomeServico(NomeApi, recurso);

        nlohmann::ordered_json documento;
        documento["documento"] = recurso.toStdString();
        documento["operacao"] = operacao.toStdString();
        documento["id_integracao"] = registro.idIntegracao;
        documento["dados"] = registro.dados;

        int status = 0;
        return conexao->RequestJson(NomeApi, QStringLiteral("I"), servico, registro.chave,
                                    documento, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        return MensagemDe(e);
    }
}

}  // namespace integracao
