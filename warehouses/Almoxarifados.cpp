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
    r.botoes = new QButtonGroup(r.grupo);
    r.botoes->addButton(r.ativos, 1);
    r.botoes->addButton(r.inativos, 0);
    r.ativos->setChecked(true);
    return r;
}

QString EscopoContas(double empresa) {
    // A number of the warehouse's own row: it cannot change the statement's shape.
    const QString e = QString::number(empresa, 'f', 0);
    return QStringLiteral(
               "(C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
               "FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
        .arg(e);
}

std::optional<Conta> ContaDoAlmoxarifado(double empresa, const QString& numero) {
    // Account numbers are numbers: anything else names no account.
    bool ehNumero = false;
    const double conta = numero.trimmed().toDouble(&ehNumero);
    if (!ehNumero) return std::nullopt;
    plat::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG# 1467*/ C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,"),
              QStringLiteral(
                  "       ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) "
                  "POSSUI_FILHOS"),
              QStringLiteral("  FROM ZELTA_FIS.CONTA_CONTABIL C"),
              QStringLiteral(" WHERE C.CONTA = :CONTA"),
              QStringLiteral("   AND ") + EscopoContas(empresa),
              QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL")});
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return Conta{q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat(),
                 q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                 q.fieldByName(QStringLiteral("ATIVA")).asInteger(),
                 q.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat()};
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
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName(campo).asString() == valor) return true;
    }
    q->first();
    return false;
}

QString ValorAtual(plat::Query* q, const QString& campo) {
    if (!q || !q->active() || q->isEmpty()) return {};
    return q->fieldByName(campo).asString();
}

}  // namespace almox
