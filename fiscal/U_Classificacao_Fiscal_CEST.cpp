/*
 * Lists the classifications whose CEST code diverges from their NCM and writes the suggested codes
 * the user ticks. Carrega reads the list from a database function when the window shows and again
 * after each confirmed run; with no rows it says so and closes the window. Ticks and changed
 * suggestions sit in the query's cache as the state shared by the grid, the selection buttons and
 * the search. B_AplicarClick then walks that cache and updates the classification of each ticked
 * row, so reloading earlier would lose what the user chose.
 */
#include "fiscal/U_Classificacao_Fiscal_CEST.h"

#include "fiscal/RegrasFiscais.h"
#include "fiscal/SelecaoCorrecao.h"
#include "framework/C_Global_Form.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Compartilhados.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Query.h"
#include "platform/WritePermission.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TF_Classificacao_Fiscal_CEST::TF_Classificacao_Fiscal_CEST(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_Classificacao_Fiscal_CEST"));
    setWindowTitle(tr("Código CEST Divergente"));
    SpeedButton1->setText(tr("&Sair"));
    SpeedButton2->setText(QString());
    SpeedButton2->hide();
    B_Aplicar = NovoBotao(QStringLiteral("B_Aplicar"), tr("&Aplicar Correção"),
                          tr("Substituir CEST incorreto pelo CEST Sugerido"), SpeedButton1);
    // The selection helper receives its three buttons here, but it can act only after lista and
    // campo are set further down, which tell it the query and the tick column to work on.
    Selecao = new SelecaoCorrecao(
        Conteudo(),
        NovoBotao(QStringLiteral("B_MarcarTodas"), {}, tr("Marcar todas"), SpeedButton1),
        NovoBotao(QStringLiteral("B_DesmarcarTodas"), {}, tr("Desmarcar todas"), SpeedButton1),
        NovoBotao(QStringLiteral("B_Inverter"), {}, tr("Inverter"), SpeedButton1));
    Pesquisa_CEST_Sugerido = NovoBotao(QStringLiteral("Pesquisa_CEST_Sugerido"),
                                       tr("CEST Sugerido"), tr("CEST Sugerido"), SpeedButton1);

    Q_CEST_NCM = new plat::Query(this);
    Q_CEST_NCM->setObjectName(QStringLiteral("Q_CEST_NCM"));
    Q_CEST_NCM->setSql(
        {QStringLiteral("SELECT /*PRG#1509*/ ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, "
                        "CODIGO_NCM, DESCRICAO, CODIGO_CEST_ATUAL, CODIGO_CEST_SUGERIDO, ATUALIZA"),
         QStringLiteral(
             "  FROM TABLE(ZELTA_FIS.PKG_CEST_NCM_PERMITIDO.PPL_CEST_DIVERGENTE('0', 0))")});
    // Ticks and choices live only in the cache; nothing here writes them back.
    Q_CEST_NCM->setCachedUpdates(true);
    DS_CEST_NCM = new plat::DataSource(Q_CEST_NCM, this);
    cxGrid1 = new TDBGrid(Conteudo());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_CEST_NCM);
    plat::GridColumn aplicar{QStringLiteral("ATUALIZA"), tr("Aplicar"), 70};
    // The tick is stored in the row itself as ATUALIZA, and B_AplicarClick treats the value 1 as
    // ticked.
    aplicar.checkBox = true;
    cxGrid1->setColumns(
        {{QStringLiteral("ID_CLASSIFICACAO_FISCAL"), tr("Código"), 60, true, {}, true},
         {QStringLiteral("CODIGO_CLASSIFICACAO"), tr("Classificação"), 80, true, {}, true},
         {QStringLiteral("CODIGO_NCM"), tr("NCM"), 90, true, {}, true},
         {QStringLiteral("DESCRICAO"), tr("Descrição"), 280, true, {}, true},
         {QStringLiteral("CODIGO_CEST_ATUAL"), tr("Código CEST"), 90, true, {}, true},
         {QStringLiteral("CODIGO_CEST_SUGERIDO"), tr("CEST Sugerido"), 90, true, {}, true},
         aplicar});
    cxGrid1->setEditable(true);
    Selecao->lista = [this] { return Q_CEST_NCM; };
    Selecao->campo = QStringLiteral("ATUALIZA");
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(Selecao->Panel_Aguarde);
    l->addWidget(cxGrid1, 1);
    l->addWidget(Selecao->ProgressBar1);
    resize(820, 460);
    plat::connectGuarded(B_Aplicar, &QToolButton::clicked, this,
                         [this](bool) { B_AplicarClick(); });
    plat::connectGuarded(Pesquisa_CEST_Sugerido, &QToolButton::clicked, this,
                         [this](bool) { Pesquisa_CEST_SugeridoClick(); });
}

