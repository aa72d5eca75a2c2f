#include "integration/WebhooksApiGrupo.h"

#include "platform/Exceptions.h"
#include "platform/Query.h"

TGrupo::TGrupo(QObject* parent) : QObject(parent), Q_Grupo(new plat::Query(this)) {
    setObjectName(QStringLiteral("Grupo"));
    Q_Grupo->setObjectName(QStringLiteral("Q_Grupo"));
    Q_Grupo->setSql({
        QStringLiteral("select codigo_familia codigo_familia,"),
        QStringLiteral("       codigo_grupo codigo_grupo,"),
        QStringLiteral("       nome descricao"),
        QStringLiteral("  from zelta_mat.grupo"),
        QStringLiteral(" where codigo_grupo = :codigo_grupo"),
        QStringLiteral("   and codigo_familia = :codigo_familia"),
    });
}

TGrupo::~TGrupo() = default;

QString TGrupo::Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                           const QString& AOperacao, const QString& AJsonRetorno) {
    return integracao::Posta(Conexao, this, QStringLiteral("Grupos"), AOperacao, AJsonRetorno, [&] {
        Q_Grupo->close();
        Q_Grupo->paramByName(QStringLiteral("codigo_grupo"))
            .setAsInteger(integracao::ChaveNumerica(ACodigo_Grupo));
        Q_Grupo->paramByName(QStringLiteral("codigo_familia"))
            .setAsInteger(integracao::ChaveNumerica(ACodigo_Familia));
        Q_Grupo->open();
        if (Q_Grupo->isEmpty())
            throw plat::Exception(QStringLiteral("Grupo não foi encontrado, Verifique."));
        RegistroIntegracao r{
            integracao::NumeroJson(Q_Grupo->fieldByName(QStringLiteral("codigo_grupo")).asString()),
            ACodigo_Grupo, integracao::DadosDaLinha(*Q_Grupo)};
        Q_Grupo->close();
        return r;
    });
}
