#pragma once
// What the material's small editors share: controls bound to a field of their row and the
// shared lookup dialogs opened over a statement. Their code fields are CampoCodigo's.
#include "platform/DataControls.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace subeditor {

// The control named and bound as its field.
template <class C>
C* Liga(C* controle, plat::DataSource* ds, const QString& campo) {
    controle->setObjectName(campo);
    controle->setDataSource(ds);
    controle->setDataField(campo);
    return controle;
}

// TF_PesquisaGlobal over a statement: the value of column `resultado`, null on cancel.
QVariant PesquisaGlobal(const QStringList& sql, int resultado, bool palavra,
                        const QVariantMap& parametros = {});
// TF_PesquisaGlobal2 over a statement, optionally with word search.
QVariant PesquisaGlobal2(const QString& sql, int resultado, bool palavra);

// Unit lookup (description, code) on ZELTA_MAT.UNIDADE_MEDIDA.
QVariant PesquisaUnidade();

bool Vazio(const QVariant& v);

// An exit step: the field `destino` of the row takes `coluna` of `tabela` whose `chave` is the
// row's `campo` (cleared when the code is empty or unknown).
std::function<void()> Descreve(plat::DataSource* ds, const QString& destino, const QString& tabela,
                               const QString& coluna, const QString& chave, const QString& campo);

// The widgets side by side, the last one taking the room left.
QHBoxLayout* Linha(std::initializer_list<QWidget*> ws);

}  // namespace subeditor
