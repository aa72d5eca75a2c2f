/*
 * Switches editing controls between writable and read-only and colours them to match.
 * HabilitaControle first sorts the widget by its exact type and leaves unknown kinds alone, while
 * HabilitaCampoDiferimento takes whatever widget it is given and changes its enabled state. Both
 * set the colour through the widget's own palette.
 */
#include "database/Controles.h"

#include "database/Rotinas.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <typeinfo>

namespace {

enum class Tipo { Nenhum, Edit, Memo, Outro };

// Exact kinds only: a window's own subclass of one of these is not touched, with or
// without a meta-object of its own (hence the run-time type, not the meta-object).
Tipo tipoDe(const QWidget* w) {
    // typeid on the dereferenced pointer gives the run-time class, so w must not be null;
    // HabilitaControle tests that first.
    const std::type_info& t = typeid(*w);
    if (t == typeid(QLineEdit) || t == typeid(plat::DBEdit) || t == typeid(plat::NumericEdit) ||
        t == typeid(plat::DBNumericEdit))
        return Tipo::Edit;
    if (t == typeid(QPlainTextEdit) || t == typeid(plat::DBMemo)) return Tipo::Memo;
    if (t == typeid(plat::DateEdit) || t == typeid(plat::DBDateEdit) ||
        t == typeid(plat::DBLookupComboBox) || t == typeid(plat::DBComboBox))
        return Tipo::Outro;
    return Tipo::Nenhum;
}

void defineSomenteLeitura(QWidget* w, bool somenteLeitura) {
    // The data-aware interface is asked first, because a bound control may also pass one of the Qt
    // casts below. A widget that matches no branch is left unchanged.
    if (plat::DataAware* d = plat::dataAware(w))
        d->setReadOnly(somenteLeitura);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(somenteLeitura);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(somenteLeitura);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(somenteLeitura);
}

void colore(QWidget* w, const QColor& cor) {
    // Only the Base role, the background of text entry, changes in this copy; the other colours
    // stay.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// The platform's menu colour: the face of the style's windows and buttons.
QColor corMenu() {
    // Read on each call, so a later change of the application palette is followed.
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

void HabilitaControle(QWidget* controle, bool habilita) {
    if (!controle) return;
    const Tipo tipo = tipoDe(controle);
    if (tipo == Tipo::Nenhum) return;
    if (habilita) {
        controle->setEnabled(true);
        defineSomenteLeitura(controle, false);
        controle->setFocusPolicy(Qt::StrongFocus);
        colore(controle, Qt::white);
    } else {
        defineSomenteLeitura(controle, true);
        // A memo keeps whatever focus policy it has.
        if (tipo != Tipo::Memo)
            controle->setFocusPolicy(Qt::ClickFocus);  // out of the tab order, still clickable
        colore(controle, corMenu());
    }
}

void HabilitaCampoDiferimento(const QString& codigoSituacao, QWidget* edit, int diferimento) {
    if (!edit) return;
    // With -1 and an empty code nothing is looked up, and the -1 falls through to the disabling
    // part.
    if (diferimento == -1 && !codigoSituacao.isEmpty()) {
        const QVariant v = BuscaValor(QStringLiteral("Zelta_fis.Situacao_Tributaria"),
                                      QStringLiteral("diferimento"),
                                      QStringLiteral("codigo_situacao_tributaria"), codigoSituacao);
        // A missing row and a null column both count as 0. A stored 1 goes on to enable the edit.
        diferimento = v.isNull() ? 0 : v.toInt();
    }
    if (diferimento == 1) {
        edit->setEnabled(true);
        colore(edit, Qt::white);
        return;
    }
    edit->setEnabled(false);
    // A control with no field or data source is only disabled and coloured.
    if (plat::DataAware* d = plat::dataAware(edit)) {
        plat::Field* f = d->field();
        plat::DataSource* ds = d->dataSource();
        if (f && ds && ds->editing()) f->setValue(0);
    }
    colore(edit, corMenu());
}
