#pragma once
// Base of the second-generation listings: the page frame, printed for an empty data set
// too, titled "Visualização"; the logo is also looked for before the page header prints.
#include "framework/U_Relatorio_Base.h"

class TF_Relatorio_Default5 : public TF_Relatorio_Base {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    plat::ReportShape* QRShape2;     // under the title
    plat::ReportShape* ShapeRodape;  // top of the footer
};