void TF_Classificacao_Fiscal_CEST::FormShow() {
    TFilter5::FormShow();
    Carrega();
}

// The button stays disabled while the query is reopened and comes back only when there are rows,
// so a failed or empty load leaves nothing to apply.
void TF_Classificacao_Fiscal_CEST::Carrega() {
    B_Aplicar->setEnabled(false);
    Selecao->Aguarde([this] {
        Q_CEST_NCM->close();
        Q_CEST_NCM->open();
    });
    B_Aplicar->setEnabled(!Q_CEST_NCM->isEmpty());
    if (Q_CEST_NCM->isEmpty()) {
        plat::MessageDlg(tr("Não encontrado NCM com CEST divergente!"),
                         plat::MsgDlgType::Information, plat::mbOK);
        // Closed once the show is over, as the window is still being opened.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void TF_Classificacao_Fiscal_CEST::Pesquisa_CEST_SugeridoClick() {
    if (!Q_CEST_NCM->active() || Q_CEST_NCM->isEmpty()) return;
    // The search offers only the CEST codes permitted for the NCM of the current row.
    const QString ncm = Q_CEST_NCM->fieldByName(QStringLiteral("CODIGO_NCM")).asString();
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG#1509*/ CODIGO_CEST \"Código CEST\", DESCRICAO \"Descririção "
                       "CEST\", NCM \"NCM\" FROM "
                       "TABLE(ZELTA_FIS.PKG_CEST_NCM_PERMITIDO.CEST_PERMITIDO(%1)) ORDER BY 1")
            .arg(RegrasFiscais::Literal(ncm)),
        1, 2, 1, pgWordSearch);
    // Leaving the search without a choice keeps the suggestion already in the row.
    if (v.isNull() || v.toString().isEmpty()) return;
    Q_CEST_NCM->edit();
    Q_CEST_NCM->fieldByName(QStringLiteral("CODIGO_CEST_SUGERIDO")).setValue(v);
    Q_CEST_NCM->post();
}

void TF_Classificacao_Fiscal_CEST::B_AplicarClick() {
    if (!B_Aplicar->isEnabled()) return;
    // There is no return after the refusal, so refuseWrite has to end the call itself; nothing
    // below checks the right again.
    if (NO_Update) plat::refuseWrite(plat::WriteKind::Update);
    if (plat::MessageDlg(tr("Deseja Aplicar as Correções dos registros?"),
                         plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
        return;
    // Armed only after the user confirms, so answering no keeps the ticks. From here on, success
    // and failure both reset the bar and reload the list, after the final message has been shown.
    auto fim = qScopeGuard([this] {
        Selecao->ProgressBar1->setValue(0);
        Carrega();
    });
    try {
        // The bar counts rows visited, not rows written: with 40 rows and 3 ticked it still runs
        // to 40.
        Selecao->ProgressBar1->setMaximum(Q_CEST_NCM->recordCount());
        for (Q_CEST_NCM->first(); !Q_CEST_NCM->eof(); Q_CEST_NCM->next()) {
            if (Q_CEST_NCM->fieldByName(QStringLiteral("ATUALIZA")).asInteger() == 1) {
                const QVariant id =
                    Q_CEST_NCM->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
                const QVariant cest =
                    Q_CEST_NCM->fieldByName(QStringLiteral("CODIGO_CEST_SUGERIDO")).value();
                // Each ticked row has its own NaReplicacao call and its own query; the id and the
                // code are read beforehand, so the statement does not depend on the cursor.
                SelecaoCorrecao::NaReplicacao([&] {
                    plat::Query u;
                    u.setSql({QStringLiteral("UPDATE /*PRG#1509*/ ZELTA_FIS.CLASSIFICACAO_FISCAL "
                                             "SET CODIGO_CEST = :CEST"),
                              QStringLiteral(" WHERE ID_CLASSIFICACAO_FISCAL = :ID")});
                    u.paramByName(QStringLiteral("CEST")).setValue(cest);
                    u.paramByName(QStringLiteral("ID")).setValue(id);
                    u.execSql();
                });
            }
            Selecao->ProgressBar1->setValue(Selecao->ProgressBar1->value() + 1);
        }
    } catch (const plat::EAbort&) {
        // An abort is passed on without the error message below, which is meant for real failures.
        throw;
    } catch (...) {
        plat::MessageDlg(tr("Erro ao efetuaar correções! Aguarde uns Minutos para Atualização dos "
                            "Dados"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        throw;
    }
    plat::MessageDlg(tr("Processo Concluido! Aguarde uns Minutos para Atualização dos Dados"),
                     plat::MsgDlgType::Information, plat::mbOK);
}
