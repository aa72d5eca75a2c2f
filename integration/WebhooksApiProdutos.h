#pragma once
// Webhooks.API.Produtos: posts a material, or a product row of one, to the integration
// service as a "Produtos" document.
#include "integration/WebhooksApiConn.h"

#include <QObject>
#include <memory>

namespace plat {
class Query;
}

class TProdutos : public QObject {
    Q_OBJECT
public:
    explicit TProdutos(QObject* parent = nullptr);
    ~TProdutos() override;

    // Each returns "OK" when posted and accepted (or not configured), otherwise the cause
    // of the failure.
    QString Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                         const QString& AJsonRetorno);
    QString Post_Produto_Novo(const QString& ASequencial_Produto, const QString& AOperacao,
                              const QString& AJsonRetorno);

    plat::Query* Q_Produto;
    plat::Query* Q_Produto_Novo;

private:
    std::unique_ptr<TConexao> Conexao;
};
