/*
 * Posts one row of the family table as a "Familia" document: the constructor fixes the query, and
 * Post_Familia hands it, with the key and the missing-row message, to integracao::Posta, which
 * opens and frees Conexao around the exchange.
 */
#include "integration/WebhooksApiFamilia.h"

#include "integration/WebhooksApiPostagem.h"
#include "platform/Query.h"

TFamilia::TFamilia(QObject* parent) : QObject(parent), Q_Familia(new plat::Query(this)) {
    setObjectName(QStringLiteral("Familia"));
    Q_Familia->setObjectName(QStringLiteral("Q_Familia"));
    Q_Familia->setSql({
        QStringLiteral("select codigo_familia codigo_familia,"),
        QStringLiteral("       nome descricao"),
        QStringLiteral("  from zelta_mat.familia"),
        QStringLiteral(" where codigo_familia = :codigo_familia"),
    });
}

TFamilia::~TFamilia() = default;

QString TFamilia::Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                               const QString& AJsonRetorno) {
    // One reader gives both id_integracao and the log's chave, since each is the argument itself.
    // It holds a reference, which is enough because Posta calls it before returning.
    const auto argumento = [&](plat::Query&) { return Aid_Familia; };
    return integracao::Posta(Conexao, this,
                             {QStringLiteral("Familia"),
                              Q_Familia,
                              {{QStringLiteral("codigo_familia"), Aid_Familia}},
                              QStringLiteral("Familia não foi encontrada, Verifique."),
                              argumento,
                              argumento},
                             AOperacao, AJsonRetorno);
}
