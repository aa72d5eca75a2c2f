/*
 * Builds an editor's form row by row in a QFormLayout. Each method creates a control as a child of
 * the page, binds it with ligaCampo and hands it to linha, so the order of calls sets both the
 * order of the rows and the tab order. The page owns the layout and the controls, which outlive
 * the Formulario object.
 */
#include "framework/Formulario.h"

#include <QLabel>
#include <QTabWidget>

// The layout installs itself on pai, which must not have one yet.
Formulario::Formulario(QWidget* pai, plat::DataSource* ds)
    : pai_(pai), ds_(ds), l_(new QFormLayout(pai)) {}

plat::DBRadioGroup* criaOpcoes(QWidget* pai, plat::DataSource* ds, const QString& campo,
                               const QString& titulo, const QStringList& itens,
                               const QStringList& valores) {
    auto* r = ligaCampo(new plat::DBRadioGroup(pai), ds, campo);
    r->setTitle(titulo);
    r->setItems(itens);
    r->setValues(valores);
    return r;
}

QWidget* criaPagina(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* p = new QWidget(abas);
    p->setObjectName(QLatin1String(nome));
    abas->addTab(p, titulo);
    return p;
}

// Defined here and not in the header, so only this file can use it.
template <class T>
T* Formulario::liga(T* controle, const QString& campo) {
    return ligaCampo(controle, ds_, campo);
}

plat::DBEdit* Formulario::edit(const QString& campo, const QString& rotulo) {
    auto* e = liga(new plat::DBEdit(pai_), campo);
    linha(e, rotulo);
    return e;
}

plat::DBNumericEdit* Formulario::numero(const QString& campo, const QString& rotulo, int decimais) {
    auto* e = liga(new plat::DBNumericEdit(pai_), campo);
    e->setDecimals(decimais);
    linha(e, rotulo);
    return e;
}

plat::DBCheckBox* Formulario::marca(const QString& campo, const QString& rotulo) {
    auto* c = liga(new plat::DBCheckBox(pai_), campo);
    c->setText(rotulo);
    c->valueChecked = QStringLiteral("1");
    c->valueUnchecked = QStringLiteral("0");
    // No label: the box shows its own text.
    linha(c, {});
    return c;
}

plat::DBRadioGroup* Formulario::opcoes(const QString& campo, const QString& titulo,
                                       const QStringList& itens, const QStringList& valores) {
    auto* r = criaOpcoes(pai_, ds_, campo, titulo, itens, valores);
    linha(r, {});
    return r;
}

CampoCodigo* Formulario::codigo(const QString& campo, const QString& descricao,
                                const QString& rotulo) {
    auto* c = new CampoCodigo(pai_, ds_, campo, descricao);
    // The row takes the widget given by c->linha(), while the caller gets c itself.
    linha(c->linha(), rotulo);
    return c;
}

QLabel* Formulario::linha(QWidget* w, const QString& rotulo) {
    if (rotulo.isEmpty()) {
        l_->addRow(w);
        return nullptr;
    }
    auto* r = new QLabel(rotulo, pai_);
    // With a buddy, a mnemonic in the label ("&Nome") moves the focus to w. mnemonicos::Donos
    // ignores labels without one.
    r->setBuddy(w);
    l_->addRow(r, w);
    return r;
}
