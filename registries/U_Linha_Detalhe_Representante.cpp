#include "registries/U_Linha_Detalhe_Representante.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/Compartilhados.h"
#include "framework/UsoDaJanela.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "registries/Formulario.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

TF_Linha_Detalhe_Representante::TF_Linha_Detalhe_Representante(plat::DataSource* ds,
                                                               QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Linha_Detalhe_Representante"));
    setWindowTitle(tr("Detalhe Linha Agente de Vendas"));
    Formulario f(Conteudo(), ds);

    auto* linha = new QWidget(Conteudo());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    CODIGO_REPRESENTANTE = new plat::DBEdit(linha);
    CODIGO_REPRESENTANTE->setObjectName(QStringLiteral("CODIGO_REPRESENTANTE"));
    CODIGO_REPRESENTANTE->setDataSource(ds);
    CODIGO_REPRESENTANTE->setDataField(QStringLiteral("CODIGO_REPRESENTANTE"));
    CODIGO_REPRESENTANTE->setMaximumWidth(90);
    Pesquisa_CODIGO_REPRESENTANTE = new QToolButton(linha);
    Pesquisa_CODIGO_REPRESENTANTE->setObjectName(QStringLiteral("Pesquisa_CODIGO_REPRESENTANTE"));
    Pesquisa_CODIGO_REPRESENTANTE->setText(QStringLiteral("..."));
    Pesquisa_CODIGO_REPRESENTANTE->setFocusPolicy(Qt::NoFocus);
    RAZAO_SOCIAL = new plat::DBEdit(linha);
    RAZAO_SOCIAL->setObjectName(QStringLiteral("RAZAO_SOCIAL"));
    RAZAO_SOCIAL->setDataSource(ds);
    RAZAO_SOCIAL->setDataField(QStringLiteral("RAZAO_SOCIAL"));
    RAZAO_SOCIAL->setReadOnly(true);
    RAZAO_SOCIAL->setFocusPolicy(Qt::NoFocus);
    h->addWidget(CODIGO_REPRESENTANTE);
    h->addWidget(Pesquisa_CODIGO_REPRESENTANTE);
    h->addWidget(RAZAO_SOCIAL, 1);
    f.linha(linha, tr("Código"));
    Principal = new QCheckBox(tr("Principal"), Conteudo());
    Principal->setObjectName(QStringLiteral("Principal"));
    f.linha(Principal, {});
    DESCONTO = f.numero(QStringLiteral("DESCONTO"), tr("Desconto %"), 2);
    ACRESCIMO = f.numero(QStringLiteral("ACRESCIMO"), tr("Acréscimo %"), 2);
    resize(520, 220);

    CODIGO_REPRESENTANTE->OnExit = [this] { CODIGO_REPRESENTANTEExit(); };
    CODIGO_REPRESENTANTE->installEventFilter(this);
    plat::connectGuarded(Pesquisa_CODIGO_REPRESENTANTE, &QToolButton::clicked, this,
                         [this](bool) { Pesquisa_CODIGO_REPRESENTANTEClick(); });
    plat::connectGuarded(Principal, &QCheckBox::clicked, this, [this](bool) { PrincipalClick(); });
}

plat::Query* TF_Linha_Detalhe_Representante::Agentes() const {
    return ds_->dataSet();
}

void TF_Linha_Detalhe_Representante::FormShow() {
    FirstTabField = CODIGO_REPRESENTANTE;
    TF_DetailGrid2::FormShow();
    plat::Query* q = Agentes();
    Principal->setChecked(q && q->active() &&
                          q->fieldByName(QStringLiteral("Principal")).asInteger() == 1);
}

bool TF_Linha_Detalhe_Representante::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == CODIGO_REPRESENTANTE && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        plat::guard([this] { Pesquisa_CODIGO_REPRESENTANTEClick(); });
        return true;
    }
    return TF_DetailGrid2::eventFilter(alvo, e);
}

void TF_Linha_Detalhe_Representante::PrincipalClick() {
    plat::Query* q = Agentes();
    if (!q || !q->active()) return;
    if (!Editando(q)) q->edit();
    plat::Field& f = q->fieldByName(QStringLiteral("Principal"));
    if (Principal->isChecked())
        f.setAsInteger(1);
    else
        f.clear();
}

