/*
 * Builds and drives the entry window for one customer's PIS/COFINS variation, working directly on
 * the current row of the data source's query. The constructor creates the bound fields, gives each
 * code field a lookup and an exit rule, and hooks the query's afterInsert and beforePost. Leaving
 * a code field checks the code and fills the descriptive fields beside it, and a lookup ends in
 * that same exit rule. The situation also drives the revenue nature: its exit rule reruns
 * RegraNatureza, and BeforePost demands a nature only while that field is enabled. Every refusal
 * goes through Recusa, and the code after it is written on the understanding that it does not
 * return.
 */
#include "fiscal/U_ClassificacaoFiscalDetalheCliente.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QToolButton>

using namespace RegrasFiscais;

namespace {
// Recusa takes the dialog kind as an int, so the cast is made once here for the plain information
// messages.
const int informacao = int(plat::MsgDlgType::Information);
}

TF_ClassificacaoFiscalDetalheCliente::TF_ClassificacaoFiscalDetalheCliente(plat::DataSource* ds,
                                                                           QWidget* parent)
    : GravaSemDuplicata<TF_DetailGrid5>(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_ClassificacaoFiscalDetalheCliente"));
    setWindowTitle(tr("Variações PIS/COFINS por Cliente da Classificação Fiscal "));
    Formulario f(Conteudo(), ds);
    CampoCodigo* cliente =
        f.codigo(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), tr("Cliente"));
    CODIGO_CLIENTE = cliente->codigo();
    CampoCodigo* situacao =
        f.codigo(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                 QStringLiteral("DESC_SITUACAO_TRIBUTARIA"), tr("Situação Tributária"));
    CODIGO_SITUACAO_PIS_COFINS = situacao->codigo();
    ALIQUOTA_PIS = f.numero(QStringLiteral("ALIQUOTA_PIS"), tr("Alíquota PIS"), 2);
    ALIQUOTA_COFINS = f.numero(QStringLiteral("ALIQUOTA_COFINS"), tr("Alíquota COFINS"), 2);
    CampoCodigo* natureza =
        f.codigo(QStringLiteral("CODIGO_NATUREZA_RECEITA"), QStringLiteral("OBS_NATUREZA_RECEITA"),
                 tr("Natureza Receita Não Tributada"));
    CODIGO_NATUREZA_RECEITA = natureza->codigo();
    // The search button is kept along with the edit because RegraNatureza hands both to the shared
    // rule.
    Pesquisa_CODIGO_NATUREZA_RECEITA = natureza->botao();
    CampoCodigo* observacao =
        f.codigo(QStringLiteral("ID_OBSERVACAO_PIS_COFINS"), QStringLiteral("DESC_OBSERVACAO"),
                 tr("Observação PIS/COFINS"));
    ID_OBSERVACAO_PIS_COFINS = observacao->codigo();
    resize(620, 300);

    // A cancelled lookup clears the field, then its exit rule runs.
    const auto limpaOuEscolhe = [this](CampoCodigo* campo, const QString& nome,
                                       std::function<QString()> sql) {
        // The handler outlives the constructor, so it captures campo, nome and sql by value. The
        // SQL comes as a function, not as text, because two of the queries depend on the current
        // classification or situation and have to be built at the moment of the click.
        campo->pesquisa([this, campo, nome, sql] {
            const QVariant v = F_PesquisaGlobal2->Open(sql(), 1, 2, 1, pgWordSearch);
            plat::Query* q = Variacao();
            // The row may only be in browse state when the button is pressed; it has to be in edit
            // before the field is written, and the exit rules of the customer, nature and
            // observation do nothing on a row that is not being edited.
            if (!Editando(q)) q->edit();
            q->fieldByName(nome).setValue(v.isNull() ? QVariant() : v);
            campo->sai();
        });
    };
    // NOT EXISTS leaves out customers that already have a variation in this classification, so the
    // list offers only those that ConfereDuplicata would accept. A code typed by hand bypasses
    // this filter and is caught when the new row is posted.
    limpaOuEscolhe(cliente, QStringLiteral("CODIGO_CLIENTE"), [this] {
        return QStringLiteral(
                   "SELECT /*PRG#1505*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão "
                   "Social\" FROM ZELTA_FIN.CLIENTE C WHERE NOT EXISTS (SELECT 1 FROM "
                   "ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE P WHERE P.CODIGO_CLIENTE = "
                   "C.CODIGO_CLIENTE AND P.ID_CLASSIFICACAO_FISCAL = %1) ORDER BY 1")
            .arg(Numero(classificacao()));
    });
    limpaOuEscolhe(situacao, QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), [] {
        return QStringLiteral(
            "SELECT /*PRG#1505*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", "
            "DESCRICAO \"Descrição\" FROM "
            "ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ORDER BY 1");
    });
    // Only natures of the situation now in the row are listed, which matches the pair that
    // NaturezaExit looks up. The situation therefore has to be chosen first.
    limpaOuEscolhe(natureza, QStringLiteral("CODIGO_NATUREZA_RECEITA"), [this] {
        return QStringLiteral(
                   "SELECT /*PRG#1505*/ CODIGO_NATUREZA_RECEITA \"Código\", "
                   "SUBSTR(OBSERVACAO, 1, 250) \"Observação\", DESCRICAO \"Descrição\" "
                   "FROM ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS WHERE "
                   "CODIGO_SITUACAO_PIS_COFINS = %1 ORDER BY 1")
            .arg(Literal(
                Variacao()->fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")).asString()));
    });
    limpaOuEscolhe(observacao, QStringLiteral("ID_OBSERVACAO_PIS_COFINS"), [] {
        return QStringLiteral(
            "SELECT /*PRG#1505*/ ID_OBSERVACAO_PIS_COFINS \"Código\", "
            "SUBSTR(OBSERVACAO, 1, 250) \"Observação\" FROM "
            "ZELTA_FIS.OBSERVACAO_PIS_COFINS ORDER BY 1");
    });
    cliente->saida([this] { ClienteExit(); });
    situacao->saida([this] { SituacaoExit(); });
    natureza->saida([this] { NaturezaExit(); });
    observacao->saida([this] {
        if (Editando(Variacao()))
            RegrasFiscais::ObservacaoExit(*Variacao(), QStringLiteral("ID_OBSERVACAO_PIS_COFINS"),
                                          QStringLiteral("DESC_OBSERVACAO"),
                                          ID_OBSERVACAO_PIS_COFINS);
    });

    plat::Query* q = ds->dataSet();
    // A new row gets its key from the sequence at once, so ConfereDuplicata already has an id to
    // pass when the row is posted. The rates start at 0 instead of null.
    q->afterInsert = [this](plat::Query& v) {
        v.fieldByName(QStringLiteral("ID_CF_CLIENTE"))
            .setAsFloat(ProximoSequencial(QStringLiteral("zelta_fis.sq_cf_cliente")));
        v.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).setValue(classificacao());
        v.fieldByName(QStringLiteral("ALIQUOTA_PIS")).setAsFloat(0);
        v.fieldByName(QStringLiteral("ALIQUOTA_COFINS")).setAsFloat(0);
    };
    // These handlers capture this and are stored in the query, so the query must not insert or
    // post through them once the window is gone.
    q->beforePost = [this](plat::Query& v) { BeforePost(v); };
}

