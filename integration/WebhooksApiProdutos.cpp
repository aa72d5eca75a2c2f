#include "integration/WebhooksApiProdutos.h"

#include "platform/Exceptions.h"
#include "platform/Query.h"

namespace {

const QString NaoEncontrado = QStringLiteral("Produto não foi encontrado, Verifique.");

// Opens the query on one numeric key and refuses an empty result.
void AbrePorChave(plat::Query& q, const QString& parametro, const QString& chave) {
    q.close();
    q.paramByName(parametro).setAsInteger(integracao::ChaveNumerica(chave));
    q.open();
    if (q.isEmpty()) throw plat::Exception(NaoEncontrado);
}

}  // namespace

TProdutos::TProdutos(QObject* parent)
    : QObject(parent), Q_Produto(new plat::Query(this)), Q_Produto_Novo(new plat::Query(this)) {
    setObjectName(QStringLiteral("Produtos"));
    Q_Produto->setObjectName(QStringLiteral("Q_Produto"));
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
    return integracao::Posta(
        Conexao, this, QStringLiteral("Produtos"), AOperacao, AJsonRetorno, [&] {
            AbrePorChave(*Q_Produto, QStringLiteral("codigo_material"), AId_Produto);
            RegistroIntegracao r{integracao::NumeroJson(AId_Produto), AId_Produto,
                                 integracao::DadosDaLinha(*Q_Produto)};
            Q_Produto->close();
            return r;
        });
}

QString TProdutos::Post_Produto_Novo(const QString& ASequencial_Produto, const QString& AOperacao,
                                     const QString& AJsonRetorno) {
    return integracao::Posta(
        Conexao, this, QStringLiteral("Produtos"), AOperacao, AJsonRetorno, [&] {
            AbrePorChave(*Q_Produto_Novo, QStringLiteral("sequencial_produto"),
                         ASequencial_Produto);
            const QString codigo =
                Q_Produto_Novo->fieldByName(QStringLiteral("codigo_produto")).asString();
            RegistroIntegracao r{integracao::NumeroJson(codigo), codigo,
                                 integracao::DadosDaLinha(*Q_Produto_Novo)};
            Q_Produto_Novo->close();
            return r;
        });
}
