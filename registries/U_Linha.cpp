/*
 * Lists product lines in a grid, gives new ones their key and defaults, and checks each one before
 * it is posted. A single cached query feeds both the grid and the editor, so the two work on the
 * same current row. FormCreate makes the editor, and FormShow then reads the chart-of-accounts
 * setting that the checks and the editor both use. When a row is posted, the checks run in
 * sequence and the first failure shows a message and aborts. Part of the checking leans on the
 * editor, whose account query is reloaded and then read here.
 */
#include "registries/U_Linha.h"

#include "database/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "registries/U_Linha_Detalhe.h"

#include <QVBoxLayout>

namespace {

// Treats null and blank text alike: a SIGLA of three spaces is trimmed to nothing and counts as
// not informed.
bool vazio(const plat::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// Null, empty and 0 all mean "no commitment".
bool semCodigo(const plat::Field& f) {
    // The blank test runs first, so the number is read only from a field that holds some text.
    return vazio(f) || f.asFloat() == 0;
}

}  // namespace

// Sets up the query, its write statements, its hooks and the grid. The editor is made later, in
// FormCreate, which needs DS_Linha and DBGrid1 to exist.
TF_Linha::TF_Linha(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Linha"));
    setWindowTitle(tr("Linhas"));
    Q_Linha = new plat::Query(this);
    Q_Linha->setObjectName(QStringLiteral("Q_Linha"));
    // The lookups are left joins, so a line with a null unit, currency, cost object or commitment
    // still appears, with an empty description. EMPENHO is joined three times because a line can
    // hold three separate commitment codes.
    Q_Linha->setSql({
        QStringLiteral("SELECT X.* FROM ("),
        QStringLiteral("SELECT /*PRG#4173*/ L.*,"),
        QStringLiteral("       UQ.DESCRICAO DESCRICAO_UNIDADE_QUANTIDADE,"),
        QStringLiteral("       UP.DESCRICAO DESCRICAO_UNIDADE_PESO,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_MOEDA,"),
        QStringLiteral("       O.DESCRICAO OBJETO_CUSTO,"),
        QStringLiteral("       E.DESCRICAO EMPENHO,"),
        QStringLiteral("       EV.DESCRICAO DESCRICAO_EMPENHO_VISTA,"),
        QStringLiteral("       EP.DESCRICAO DESCRICAO_EMPENHO_PRAZO"),
        QStringLiteral("  FROM ZELTA_VEN.V_LINHA L"),
        QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA UQ ON UQ.CODIGO_UNIDADE_MEDIDA = "
                       "L.CODIGO_UNIDADE_QUANTIDADE"),
        QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = "
                       "L.CODIGO_UNIDADE_PESO"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = "
                       "L.CODIGO_MOEDA_FINANCEIRO"),
        QStringLiteral("  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                       "L.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ZELTA_GER.EMPENHO EV ON EV.CODIGO_EMPENHO = "
                       "L.CODIGO_EMPENHO_VISTA"),
        QStringLiteral("  LEFT JOIN ZELTA_GER.EMPENHO EP ON EP.CODIGO_EMPENHO = "
                       "L.CODIGO_EMPENHO_PRAZO"),
        QStringLiteral(" ORDER BY L.CODIGO_LINHA"),
        QStringLiteral(") X"),
    });
    // Posted changes wait in the query's cache and are written through the statements of
    // Upd_Linha. Those name only columns of LINHA; the joined descriptions are for display.
    Q_Linha->setCachedUpdates(true);
    // NVL stores 0 when the palletization flag is null. The other columns take the row's values as
    // they are, so any default for them has to be set on the row beforehand, as Q_LinhaAfterInsert
    // does.
    Upd_Linha.insertSql = {
        QStringLiteral("INSERT /*PRG#4173*/ INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, "
                       "SIGLA, DESCRICAO, PERMITE_DESCONTO, ORDEM_EXPEDICAO, FORMA_APURACAO_COTA, "
                       "CODIGO_UNIDADE_QUANTIDADE, CODIGO_UNIDADE_PESO, CODIGO_MOEDA_FINANCEIRO, "
                       "DESCONTO_TROCA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, CODIGO_EMPENHO_VISTA, "
                       "CODIGO_EMPENHO_PRAZO, LOCAL_EMBARQUE, VALIDA_PRODUCAO_EXPEDICAO, "
                       "PRODUTO_TERCEIRO, VALIDA_PALLETIZACAO_EXPEDICAO, HABILITA_PEPS, ORIGEM, "
                       "DIAS_ALERTA_PEPS, DIAS_BLOQUEIO_PEPS, PRODUTO_EXPORTACAO)"),
        QStringLiteral(
            "VALUES (:SEQUENCIAL_LINHA, :CODIGO_LINHA, :SIGLA, :DESCRICAO, "
            ":PERMITE_DESCONTO, :ORDEM_EXPEDICAO, :FORMA_APURACAO_COTA, "
            ":CODIGO_UNIDADE_QUANTIDADE, :CODIGO_UNIDADE_PESO, :CODIGO_MOEDA_FINANCEIRO, "
            ":DESCONTO_TROCA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, "
            ":CODIGO_EMPENHO_VISTA, :CODIGO_EMPENHO_PRAZO, :LOCAL_EMBARQUE, "
            ":VALIDA_PRODUCAO_EXPEDICAO, :PRODUTO_TERCEIRO, "
            "NVL(:VALIDA_PALLETIZACAO_EXPEDICAO, 0), :HABILITA_PEPS, :ORIGEM, "
            ":DIAS_ALERTA_PEPS, :DIAS_BLOQUEIO_PEPS, :PRODUTO_EXPORTACAO)")};
    // VALIDA_PRODUCAO_EXPEDICAO is set when the line is created, never afterwards.
    Upd_Linha.modifySql = {
        QStringLiteral("UPDATE /*PRG#4173*/ ZELTA_VEN.LINHA SET CODIGO_LINHA = :CODIGO_LINHA, "
                       "SIGLA = :SIGLA, DESCRICAO = :DESCRICAO, PERMITE_DESCONTO = "
                       ":PERMITE_DESCONTO, ORDEM_EXPEDICAO = :ORDEM_EXPEDICAO, "
                       "FORMA_APURACAO_COTA = :FORMA_APURACAO_COTA, CODIGO_UNIDADE_QUANTIDADE = "
                       ":CODIGO_UNIDADE_QUANTIDADE, CODIGO_UNIDADE_PESO = :CODIGO_UNIDADE_PESO, "
                       "CODIGO_MOEDA_FINANCEIRO = :CODIGO_MOEDA_FINANCEIRO, DESCONTO_TROCA = "
                       ":DESCONTO_TROCA, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, "
                       "CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_EMPENHO_VISTA = "
                       ":CODIGO_EMPENHO_VISTA, CODIGO_EMPENHO_PRAZO = :CODIGO_EMPENHO_PRAZO, "
                       "LOCAL_EMBARQUE = :LOCAL_EMBARQUE, PRODUTO_TERCEIRO = :PRODUTO_TERCEIRO, "
                       "VALIDA_PALLETIZACAO_EXPEDICAO = NVL(:VALIDA_PALLETIZACAO_EXPEDICAO, 0), "
                       "HABILITA_PEPS = :HABILITA_PEPS, ORIGEM = :ORIGEM, DIAS_ALERTA_PEPS = "
                       ":DIAS_ALERTA_PEPS, DIAS_BLOQUEIO_PEPS = :DIAS_BLOQUEIO_PEPS, "
                       "PRODUTO_EXPORTACAO = :PRODUTO_EXPORTACAO"),
        QStringLiteral(" WHERE SEQUENCIAL_LINHA = :OLD_SEQUENCIAL_LINHA")};
    // The OLD_ parameter carries the key as it was read, so the row is found by its stored value.
    Upd_Linha.deleteSql = {QStringLiteral("DELETE /*PRG#4173*/ FROM ZELTA_VEN.LINHA"),
                           QStringLiteral(" WHERE SEQUENCIAL_LINHA = :OLD_SEQUENCIAL_LINHA")};
    Q_Linha->setUpdateObject(&Upd_Linha);
    // The two hooks run inside the query's own insert and post, so they apply whether the action
    // starts from the list or from the editor.
    Q_Linha->afterInsert = [this](plat::Query& q) { Q_LinhaAfterInsert(q); };
    Q_Linha->beforePost = [this](plat::Query& q) { Q_LinhaBeforePost(q); };
    DS_Linha = new plat::DataSource(Q_Linha, this);
    DS_Linha->setObjectName(QStringLiteral("DS_Linha"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Linha);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_LINHA"), tr("Linha"), 70, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 320, true, {}},
                         {QStringLiteral("SIGLA"), tr("Sigla"), 80, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(560, 420);
}

// The base class goes first; the table, the grid and the editor are then handed to it. Creating
// the editor on DS_Linha makes it edit the row that is current in the grid.
void TF_Linha::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Linha;
    DefineGrade(DBGrid1);
    auto* editor = CriaJanela<TF_Linha_Detalhe>(DS_Linha, this);
    // Passed as a function and not as a number: the editor is created before FormShow reads the
    // setting, and a copy taken here would stay at 0.
    editor->plano_contas_unificado = [this] { return plano_contas_unificado; };
    DefineEditor(editor);
}

