/*
 * Sets up the main window at 800 by 600 and translates its title again whenever Qt reports a
 * language change.
 */
#include "module/U_Material.h"

#include <QEvent>

TF_Material::TF_Material(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("F_Material"));
    resize(800, 600);
    retranslateUi();
}

void TF_Material::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(event);
}

void TF_Material::retranslateUi() {
    setWindowTitle(tr("Suprimentos"));
}
