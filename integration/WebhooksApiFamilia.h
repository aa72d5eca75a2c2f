#pragma once
// Webhooks.API.Familia: posts a family to the integration service.
#include "integration/WebhooksApiConn.h"

#include <QObject>
#include <memory>

namespace plat {
class Query;
}

class TFamilia : public QObject {
    Q_OBJECT
public:
    explicit TFamilia(QObject* parent = nullptr);
    ~TFamilia() override;

    // "OK" when posted and accepted (or not configured), otherwise the cause of the failure.
    QString Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                         const QString& AJsonRetorno);

    plat::Query* Q_Familia;

private:
    std::unique_ptr<TConexao> Conexao;
};
