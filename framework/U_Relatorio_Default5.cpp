/*
 * Configures the base frame first, because the body then aliases its lines and hooks its band; the
 * hook captures this, so it needs a live report.
 */
#include "framework/U_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent)
    : TF_Relatorio_Base({145, QStringLiteral("Arial"), QStringLiteral("QRShape2"),
                         QStringLiteral("ShapeRodape"), tr(" ZELTA - Sistemas Corporativos"), true},
                        parent) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    QRShape2 = linhaCabecalho_;
    ShapeRodape = linhaRodape_;
    PrintIfEmpty = true;
    title = tr("Visualização");
    QRBand2->BeforePrint = [this] { CarregaLogo(); };
}
