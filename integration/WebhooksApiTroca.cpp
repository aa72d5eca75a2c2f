/*
 * Sends one document over HTTP and decides what its answer means. EnviaDocumento reads the
 * service's address and credentials, sends, logs through GravaLog and returns a text or raises. An
 * HTTP error status is logged once and returned, whereas a transport failure, an answer of the
 * wrong form or a refusal is thrown as FalhaTroca, logged in the catch and raised again as
 * plat::Exception. FalhaTroca never leaves this code.
 */
#include "integration/WebhooksApiTroca.h"

#include "integration/WebhooksApiConfiguracao.h"
#include "integration/WebhooksApiLog.h"
#include "platform/Exceptions.h"
#include "platform/HttpClient.h"
#include "platform/Nomes.h"

#include <QUrl>

namespace integracao {

namespace {

const QString ForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Dalvessa ERP! Campos esperados: status e message, "
    "por favor verifique!");

// A failure of the exchange itself (refusal, answer of unexpected form, transport):
// logged once more and raised with its message.
struct FalhaTroca {
    // The 404 is only the status written to the log, which keeps the row pending; it does not mean
    // that the service answered 404.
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

// An empty result means that nothing is sent; the caller then goes on with an empty answer, which
// fails the check for status and message.
QByteArray Metodo(const QString& operacao) {
    const QString letra = operacao.left(1);
    if (letra == u"I") return "POST";
    if (letra == u"U") return "PUT";
    if (letra == u"D") return "DELETE";
    return {};
}

// The answer of an HTTP error status, as the posting returns it.
QString ResultadoDeErroHttp(const plat::HttpResult& r) {
    // The service's own body wins. Without one, 403 gets a fixed text and a status such as 500
    // gives "500 : " and the reason phrase, inside the error object.
    const QString corpo = QString::fromUtf8(r.body);
    if (!corpo.trimmed().isEmpty()) return corpo;
    if (r.status == 403) return ObjetoErro(QStringLiteral("403 : Permissão negada"));
    return ObjetoErro(
        QStringLiteral("%1 : %2").arg(r.status).arg(QString::fromUtf8(r.reasonPhrase)));
}

// Reads an answer of the expected form: "OK", the whole text, or a refusal raised.
QString LeResposta(const QString& texto) {
    // Parsing without exceptions gives a discarded value for broken JSON, which is not an object
    // either, so one test covers both cases.
    const auto resposta = nlohmann::json::parse(texto.toStdString(), nullptr, false);
    if (!resposta.is_object())
        throw FalhaTroca(
            QStringLiteral("A resposta do serviço de integração não é um objeto JSON."));
    const auto status = resposta.find("status");
    // The caller has only searched the text for the word, so status may be missing at the top
    // level, for example when it is nested; the whole text is then the result.
    if (status == resposta.end()) return texto;
    if (status->is_string() && status->get<std::string>() == "OK") return QStringLiteral("OK");
    const auto mensagem = resposta.find("message");
    if (mensagem == resposta.end())
        throw FalhaTroca(
            QStringLiteral("O serviço de integração recusou o documento sem informar o motivo."));
    // A message that is not a string, such as a list of errors, is raised as its JSON text.
    throw FalhaTroca(QString::fromStdString(mensagem->is_string() ? mensagem->get<std::string>()
                                                                  : mensagem->dump()));
}

}  // namespace

QString ObjetoErro(const QString& mensagem) {
    nlohmann::ordered_json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = mensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

QString EnviaDocumento(plat::Database& sessao, const QString& nomeApi, const QString& operacao,
                       const QString& servico, const QString& idIntegracao,
                       const nlohmann::ordered_json& documento, int& status,
                       const QString& metodoLog, const QString& jsonRetorno) {
    const TrocaRegistrada troca{nomeApi, servico, metodoLog, idIntegracao,
                                QString::fromStdString(documento.dump())};

    const std::optional<Servico> api = LeServico(sessao, nomeApi);
    // Returned, not raised, and without a log row, as nothing was sent.
    if (!api) return ObjetoErro(QStringLiteral("URL API não informado."));

    plat::HttpClient http;
    http.setHeader("Content-Type", "application/json");
    http.setHeader("Content-Encoding", "UTF-8");
    http.setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    http.setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    http.setBasicAuth(api->usuario, api->senha);

    try {
        QString texto;
        const QByteArray metodo = Metodo(operacao);
        if (!metodo.isEmpty()) {
            const plat::HttpResult r = http.send(
                metodo, QUrl(api->url + QLatin1Char('/') + servico), troca.jsonEnvio.toUtf8());
            // The caller's status is not set on this path. A refused connection has its own log
            // status, so that GravaLog can name it.
            if (r.error != plat::HttpTransportError::None)
                throw FalhaTroca(r.errorMessage,
                                 r.error == plat::HttpTransportError::ConnectionRefused
                                     ? plat::StatusConexaoRecusada
                                     : 404);
            status = r.status;
            // Redirects land here too: a 302 is an error result, logged as pending.
            if (r.status < 200 || r.status > 299) {
                const QString resultado = ResultadoDeErroHttp(r);
                GravaLog(sessao, troca, resultado, r.status);
                return resultado;
            }
            texto = QString::fromUtf8(r.body);
        }

        // Accepts an answer in Portuguese by renaming its first "mensagem" member; 10 is the
        // length of that word with its quotes. This comes before the check and the log, so both
        // see the renamed text.
        const qsizetype emPortugues = texto.indexOf(QStringLiteral("\"mensagem\""));
        if (emPortugues >= 0) texto.replace(emPortugues, 10, QStringLiteral("\"message\""));

        if (!texto.contains(QStringLiteral("status")) || !texto.contains(QStringLiteral("message")))
            throw FalhaTroca::RespostaForaDoPadrao(texto);

        // Logged by HTTP status before the content is judged. A refusal sent with status 200 thus
        // gives two rows: this one, resolved, then the catch's 404 row, which stays pending.
        GravaLog(sessao, troca, texto, status);
        // With anything but "N" the caller gets the answer unjudged and must look for a refusal
        // itself.
        if (jsonRetorno != u"N") return texto;
        return LeResposta(texto);
    } catch (const FalhaTroca& falha) {
        // An answer of the wrong form is kept as received in json_retorno with the explanation
        // beside it; other failures have no such text and store an error object instead.
        if (falha.foraDoPadrao)
            GravaLog(sessao, troca, falha.textoGuardado, falha.statusLog, falha.mensagem);
        else
            GravaLog(sessao, troca, ObjetoErro(falha.mensagem), falha.statusLog);
        // Posta catches std::exception, which FalhaTroca is not, so the message must leave as a
        // plat::Exception.
        throw plat::Exception(falha.mensagem);
    }
}

}  // namespace integracao
