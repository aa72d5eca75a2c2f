#pragma once
// The pages of the registry editors that hold a sub-record grid with its buttons to the
// right.
#include <QList>
#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

// A text-only button of a page, kept out of the tab order.
QToolButton* Botao(QWidget* pai, const char* nome, const QString& titulo);

// A grid with its buttons to the right, on a page.
QHBoxLayout* GradeComBotoes(QWidget* pagina, QWidget* grade, const QList<QToolButton*>& botoes);
