#pragma once
// What the material's small editors share: controls bound to a field of their row, code
// fields with a lookup button (F3 in the edit does the same) and an exit step, and the
// shared lookup dialogs opened over a statement.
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

// A read-only description beside a code.
plat::DBEdit* Descricao(QWidget* pai, plat::DataSource* ds, const QString& campo);

// The lookup button "Pesquisa_" + the edit's name.
QToolButton* BotaoPesquisa(QWidget* pai, const QString& campo);

// Button and F3 open `abre` while the button is enabled and the row can be edited; a chosen
// value goes into the field and `saida` runs; leaving the edit runs `saida` too.
void LigaPesquisa(QObject* dono, plat::DBEdit* edit, QToolButton* botao,
                  std::function<QVariant()> abre, std::function<void()> saida);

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
