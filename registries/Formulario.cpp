#include "registries/Formulario.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

Formulario::Formulario(QWidget* pai, plat::DataSource* ds)
    : pai_(pai), ds_(ds), l_(new QFormLayout(pai)) {}

template <class T>
T* Formulario::liga(T* controle, const QString& campo) {
    controle->setObjectName(campo);
    controle->setDataSource(ds_);
    controle->setDataField(campo);
    return controle;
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
    linha(c, {});
    return c;
}

plat::DBRadioGroup* Formulario::opcoes(const QString& campo, const QString& titulo,
                                       const QStringList& itens, const QStringList& valores) {
    auto* r = liga(new plat::DBRadioGroup(pai_), campo);
    r->setTitle(titulo);
    r->setItems(itens);
    r->setValues(valores);
    linha(r, {});
    return r;
}

CampoComPesquisa Formulario::codigo(const QString& campo, const QString& descricao,
                                    const QString& rotulo) {
    auto* caixa = new QWidget(pai_);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    CampoComPesquisa c;
    c.codigo = liga(new plat::DBEdit(caixa), campo);
    c.codigo->setMaximumWidth(80);
    c.pesquisa = new QToolButton(caixa);
    c.pesquisa->setObjectName(QStringLiteral("Pesquisa_") + campo);
    c.pesquisa->setText(QStringLiteral("..."));
    c.pesquisa->setFocusPolicy(Qt::NoFocus);
    c.descricao = liga(new plat::DBEdit(caixa), descricao);
    c.descricao->setReadOnly(true);
    c.descricao->setFocusPolicy(Qt::NoFocus);
    h->addWidget(c.codigo);
    h->addWidget(c.pesquisa);
    h->addWidget(c.descricao, 1);
    linha(caixa, rotulo);
    return c;
}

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
