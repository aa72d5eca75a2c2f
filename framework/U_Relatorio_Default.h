#pragma once
// Base of the classic listings: the page frame, nothing printed for an empty data set.
#include "framework/U_Relatorio_Base.h"

class TF_Relatorio_Default : public TF_Relatorio_Base {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* parent = nullptr);

    plat::ReportShape* QRShape1;  // under the title
    plat::ReportShape* QRShape2;  // top of the footer
};
