#pragma once
// The form of a registry editor: one labelled control a line, in tab order, each bound to
// its field of the list's data source and named after it.
#include "framework/CampoCodigo.h"
#include "platform/DataControls.h"

#include <QFormLayout>

class QLabel;
class QTabWidget;
class QToolButton;

// A control named and bound as its field.
template <class T>
T* ligaCampo(T* controle, plat::DataSource* ds, const QString& campo) {
    controle->setObjectName(campo);
    controle->setDataSource(ds);
    controle->setDataField(campo);
    return controle;
}

// The same controls for windows that lay them out themselves.
plat::DBRadioGroup* criaOpcoes(QWidget* pai, plat::DataSource* ds, const QString& campo,
                               const QString& titulo, const QStringList& itens,
                               const QStringList& valores);
// A new page at the end of `abas`, named `nome`.
QWidget* criaPagina(QTabWidget* abas, const char* nome, const QString& titulo);

class Formulario {
public:
    Formulario(QWidget* pai, plat::DataSource* ds);

    plat::DBEdit* edit(const QString& campo, const QString& rotulo);
    plat::DBNumericEdit* numero(const QString& campo, const QString& rotulo, int decimais);
    plat::DBCheckBox* marca(const QString& campo, const QString& rotulo);
    // Options on a line of their own, each item storing the value at its position.
    plat::DBRadioGroup* opcoes(const QString& campo, const QString& titulo,
                               const QStringList& itens, const QStringList& valores);
    // A code field on one line: `campo` with its button and the description `descricao`.
    CampoCodigo* codigo(const QString& campo, const QString& descricao, const QString& rotulo);
    // Any other widget on a line of its own, with its label (none when empty).
    QLabel* linha(QWidget* w, const QString& rotulo);
    QFormLayout* layout() const { return l_; }

private:
    template <class T>
    T* liga(T* controle, const QString& campo);
    QWidget* pai_;
    plat::DataSource* ds_;
    QFormLayout* l_;
};
