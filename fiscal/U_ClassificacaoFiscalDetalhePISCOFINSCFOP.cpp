/*
 * Builds the entry form for one variation row and hangs its rules on the data source's own
 * dataset, so they run wherever that row is inserted or posted. Two windows share the code and
 * differ in table, key and sequence, which their public constructors hand to the protected one.
 * Leaving a field looks up its code and writes the descriptions into the row being edited; the
 * situation also governs the rates and the revenue nature. Posting then checks the nature against
 * the situation and the CFOP against the rows already stored. The dataset must be attached before
 * the window is built.
 */
#include "fiscal/U_ClassificacaoFiscalDetalhePISCOFINSCFOP.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QToolButton>

using namespace RegrasFiscais;

// Delegates all the building to the protected constructor and then sets just the name and title,
// which the twin sets for itself.
TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(
    plat::DataSource* ds, QWidget* parent)
    : TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(
          ds, parent, QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_PC"),
          QStringLiteral("ID_CLASSIFICACAO_PC"),
          QStringLiteral("ZELTA_FIS.SQ_CLASSIFICACAO_FISCAL_PC")) {
    setObjectName(QStringLiteral("F_ClassificacaoFiscalDetalhePISCOFINSCFOP"));
    setWindowTitle(tr("Variações PIS/COFINS por CFOP da Classificação Fiscal"));
}

// Goes straight to the protected constructor, so nothing set in the base window's public
// constructor applies here. The sequence is passed by name because it can't be formed from the
// table: the table ends in PC_FISICA, the sequence in PC_FIS.
TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica::TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica(
    plat::DataSource* ds, QWidget* parent)
    : TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(
          ds, parent, QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA"),
          QStringLiteral("ID_CLASSIFICACAO_PC_FISICA"),
          QStringLiteral("ZELTA_FIS.SQ_CLASSIFICACAO_FISCAL_PC_FIS")) {
    setObjectName(QStringLiteral("F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica"));
    setWindowTitle(
        tr("Variações PIS/COFINS por CFOP da Classificação Fiscal - Consumidor "
           "Final/Pessoa Fisica"));
}

