/*
 * Edits the FCP rate of a fiscal classification for one state, on the current row of the data
 * source's query. The constructor builds the three fields, fills the state's name when the UF
 * field is left, and hooks the query so that new rows get their classification and posts pass
 * through BeforePost. BeforePost insists on a rate and, for a new row, calls ConfereDuplicata to
 * keep one row per state.
 */
#include "fiscal/U_ClassificacaoFiscalDetalheFCP.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

using namespace RegrasFiscais;

TF_ClassificacaoFiscalDetalheFCP::TF_ClassificacaoFiscalDetalheFCP(plat::DataSource* ds,
                                                                   QWidget* parent)
    : GravaSemDuplicata<TF_DetailGrid5>(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_ClassificacaoFiscalDetalheFCP"));
    setWindowTitle(tr("Variações Fundo Combate Pobreza da Classificação Fiscal "));
    Formulario f(Conteudo(), ds);
    CampoCodigo* uf = f.codigo(QStringLiteral("UF"), QStringLiteral("NOME_ESTADO"), tr("UF"));
    UF = uf->codigo();
    // The typed value is used as it stands as the key into the state table, so it is held to two
    // capital letters.
    UF->setCharCase(plat::CharCase::Upper);
    UF->setMaxLength(2);
    ALIQUOTA_FCP = f.numero(QStringLiteral("ALIQUOTA_FCP"), tr("Alíquota FCP"), 2);
    ALIQUOTA_ICMS =
        f.numero(QStringLiteral("ALIQUOTA_ICMS"), tr("Somente se Alíquota ICMS igual"), 2);
    resize(480, 200);
    uf->escolhe([] {
          return F_PesquisaGlobal2->Open(
              QStringLiteral("SELECT /*PRG#1506*/ NOME \"Estado\", UF \"UF\" FROM "
                             "ZELTA_MAT.ESTADO ORDER BY NOME"),
              2, 1, 1, pgWordSearch);
      })->saida([this] {
        plat::Query* q = Variacao();
        if (!Editando(q)) return;
        const QVariant v = q->fieldByName(QStringLiteral("UF")).value();
        // An empty UF writes a null name, so the name of a previous state does not linger.
        q->fieldByName(QStringLiteral("NOME_ESTADO"))
            .setValue(Vazio(v) ? QVariant()
                               : BuscaValor(QStringLiteral("ZELTA_MAT.ESTADO"),
                                            QStringLiteral("NOME"), QStringLiteral("UF"), v));
    });

    plat::Query* q = ds->dataSet();
    // The rate starts at 0, a value BeforePost refuses, so the user has to enter one before the
    // row can be saved. ALIQUOTA_ICMS gets no starting value here.
    q->afterInsert = [this](plat::Query& v) {
        v.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).setValue(classificacao());
        v.fieldByName(QStringLiteral("ALIQUOTA_FCP")).setAsFloat(0);
    };
    q->beforePost = [this](plat::Query& v) { BeforePost(v); };
}

plat::Query* TF_ClassificacaoFiscalDetalheFCP::Variacao() const {
    return ds_->dataSet();
}

void TF_ClassificacaoFiscalDetalheFCP::FormShow() {
    // Set before the base FormShow, which runs with the field already chosen.
    FirstTabField = UF;
    TF_DetailGrid5::FormShow();
}

// Null and 0 are both treated as a missing rate. The duplicate search comes after that and only
// for a row being inserted.
void TF_ClassificacaoFiscalDetalheFCP::BeforePost(plat::Query& q) {
    const plat::Field& fcp = q.fieldByName(QStringLiteral("ALIQUOTA_FCP"));
    if (fcp.isNull() || fcp.asFloat() == 0)
        Recusa(tr("ATENÇÃO: É necessário informar o campo \"% Aliquota\"! Por favor verifique."),
               ALIQUOTA_FCP, int(plat::MsgDlgType::Information));
    if (q.state() == plat::DataSetState::Insert) ConfereDuplicata(q);
}

// Searches the classification's rows for another one with the same UF, passing this row's own id
// as well. The message joins the classification's id and description, so id 12 reads "(12) "
// followed by the description and a full stop.
void TF_ClassificacaoFiscalDetalheFCP::ConfereDuplicata(plat::Query& q) {
    const QVariant id = q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
    if (ExisteOutro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP"),
                    QStringLiteral("ID_CLASSIFICACAO_FISCAL_FCP"),
                    q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL_FCP")).value(), id,
                    QStringLiteral("UF"), q.fieldByName(QStringLiteral("UF")).value()))
        Recusa(tr("ATENÇÃO: A UF informada já foi cadastrada para Classificação Fiscal: (") +
                   Numero(id) + QStringLiteral(") ") +
                   BuscaValor(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                              QStringLiteral("DESCRICAO"),
                              QStringLiteral("ID_CLASSIFICACAO_FISCAL"), id)
                       .toString() +
                   QStringLiteral("."),
               UF, int(plat::MsgDlgType::Warning));
}
