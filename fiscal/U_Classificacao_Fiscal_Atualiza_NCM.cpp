/*
 * Corrects NCM data in two tabs: classifications that differ from, or are missing beside, the
 * NCM_WS table, and products whose classification has expired. Showing the window may call the
 * fiscal service and store its answer, and then loads both lists. The user ticks rows in APLICAR,
 * a column that exists only in the cached rows, and in the second tab also picks a replacement
 * classification. Applying walks the list of the current tab through Percorre, which writes row by
 * row and reloads both lists at the end, whatever the outcome. The active tab decides which query
 * the buttons act on.
 */
#include "fiscal/U_Classificacao_Fiscal_Atualiza_NCM.h"

#include "database/Rotinas.h"
#include "fiscal/AtualizacaoNcm.h"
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An empty date reaches the procedures as the zero date of the desktop's date type.
QVariant DataOuZero(const plat::Field& f) {
    // An open-ended NCM, for example, has a null FIM_VIGENCIA and is sent as 30/12/1899 at
    // midnight; a filled date passes unchanged.
    return f.isNull() ? QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))) : f.value();
}

plat::GridColumn Coluna(const char* campo, const QString& titulo, int largura,
                        bool somenteLeitura = true) {
    // Columns are read-only unless the caller says otherwise, since the grids as a whole are made
    // editable.
    plat::GridColumn c{QLatin1String(campo), titulo, largura};
    c.readOnly = somenteLeitura;
    return c;
}

}  // namespace

