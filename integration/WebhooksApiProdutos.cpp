/*
 * Posts a product from either of two tables as the same "Produtos" document. Each method pairs its
 * own query with its key and hands both to integracao::Posta, which reads the row and sends it
 * over Conexao. The two queries give their columns the same names, so the service gets the same
 * members from both.
 */
#include "integration/WebhooksApiProdutos.h"

#include "integration/WebhooksApiPostagem.h"
#include "platform/Query.h"

namespace {

// Shared by both methods, so the caller cannot tell from the text which table lacked the row.
const QString NaoEncontrado = QStringLiteral("Produto não foi encontrado, Verifique.");

}  // namespace

TProdutos::TProdutos(QObject* parent)
    : QObject(parent), Q_Produto(new plat::Query(this)), Q_Produto_Novo(new plat::Query(this)) {
    setObjectName(QStringLiteral("Produtos"));
    Q_Produto->setObjectName(QStringLiteral("Q_Produto"));
    // The aliases are the JSON member names that DadosDaLinha writes in lower case; renaming one
    // changes the document sent. Keep them equal to those of Q_Produto_Novo.
    Q_Produto->setSql({
        QStringLiteral("select codigo_material codigo_produto,"),
        QStringLiteral("       nome nome,"),
        QStringLiteral("       tipo_material tipo,"),
        QStringLiteral("       codigo_unidade_medida,"),
        QStringLiteral("       codigo_almoxarifado,"),
        QStringLiteral("       codigo_familia,"),
        QStringLiteral("       codigo_grupo"),
        QStringLiteral("  from zelta_mat.material"),
        QStringLiteral(" where codigo_material = :codigo_material"),
    });
    Q_Produto_Novo->setObjectName(QStringLiteral("Q_Produto_Novo"));
    // This query sends the fixed tipo 'P' instead of reading a type column, and takes nome from
    // descricao.
    Q_Produto_Novo->setSql({
        QStringLiteral("select codigo_produto codigo_produto,"),
        QStringLiteral("       descricao nome,"),
        QStringLiteral("       'P' tipo,"),
        QStringLiteral("       codigo_unidade_medida,"),
        QStringLiteral("       codigo_almoxarifado,"),
        QStringLiteral("       codigo_familia,"),
        QStringLiteral("       codigo_grupo"),
        QStringLiteral("  from zelta_ven.produto"),
        QStringLiteral(" where sequencial_produto = :sequencial_produto"),
    });
}

TProdutos::~TProdutos() = default;

QString TProdutos::Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                                const QString& AJsonRetorno) {
    // Here the key sought is also the identity sent and logged, so the argument serves for all
    // three.
    const auto argumento = [&](plat::Query&) { return AId_Produto; };
    return integracao::Posta(Conexao, this,
                             {QStringLiteral("Produtos"),
                              Q_Produto,
                              {{QStringLiteral("codigo_material"), AId_Produto}},
                              NaoEncontrado,
                              argumento,
                              argumento},
                             AOperacao, AJsonRetorno);
}

QString TProdutos::Post_Produto_Novo(const QString& ASequencial_Produto, const QString& AOperacao,
                                     const QString& AJsonRetorno) {
    // A product row is known to the service by its product code, read from the row.
    const auto codigo = [](plat::Query& q) {
        return q.fieldByName(QStringLiteral("codigo_produto")).asString();
    };
    // The key of the search and the identity differ: for sequencial_produto 900 with
    // codigo_produto 55, the query takes 900, while id_integracao and the log's chave are 55.
    // Resolving pending rows therefore goes by product code, and shares those rows with
    // Post_Produto when the codes are the same text.
    return integracao::Posta(Conexao, this,
                             {QStringLiteral("Produtos"),
                              Q_Produto_Novo,
                              {{QStringLiteral("sequencial_produto"), ASequencial_Produto}},
                              NaoEncontrado,
                              codigo,
                              codigo},
                             AOperacao, AJsonRetorno);
}