void TF_Linha::FormShow() {
    // Read ahead of the base class, so whatever the base does on show already sees the current
    // setting. Text that is not a number gives 0, which selects the plain commitment rules.
    plano_contas_unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    TF_EntryGrid2::FormShow();
}

TF_Linha_Detalhe* TF_Linha::Detalhe() const {
    // The cast is unchecked and holds because FormCreate hands DefineEditor a TF_Linha_Detalhe;
    // another editor class there would break it.
    return static_cast<TF_Linha_Detalhe*>(Editor());
}

void TF_Linha::Q_LinhaAfterInsert(plat::Query& q) {
    // The key is drawn as soon as the row is inserted, not on save, so the editor can already use
    // it to open the agents, cities and customers of the new line.
    q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("zelta_ven.sq_linha")));
    // These flags start at 0 and not at null. The names come in mixed case, so this depends on
    // fieldByName ignoring case.
    for (const char* f :
         {"Permite_desconto", "Desconto_Troca", "valida_producao_expedicao", "produto_terceiro",
          "valida_palletizacao_expedicao", "HABILITA_PEPS", "PRODUTO_EXPORTACAO"})
        q.fieldByName(QLatin1String(f)).setAsInteger(0);
    // Q, P and 1 are stored values of the editor's option groups: quota by quantity, origin
    // Desossa and loading at Caixaria. They must stay among the values listed there, or a new line
    // would open with no option chosen.
    q.fieldByName(QStringLiteral("forma_apuracao_cota")).setAsString(QStringLiteral("Q"));
    q.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("P"));
    q.fieldByName(QStringLiteral("LOCAL_EMBARQUE")).setAsInteger(1);
}

