/*
 * Records one exchange with the service and keeps track of which records still wait for a good
 * one. GravaLog turns the HTTP status into an outcome and the operation letter into a word, then
 * in one transaction closes the earlier pending rows of the same key, inserts the new row and, if
 * nothing was pending, updates the resource's pointer. The update must run before the insert's
 * outcome is final for the pointer, because its row count decides that last step.
 */
#include "integration/WebhooksApiLog.h"

#include "database/Rotinas.h"
#include "integration/WebhooksApiConfiguracao.h"
#include "platform/Database.h"
#include "platform/Nomes.h"
#include "platform/Transaction.h"
#include "platform/WritePermission.h"

#include <QDateTime>
#include <cmath>

namespace integracao {

namespace {

const QString Sequencia = QStringLiteral("zelta_mat.sq_integracao_log");

// What a status means for the log. The texts are UTF-8 literals, so they go through
// QString::fromUtf8 before they are bound; resolve is 1 while the exchange is still pending and 0
// when it is done.
struct Desfecho {
    const char* situacao;
    const char* curta;  // for the resource's ultima_mensagem
    int resolve;
};

// Only 2xx counts as done: 201 gives resolve 0, while 302 and 404 are pending on the client side
// and 503 on the server side. A value in none of the ranges, and not the refused-connection one,
// is unknown but still pending.
Desfecho DesfechoDoStatus(int status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414)
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511)
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == plat::StatusConexaoRecusada)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

// Only the first letter counts, and case matters. An empty or other text gives PATCH. The word is
// part of the match for earlier pending rows, so a changed word would leave the old rows open.
QString Identificador(const QString& metodo) {
    const QString letra = metodo.left(1);
    if (letra == u"I") return QStringLiteral("INCLUSÃO");
    if (letra == u"U") return QStringLiteral("ALTERAÇÃO");
    if (letra == u"G") return QStringLiteral("CONSULTA");
    if (letra == u"D") return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

QString Agora() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

}  // namespace

void GravaLog(plat::Database& sessao, const TrocaRegistrada& troca, const QString& textoRecebido,
              int status, const std::optional<QString>& mensagem) {
    const QString identificador = Identificador(troca.metodoLog);
    const Desfecho desfecho = DesfechoDoStatus(status);

    // The lookup comes before the sequence is used, so an unknown resource costs no log number.
    const std::optional<qint64> recurso =
        RecursoDoLog(sessao, NomeRecursoDoServico(troca.nomeApi, troca.servico), troca.servico);
    if (!recurso) return;

    const qint64 novo = qint64(std::llround(ProximoSequencial(Sequencia)));
    // Taken once, so that the log row and the resource's pointer carry the same text.
    const QString agora = Agora();

    // The log's own session keeps the exchange whatever the user may write in the window.
    plat::WriteExempt isento(&sessao);
    plat::Transaction t(sessao);
    // The pending state moves to the newest row, even when that one fails too. With rows 10 and 12
    // pending and novo 15, both get id_resolve_integracao 15 and resolve_integracao 0, and the
    // count is 2; a 503 then inserts row 15 as the only pending one.
    const int resolvidas = sessao.execute(QStringLiteral("update zelta_mat.integracao_log"
                                                         "   set id_resolve_integracao = :novo,"
                                                         "       resolve_integracao = 0"
                                                         " where id_integracao_recurso = :recurso"
                                                         "   and id_integracao_log < :novo"
                                                         "   and identificador = :identificador"
                                                         "   and chave = :chave"
                                                         "   and resolve_integracao = 1"),
                                          {{QStringLiteral("novo"), novo},
                                           {QStringLiteral("recurso"), *recurso},
                                           {QStringLiteral("identificador"), identificador},
                                           {QStringLiteral("chave"), troca.chave}});
    sessao.execute(
        QStringLiteral(
            "insert into zelta_mat.integracao_log"
            " (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"
            "  situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
            " values (:id, :recurso, :agora, :identificador, :chave,"
            "  :situacao, :envio, :retorno, :mensagem, :resolve)"),
        {{QStringLiteral("id"), novo},
         {QStringLiteral("recurso"), *recurso},
         {QStringLiteral("agora"), agora},
         {QStringLiteral("identificador"), identificador},
         {QStringLiteral("chave"), troca.chave},
         {QStringLiteral("situacao"), QString::fromUtf8(desfecho.situacao)},
         {QStringLiteral("envio"), troca.jsonEnvio},
         {QStringLiteral("retorno"), textoRecebido},
         {QStringLiteral("mensagem"), mensagem.value_or(textoRecebido)},
         {QStringLiteral("resolve"), desfecho.resolve}});
    // Only an exchange that found no earlier pending row for its key moves the pointer.
    if (resolvidas == 0)
        sessao.execute(QStringLiteral("update zelta_mat.integracao_recurso"
                                      "   set ponteiro_integracao = :agora,"
                                      "       ultima_mensagem = :mensagem"
                                      " where id_integracao_recurso = :recurso"),
                       {{QStringLiteral("agora"), agora},
                        {QStringLiteral("mensagem"), QString::fromUtf8(desfecho.curta)},
                        {QStringLiteral("recurso"), *recurso}});
    // An exception before this point leaves neither the resolved rows nor the new one behind.
    t.commit();
}

}  // namespace integracao