plat::Query* TF_ClassificacaoFiscalDetalheCliente::Variacao() const {
    return ds_->dataSet();
}

// The situation rule runs first so that the fields reflect the loaded row before the window is
// used, and FirstTabField is set before the base FormShow. Focus is requested only if the customer
// edit can take it.
void TF_ClassificacaoFiscalDetalheCliente::FormShow() {
    SituacaoExit();
    FirstTabField = CODIGO_CLIENTE;
    TF_DetailGrid5::FormShow();
    if (CODIGO_CLIENTE->isVisible() && CODIGO_CLIENTE->isEnabled()) CODIGO_CLIENTE->setFocus();
}

// Keeps the code and the name in step: an empty code clears both, a known one writes the name
// found in the customer table, and an unknown one clears both before the refusal, so no stale name
// stays beside a rejected code.
void TF_ClassificacaoFiscalDetalheCliente::ClienteExit() {
    plat::Query* q = Variacao();
    if (!Editando(q)) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_CLIENTE"));
    plat::Field& nome = q->fieldByName(QStringLiteral("RAZAO_SOCIAL"));
    if (Vazio(codigo.value())) {
        codigo.clear();
        nome.clear();
        return;
    }
    const QVariant razao =
        BuscaValor(QStringLiteral("ZELTA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("CODIGO_CLIENTE"), codigo.value());
    if (razao.isNull()) {
        codigo.clear();
        nome.clear();
        Recusa(tr("ATENÇÃO: O cliente informado é inválido!"), CODIGO_CLIENTE, informacao);
    }
    nome.setValue(razao);
}

// Unlike the other exit rules this one does not require edit state, because FormShow also calls it
// on a row that is merely being shown. RegraNatureza follows since the nature depends on the
// situation.
void TF_ClassificacaoFiscalDetalheCliente::SituacaoExit() {
    plat::Query* q = Variacao();
    if (!q) return;
    RegrasFiscais::SituacaoPisCofinsExit(
        *q, QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
        QStringLiteral("DESC_SITUACAO_TRIBUTARIA"), QStringLiteral("ALIQUOTA_PIS"),
        QStringLiteral("ALIQUOTA_COFINS"), ALIQUOTA_PIS, ALIQUOTA_COFINS, nullptr, informacao,
        CODIGO_SITUACAO_PIS_COFINS);
    RegraNatureza();
}

void TF_ClassificacaoFiscalDetalheCliente::RegraNatureza() {
    plat::Query* q = Variacao();
    if (!q) return;
    RegrasFiscais::RegraNatureza(
        *q, QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), CODIGO_NATUREZA_RECEITA,
        Pesquisa_CODIGO_NATUREZA_RECEITA,
        {QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"), QStringLiteral("OBS_NATUREZA_RECEITA"),
         QStringLiteral("CODIGO_NATUREZA_RECEITA")});
}

// A nature is identified by situation and code together, and the row stores its id as well as the
// code. All three fields change as a group: an empty or unknown code clears id, code and text, and
// a match fills id and text.
void TF_ClassificacaoFiscalDetalheCliente::NaturezaExit() {
    plat::Query* q = Variacao();
    if (!Editando(q)) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_NATUREZA_RECEITA"));
    plat::Field& id = q->fieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"));
    plat::Field& obs = q->fieldByName(QStringLiteral("OBS_NATUREZA_RECEITA"));
    if (Vazio(codigo.value())) {
        id.clear();
        codigo.clear();
        obs.clear();
        return;
    }
    const NaturezaReceita n = LeNaturezaReceita(
        q->fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")).value(), codigo.value());
    if (!n.encontrada) {
        id.clear();
        codigo.clear();
        obs.clear();
        Recusa(tr("ATENÇÃO: A Natureza Receita Não Tributada informada é inválida!"),
               CODIGO_NATUREZA_RECEITA, informacao);
    }
    id.setValue(n.id);
    // Cut to 250 characters, the same length the lookup's SUBSTR shows.
    obs.setAsString(n.observacao.left(250));
}

// Runs before each post and stops at the first missing value, in the order customer, situation,
// nature. A customer code of 0 counts as missing, just like an empty one.
void TF_ClassificacaoFiscalDetalheCliente::BeforePost(plat::Query& q) {
    const QVariant cliente = q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    if (Vazio(cliente) || cliente.toDouble() == 0)
        Recusa(tr("ATENÇÃO: É necessário informar o campo Cliente! Por favor verifique."),
               CODIGO_CLIENTE, informacao);
    if (Vazio(q.fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")).value()))
        Recusa(tr("ATENÇÃO: É necessário informar o campo Situacao Tributária! Por favor "
                  "verifique."),
               CODIGO_SITUACAO_PIS_COFINS, informacao);
    const QVariant natureza =
        q.fieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS")).value();
    // The test is on the id, which NaturezaExit fills only when the code was found, and not on the
    // typed code. With the edit disabled the nature is not required at all.
    if (CODIGO_NATUREZA_RECEITA->isEnabled() && (Vazio(natureza) || natureza.toDouble() == 0))
        Recusa(tr("ATENÇÃO: É necessário informar o campo Natureza Receita Não Tributada! Por "
                  "favor verifique."),
               CODIGO_NATUREZA_RECEITA, informacao);
    // A rate the user emptied is stored as 0, never as null.
    for (const char* c : {"ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
        if (q.fieldByName(QLatin1String(c)).isNull()) q.fieldByName(QLatin1String(c)).setAsFloat(0);
    // Only a new row is checked from here; it comes last, so the table is queried only once the
    // required fields are filled.
    if (q.state() == plat::DataSetState::Insert) ConfereDuplicata(q);
}

// Looks for another row with the same customer in the same classification. The row's own id goes
// along so that the search can tell it from the others.
void TF_ClassificacaoFiscalDetalheCliente::ConfereDuplicata(plat::Query& q) {
    if (ExisteOutro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE"),
                    QStringLiteral("ID_CF_CLIENTE"),
                    q.fieldByName(QStringLiteral("ID_CF_CLIENTE")).value(),
                    q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value(),
                    QStringLiteral("CODIGO_CLIENTE"),
                    q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()))
        Recusa(tr("ATENÇÃO: O Cliente informado já foi cadastrado! Selecione outro cliente ou "
                  "altere o registro existente."),
               CODIGO_CLIENTE, int(plat::MsgDlgType::Confirmation));
}