void TF_Linha::Recusa(const QString& mensagem, QWidget* foco) {
    plat::MessageDlg(mensagem, plat::MsgDlgType::Error, plat::mbOK);
    // Focus moves only to a control that can take it, so not to one on a hidden tab. This has to
    // happen before Abort, which leaves by an exception and stops the post.
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
    plat::Abort();
}

// One returned row is enough to accept the code. The setting picks the query: the unified chart
// also needs a CONTA equal to the code whose account has no children, while the plain rule asks
// only for an active commitment. A null code matches nothing in either query, so callers skip
// empty codes first.
bool TF_Linha::EmpenhoValido(const QVariant& codigoEmpenho) const {
    plat::Query c;
    if (plano_contas_unificado != 0)
        c.setSql({QStringLiteral(" SELECT /*PRG #4173*/ E.CODIGO_EMPENHO "),
                  QStringLiteral("   FROM ZELTA_GER.EMPENHO E, ZELTA_FIS.CONTA_CONTABIL CC "),
                  QStringLiteral("  WHERE E.ATIVO                   = 1 "),
                  QStringLiteral("    AND E.CODIGO_EMPENHO = CC.CONTA "),
                  QStringLiteral("    AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS("
                                 "CC.CODIGO_CONTA_CONTABIL) = 0 "),
                  QStringLiteral("    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO ")});
    else
        c.setSql({QStringLiteral("select /*PRG#4173*/ 1 from zelta_ger.empenho"),
                  QStringLiteral(" where codigo_empenho = :codigo_empenho "),
                  QStringLiteral("   and ativo = 1 ")});
    // One binding serves both texts, although the second spells the parameter in lower case.
    c.paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(codigoEmpenho);
    c.open();
    return !c.isEmpty();
}

