/*
 * Posts one material group as a "Grupos" document, found by family and group code together, while
 * integracao::Posta does the connecting, the reading and the sending.
 */
#include "integration/WebhooksApiGrupo.h"

#include "integration/WebhooksApiPostagem.h"
#include "platform/Query.h"

TGrupo::TGrupo(QObject* parent) : QObject(parent), Q_Grupo(new plat::Query(this)) {
    setObjectName(QStringLiteral("Grupo"));
    Q_Grupo->setObjectName(QStringLiteral("Q_Grupo"));
    // Both codes are in the filter, so the same group code under another family does not match.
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

// With ACodigo_Grupo "007" the query is given 7 and the row's code 7 goes out as id_integracao,
// while the log keeps chave "007". GravaLog compares chave as text, so an earlier row logged under
// "7" would not be resolved by this one.
QString TGrupo::Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                           const QString& AOperacao, const QString& AJsonRetorno) {
    // The document carries the group code read; the log, the code received.
    return integracao::Posta(
        Conexao, this,
        {QStringLiteral("Grupos"),
         Q_Grupo,
         {{QStringLiteral("codigo_grupo"), ACodigo_Grupo},
          {QStringLiteral("codigo_familia"), ACodigo_Familia}},
         QStringLiteral("Grupo não foi encontrado, Verifique."),
         [](plat::Query& q) { return q.fieldByName(QStringLiteral("codigo_grupo")).asString(); },
         [&](plat::Query&) { return ACodigo_Grupo; }},
        AOperacao, AJsonRetorno);
}
