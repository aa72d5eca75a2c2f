/*
 * Builds a product's barcode from two database reads: the contract whose range holds the code,
 * then the check digit for prefix plus product digits. Each failed step returns early with its own
 * Situacao and an empty code.
 */
#include "products/CodigoBarras.h"

#include "products/Consultas.h"

namespace codigobarras {

Resultado Gera(const QString& codigoProduto) {
    const QString codigo = codigoProduto.trimmed();
    // Eighteen digits always fit in qlonglong, so toLongLong below can't overflow.
    bool numero = !codigo.isEmpty() && codigo.size() <= 18;
    for (QChar c : codigo) numero = numero && c >= u'0' && c <= u'9';
    if (!numero) return {SemContrato, {}};
    const qlonglong n = codigo.toLongLong();
    auto contrato =
        produtos::Abre({QStringLiteral("SELECT /*PRG# 1737*/ * FROM ZELTA_MAT.EAN_HOMOLOGADO EH"),
                        QStringLiteral(" WHERE EH.FAIXA_PRODUTO_INICIAL <= :CODIGO_PRODUTO AND "
                                       "EH.FAIXA_PRODUTO_FINAL >= :CODIGO_PRODUTO")},
                       {{QStringLiteral("CODIGO_PRODUTO"), n}});
    if (contrato->isEmpty()) return {SemContrato, {}};
    // Pads, then cuts, to exactly three digits: 7 gives "007" and 12345 gives "345". Format 'f'
    // keeps a long prefix out of exponent notation.
    const QString base =
        QString::number(contrato->fieldByName(QStringLiteral("CONTRATO")).asFloat(), 'f', 0) +
        QString::number(n).rightJustified(3, u'0').right(3);
    auto digito = produtos::Abre(
        {QStringLiteral(" SELECT /*PRG# 1737*/ ZELTA.GERA_DIGITO_BARCODE(:P_TIPO, :P_BARCODE) "
                        "DIGITO FROM DUAL")},
        {{QStringLiteral("P_TIPO"), 13}, {QStringLiteral("P_BARCODE"), base}});
    const QString d = digito->fieldByName(QStringLiteral("DIGITO")).asString();
    if (d.isEmpty()) return {PrefixoInvalido, {}};
    return {Gerado, base + d};
}

}  // namespace codigobarras