// Builds the controls, then the search and exit handlers, then the dataset handlers. ds is used
// both for binding the fields and for its dataset, which is called without a null test at the end,
// so it must already have one.
TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(
    plat::DataSource* ds, QWidget* parent, const QString& tabela, const QString& chave,
    const QString& sequencia)
    : GravaSemDuplicata<TF_DetailGrid2>(parent), ds_(ds), tabela_(tabela), chave_(chave) {
    Formulario f(Conteudo(), ds);
    CampoCodigo* cfop = f.codigo(QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                                 QStringLiteral("NATUREZA_OPERACAO"), tr("CFOP"));
    CODIGO_NATUREZA_OPERACAO = cfop->codigo();
    CampoCodigo* situacao =
        f.codigo(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                 QStringLiteral("SITUACAO_TRIBUTARIA"), tr("Situação Tributária"));
    CODIGO_SITUACAO_PIS_COFINS = situacao->codigo();
    ALIQUOTA_PIS = f.numero(QStringLiteral("ALIQUOTA_PIS"), tr("Alíquota PIS"), 2);
    ALIQUOTA_COFINS = f.numero(QStringLiteral("ALIQUOTA_COFINS"), tr("Alíquota COFINS"), 2);
    CampoCodigo* natureza =
        f.codigo(QStringLiteral("CODIGO_NATUREZA_RECEITA"),
                 QStringLiteral("DESC_NATUREZA_RECEITA_PC"), tr("Natureza Receita Não Tributada"));
    CODIGO_NATUREZA_RECEITA = natureza->codigo();
    // The search button is kept for this field because RegraNatureza hands it over together with
    // the edit, so both follow the situation.
    Pesquisa_CODIGO_NATUREZA_RECEITA = natureza->botao();
    CampoCodigo* observacao =
        f.codigo(QStringLiteral("ID_OBSERVACAO_PIS_COFINS"),
                 QStringLiteral("DESC_OBSERVACAO_PIS_COFINS"), tr("Observação PIS/COFINS"));
    ID_OBSERVACAO_PIS_COFINS = observacao->codigo();
    resize(620, 300);

    // The exit handler acts on a row in edit or insert only, since the lookup writes the CFOP's
    // description into it; tabbing through a row being browsed changes nothing.
    cfop->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1503*/ CODIGO_NATUREZA_OPERACAO \"CFOP\", NOME "
                               "\"Descrição\" FROM ZELTA_MAT.NATUREZA_OPERACAO ORDER BY 1"),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this] {
            if (Editando(Variacao()))
                CfopExit(*Variacao(), QStringLiteral("NATUREZA_OPERACAO"),
                         CODIGO_NATUREZA_OPERACAO);
        });
    situacao
        ->escolhe([this] {
            // Only the situations of the CFOP's operation (none without a CFOP); the CFOP is a
            // number read from the row.
            const QVariant c =
                Variacao()->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
            // A CFOP of 5102 puts 5102 in the inner select, which yields its operation. An empty
            // one puts 0, the inner select finds no row and gives NULL, and a comparison with NULL
            // matches no situation.
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1503*/ S.CODIGO_SITUACAO_PIS_COFINS \"Código\", "
                               "S.DESCRICAO \"Descrição\" FROM "
                               "ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.OPERACAO = "
                               "(SELECT N.OPERACAO FROM ZELTA_MAT.NATUREZA_OPERACAO N WHERE "
                               "N.CODIGO_NATUREZA_OPERACAO = %1) ORDER BY 1")
                    .arg(Numero(Vazio(c) ? QVariant(0) : c)),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this] { SituacaoExit(); });
    natureza
        ->escolhe([this] {
            // The list is narrowed to the row's current situation, the same pair of situation and
            // code that NaturezaExit looks up. The situation code is handled as text, so a leading
            // zero counts.
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1503*/ CODIGO_NATUREZA_RECEITA \"Código\", DESCRICAO "
                               "\"Descrição\", ID_NATUREZA_RECEITA_PIS_COFINS \"ID\" FROM "
                               "ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS WHERE "
                               "CODIGO_SITUACAO_PIS_COFINS = %1 ORDER BY 1")
                    .arg(Literal(Variacao()
                                     ->fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"))
                                     .asString())),
                1, 2, 1, pgWordSearch);
        })
        ->saida([this] { NaturezaExit(); });
    observacao
        ->pesquisa([this, observacao] {
            // This search writes the row itself. A null result empties the observation, it doesn't
            // keep the previous one.
            const QVariant v = F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG#1503*/ ID_OBSERVACAO_PIS_COFINS \"Código\", "
                               "SUBSTR(OBSERVACAO, 1, 250) \"Observação\" FROM "
                               "ZELTA_FIS.OBSERVACAO_PIS_COFINS ORDER BY 1"),
                1, 2, 1, pgWordSearch);
            plat::Query* q = Variacao();
            // The row must be in edit before the value is set, and also for the exit handler
            // below, which passes over a row that is not being edited.
            if (!Editando(q)) q->edit();
            q->fieldByName(QStringLiteral("ID_OBSERVACAO_PIS_COFINS"))
                .setValue(v.isNull() ? QVariant() : v);
            observacao->sai();
        })
        ->saida([this] {
            if (Editando(Variacao()))
                RegrasFiscais::ObservacaoExit(
                    *Variacao(), QStringLiteral("ID_OBSERVACAO_PIS_COFINS"),
                    QStringLiteral("DESC_OBSERVACAO_PIS_COFINS"), ID_OBSERVACAO_PIS_COFINS);
        });

    plat::Query* q = ds->dataSet();
    // The key is drawn at insert, not at post, so the duplicate check has a key for new rows as
    // well as changed ones; an insert that is cancelled leaves a gap in the numbering. chave and
    // sequencia are captured by copy because the constructor's references end before the handler
    // runs.
    q->afterInsert = [this, chave, sequencia](plat::Query& v) {
        v.fieldByName(chave).setAsFloat(ProximoSequencial(sequencia));
        v.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).setValue(classificacao());
        // Both rates start at 0, so a row posted without touching them holds a number and not a
        // null.
        v.fieldByName(QStringLiteral("ALIQUOTA_PIS")).setAsFloat(0);
        v.fieldByName(QStringLiteral("ALIQUOTA_COFINS")).setAsFloat(0);
    };
    // Assigned to the dataset and not to the window, so a post started from elsewhere goes through
    // the same checks.
    q->beforePost = [this](plat::Query& v) { BeforePost(v); };
}

// Asks the data source each time and may give null, which SituacaoExit and RegraNatureza test for.
plat::Query* TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::Variacao() const {
    return ds_->dataSet();
}

// The situation's rules are applied before the base window shows, to match the row already loaded.
// RegraNatureza runs once more afterwards, so its setting of the nature field and button is the
// last one made.
void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::FormShow() {
    FirstTabField = CODIGO_NATUREZA_OPERACAO;
    SituacaoExit();
    TF_DetailGrid2::FormShow();
    RegraNatureza();
}

