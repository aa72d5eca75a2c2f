#pragma once
// The accounting accounts a company may use: its own and those of the companies that have
// it as a branch. Warehouses and group accounts look their typed numbers up here.
#include <QString>
#include <optional>

namespace contas {

// The accounts `empresa` may use, as a condition on the accounts aliased C.
QString EscopoContas(double empresa);

struct Conta {
    double codigo = 0;
    QString descricao;
    int ativa = 0;
    double possuiFilhos = 0;
    QString tipoClassificacao;
};
// The account numbered `numero` in the scope of `empresa`; none when the text is not a
// number or no account has it. `programa` is the statement's program tag.
std::optional<Conta> ContaDaEmpresa(double empresa, const QString& numero,
                                    const QString& programa = QStringLiteral("1467"));

}  // namespace contas
