/*
 * Builds form rows whose controls are bound to one data source: a control is created, given the
 * column name as both object name and data field, and placed in a QFormLayout. The free functions
 * only create controls and leave the placing to the caller, while the Formulario methods use the
 * same helpers and then hand the result to linha, which adds the row. Layout and widgets belong to
 * their Qt parents, so they outlive the Formulario object that made them.
 */
#include "registries/Formulario.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

// QFormLayout(pai) installs itself as the layout of pai, so pai must not have another layout
// already.
Formulario::Formulario(QWidget* pai, plat::DataSource* ds)
    : pai_(pai), ds_(ds), l_(new QFormLayout(pai)) {}

namespace {

template <class T>
T* ligaCampo(T* controle, plat::DataSource* ds, const QString& campo) {
    controle->setObjectName(campo);
    controle->setDataSource(ds);
    controle->setDataField(campo);
    return controle;
}

}  // namespace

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

// Fills c with the three controls and returns the box holding them, which the caller still has to
// place. Button and description refuse the focus, so Tab goes from the code straight to the next
// field. For the column CODIGO_MARCA the button is named Pesquisa_CODIGO_MARCA.
QWidget* criaCampoCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo,
                         const QString& descricao, CampoComPesquisa& c) {
    auto* caixa = new QWidget(pai);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    c.codigo = ligaCampo(new plat::DBEdit(caixa), ds, campo);
    c.codigo->setMaximumWidth(80);
    c.pesquisa = new QToolButton(caixa);
    c.pesquisa->setObjectName(QStringLiteral("Pesquisa_") + campo);
    c.pesquisa->setText(QStringLiteral("..."));
    c.pesquisa->setFocusPolicy(Qt::NoFocus);
    c.descricao = ligaCampo(new plat::DBEdit(caixa), ds, descricao);
    c.descricao->setReadOnly(true);
    c.descricao->setFocusPolicy(Qt::NoFocus);
    h->addWidget(c.codigo);
    h->addWidget(c.pesquisa);
    h->addWidget(c.descricao, 1);
    return caixa;
}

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
    // The check box shows its own caption, so the row gets no label.
    linha(c, {});
    return c;
}

plat::DBRadioGroup* Formulario::opcoes(const QString& campo, const QString& titulo,
                                       const QStringList& itens, const QStringList& valores) {
    auto* r = criaOpcoes(pai_, ds_, campo, titulo, itens, valores);
    linha(r, {});
    return r;
}

CampoComPesquisa Formulario::codigo(const QString& campo, const QString& descricao,
                                    const QString& rotulo) {
    CampoComPesquisa c;
    linha(criaCampoCodigo(pai_, ds_, campo, descricao, c), rotulo);
    return c;
}

// An empty rotulo makes w span both columns and returns nullptr, so a caller that uses the label
// must test it. Otherwise w becomes the label's buddy and takes the focus from its mnemonic.
QLabel* Formulario::linha(QWidget* w, const QString& rotulo) {
    if (rotulo.isEmpty()) {
        l_->addRow(w);
        return nullptr;
    }
    auto* r = new QLabel(rotulo, pai_);
    r->setBuddy(w);
    l_->addRow(r, w);
    return r;
}