void TF_Linha_Detalhe_Representante::Pesquisa_CODIGO_REPRESENTANTEClick() {
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(
        {QStringLiteral("SELECT /*PRG#4174*/ R.razao_social \"Razão Social\", "
                        "R.Codigo_Representante \"Código\","),
         QStringLiteral("       TO_CHAR(MAX(H.Data), 'DD/MM/YYYY') \"Data Desbloqueio\""),
         QStringLiteral(
             "  FROM ZELTA_FIN.Representante R, ZELTA_FIN.Hist_Bloqueio_Representante H"),
         QStringLiteral(" WHERE R.Codigo_Representante = H.Codigo_Representante"),
         QStringLiteral("   AND H.Tipo = 'D'"),
         QStringLiteral("   AND R.razao_social like :wordsearch"),
         QStringLiteral(" GROUP BY R.razao_social, R.Codigo_Representante"),
         QStringLiteral(" ORDER BY 1")});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    CODIGO_REPRESENTANTE->link()->edit();
    CODIGO_REPRESENTANTE->field()->setValue(codigo);
    CODIGO_REPRESENTANTE->setFocus();
    CODIGO_REPRESENTANTEExit();
}

void TF_Linha_Detalhe_Representante::CODIGO_REPRESENTANTEExit() {
    plat::Query* q = Agentes();
    if (!Editando(q)) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
    plat::Query c;
    c.setSql({QStringLiteral("select representante.razao_social, tipo, max(data) data"),
              QStringLiteral("FROM ZELTA_FIN.REPRESENTANTE"),
              QStringLiteral("LEFT JOIN ZELTA_FIN.HIST_BLOQUEIO_REPRESENTANTE"),
              QStringLiteral("  ON REPRESENTANTE.CODIGO_REPRESENTANTE = "
                             "HIST_BLOQUEIO_REPRESENTANTE.CODIGO_REPRESENTANTE"),
              QStringLiteral("WHERE REPRESENTANTE.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
              QStringLiteral("group by representante.razao_social, tipo"),
              QStringLiteral("order by data desc")});
    const QString texto = codigo.asString().trimmed();
    bool numero = false;
    texto.toDouble(&numero);
    // A code that is no number names no agent either.
    if (numero) {
        c.paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(texto.toDouble());
        c.open();
    }
    // No agent, or one whose latest event is a blocking: refused alike.
    if (!numero || c.isEmpty() || c.fieldByName(QStringLiteral("tipo")).asString() == u"B") {
        plat::MessageDlg(QStringLiteral("Representante Bloqueado!"), plat::MsgDlgType::Error,
                         plat::mbOK);
        codigo.clear();
        q->fieldByName(QStringLiteral("Razao_Social")).clear();
        CODIGO_REPRESENTANTE->setFocus();
        plat::Abort();
    }
    q->fieldByName(QStringLiteral("Razao_Social"))
        .setValue(c.fieldByName(QStringLiteral("razao_social")).value());
}

void TF_Linha_Detalhe_Representante::AtualizaTextos() {
    plat::Query* q = Agentes();
    q->fieldByName(QStringLiteral("AGENTE_PRINCIPAL"))
        .setAsString(q->fieldByName(QStringLiteral("PRINCIPAL")).asInteger() == 1
                         ? QStringLiteral("Sim")
                         : QStringLiteral("Não"));
    const QString tipo =
        BuscaValor(QStringLiteral("ZELTA_FIN.REPRESENTANTE"), QStringLiteral("TIPO_REPRESENTANTE"),
                   QStringLiteral("CODIGO_REPRESENTANTE"),
                   q->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value())
            .toString();
    q->fieldByName(QStringLiteral("TIPO"))
        .setAsString(tipo == u"R"   ? QStringLiteral("Representante")
                     : tipo == u"S" ? QStringLiteral("Supervisor")
                     : tipo == u"V" ? QStringLiteral("Vendedor")
                                    : QStringLiteral("Revenda"));
}

void TF_Linha_Detalhe_Representante::Grava() {
    ExecutaOnExit();
    plat::Query* q = Agentes();
    if (!Editando(q)) return;
    // The code is checked whatever control had the focus.
    CODIGO_REPRESENTANTEExit();
    AtualizaTextos();
    q->post();
}

bool TF_Linha_Detalhe_Representante::FormClose() {
    // The list holds the line's other unsaved rows: only this row's changes count here.
    plat::Query* q = Agentes();
    // A use that may not write closes at once: what was typed goes with the window.
    if (!q || NO_Update || UsoSomenteLeitura(this) || !Editando(q) || !RegistroAlterado(q))
        return true;
    switch (
        plat::MessageDlg(PerguntaGravar(), plat::MsgDlgType::Confirmation, plat::mbYesNoCancel)) {
        case plat::mrYes:
            Grava();
            return true;
        case plat::mrNo:
            q->cancel();
            return true;
        default:
            return false;
    }
}
