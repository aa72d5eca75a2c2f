/*
 * Helpers the warehouse windows share: they build an active/inactive radio pair, stop work on a
 * company the user may not use, and keep a list's place when it is read again. For the last,
 * ValorAtual takes the key while the query is still open, and Localiza looks for it after the
 * query has been reopened. None of them keeps state between calls.
 */
#include "warehouses/Almoxarifados.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace almox {

RadioSituacao CriaRadioSituacao(QWidget* pai, const QString& titulo, const QString& ativos,
                                const QString& inativos) {
    RadioSituacao r{};
    r.grupo = new QGroupBox(titulo, pai);
    r.grupo->setObjectName(QStringLiteral("RG_Situacao"));
    auto* h = new QHBoxLayout(r.grupo);
    r.ativos = new QRadioButton(ativos, r.grupo);
    r.ativos->setObjectName(QStringLiteral("RB_Ativos"));
    r.inativos = new QRadioButton(inativos, r.grupo);
    r.inativos->setObjectName(QStringLiteral("RB_Inativos"));
    h->addWidget(r.ativos);
    h->addWidget(r.inativos);
    // A switch makes the group emit idToggled twice, once for the button going off and once for
    // the one going on, so a listener has to test the flag.
    r.botoes = new QButtonGroup(r.grupo);
    r.botoes->addButton(r.ativos, 1);
    r.botoes->addButton(r.inativos, 0);
    r.ativos->setChecked(true);
    return r;
}

QString MensagemEntidadeInativa() {
    return QCoreApplication::translate("TF_Almoxarifado",
                                       "Atenção! Essa Entidade encontra-se inativada no Sistema. "
                                       "Verificar o Cadastro de Entidades! ");
}

void ExigeEmpresaPermitida(const QVariant& empresa) {
    if (empresa.isNull() || empresa.toString().trimmed().isEmpty()) return;
    plat::Query q;
    q.setSql({QStringLiteral(
        "SELECT /*PRG# 1467*/ ZELTA.PERMISSAO_EMPRESA(:CODIGO_EMPRESA) PERMISSAO FROM DUAL")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    q.open();
    if (q.fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 1) return;
    plat::MessageDlg(
        QCoreApplication::translate("TF_Almoxarifado",
                                    "Empresa não cadastrada ou sem permissão para o usuário!"),
        plat::MsgDlgType::Warning, plat::mbOK);
    plat::Abort();
}

bool Localiza(plat::Query* q, const QString& campo, const QString& valor) {
    if (!q || !q->active() || q->isEmpty()) return false;
    if (!valor.isEmpty()) {
        // The match is by exact text and stops at the first hit, leaving the query there: "7" does
        // not find "07".
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName(campo).asString() == valor) return true;
    }
    // A failed scan ends past the last row, so the cursor is brought back.
    q->first();
    return false;
}

QString ValorAtual(plat::Query* q, const QString& campo) {
    if (!q || !q->active() || q->isEmpty()) return {};
    return q->fieldByName(campo).asString();
}

}  // namespace almox