TF_Classificacao_Fiscal_Atualiza_NCM::TF_Classificacao_Fiscal_Atualiza_NCM(QWidget* parent)
    : TFilter5(parent) {
    setObjectName(QStringLiteral("F_Classificacao_Fiscal_Atualiza_NCM"));
    setWindowTitle(tr("Códigos NCM Divergentes"));
    // The base window's first button becomes the exit, so leaving passes through the
    // SpeedButton1Click override and its question.
    SpeedButton1->setText(tr("&Sair"));
    SpeedButton2->setText(QString());
    B_Aplicar = NovoBotao(QStringLiteral("B_Aplicar"), tr("&Aplicar Correção"), {}, SpeedButton1);
    Selecao = new SelecaoCorrecao(
        Conteudo(),
        NovoBotao(QStringLiteral("B_MarcarTodas"), {}, tr("Marcar todas"), SpeedButton1),
        NovoBotao(QStringLiteral("B_DesmarcarTodas"), {}, tr("Desmarcar todas"), SpeedButton1),
        NovoBotao(QStringLiteral("B_Inverter"), {}, tr("Inverter"), SpeedButton1));
    Selecao->campo = QStringLiteral("APLICAR");
    // Asked at each use and not fixed now, so marking, unmarking and inverting act on the tab then
    // showing.
    Selecao->lista = [this] { return Ativa(); };
    Pesquisa_Classificacao_Sugerida =
        NovoBotao(QStringLiteral("Pesquisa_Classificacao_Sugerida"), tr("Classificação Fiscal"),
                  tr("Classificação Fiscal"), SpeedButton1);

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TS_Divergentes = new QWidget(PageControl1);
    TS_Divergentes->setObjectName(QStringLiteral("TS_Divergentes"));
    PageControl1->addTab(TS_Divergentes, tr("Códigos NCM Divergentes"));
    TS_Expirados = new QWidget(PageControl1);
    TS_Expirados->setObjectName(QStringLiteral("TS_Expirados"));
    PageControl1->addTab(TS_Expirados, tr("Materiais e Produtos com a vigência do NCM expirada"));

    // The union has two kinds of row. 'Incluir' is an NCM still in force in NCM_WS that no
    // classification carries, with or without dots; 'Atualizar' is a classification whose validity
    // dates differ. AplicaDivergentes chooses the procedure by the first letter of these words, so
    // they must keep distinct initials.
    Q_NCM_Divergente = new plat::Query(this);
    Q_NCM_Divergente->setObjectName(QStringLiteral("Q_NCM_Divergente"));
    // New rows get consecutive codes after the highest one in use: with a maximum of 500, the
    // first two by NCM receive 501 and 502. The numbering is partitioned by operation, so
    // 'Atualizar' rows use up no numbers. FORMATAR and IGUAL are 1 or 0 for the whole table,
    // repeated on each row for INCLUIR_NCM. A comparison with a null date is never true, hence the
    // separate condition for an end date that NCM_WS has and the classification lacks.
    Q_NCM_Divergente->setSql({
        QStringLiteral("SELECT /*PRG#1508*/ X.*,"),
        QStringLiteral("       (SELECT CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END FROM "
                       "ZELTA_FIS.CLASSIFICACAO_FISCAL C"),
        QStringLiteral("         WHERE C.FIM_VIGENCIA IS NULL AND C.CODIGO_NCM LIKE '%.%') "
                       "FORMATAR,"),
        QStringLiteral("       (SELECT CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END FROM "
                       "ZELTA_FIS.CLASSIFICACAO_FISCAL C"),
        QStringLiteral("         WHERE C.ID_CLASSIFICACAO_FISCAL = C.CODIGO_CLASSIFICACAO) IGUAL,"),
        QStringLiteral("       CASE WHEN X.OPERACAO = 'Incluir' THEN (SELECT "
                       "NVL(MAX(C.CODIGO_CLASSIFICACAO), 0) FROM ZELTA_FIS.CLASSIFICACAO_FISCAL "
                       "C) + ROW_NUMBER() OVER (PARTITION BY X.OPERACAO ORDER BY "
                       "X.NCM_FORMATADO) END CODIGO_CLASSIFICACAO,"),
        QStringLiteral("       0 APLICAR"),
        QStringLiteral("  FROM (SELECT 'Incluir' OPERACAO, CAST(NULL AS NUMERIC) "
                       "ID_CLASSIFICACAO_FISCAL, CAST(NULL AS NUMERIC) "
                       "CODIGO_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("               W.NCM_FORMATADO DESC_CLASSIFICACAO_FISCAL, W.NCM_FORMATADO, "
                       "W.NCM, W.DESCRICAO DESC_NCM, W.INICIO_VIGENCIA, W.FIM_VIGENCIA,"),
        QStringLiteral("               W.CODIGO_SITUACAO_PC_FISICA CST_PIS, W.ALIQUOTA_PIS_FISICA "
                       "ALIQUOTA_PIS, W.ALIQUOTA_COFINS_FISICA ALIQUOTA_COFINS"),
        QStringLiteral("          FROM ZELTA_FIS.NCM_WS W"),
        QStringLiteral("         WHERE W.FIM_VIGENCIA IS NULL"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.CLASSIFICACAO_FISCAL C"),
        QStringLiteral("                            WHERE C.CODIGO_NCM = W.NCM OR C.CODIGO_NCM = "
                       "W.NCM_FORMATADO)"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 'Atualizar', C.ID_CLASSIFICACAO_FISCAL, "
                       "C.CODIGO_CLASSIFICACAO, C.DESCRICAO, W.NCM_FORMATADO, W.NCM, "
                       "W.DESCRICAO, W.INICIO_VIGENCIA, W.FIM_VIGENCIA,"),
        QStringLiteral("               W.CODIGO_SITUACAO_PC_FISICA, W.ALIQUOTA_PIS_FISICA, "
                       "W.ALIQUOTA_COFINS_FISICA"),
        QStringLiteral("          FROM ZELTA_FIS.CLASSIFICACAO_FISCAL C"),
        QStringLiteral("          JOIN ZELTA_FIS.NCM_WS W ON C.CODIGO_NCM = W.NCM OR C.CODIGO_NCM "
                       "= W.NCM_FORMATADO"),
        QStringLiteral("         WHERE C.INICIO_VIGENCIA <> W.INICIO_VIGENCIA OR C.FIM_VIGENCIA <> "
                       "W.FIM_VIGENCIA"),
        QStringLiteral("            OR (C.FIM_VIGENCIA IS NULL AND W.FIM_VIGENCIA IS NOT NULL)) X"),
        QStringLiteral(" ORDER BY X.NCM_FORMATADO, X.ID_CLASSIFICACAO_FISCAL"),
    });
    // Ticks are posted to the cache only. No update object is set, and the real writing is done by
    // AplicaDivergentes.
    Q_NCM_Divergente->setCachedUpdates(true);
    DS_NCM_Divergente = new plat::DataSource(Q_NCM_Divergente, this);
    cxGridDivergente = new TDBGrid(TS_Divergentes);
    cxGridDivergente->setObjectName(QStringLiteral("cxGridDivergente"));
    cxGridDivergente->setDataSource(DS_NCM_Divergente);
    plat::GridColumn aplicar = Coluna("APLICAR", tr(" Aplicar "), 70, false);
    aplicar.checkBox = true;
    cxGridDivergente->setColumns(
        {Coluna("ID_CLASSIFICACAO_FISCAL", tr("Código"), 60),
         Coluna("CODIGO_CLASSIFICACAO_FISCAL", tr("Classificação"), 80),
         Coluna("DESC_NCM", tr("Descrição"), 260), Coluna("NCM_FORMATADO", tr("NCM"), 90),
         Coluna("INICIO_VIGENCIA", tr("Ínicio"), 80), Coluna("FIM_VIGENCIA", tr("Fim"), 80),
         Coluna("OPERACAO", tr("Operação"), 70), aplicar});
    // Opens the grid for typing; with the other columns read-only, the tick is all that can be
    // changed.
    cxGridDivergente->setEditable(true);
    (new QVBoxLayout(TS_Divergentes))->addWidget(cxGridDivergente);

    Q_NCM_Expirado = new plat::Query(this);
    Q_NCM_Expirado->setObjectName(QStringLiteral("Q_NCM_Expirado"));
    // The product's own classification comes before its material's, and the same rule decides
    // which end date is tested. An open-ended classification is left out, because null <= SYSDATE
    // is not true. A product with no PRINCIPAL counts as principal. The suggestion columns start
    // as typed nulls, so the cached rows have fields for Sugere to fill.
    Q_NCM_Expirado->setSql({
        QStringLiteral("SELECT /*PRG#1508*/ COALESCE(P.CODIGO_PRODUTO, "
                       "CAST(M.CODIGO_MATERIAL AS VARCHAR(20))) CODIGO,"),
        QStringLiteral(
            "       COALESCE(P.DESCRICAO, M.NOME) DESC_PRODUTO_MATERIAL, P.CODIGO_PRODUTO, "
            "M.CODIGO_MATERIAL,"),
        // The material's kind says what a service is; TIPO_PRODUTO is a letter.
        QStringLiteral("       CASE WHEN M.TIPO_PRODUTO = '1' THEN 'Produto' WHEN "
                       "M.TIPO_MATERIAL = 'S' THEN 'Serviço'"),
        QStringLiteral("            WHEN P.CODIGO_PRODUTO IS NOT NULL THEN 'Produto' ELSE "
                       "'Material' END TIPO,"),
        QStringLiteral("       CF.CODIGO_NCM NCM_ATUAL, CF.FIM_VIGENCIA FIM_VIGENCIA_ATUAL, "
                       "CF.ID_CLASSIFICACAO_FISCAL, CF.DESCRICAO DESC_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       CAST(NULL AS NUMERIC) ID_CLASSIFICACAO_SUGERIDO, CAST(NULL AS "
                       "NUMERIC) CODIGO_CLASSIFICACAO_SUGERIDO,"),
        QStringLiteral("       CAST(NULL AS VARCHAR(4000)) DESC_CLASSIFICACAO_SUGERIDO, CAST(NULL "
                       "AS VARCHAR(20)) NCM_SUGERIDO, 0 APLICAR"),
        QStringLiteral("  FROM ZELTA_VEN.PRODUTO P"),
        QStringLiteral("  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral("    ON CF.ID_CLASSIFICACAO_FISCAL = NVL(P.ID_CLASSIFICACAO_FISCAL, "
                       "M.ID_CLASSIFICACAO_FISCAL)"),
        QStringLiteral(" WHERE NVL(P.PRINCIPAL, 1) = 1"),
        QStringLiteral("   AND CF.FIM_VIGENCIA <= SYSDATE"),
        QStringLiteral(" ORDER BY 1"),
    });
    // As in the first tab, the edits live in the cache; AplicaExpirados reads them from there.
    Q_NCM_Expirado->setCachedUpdates(true);
    Q_NCM_Expirado->beforePost = [this](plat::Query& q) { Q_NCM_ExpiradoBeforePost(q); };
    // A classification typed into the cell brings its description and NCM, as a chosen one does.
    plat::connectGuarded(Q_NCM_Expirado, &plat::Query::fieldChanged, this, [this](plat::Field* f) {
        // Only a positive id triggers the lookup. This also ends the chain when Sugere itself
        // writes 0 for an id it did not find.
        if (f->fieldName().compare(QLatin1String("ID_CLASSIFICACAO_SUGERIDO"),
                                   Qt::CaseInsensitive) == 0 &&
            f->asFloat() > 0)
            Sugere(f->value());
    });
    DS_NCM_Expirado = new plat::DataSource(Q_NCM_Expirado, this);
    cxGridExpirado = new TDBGrid(TS_Expirados);
    cxGridExpirado->setObjectName(QStringLiteral("cxGridExpirado"));
    cxGridExpirado->setDataSource(DS_NCM_Expirado);
    plat::GridColumn aplicar2 = Coluna("APLICAR", tr(" Aplicar "), 70, false);
    aplicar2.checkBox = true;
    // Two columns accept typing here, the suggested classification and the tick; the description
    // and NCM beside the suggestion are filled from it.
    cxGridExpirado->setColumns(
        {Coluna("CODIGO", tr("Código"), 70), Coluna("DESC_PRODUTO_MATERIAL", tr("Descrição"), 220),
         Coluna("TIPO", tr("Tipo"), 70), Coluna("NCM_ATUAL", tr("NCM"), 90),
         Coluna("FIM_VIGENCIA_ATUAL", tr("Data Fim Vigência"), 90),
         Coluna("ID_CLASSIFICACAO_SUGERIDO", tr("Classificação Fiscal"), 90, false),
         Coluna("DESC_CLASSIFICACAO_SUGERIDO", tr("Descrição"), 200),
         Coluna("NCM_SUGERIDO", tr("NCM"), 90), aplicar2});
    cxGridExpirado->setEditable(true);
    (new QVBoxLayout(TS_Expirados))->addWidget(cxGridExpirado);

    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(Selecao->Panel_Aguarde);
    l->addWidget(PageControl1, 1);
    l->addWidget(Selecao->ProgressBar1);
    resize(900, 520);
    plat::connectGuarded(B_Aplicar, &QToolButton::clicked, this,
                         [this](bool) { B_AplicarClick(); });
    plat::connectGuarded(Pesquisa_Classificacao_Sugerida, &QToolButton::clicked, this,
                         [this](bool) { Pesquisa_Classificacao_SugeridaClick(); });
    // The two buttons depend on the tab as well as on the data, so they are worked out again at
    // each change of tab.
    plat::connectGuarded(PageControl1, &QTabWidget::currentChanged, this,
                         [this](int) { AtualizaBotao(); });
}

plat::Query* TF_Classificacao_Fiscal_Atualiza_NCM::Ativa() const {
    // Anything but the expired tab counts as the divergent one, so there is a query to return even
    // when no tab is current.
    return PageControl1->currentWidget() == TS_Expirados ? Q_NCM_Expirado : Q_NCM_Divergente;
}

void TF_Classificacao_Fiscal_Atualiza_NCM::AtualizaBotao() {
    plat::Query* q = Ativa();
    // Apply needs an open list with at least one row. The classification search belongs to the
    // expired tab alone, since the divergent rows have no suggestion to fill.
    B_Aplicar->setEnabled(q->active() && !q->isEmpty());
    Pesquisa_Classificacao_Sugerida->setEnabled(PageControl1->currentWidget() == TS_Expirados);
}

// Service first, lists second: the answer must be stored before Carrega reads the tables. When the
// service returns nothing, the storing is skipped and the lists show what the database already
// holds.
void TF_Classificacao_Fiscal_Atualiza_NCM::FormShow() {
    TFilter5::FormShow();
    PageControl1->setCurrentWidget(TS_Divergentes);
    if (ChamaServicoAoAbrir) {
        if (const auto corpo = AtualizacaoNcm::ChamaServico())
            AtualizacaoNcm::ArmazenaResposta(*corpo);
    }
    Carrega();
}

// Reloads both lists and not just the visible one, as a correction in one tab can change the
// other: new dates on a classification may bring its products into the expired list or take them
// out.
void TF_Classificacao_Fiscal_Atualiza_NCM::Carrega() {
    Selecao->Aguarde([this] {
        for (plat::Query* q : {Q_NCM_Divergente, Q_NCM_Expirado}) {
            // Closing first discards the cached rows, so ticks and suggestions not yet applied are
            // lost at each reload.
            q->close();
            q->open();
        }
    });
    AtualizaBotao();
}

void TF_Classificacao_Fiscal_Atualiza_NCM::SpeedButton1Click() {
    // Asks when either list still has rows, ticked or not, even if the other tab is showing. Any
    // answer but yes keeps the window open.
    if ((Q_NCM_Divergente->active() && !Q_NCM_Divergente->isEmpty()) ||
        (Q_NCM_Expirado->active() && !Q_NCM_Expirado->isEmpty())) {
        if (plat::MessageDlg(tr("Ainda existem registros pra serem corrigidos! Deseja sair mesmo "
                                "assim?"),
                             plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
            return;
    }
    TFilter5::SpeedButton1Click();
}

void TF_Classificacao_Fiscal_Atualiza_NCM::B_AplicarClick() {
    // Repeats the button's own condition for calls that don't come from a click.
    if (!B_Aplicar->isEnabled()) return;
    plat::Query* q = Ativa();
    // A tick just made may still be in the row's edit buffer. It is posted before the scan, which
    // moves the cursor; in the expired tab this also runs the check of the suggested
    // classification.
    if (q->active() && q->state() != plat::DataSetState::Browse) q->post();
    bool algum = false;
    // The scan walks the whole list, so the position is kept and restored; without it, the user
    // would be left at the end after the warning.
    const int atual = q->recNo();
    for (q->first(); !q->eof(); q->next())
        if (q->fieldByName(QStringLiteral("APLICAR")).asInteger() == 1) algum = true;
    q->moveTo(atual);
    if (!algum) {
        plat::MessageDlg(tr("Nenhum Registro Selecionado para fazer a Correção!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        return;
    }
    if (q == Q_NCM_Divergente)
        AplicaDivergentes();
    else
        AplicaExpirados();
}

// Runs linha once for each row with the cursor on it, ticked or not, so linha must do its own
// filtering and must not move the cursor. Success is announced only if no row failed.
void TF_Classificacao_Fiscal_Atualiza_NCM::Percorre(plat::Query* q,
                                                    const std::function<void()>& linha) {
    // Runs on every way out, after the closing message. The bar must return to 0 because the loop
    // counts up from its current value, and the reload shows what was really written when a run
    // stops midway.
    auto fim = qScopeGuard([this] {
        Selecao->ProgressBar1->setValue(0);
        Carrega();
    });
    try {
        // The maximum counts all rows, since the bar also advances on those that linha skips.
        Selecao->ProgressBar1->setMaximum(q->recordCount());
        for (q->first(); !q->eof(); q->next()) {
            Selecao->ProgressBar1->setValue(Selecao->ProgressBar1->value() + 1);
            linha();
        }
    } catch (const plat::EAbort&) {
        // A deliberate abort goes on without the error message.
        throw;
    } catch (...) {
        // Adds a general warning and then passes the original error on, so the caller doesn't
        // continue as if the run had worked.
        plat::MessageDlg(tr("Erro ao efetuar correções! Aguarde uns Minutos para Atualização dos "
                            "Dados"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        throw;
    }
    plat::MessageDlg(tr("Processo de atualização concluído com sucesso!"),
                     plat::MsgDlgType::Information, plat::mbOK);
}

// Works in two passes over the list after the confirmation, one to test the rights and one to
// write. Each ticked row makes its own procedure call.
void TF_Classificacao_Fiscal_Atualiza_NCM::AplicaDivergentes() {
    if (plat::MessageDlg(tr("Deseja aplicar a correção do NCM no Cadastro de Classificação Fiscal "
                            "para todos os Códigos selecionados?"),
                         plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
        return;
    plat::Query* q = Q_NCM_Divergente;
    // The rights first: a run refused halfway would leave part of it written.
    for (q->first(); !q->eof(); q->next()) {
        // Only ticked rows count: a user without the insert right can still run a selection made
        // up of 'Atualizar' rows.
        if (q->fieldByName(QStringLiteral("APLICAR")).asInteger() != 1) continue;
        const bool inclui = q->fieldByName(QStringLiteral("OPERACAO")).asString().startsWith(u'I');
        if (inclui && NO_Insert) plat::refuseWrite(plat::WriteKind::Insert);
        if (!inclui && NO_Update) plat::refuseWrite(plat::WriteKind::Update);
    }
    Percorre(q, [&] {
        if (q->fieldByName(QStringLiteral("APLICAR")).asInteger() != 1) return;
        const QString op = q->fieldByName(QStringLiteral("OPERACAO")).asString();
        // A new query for each row, because the two operations have different statements and
        // parameters.
        plat::Query p;
        if (op.startsWith(u'A')) {
            p.setSqlText(
                QStringLiteral("BEGIN ZELTA_FIS.PKG_CLASSIFICACAO_FISCAL.ATUALIZA_NCM(:ID, "
                               ":INICIO, :FIM); END;"));
            // An update needs the classification's id and the two dates, nothing else; the dates
            // are set further down.
            p.paramByName(QStringLiteral("ID"))
                .setValue(q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value());
        } else if (op.startsWith(u'I')) {
            p.setSqlText(QStringLiteral(
                "BEGIN ZELTA_FIS.PKG_CLASSIFICACAO_FISCAL.INCLUIR_NCM(:DESC_NCM, :IGUAL, "
                ":CODIGO, :NCM, :NCM_FORMATADO, :FORMATAR, :INICIO, :FIM, :CST_PIS, "
                ":ALIQUOTA_PIS, :ALIQUOTA_COFINS); END;"));
            // These parameters bear the same names as the fields of the list, so an alias renamed
            // in the query must be renamed here and in the call. CODIGO is set apart because its
            // field is CODIGO_CLASSIFICACAO, the number calculated by the query.
            for (const char* c : {"DESC_NCM", "IGUAL", "NCM", "NCM_FORMATADO", "FORMATAR",
                                  "CST_PIS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
                p.paramByName(QLatin1String(c)).setValue(q->fieldByName(QLatin1String(c)).value());
            p.paramByName(QStringLiteral("CODIGO"))
                .setValue(q->fieldByName(QStringLiteral("CODIGO_CLASSIFICACAO")).value());
        } else {
            // An operation with another initial is skipped before execSql, as it has no statement
            // to run.
            return;
        }
        // Both procedures take INICIO and FIM, so the dates are set once, after the statement is
        // chosen. Nulls are replaced on the way.
        p.paramByName(QStringLiteral("INICIO"))
            .setValue(DataOuZero(q->fieldByName(QStringLiteral("INICIO_VIGENCIA"))));
        p.paramByName(QStringLiteral("FIM"))
            .setValue(DataOuZero(q->fieldByName(QStringLiteral("FIM_VIGENCIA"))));
        p.execSql();
    });
    // Reached only when Percorre ends without an error, and then leads the user on to the second
    // tab, already reloaded.
    PageControl1->setCurrentWidget(TS_Expirados);
}

// The right is tested before the question, and once is enough, as each row here is an update.
void TF_Classificacao_Fiscal_Atualiza_NCM::AplicaExpirados() {
    if (NO_Update) plat::refuseWrite(plat::WriteKind::Update);
    if (plat::MessageDlg(tr("Deseja aplicar a correção do NCM dos Materiais, Serviços e Produtos "
                            "selecionados?"),
                         plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
        return;
    plat::Query* q = Q_NCM_Expirado;
    Percorre(q, [&] {
        const QVariant sugerido =
            q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_SUGERIDO")).value();
        // A row needs both the tick and a suggestion. One ticked with no suggestion, or with the 0
        // left by an id not found, is passed over and keeps its classification.
        if (q->fieldByName(QStringLiteral("APLICAR")).asInteger() != 1 || sugerido.toDouble() <= 0)
            return;
        // Read before the transaction starts; both codes come from the same row, while CODIGO is
        // just the one chosen for display.
        const QVariant produto = q->fieldByName(QStringLiteral("CODIGO_PRODUTO")).value();
        const QVariant material = q->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
        // The product and its material in one transaction: both or neither.
        SelecaoCorrecao::NaReplicacao([&] {
            // The product is updated only when the row has a product code; the material is updated
            // in either case.
            if (!RegrasFiscais::Vazio(produto)) {
                plat::Query u;
                u.setSql({QStringLiteral("UPDATE /*PRG#1508*/ ZELTA_VEN.PRODUTO SET "
                                         "ID_CLASSIFICACAO_FISCAL = :ID"),
                          QStringLiteral(" WHERE CODIGO_PRODUTO = :PRODUTO")});
                u.paramByName(QStringLiteral("ID")).setValue(sugerido);
                u.paramByName(QStringLiteral("PRODUTO")).setValue(produto);
                u.execSql();
            }
            // The list falls back on the material's classification when a product has none, so
            // this update also reaches other products of the same material that have none of their
            // own.
            plat::Query u;
            u.setSql({QStringLiteral("UPDATE /*PRG#1508*/ ZELTA_MAT.MATERIAL SET "
                                     "ID_CLASSIFICACAO_FISCAL = :ID"),
                      QStringLiteral(" WHERE CODIGO_MATERIAL = :MATERIAL")});
            u.paramByName(QStringLiteral("ID")).setValue(sugerido);
            u.paramByName(QStringLiteral("MATERIAL")).setValue(material);
            u.execSql();
        });
    });
}

// Fills the suggestion of the current row from a search, with the same result as typing the id
// into the cell. It needs an open list with a row to receive it.
void TF_Classificacao_Fiscal_Atualiza_NCM::Pesquisa_Classificacao_SugeridaClick() {
    plat::Query* q = Q_NCM_Expirado;
    if (!q->active() || q->isEmpty()) return;
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG#1508*/ ID_CLASSIFICACAO_FISCAL \"Chave\", "
                       "CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 240) "
                       "\"Descrição\", CODIGO_NCM \"NCM\" FROM ZELTA_FIS.CLASSIFICACAO_FISCAL "
                       "WHERE FIM_VIGENCIA IS NULL OR FIM_VIGENCIA >= TRUNC(SYSDATE) ORDER BY 2"),
        1, 3, 1, pgWordSearch);
    // Nothing chosen leaves the row as it was, including an earlier suggestion.
    if (id.isNull()) return;
    Sugere(id);
    try {
        // Posts at once, so the choice passes the BeforePost check now and not when applying. If
        // it is refused, cancel takes the row back to its last posted values, and the error goes
        // on to be shown.
        q->post();
    } catch (...) {
        q->cancel();
        throw;
    }
}

// Serves both the search and the typed id. Choosing 42 on an empty row sets the id, which fires
// fieldChanged and calls this again with 42; the inner call finds the value equal, doesn't set it,
// and the chain stops there.
void TF_Classificacao_Fiscal_Atualiza_NCM::Sugere(const QVariant& id) {
    plat::Query* q = Q_NCM_Expirado;
    const auto c = BuscaRegistro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                                 QStringLiteral("DESCRICAO, CODIGO_NCM"),
                                 QStringLiteral("ID_CLASSIFICACAO_FISCAL"), id);
    // The search arrives with the row in browse, and it must be opened before any field is set. A
    // typed id arrives with the row already in edit, and calling edit again is not needed.
    if (q->state() == plat::DataSetState::Browse) q->edit();
    plat::Field& sugerido = q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_SUGERIDO"));
    // A missing classification leaves id 0, which brings nothing back here.
    if (!c)
        sugerido.setAsInteger(0);
    else if (sugerido.value() != id)
        sugerido.setValue(id);
    // Written in both cases, so an id not found also wipes the description and NCM of the previous
    // suggestion.
    q->fieldByName(QStringLiteral("DESC_CLASSIFICACAO_SUGERIDO"))
        .setAsString(c ? c->valor(QStringLiteral("DESCRICAO")) : QString());
    q->fieldByName(QStringLiteral("NCM_SUGERIDO"))
        .setAsString(c ? c->valor(QStringLiteral("CODIGO_NCM")) : QString());
}

void TF_Classificacao_Fiscal_Atualiza_NCM::Q_NCM_ExpiradoBeforePost(plat::Query& q) {
    const QVariant id = q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_SUGERIDO")).value();
    // A row without a suggestion posts freely, which lets the user tick first and choose the
    // classification later.
    if (id.toDouble() <= 0) return;
    // Looked up in the table by the suggested id, because the end date carried in the row,
    // FIM_VIGENCIA_ATUAL, belongs to the current classification.
    const QVariant fim =
        BuscaValor(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"), QStringLiteral("FIM_VIGENCIA"),
                   QStringLiteral("ID_CLASSIFICACAO_FISCAL"), id);
    if (!fim.isNull() && !fim.toString().isEmpty())
        RegrasFiscais::Recusa(
            tr("Não é possível gravar porque a Classificação Fiscal escolhida possui  NCM com "
               "vigência expirada! Por favor, efetue a correção para prosseguir."),
            cxGridExpirado, int(plat::MsgDlgType::Warning));
}
