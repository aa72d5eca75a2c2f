#include "framework/U_Listagem.h"

TF_Listagem::TF_Listagem(QWidget* parent) : QWidget(parent), QRLabel1(new QLabel(this)) {
    setObjectName(QStringLiteral("F_Listagem"));
    QRLabel1->setObjectName(QStringLiteral("QRLabel1"));
}

void TF_Listagem::CriaRelatorio(plat::Grid*) {}

void TF_Listagem::Preview() {}
