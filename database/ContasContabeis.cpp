/*
 * Limits accounting accounts to those a company may use and finds one of them by its typed number.
 * ContaDaEmpresa puts the text from EscopoContas into its own statement, so the accounts table
 * there must keep the alias C.
 */
#include "database/ContasContabeis.h"

#include "platform/Query.h"

namespace contas {

QString EscopoContas(double empresa) {
    // A number of the caller's own row: it cannot change the statement's shape.
    const QString e = QString::number(empresa, 'f', 0);
    return QStringLiteral(
               "(C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
               "FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
        .arg(e);
}

std::optional<Conta> ContaDaEmpresa(double empresa, const QString& numero,
                                    const QString& programa) {
    // Account numbers are numbers: anything else names no account.
    bool ehNumero = false;
    // Spaces around the number are allowed; empty text fails the conversion and ends without a
    // query.
    const double conta = numero.trimmed().toDouble(&ehNumero);
    if (!ehNumero) return std::nullopt;
    plat::Query q;
    // toInt lets only an integer into the statement's comment; other text becomes 0.
    q.setSql({QStringLiteral("SELECT /*PRG# %1*/ C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,")
                  .arg(programa.toInt()),
              QStringLiteral(
                  "       ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) "
                  "POSSUI_FILHOS, C.TIPO_CLASSIFICACAO"),
              QStringLiteral("  FROM ZELTA_FIS.CONTA_CONTABIL C"),
              QStringLiteral(" WHERE C.CONTA = :CONTA"),
              QStringLiteral("   AND ") + EscopoContas(empresa),
              QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL")});
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // If several accounts match, the ORDER BY makes this the one with the lowest code.
    return Conta{q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat(),
                 q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                 q.fieldByName(QStringLiteral("ATIVA")).asInteger(),
                 q.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat(),
                 q.fieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).asString()};
}

}  // namespace contas
