#include "integration/WebhooksApiFamilia.h"

#include "platform/Database.h"
#include "platform/Exceptions.h"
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
    return integracao::Posta(
        Conexao, this, QStringLiteral("Familia"), AOperacao, AJsonRetorno, [&] {
            const plat::Database* db = plat::Database::findByAlias(QStringLiteral("Data_Base"));
            if (!db || !db->connected())
                throw plat::Exception(QStringLiteral("Data Base Não Conectado"));
            Q_Familia->close();
            Q_Familia->paramByName(QStringLiteral("codigo_familia"))
                .setAsInteger(integracao::ChaveNumerica(Aid_Familia));
            Q_Familia->open();
            if (Q_Familia->isEmpty())
                throw plat::Exception(QStringLiteral("Familia não foi encontrada, Verifique."));
            RegistroIntegracao r{integracao::NumeroJson(Aid_Familia), Aid_Familia,
                                 integracao::DadosDaLinha(*Q_Familia)};
            Q_Familia->close();
            return r;
        });
}
