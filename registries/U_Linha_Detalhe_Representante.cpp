/*
 * Edits one sales agent row in the data set reached through the data source it is given. The bound
 * fields write straight to the row, while the Principal check box is carried by hand in FormShow
 * and PrincipalClick. A code arrives by typing or from the search, and both ways end in
 * CODIGO_REPRESENTANTEExit, which fills in the agent's name or empties the code and aborts. Grava
 * repeats that check, sets the display texts and then posts, in that order, because a posted row
 * is no longer open for changes. FormClose asks before changes are lost and saves through Grava.
 */
#include "registries/U_Linha_Detalhe_Representante.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "framework/UsoDaJanela.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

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

    CampoCodigo* representante = f.codigo(QStringLiteral("CODIGO_REPRESENTANTE"),
                                          QStringLiteral("RAZAO_SOCIAL"), tr("Código"));
    CODIGO_REPRESENTANTE = representante->codigo();
    CODIGO_REPRESENTANTE->setMaximumWidth(90);
    Pesquisa_CODIGO_REPRESENTANTE = representante->botao();
    RAZAO_SOCIAL = representante->descricao();
    Principal = new QCheckBox(tr("Principal"), Conteudo());
    Principal->setObjectName(QStringLiteral("Principal"));
    f.linha(Principal, {});
    DESCONTO = f.numero(QStringLiteral("DESCONTO"), tr("Desconto %"), 2);
    ACRESCIMO = f.numero(QStringLiteral("ACRESCIMO"), tr("Acréscimo %"), 2);
    resize(520, 220);

    representante->pesquisa([this] { Pesquisa_CODIGO_REPRESENTANTEClick(); })->saida([this] {
        CODIGO_REPRESENTANTEExit();
    });
    // The clicked signal comes from the user alone: the setChecked in FormShow does not emit it,
    // so showing a row does not put it into edit.
    plat::connectGuarded(Principal, &QCheckBox::clicked, this, [this](bool) { PrincipalClick(); });
}

plat::Query* TF_Linha_Detalhe_Representante::Agentes() const {
    return ds_->dataSet();
}

void TF_Linha_Detalhe_Representante::FormShow() {
    FirstTabField = CODIGO_REPRESENTANTE;
    TF_DetailGrid2::FormShow();
    plat::Query* q = Agentes();
    // The box has no data binding, so its tick is read from the row here; a null or any value
    // other than 1 shows it unticked.
    Principal->setChecked(q && q->active() &&
                          q->fieldByName(QStringLiteral("Principal")).asInteger() == 1);
}

void TF_Linha_Detalhe_Representante::PrincipalClick() {
    plat::Query* q = Agentes();
    if (!q || !q->active()) return;
    // The row must be in edit before a field is set; a row already being edited or inserted is
    // left in its state.
    if (!Editando(q)) q->edit();
    plat::Field& f = q->fieldByName(QStringLiteral("Principal"));
    // Ticked stores 1 and unticked stores null, not 0, so readers of the field have to test for 1.
    if (Principal->isChecked())
        f.setAsInteger(1);
    else
        f.clear();
}

void TF_Linha_Detalhe_Representante::Pesquisa_CODIGO_REPRESENTANTEClick() {
    F_PesquisaGlobal->Query->close();
    // Lists agents with at least one history entry of type D, one row per agent with the latest
    // such date.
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
    // Counted from 1: column 2 of the select is the agent's code, the value that Open hands back.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    CODIGO_REPRESENTANTE->link()->edit();
    CODIGO_REPRESENTANTE->field()->setValue(codigo);
    CODIGO_REPRESENTANTE->setFocus();
    // The focus is still in the field, so its exit has not run: the call checks the chosen code
    // and fills in the name at once.
    CODIGO_REPRESENTANTEExit();
}

void TF_Linha_Detalhe_Representante::CODIGO_REPRESENTANTEExit(bool exigeCodigo) {
    plat::Query* q = Agentes();
    if (!Editando(q)) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
    plat::Query c;
    // One row per history type with its latest date, newest first, so the first row tells the
    // agent's present state. With B on 10 May and D on 12 May, D comes first and the agent is
    // accepted. The left join keeps an agent without history, whose type is null and therefore not
    // B.
    c.setSql({QStringLiteral("select representante.razao_social, tipo, max(data) data"),
              QStringLiteral("FROM ZELTA_FIN.REPRESENTANTE"),
              QStringLiteral("LEFT JOIN ZELTA_FIN.HIST_BLOQUEIO_REPRESENTANTE"),
              QStringLiteral("  ON REPRESENTANTE.CODIGO_REPRESENTANTE = "
                             "HIST_BLOQUEIO_REPRESENTANTE.CODIGO_REPRESENTANTE"),
              QStringLiteral("WHERE REPRESENTANTE.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
              QStringLiteral("group by representante.razao_social, tipo"),
              QStringLiteral("order by data desc")});
    const QString texto = codigo.asString().trimmed();
    // Leaving the code empty is no choice yet; the save asks for one.
    if (texto.isEmpty() && !exigeCodigo) {
        q->fieldByName(QStringLiteral("Razao_Social")).clear();
        return;
    }
    bool numero = false;
    texto.toDouble(&numero);
    // A code that is no number names no agent either.
    if (numero) {
        c.paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(texto.toDouble());
        c.open();
    }
    // The query is opened for numeric codes alone, so `numero` is tested first, here and through
    // `cadastrado` below, before anything is read from it.
    const bool cadastrado = numero && !c.isEmpty();
    if (!cadastrado || c.fieldByName(QStringLiteral("tipo")).asString() == u"B") {
        plat::MessageDlg(
            cadastrado ? tr("Representante Bloqueado!") : tr("Representante não cadastrado!"),
            plat::MsgDlgType::Error, plat::mbOK);
        codigo.clear();
        q->fieldByName(QStringLiteral("Razao_Social")).clear();
        CODIGO_REPRESENTANTE->setFocus();
        // Leaves by exception: Grava does not go on to post, and the name is not set below.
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
    // R, S and V have their own words; any other type, an empty one included, reads as Revenda.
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
    // The code is checked whatever control had the focus, and a row needs its agent.
    CODIGO_REPRESENTANTEExit(true);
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
            // A refused code aborts out of Grava, so the `return true` is not reached and the
            // window stays open.
            Grava();
            return true;
        case plat::mrNo:
            q->cancel();
            return true;
        // Cancel, or the box closed without an answer, keeps the window and the edit as they are.
        default:
            return false;
    }
}
