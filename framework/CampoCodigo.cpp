/*
 * Joins a code edit with its lookup button, F3 key, description and exit rule, so that these parts
 * act as one field. Both constructors end in ligaBotao(), which sends the click and F3 to the
 * lookup stored in abre_; it is read when the user acts, so it may be set or replaced after
 * construction. A lookup set by escolhe() writes the chosen value to the field and then runs the
 * exit rule through sai(). That rule is the edit's single OnExit: saida() and verifica() write the
 * same slot, so the last call wins.
 */
#include "framework/CampoCodigo.h"

#include "database/Rotinas.h"
#include "framework/Formulario.h"
#include "platform/DataControls.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// F3 in an edit: seen before the edit's own keys, taken whatever the action does.
class TeclaF3 : public QObject {
public:
    // The filter is a child of the edit it watches, so Qt deletes it with the edit and nobody
    // keeps a pointer to it.
    TeclaF3(QWidget* edit, std::function<void()> acao) : QObject(edit), acao_(std::move(acao)) {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3)
            return false;
        plat::guard(acao_);
        return true;
    }

private:
    std::function<void()> acao_;
};

plat::DBEdit* ligado(QWidget* pai, plat::DataSource* ds, const QString& campo) {
    return ligaCampo(new plat::DBEdit(pai), ds, campo);
}

// Text of blanks counts as empty, as null does; a code 0 gives "0" and is not empty.
bool vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

CampoCodigo::CampoCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo,
                         const QString& descricao, int largura) {
    linha_ = new QWidget(pai);
    auto* h = new QHBoxLayout(linha_);
    h->setContentsMargins(0, 0, 0, 0);
    codigo_ = ligado(linha_, ds, campo);
    codigo_->setMaximumWidth(largura);
    edit_ = codigo_;
    botao_ = Botao(linha_, campo);
    h->addWidget(codigo_);
    h->addWidget(botao_);
    if (!descricao.isEmpty()) {
        descricao_ = Descricao(linha_, ds, descricao);
        h->addWidget(descricao_, 1);
    } else {
        h->addStretch(1);
    }
    // De() looks among the direct children of the edit, so this object has to hang there; it also
    // dies with the edit.
    setParent(codigo_);
    ligaBotao();
}

CampoCodigo* CampoCodigo::Controles(QWidget* pai, plat::DataSource* ds, const QString& campo,
                                    const QString& descricao) {
    return new CampoCodigo(ligado(pai, ds, campo), Botao(pai, campo),
                           descricao.isEmpty() ? nullptr : Descricao(pai, ds, descricao));
}

QToolButton* CampoCodigo::Botao(QWidget* pai, const QString& campo) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QStringLiteral("Pesquisa_") + campo);
    b->setText(QStringLiteral("..."));
    // Without focus policy a click leaves the focus in the edit, so opening the lookup does not
    // count as leaving the edit.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

plat::DBEdit* CampoCodigo::Descricao(QWidget* pai, plat::DataSource* ds, const QString& campo) {
    auto* e = ligado(pai, ds, campo);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

CampoCodigo* CampoCodigo::De(QWidget* edit) {
    return edit ? edit->findChild<CampoCodigo*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// For an edit that is not data-aware the cast leaves codigo_ null: pesquisa() still works there,
// while the lookup of escolhe() and saida() do nothing.
CampoCodigo::CampoCodigo(QWidget* edit, QToolButton* botao, QWidget* descricao)
    : QObject(edit),
      edit_(edit),
      codigo_(qobject_cast<plat::DBEdit*>(edit)),
      botao_(botao),
      descricao_(qobject_cast<plat::DBEdit*>(descricao)) {
    ligaBotao();
}

// A field already on the edit is reused with its own button, `botao` being ignored; its lookup is
// replaced, and so is its exit rule unless `saida` is empty.
CampoCodigo* CampoCodigo::Liga(plat::DBEdit* edit, QToolButton* botao,
                               std::function<QVariant()> abre, std::function<void()> saida) {
    CampoCodigo* c = De(edit);
    if (!c) c = new CampoCodigo(edit, botao);
    return c->escolhe(std::move(abre))->saida(std::move(saida));
}

void CampoCodigo::ligaBotao() {
    if (botao_)
        plat::connectGuarded(botao_, &QToolButton::clicked, this, [this](bool) {
            if (abre_) abre_();
        });
    new TeclaF3(edit_, [this] { f3(); });
}

// Going through click() also runs whatever else is connected to the button; with no button, or
// with f3Sempre_, the lookup is called directly.
void CampoCodigo::f3() {
    if (!abre_) return;
    if (!botao_)
        abre_();
    else if (f3Sempre_)
        abre_();
    else if (botao_->isEnabled())
        botao_->click();
}

CampoCodigo* CampoCodigo::pesquisa(std::function<void()> abre, bool f3Sempre) {
    abre_ = std::move(abre);
    f3Sempre_ = f3Sempre;
    return this;
}

CampoCodigo* CampoCodigo::escolhe(std::function<QVariant()> abre, bool f3Sempre) {
    return pesquisa(
        [this, abre = std::move(abre)] {
            if (!codigo_) return;
            // Tested before the lookup opens, so that the user is not asked for a value the field
            // would refuse.
            if (!codigo_->link()->canModify() && !codigo_->link()->edit()) return;
            codigo_->setFocus(Qt::OtherFocusReason);
            const QVariant valor = abre();
            if (valor.isNull() || !valor.isValid()) return;
            codigo_->field()->dataSet()->edit();
            codigo_->field()->setValue(valor);
            // Storing a value does not leave the edit, so the exit rule is run here to bring the
            // description into line with the new code.
            sai();
        },
        f3Sempre);
}

// The filter belongs to `outro` but calls this object, which must therefore live as long as
// `outro` takes keys.
CampoCodigo* CampoCodigo::f3Tambem(QWidget* outro) {
    new TeclaF3(outro, [this] { f3(); });
    return this;
}

CampoCodigo* CampoCodigo::saida(std::function<void()> regra) {
    if (codigo_ && regra) codigo_->OnExit = std::move(regra);
    return this;
}

CampoCodigo* CampoCodigo::verifica(const QString& tabela, const QString& coluna,
                                   const QString& chave, const QString& mensagem,
                                   const QString& condicao) {
    // The texts are captured by copy because the rule runs long after verifica() has returned.
    return saida([=, this] {
        plat::Field* f = codigo_->field();
        if (!f) return;
        plat::Query* q = f->dataSet();
        const bool editando =
            q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert;
        // A row nobody changed keeps what it was read with.
        if (!editando) return;
        plat::Field* d = descricao_ ? descricao_->field() : nullptr;
        const QVariant v = f->value();
        // An empty code skips the search and leaves `achado` null, which clears the description
        // below without a warning.
        const QVariant achado =
            vazio(v) ? QVariant() : BuscaValor(tabela, coluna, chave, v, condicao);
        if (d) {
            if (achado.isNull()) {
                if (!d->isNull()) d->clear();
            } else {
                d->setValue(achado);
            }
        }
        if (!vazio(v) && achado.isNull()) {
            plat::MessageDlg(mensagem, plat::MsgDlgType::Warning, plat::mbOK);
            plat::Abort();
        }
    });
}

void CampoCodigo::sai() const {
    if (codigo_ && codigo_->OnExit) codigo_->OnExit();
}

void CampoCodigo::teclaF3(QWidget* edit, std::function<void()> acao) {
    new TeclaF3(edit, std::move(acao));
}
