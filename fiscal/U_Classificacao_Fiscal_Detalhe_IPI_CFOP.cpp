/*
 * Builds the dialog that edits one IPI variation by CFOP, binding its controls to the caller's
 * data source and hanging the row's rules on that source's data set. A new row gets its key,
 * parent and defaults on insert, leaving a code field runs its lookup, and posting fills in the
 * type's description, settles the rate and checks for a repeated CFOP. TributadoAliquotaZero is
 * passed to both the situation lookup and the taxation type rule, so FormShow clears it and runs
 * the lookup before the user sees the row.
 */
#include "fiscal/U_Classificacao_Fiscal_Detalhe_IPI_CFOP.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace RegrasFiscais;

// The data source must already have its data set attached, because the insert and post hooks are
// installed on it here.
TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::TF_Classificacao_Fiscal_Detalhe_IPI_CFOP(
    plat::DataSource* ds, QWidget* parent)
    : GravaSemDuplicata<TF_DetailGrid2>(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Classificacao_Fiscal_Detalhe_IPI_CFOP"));
    setWindowTitle(tr("Variações IPI por CFOP da Classificação Fiscal - Tabela TIPI"));
    Formulario f(Conteudo(), ds);
    CampoCodigo* cfop = f.codigo(QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                                 QStringLiteral("DESCRICAO_CFOP"), tr("CFOP"));
    CODIGO_NATUREZA_OPERACAO = cfop->codigo();
    CampoCodigo* situacao =
        f.codigo(QStringLiteral("CODIGO_SITUACAO_IPI"), QStringLiteral("DESCRICAO_SITUACAO_IPI"),
                 tr("Situação Tributária"));
    CODIGO_SITUACAO_IPI = situacao->codigo();
    // Labels and stored values pair by position, so Isento is stored as 2. BeforePost tests these
    // same numbers, and both places must change together.
    TIPO_TRIBUTACAO_IPI = f.opcoes(QStringLiteral("TIPO_TRIBUTACAO_IPI"), tr("Tipo Tributação"),
                                   {tr("Tributado"), tr("Isento"), tr("Outros")}, {"1", "2", "3"});
    // The edit and its percent sign share one container so that they take a single form row. The
    // label returned by linha is kept because TIPO_TRIBUTACAO_IPIChange hands all three to the
    // rule together.
    auto* aliquota = new QWidget(Conteudo());
    auto* h = new QHBoxLayout(aliquota);
    h->setContentsMargins(0, 0, 0, 0);
    ALIQUOTA_IPI = ligaCampo(new plat::DBNumericEdit(aliquota), ds, QStringLiteral("ALIQUOTA_IPI"));
    ALIQUOTA_IPI->setDecimals(2);
    ALIQUOTA_IPI->setMaximumWidth(90);
    Label_Percentual_IPI = new QLabel(QStringLiteral("%"), aliquota);
    Label_Percentual_IPI->setObjectName(QStringLiteral("Label_Percentual_IPI"));
    h->addWidget(ALIQUOTA_IPI);
    h->addWidget(Label_Percentual_IPI);
    h->addStretch(1);
    Label_ALIQUOTA_IPI = f.linha(aliquota, tr("Alíquota"));
    Label_ALIQUOTA_IPI->setObjectName(QStringLiteral("Label_ALIQUOTA_IPI"));
    OBSERVACAO = ligaCampo(new plat::DBMemo(Conteudo()), ds, QStringLiteral("OBSERVACAO"));
    f.linha(OBSERVACAO, tr("Observações"));
    resize(620, 380);

    cfop->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1502*/ CODIGO_NATUREZA_OPERACAO \"CFOP\", NOME "
                               "\"Descrição\" FROM ZELTA_MAT.NATUREZA_OPERACAO ORDER BY 1"),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this] {
            // The lookup is skipped unless the variation is being edited, so merely passing
            // through the field does not start it.
            if (Editando(Variacao()))
                CfopExit(*Variacao(), QStringLiteral("DESCRICAO_CFOP"), CODIGO_NATUREZA_OPERACAO);
        });
    situacao
        ->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1502*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO "
                               "\"Descrição\" FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI ORDER BY 1"),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this] { CODIGO_SITUACAO_IPIExit(); });

    plat::Query* q = ds->dataSet();
    // The key is drawn at insert, so the duplicate check at post already has one to pass. The
    // parent is read at this moment too, so classificacao() must be right before a row is
    // inserted. Type 2 with rate 0 is a pair that BeforePost leaves unchanged.
    q->afterInsert = [this](plat::Query& v) {
        v.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL_CFOP"))
            .setAsFloat(
                ProximoSequencial(QStringLiteral("ZELTA_FIS.SQ_CLASSIFICACAO_FISCAL_CFOP")));
        v.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).setValue(classificacao());
        v.fieldByName(QStringLiteral("TIPO_TRIBUTACAO_IPI")).setAsInteger(2);
        v.fieldByName(QStringLiteral("ALIQUOTA_IPI")).setAsFloat(0);
    };
    q->beforePost = [this](plat::Query& v) { BeforePost(v); };
    // The signal can come without a field, hence the null test. Upper-casing the name makes the
    // match independent of the case in which it is reported.
    plat::connectGuarded(ds, &plat::DataSource::fieldChanged, this, [this](plat::Field* campo) {
        if (campo && campo->fieldName().toUpper() == QLatin1String("TIPO_TRIBUTACAO_IPI"))
            TIPO_TRIBUTACAO_IPIChange();
    });
}

