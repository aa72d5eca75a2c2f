#pragma once
// Webhooks.API.Grupo: posts a material group to the integration service.
#include "integration/WebhooksApiConn.h"

#include <QObject>
#include <memory>

namespace plat {
class Query;
}

class TGrupo : public QObject {
    Q_OBJECT
public:
    explicit TGrupo(QObject* parent = nullptr);
    ~TGrupo() override;

    // "OK" when posted and accepted (or not configured), otherwise the cause of the failure.
    QString Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                       const QString& AOperacao, const QString& AJsonRetorno);

    plat::Query* Q_Grupo;

private:
    std::unique_ptr<TConexao> Conexao;
};