void TF_Linha::Q_LinhaBeforePost(plat::Query& q) {
    // Recusa does not return, so each check below can assume that the earlier ones passed, and a
    // refused row stays in edit with its values.
    TF_Linha_Detalhe* e = Detalhe();
    if (vazio(q.fieldByName(QStringLiteral("codigo_linha"))))
        Recusa(tr("É necessário informar um código para a Linha!"), e->CODIGO_LINHA);

    const plat::Field& vista = q.fieldByName(QStringLiteral("codigo_empenho_vista"));
    // Blank and 0 pass unchecked, so this commitment is optional. The wording follows the same
    // setting that picks the query in EmpenhoValido.
    if (!semCodigo(vista) && !EmpenhoValido(vista.value()))
        Recusa(plano_contas_unificado != 0
                   ? tr("Conta Contábil a vista inválida! É necessário configurá-la "
                        "no cadastro de Plano de Contas! ")
                   : tr("Empenho a vista inexistente ou não está ativo !"));
    const plat::Field& prazo = q.fieldByName(QStringLiteral("codigo_empenho_prazo"));
    if (!semCodigo(prazo) && !EmpenhoValido(prazo.value()))
        Recusa(plano_contas_unificado != 0
                   ? tr("Conta Contábil a prazo inválida! É necessário configurá-la "
                        "no cadastro de Plano de Contas! ")
                   : tr("Empenho a prazo inexistente ou não está ativo !"));

    if (plano_contas_unificado == 1) {
        plat::Field& empenho = q.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
        // Reloads the editor's account query for the commitment being saved and refills the key 0
        // list in CLAUSULA_IN. The flags and the cost object query below read those two results,
        // so this call must come first.
        e->verifica_conta_contabil(empenho.value());
        const plat::Query* contas = e->Q_ContaContabil;
        // With no matching account both flags count as 0, so the cost object is cleared further
        // down.
        const bool temContas = !contas->isEmpty();
        const int objeto =
            temContas
                ? e->Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger()
                : 0;
        const int centro =
            temContas
                ? e->Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger()
                : 0;
        plat::Field& objetoCusto = q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        // The flag is a total over the accounts found: two accounts that each carry 1 give 2,
        // hence the test for 1 or more.
        if (objeto >= 1) {
            plat::Query c;
            // The cost object must be active and linked to at least one account of the key 0 list.
            // An empty cost object matches no row, so it is refused here as well.
            c.setSql({QStringLiteral("SELECT /*PRG#4173*/ 1"),
                      QStringLiteral("  FROM ZELTA_GER.OBJETO_CUSTO O, "
                                     "ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
                      QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"),
                      QStringLiteral("   AND O.ATIVO = 1"),
                      QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
                      QStringLiteral("   AND CO.CODIGO_CONTA_CONTABIL IN (SELECT NUMERO FROM "
                                     "ZELTA.CLAUSULA_IN WHERE CHAVE = 0)")});
            c.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objetoCusto.value());
            c.open();
            if (c.isEmpty())
                Recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! "
                          "Verificar Tabela de Rateio! "),
                       e->CODIGO_OBJETO_CUSTO);
        }
        // Code and description are cleared together, so the row does not show a cost object that
        // it no longer holds.
        if (centro == 0) {
            objetoCusto.clear();
            q.fieldByName(QStringLiteral("OBJETO_CUSTO")).clear();
        }
        // Same rule as for the cash and term commitments: blank or 0 skips the check.
        if (!semCodigo(empenho) && !EmpenhoValido(empenho.value()))
            Recusa(
                tr("Conta Contábil inválida! É necessário configurá-la no cadastro "
                   "de Plano de Contas! "));
    }

    if (vazio(q.fieldByName(QStringLiteral("DESCRICAO"))))
        Recusa(tr("Descrição não informada! Por favor informe a Descrição"), e->DESCRICAO);
    if (vazio(q.fieldByName(QStringLiteral("SIGLA"))))
        Recusa(tr("Sigla não informada! Por favor informe a Sigla"), e->SIGLA);
    // Only null is refused here, while the two texts above may not be blank either.
    if (q.fieldByName(QStringLiteral("ORIGEM")).isNull())
        Recusa(tr("Origem não informada! Por favor selecione a informação"));
}
