/*
 * Passes the frame's settings to the base constructor, then exposes the base's header and footer
 * lines under this class's own names.
 */
#include "framework/U_Relatorio_Default.h"

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent)
    : TF_Relatorio_Base({146, QStringLiteral("Tahoma"), QStringLiteral("QRShape1"),
                         QStringLiteral("QRShape2"), tr("ZELTA - Sistemas Corporativos"), false},
                        parent) {
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    QRShape1 = linhaCabecalho_;
    QRShape2 = linhaRodape_;
    PrintIfEmpty = false;
}