plat::Query* TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::Variacao() const {
    return ds_->dataSet();
}

void TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::FormShow() {
    FirstTabField = CODIGO_NATUREZA_OPERACAO;
    TF_DetailGrid2::FormShow();
    // The flag and the enabled state may be left over from the row shown before, so both are reset
    // ahead of the lookup.
    TributadoAliquotaZero = 0;
    TIPO_TRIBUTACAO_IPI->setEnabled(true);
    // A new row has no situation yet: the rule stops there without a word.
    try {
        CODIGO_SITUACAO_IPIExit();
    } catch (const plat::EAbort&) {
        // An aborted lookup may not have reached its callback, so the rate controls are set here
        // from the row's own type, with the flag at zero.
        TIPO_TRIBUTACAO_IPIChange();
    }
}

// The callback lets the shared rule bring the rate controls into line. The rule can raise EAbort,
// which FormShow catches for itself.
void TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::CODIGO_SITUACAO_IPIExit() {
    RegrasFiscais::SituacaoIpiExit(*Variacao(), QStringLiteral("CODIGO_SITUACAO_IPI"),
                                   QStringLiteral("DESCRICAO_SITUACAO_IPI"),
                                   QStringLiteral("TIPO_TRIBUTACAO_IPI"), TIPO_TRIBUTACAO_IPI,
                                   TributadoAliquotaZero, CODIGO_SITUACAO_IPI,
                                   [this] { TIPO_TRIBUTACAO_IPIChange(); });
}

void TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::TIPO_TRIBUTACAO_IPIChange() {
    plat::Query* q = Variacao();
    if (!q) return;
    TipoTributacaoIpi(*q, QStringLiteral("TIPO_TRIBUTACAO_IPI"), QStringLiteral("ALIQUOTA_IPI"),
                      TributadoAliquotaZero,
                      {ALIQUOTA_IPI, Label_ALIQUOTA_IPI, Label_Percentual_IPI});
}

void TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::BeforePost(plat::Query& q) {
    const int tipo = q.fieldByName(QStringLiteral("TIPO_TRIBUTACAO_IPI")).asInteger();
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO_IPI"))
        .setAsString(tipo == 1   ? QStringLiteral("(1) Tributado")
                     : tipo == 3 ? QStringLiteral("(3) Outros")
                                 : QStringLiteral("(2) Isento"));
    // Only a taxed row keeps its rate: type 3 with 5.00 typed is stored as "(3) Outros" with rate
    // 0.
    if (tipo == 2 || tipo == 3) q.fieldByName(QStringLiteral("ALIQUOTA_IPI")).setAsFloat(0);
    ConfereDuplicata(q);
}

// The row's own key goes along with the classification and the CFOP, so that saving an altered
// variation again is not taken for a duplicate of itself. The same CFOP may still appear under
// another classification.
void TF_Classificacao_Fiscal_Detalhe_IPI_CFOP::ConfereDuplicata(plat::Query& q) {
    if (ExisteOutro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_CFOP"),
                    QStringLiteral("ID_CLASSIFICACAO_FISCAL_CFOP"),
                    q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL_CFOP")).value(),
                    q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value(),
                    QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                    q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()))
        Recusa(tr("ATENÇÃO: CFOP já Cadastrado. Por favor Verifique"), CODIGO_NATUREZA_OPERACAO,
               int(plat::MsgDlgType::Error));
}
