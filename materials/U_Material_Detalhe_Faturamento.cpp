// The "Faturamento" tab's box and button: the single billing row of a billable material or
// service, created, written and removed through the editor's product rows.
#include "framework/UsoDaJanela.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"

#include <QScopeGuard>
#include <QToolButton>

void TF_Material_Detalhe::HabilitaFaturamentoClick() {
    plat::Query* q = DS_Material->dataSet();
    const bool editando =
        q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert;
    // A use that may not write neither saves nor removes the billing row: the tick is
    // dropped with the rest when the editor closes.
    if (!Visivel() || PageControl1->currentWidget() != TS_Faturamento || !editando ||
        UsoSomenteLeitura(this))
        return;
    const bool marcado = HABILITA_FATURAMENTO->isChecked();
    Define(QStringLiteral("HABILITA_FATURAMENTO"), marcado ? 1 : 0);
    if (marcado) {
        GravaPrincipal(0);
    } else {
        // Unmarked: the billing row goes inside the save's own transaction. A row the
        // database keeps (a sales price table lists it) refuses the delete, and then nothing
        // is saved and the box is marked again; the database's message is shown.
        const std::function<void(bool)> commitMaterial = OnCommit;
        auto volta = qScopeGuard([this, commitMaterial] { OnCommit = commitMaterial; });
        OnCommit = [this, commitMaterial](bool excluindo) {
            if (!excluindo) Linhas_Produto->ExcluiLinhaFaturamento();
            if (commitMaterial) commitMaterial(excluindo);
        };
        try {
            GravaPrincipal(0);
        } catch (...) {
            if (Q_Produto->active()) Q_Produto->cancelUpdates();
            if (q->state() == plat::DataSetState::Browse) Altera();
            Define(QStringLiteral("HABILITA_FATURAMENTO"), 1);
            throw;
        }
        Q_Produto->commitUpdates();
    }
    Linhas_Produto->AbreProdutos();
    for (QWidget* w :
         {static_cast<QWidget*>(CODIGO_LINHA), static_cast<QWidget*>(CODIGO_GRUPO_ICMS_PRODUTO),
          static_cast<QWidget*>(Pesquisa(QStringLiteral("CODIGO_LINHA"))),
          static_cast<QWidget*>(Pesquisa(QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO"))),
          static_cast<QWidget*>(B_Gerar_Produto)})
        w->setEnabled(marcado);
    if (marcado && Q_Produto->isEmpty()) {
        B_Gerar_Produto->setText(tr("Gerar Produto"));
        Linhas_Produto->IniciaLinhaFaturamento();
    }
}

void TF_Material_Detalhe::B_Gerar_ProdutoClick() {
    const bool gerar = B_Gerar_Produto->text() == tr("Gerar Produto");
    try {
        // The row being filled in survives the save of the material.
        GravaPrincipal(0);
        Tag = 0;
    } catch (...) {
        Linhas_Produto->DescartaPendentes();
        throw;
    }
    if (Q_Produto->isEmpty()) return;
    Linhas_Produto->GravaLinhaFaturamento();
    plat::MessageDlg(gerar ? tr("Produto gerado! ") : tr("Produto atualizado! "),
                     plat::MsgDlgType::Information, plat::mbOK);
    if (!Q_Produto->isEmpty()) {
        B_Gerar_Produto->setText(tr("Atualizar Produto"));
        Q_Produto->edit();
    }
    Linhas_Produto->IniciaParametros();
}
