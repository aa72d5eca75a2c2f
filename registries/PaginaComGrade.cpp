/*
 * Makes the page's text buttons and lays out a page with the grid stretching on the left and a
 * column of buttons on the right.
 */
#include "registries/PaginaComGrade.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton* Botao(QWidget* pai, const char* nome, const QString& titulo) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(titulo);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QHBoxLayout* GradeComBotoes(QWidget* pagina, QWidget* grade, const QList<QToolButton*>& botoes) {
    auto* h = new QHBoxLayout;
    h->addWidget(grade, 1);
    auto* v = new QVBoxLayout;
    for (QToolButton* b : botoes) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        v->addWidget(b);
    }
    // The stretch keeps the buttons together at the top when the page grows.
    v->addStretch(1);
    h->addLayout(v);
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(h);
    return h;
}
