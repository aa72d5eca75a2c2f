#pragma once
// The product's own EAN-13: the company prefix of the EAN contract whose range covers the
// product code, the code's last three digits and the check digit the database computes.
#include <QString>

namespace codigobarras {

enum Situacao {
    Gerado,
    // No contract covers the code; a code that is not a whole number (the automatic rows'
    // "2002-CX") has none.
    SemContrato,
    // The contract's prefix with the three digits is not the twelve digits of an EAN-13 base.
    PrefixoInvalido
};

struct Resultado {
    Situacao situacao;
    QString codigo;  // when Gerado
};

Resultado Gera(const QString& codigoProduto);

}  // namespace codigobarras