// Has no test for editing, unlike the other exits, because FormShow calls it for a row that is
// just being browsed. With the dataset closed the CFOP goes in as an empty value.
void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::SituacaoExit() {
    plat::Query* q = Variacao();
    if (!q) return;
    const QVariant cfop = q->active()
                              ? q->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()
                              : QVariant();
    RegrasFiscais::SituacaoPisCofinsExit(
        *q, QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral("SITUACAO_TRIBUTARIA"),
        QStringLiteral("ALIQUOTA_PIS"), QStringLiteral("ALIQUOTA_COFINS"), ALIQUOTA_PIS,
        ALIQUOTA_COFINS, &cfop, int(plat::MsgDlgType::Error), CODIGO_SITUACAO_PIS_COFINS);
    // Tested after the situation's rules, which are given both rate fields. The focus moves on
    // only if it is still in the situation field, so a user who clicked elsewhere is not pulled
    // back.
    if (ALIQUOTA_PIS->isVisible() && ALIQUOTA_PIS->isEnabled() &&
        CODIGO_SITUACAO_PIS_COFINS->hasFocus())
        ALIQUOTA_PIS->setFocus();
    RegraNatureza();
}

void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::RegraNatureza() {
    plat::Query* q = Variacao();
    if (!q) return;
    // The namespace must be written out: inside the class the plain name would find this method
    // and not the shared rule.
    RegrasFiscais::RegraNatureza(
        *q, QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), CODIGO_NATUREZA_RECEITA,
        Pesquisa_CODIGO_NATUREZA_RECEITA,
        {QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"),
         QStringLiteral("DESC_NATUREZA_RECEITA_PC"), QStringLiteral("CODIGO_NATUREZA_RECEITA")});
}

// Turns the typed code into the id and description. The code is looked up together with the
// situation, so the situation has to be filled first.
void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::NaturezaExit() {
    plat::Query* q = Variacao();
    if (!Editando(q)) return;
    const QVariant codigo = q->fieldByName(QStringLiteral("CODIGO_NATUREZA_RECEITA")).value();
    plat::Field& id = q->fieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"));
    plat::Field& desc = q->fieldByName(QStringLiteral("DESC_NATUREZA_RECEITA_PC"));
    if (Vazio(codigo)) {
        id.clear();
        desc.clear();
        return;
    }
    const NaturezaReceita n = LeNaturezaReceita(
        q->fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")).value(), codigo);
    if (!n.encontrada) {
        // Cleared before the refusal, so the row can't keep the id of the previous nature beside a
        // code that was not found.
        id.clear();
        desc.clear();
        Recusa(tr("Natureza Receita Não Tributada Não Cadastrada!"), CODIGO_NATUREZA_RECEITA,
               int(plat::MsgDlgType::Error));
    }
    id.setValue(n.id);
    desc.setAsString(n.descricao);
}

// Runs before each post of the dataset. It composes the two display texts and makes the checks
// that leaving a field can't guarantee, since fields may be changed in any order.
void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::BeforePost(plat::Query& q) {
    const QString situacao = q.fieldByName(QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")).asString();
    // Code and description are joined into one text: "06" and "Alíquota zero" become "06 -
    // Alíquota zero".
    q.fieldByName(QStringLiteral("CONCAT_SITUACAO"))
        .setAsString(situacao + QStringLiteral(" - ") +
                     q.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA")).asString());
    const QString codigoNatureza =
        q.fieldByName(QStringLiteral("CODIGO_NATUREZA_RECEITA")).asString();
    // For situations that answer 'O' a nature code is compulsory; blanks alone count as empty.
    if (obrigaNaturezaReceitaNTributada(situacao) == u'O' && codigoNatureza.trimmed().isEmpty())
        Recusa(MensagemErroNaturezaReceita(), CODIGO_NATUREZA_RECEITA,
               int(plat::MsgDlgType::Warning));
    q.fieldByName(QStringLiteral("CONCAT_NATUREZA_RECEITA_PC"))
        .setAsString(codigoNatureza + QStringLiteral(" - ") +
                     q.fieldByName(QStringLiteral("DESC_NATUREZA_RECEITA_PC")).asString());
    const QVariant natureza =
        q.fieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS")).value();
    // Catches a situation changed after the nature was chosen. If the nature belongs to "04" and
    // the row now says "06", the table gives "04", the texts differ and the post is refused. A row
    // without a nature id skips the lookup.
    if (!Vazio(natureza) && BuscaValor(QStringLiteral("ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS"),
                                       QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                                       QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"), natureza)
                                    .toString() != situacao)
        Recusa(tr("ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação "
                  "Tributária informada. Por favor Verifique"),
               CODIGO_NATUREZA_RECEITA, int(plat::MsgDlgType::Error));
    ConfereDuplicata(q);
}

// A CFOP may appear once per classification in this window's own table, so the same CFOP can stand
// in both the legal-entity and the final-consumer tables. The row's own key goes along to tell it
// apart from the others.
void TF_ClassificacaoFiscalDetalhePISCOFINSCFOP::ConfereDuplicata(plat::Query& q) {
    if (ExisteOutro(tabela_, chave_, q.fieldByName(chave_).value(),
                    q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value(),
                    QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                    q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()))
        Recusa(tr("ATENÇÃO: CFOP já Cadastrado. Por favor Verifique"), CODIGO_NATUREZA_OPERACAO,
               int(plat::MsgDlgType::Error));
}
