/*
 * Edits one group on the list's own data source, with tabs for its accounts, consumption,
 * suppliers, users and transfers, backed by queries on the group's codes. The constructor builds
 * the pages and hangs defaults and checks on the queries; FormShow then picks the panels that
 * apply, opens the details and sets the consumption mode from the row. Sub-rows store the group's
 * codes, so the buttons that add them first have GravaAntes save a new group. On saving,
 * Q_GrupoBeforePost resolves codes to ids and sets Tipo_Operacao and EnviaWebHooks, from which
 * PostaGrupo decides whether to send the group.
 */
#include "registries/U_Grupo_Detalhe.h"

#include "database/ContasContabeis.h"
#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "framework/ListaSubregistros.h"
#include "framework/U_Erro.h"
#include "integration/WebhooksApiGrupo.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "registries/ContasDoGrupo.h"
#include "registries/PaginaComGrade.h"
#include "registries/U_Grupo_Detalhe_Assistente.h"
#include "registries/U_Grupo_Detalhe_Conta.h"
#include "registries/U_Grupo_Detalhe_Linhas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two keys under which PostaGrupo asks whether the integration is configured. Without a
// configuration for the pair the group is saved and nothing is sent.
const QString kApi = QStringLiteral("DalvessaWebhooks");
const QString kRecurso = QStringLiteral("Grupos");

// Null, an empty text and a text of blanks count alike, so a number field the user filled with
// spaces is treated as cleared and not looked up.
bool vazio(const plat::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

QRadioButton* radio(QWidget* pai, const char* nome, const QString& titulo) {
    auto* r = new QRadioButton(titulo, pai);
    r->setObjectName(QLatin1String(nome));
    // "Todas as Contas" unchecks on a second click: the three are kept exclusive by hand.
    r->setAutoExclusive(false);
    return r;
}

// Grids start read-only because their rows are edited in separate windows.
// DBGrid_GrupoObjetoEmpenho is the exception and is opened for typing further down in the
// constructor.
TDBGrid* grade(QWidget* pai, const char* nome, plat::DataSource* ds,
               const QList<plat::GridColumn>& colunas) {
    auto* g = new TDBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setDataSource(ds);
    g->setColumns(colunas);
    g->setReadOnly(true);
    return g;
}

// With cached updates a post or a delete stays in memory until applyUpdates sends it, so a query
// made here needs an UpdateSql attached before its rows can be written. The query belongs to
// `pai`, which deletes it as a QObject child.
plat::Query* consulta(QObject* pai, const char* nome, const QStringList& sql) {
    auto* q = new plat::Query(pai);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    q->setCachedUpdates(true);
    return q;
}

// The condition on the group's own rows, by the codes of the editor's row.
const QString kDoGrupo =
    QStringLiteral(" WHERE X.CODIGO_FAMILIA = :CODIGO_FAMILIA AND X.CODIGO_GRUPO = :CODIGO_GRUPO");

}  // namespace

// `ds` is the list's data source: the header controls, the account panel and the consumption
// fields are bound to the list's current row, and a change made here is a change of that row. The
// order below matters where a lambda uses a window or a query, since the pointers are filled as
// the constructor advances.
TF_Grupo_Detalhe::TF_Grupo_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe"));
    setWindowTitle(tr("Detalhe Grupo"));
    auto* corpo = new QVBoxLayout(Conteudo());

    // ---- Header.
    auto* cabecalho = new QWidget(Conteudo());
    Formulario topo(cabecalho, ds);
    auto* familia = topo.codigo(QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("NOME_FAMILIA"),
                                tr("Família"));
    CODIGO_FAMILIA = familia->codigo();
    Pesquisa_CODIGO_FAMILIA = familia->botao();
    NOME_FAMILIA = familia->descricao();
    familia->escolhe([] {
        return F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT /*PRG # 1672*/ CODIGO_FAMILIA \"Código\", NOME \"Família\" "
                           "FROM ZELTA_MAT.FAMILIA"),
            1, 2, 1, pgWordSearch);
    });
    // The exit step fills the family's name and, for a new group, proposes the next free code
    // inside that family.
    familia->saida([this] { CODIGO_FAMILIAExit(); });
    CODIGO_GRUPO = topo.numero(QStringLiteral("CODIGO_GRUPO"), tr("Grupo"), 0);
    CODIGO_GRUPO->setMaximumWidth(100);
    NOME_GRUPO = topo.edit(QStringLiteral("NOME_GRUPO"), tr("Descrição"));
    // The field receives the text of the chosen item, so the spellings below, without accents, are
    // what a stored row is matched against. Changing one would leave the groups already saved with
    // the old text out of the list.
    SEMANA_COMPRA = ligaCampo(new plat::DBComboBox(cabecalho), ds, QStringLiteral("SEMANA_COMPRA"));
    SEMANA_COMPRA->addItems({QStringLiteral("Domingo"), QStringLiteral("Segunda"),
                             QStringLiteral("Terca"), QStringLiteral("Quarta"),
                             QStringLiteral("Quinta"), QStringLiteral("Sexta"),
                             QStringLiteral("Sabado")});
    topo.linha(SEMANA_COMPRA, tr("Semana"));
    // The margin fields sit in panels of their own so that FormShow can hide a field together with
    // its label.
    Panel_Margem_Lucro = new QWidget(cabecalho);
    Panel_Margem_Lucro->setObjectName(QStringLiteral("Panel_Margem_Lucro"));
    {
        Formulario f(Panel_Margem_Lucro, ds);
        MARGEM_LUCRO = f.numero(QStringLiteral("MARGEM_LUCRO"), tr("Margem de Lucro %"), 2);
    }
    topo.layout()->addRow(Panel_Margem_Lucro);
    INDICE_TOLERANCIA =
        topo.numero(QStringLiteral("INDICE_TOLERANCIA"),
                    tr("Índice Tolerância para Fechamento da Recepção Física - Quantidade %"), 2);
    INDICE_TOLERANCIA->setMaximumWidth(100);
    // The limit is checked on leaving the field, not when the row is posted.
    INDICE_TOLERANCIA->OnExit = [this] { INDICE_TOLERANCIAExit(); };
    Panel_Margem = new QWidget(cabecalho);
    Panel_Margem->setObjectName(QStringLiteral("Panel_Margem"));
    {
        Formulario f(Panel_Margem, ds);
        MARGEM = f.numero(QStringLiteral("MARGEM"), tr("Margem %"), 2);
    }
    topo.layout()->addRow(Panel_Margem);
    ATIVO = topo.marca(QStringLiteral("ATIVO"), tr("Ativo"));
    GERA_SOLICITACAO_AUTOMATICA = topo.marca(QStringLiteral("GERA_SOLICITACAO_AUTOMATICA"),
                                             tr("Gerar Solicitação de compra automática"));
    for (plat::DBCheckBox* c : {ATIVO, GERA_SOLICITACAO_AUTOMATICA}) {
        // The flags are stored as the numbers 1 and 0, the form in which the list filters on
        // ATIVO.
        c->valueChecked = QStringLiteral("1");
        c->valueUnchecked = QStringLiteral("0");
    }
    corpo->addWidget(cabecalho);

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    corpo->addWidget(PageControl1, 1);

    // ---- "Contabilidade".
    TS_Contabilidade = criaPagina(PageControl1, "TS_Contabilidade", tr("Contabilidade"));
    auto* contabilidade = new QVBoxLayout(TS_Contabilidade);
    // The single stock account and the table of accounts per company are two panels of the same
    // page. FormShow shows one and hides the other according to "utiliza_grupo_contas".
    Panel_Conta_Unica = new QWidget(TS_Contabilidade);
    Panel_Conta_Unica->setObjectName(QStringLiteral("Panel_Conta_Unica"));
    {
        Formulario f(Panel_Conta_Unica, ds);
        auto* conta = f.codigo(QStringLiteral("NUMERO_CONTA"), QStringLiteral("CONTA_DESCRICAO"),
                               tr("Conta Estoque"));
        NUMERO_CONTA = conta->codigo();
        Pesquisa_NUMERO_CONTA = conta->botao();
        CONTA_DESCRICAO = conta->descricao();
        // Offers accounts of the current company's scope that have no children. Q_GrupoBeforePost
        // applies both conditions again, because a number can also be typed without opening this
        // search.
        conta->escolhe(
            [] {
                return F_PesquisaGlobal2->Open(
                    QStringLiteral(
                        "SELECT /*PRG # 1672*/ CONTA \"Conta\", DESCRICAO \"Descrição\", "
                        "CLASSIFICACAO \"Classificação\" FROM ZELTA_FIS.CONTA_CONTABIL C "
                        "WHERE zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) "
                        "= 0 AND ") +
                        contas::EscopoContas(EmpresaAtual().toDouble()),
                    1, 2, 1, pgWordSearch);
            },
            true);
        // The account is resolved before the post, in the company's scope.
        conta->saida([this] {
            // Leaving the field of a row that is merely being viewed must not write to it.
            if (!EmEdicao()) return;
            const auto achada = contas::ContaDaEmpresa(
                EmpresaAtual().toDouble(),
                Grupo()->fieldByName(QStringLiteral("NUMERO_CONTA")).asString(),
                QStringLiteral("1672"));
            // An unknown number empties the description here and gives no message; the refusal
            // comes from Q_GrupoBeforePost. CONTA_CONTABIL is not touched at this point either:
            // what is stored is the account's code, which that method fills.
            Grupo()
                ->fieldByName(QStringLiteral("CONTA_DESCRICAO"))
                .setValue(achada ? QVariant(achada->descricao) : QVariant());
        });
        auto* historico = f.codigo(QStringLiteral("CODIGO_HISTORICO"),
                                   QStringLiteral("DESCRICAO_HISTORICO"), tr("Histórico"));
        CODIGO_HISTORICO = historico->codigo();
        Pesquisa_CODIGO_HISTORICO = historico->botao();
        DESCRICAO_HISTORICO = historico->descricao();
        historico->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT /*PRG # 1672*/ codigo_historico \"Código\", descricao "
                               "\"Descrição\" FROM ZELTA_FIS.historico"),
                1, 2, 1, pgWordSearch);
        });
        // The typed value is the history's code, whereas the group stores ID_HISTORICO. The check
        // here works on the code, and the id is looked up when the row is posted.
        historico->verifica(QStringLiteral("zelta_fis.historico"), QStringLiteral("descricao"),
                            QStringLiteral("codigo_historico"), tr("Código Histórico inválido !"));
    }
    contabilidade->addWidget(Panel_Conta_Unica);
    Panel_Contas = new QWidget(TS_Contabilidade);
    Panel_Contas->setObjectName(QStringLiteral("Panel_Contas"));
    contabilidade->addWidget(Panel_Contas, 1);
    UTILIZA_CUSTO_VENDA_PRODUTO = ligaCampo(new plat::DBCheckBox(TS_Contabilidade), ds,
                                            QStringLiteral("UTILIZA_CUSTO_VENDA_PRODUTO"));
    UTILIZA_CUSTO_VENDA_PRODUTO->setText(tr("Gerar Custo Venda Produto"));
    UTILIZA_CUSTO_VENDA_PRODUTO->valueChecked = QStringLiteral("1");
    UTILIZA_CUSTO_VENDA_PRODUTO->valueUnchecked = QStringLiteral("0");
    contabilidade->addWidget(UTILIZA_CUSTO_VENDA_PRODUTO);

    // The accounts per company: the grid shows the numbers of nine kinds.
    Q_GrupoConta = consulta(this, "Q_GrupoConta", SqlGrupoConta());
    {
        const QStringList colunas = ColunasGrupoConta();
        QStringList valores, atribuicoes;
        // One list feeds the column names, the parameters and the assignments, so the three stay
        // in the same order. A column C contributes ":C" to VALUES and "C = :C" to SET.
        for (const QString& c : colunas) {
            valores << QLatin1Char(':') + c;
            atribuicoes << c + QStringLiteral(" = :") + c;
        }
        Upd_GrupoConta.insertSql = {
            QStringLiteral("INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_CONTA_CONTABIL "
                           "(ID_GRUPO_CONTA_CONTABIL, CODIGO_EMPRESA, ") +
                colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("VALUES (:ID_GRUPO_CONTA_CONTABIL, :CODIGO_EMPRESA, ") +
                valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
        // The row's own id is the key, and the UPDATE leaves CODIGO_EMPRESA out: a saved row keeps
        // the company it was created for, and changing the field would not alter the table.
        const QString chave =
            QStringLiteral(" WHERE ID_GRUPO_CONTA_CONTABIL = :OLD_ID_GRUPO_CONTA_CONTABIL");
        Upd_GrupoConta.modifySql = {
            QStringLiteral("UPDATE /*PRG # 1672*/ ZELTA_MAT.GRUPO_CONTA_CONTABIL SET ") +
                atribuicoes.join(QStringLiteral(", ")),
            chave};
        Upd_GrupoConta.deleteSql = {
            QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_CONTA_CONTABIL"), chave};
        Q_GrupoConta->setUpdateObject(&Upd_GrupoConta);
    }
    DS_GrupoConta = new plat::DataSource(Q_GrupoConta, this);
    DS_GrupoConta->setObjectName(QStringLiteral("DS_GrupoConta"));
    {
        QList<plat::GridColumn> colunasConta = {
            {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60, true, {}}};
        // QT_TR_NOOP marks the titles for translation while they are plain constants; the actual
        // translation happens in the tr call of the loop, when the columns are built.
        const std::pair<const char*, const char*> numeros[] = {
            {"NR_CONTA_ESTOQUE", QT_TR_NOOP("Estoque")},
            {"NR_CONTA_DEVVENDA", QT_TR_NOOP("Dev. Venda")},
            {"NR_CONTA_DEVCOMPRA", QT_TR_NOOP("Dev. Compra")},
            {"NR_CONTA_VENDA", QT_TR_NOOP("Venda")},
            {"NR_CONTA_CUSTO", QT_TR_NOOP("Custo")},
            {"NR_CONTA_TREXPEDIDA", QT_TR_NOOP("Tr. Expedida")},
            {"NR_CONTA_TRRECEBIDA", QT_TR_NOOP("Tr. Recebida")},
            {"NR_CONTA_ACERTO_BAL_ENT", QT_TR_NOOP("Acerto Entr.")},
            {"NR_CONTA_ACERTO_BAL_SAIDA", QT_TR_NOOP("Acerto Saída")}};
        for (const auto& [campo, titulo] : numeros)
            colunasConta << plat::GridColumn{QLatin1String(campo), tr(titulo), 80, true,
                                             QStringLiteral(",##0")};
        DBGrid_GrupoConta = grade(Panel_Contas, "DBGrid_GrupoConta", DS_GrupoConta, colunasConta);
        B_Adiciona_GrupoConta = Botao(Panel_Contas, "B_Adiciona_GrupoConta", tr("&Adiciona"));
        B_Modifica_GrupoConta = Botao(Panel_Contas, "B_Modifica_GrupoConta", tr("&Modifica"));
        B_Exclui_GrupoConta = Botao(Panel_Contas, "B_Exclui_GrupoConta", tr("&Exclui"));
        GradeComBotoes(Panel_Contas, DBGrid_GrupoConta,
                       {B_Adiciona_GrupoConta, B_Modifica_GrupoConta, B_Exclui_GrupoConta});
        new ListaSubregistros(DBGrid_GrupoConta, B_Adiciona_GrupoConta, B_Modifica_GrupoConta,
                              B_Exclui_GrupoConta, QStringLiteral("PopupMenu_GrupoConta"));
    }
    F_Grupo_Detalhe_Conta = CriaJanela<TF_Grupo_Detalhe_Conta>(DS_GrupoConta, this);
    // A new row of accounts is handed the group's row as well, since its defaults depend on the
    // group it belongs to. The window is created just above because both hooks use its pointer.
    Q_GrupoConta->afterInsert = [this](plat::Query& q) {
        F_Grupo_Detalhe_Conta->Q_GrupoContaAfterInsert(q, *Grupo());
    };
    Q_GrupoConta->beforePost = [this](plat::Query& q) {
        F_Grupo_Detalhe_Conta->Q_GrupoContaBeforePost(q);
    };
    // Passing true saves the group when it is new and also when it is merely being changed, so the
    // accounts window starts from a stored group.
    plat::connectGuarded(B_Adiciona_GrupoConta, &QToolButton::clicked, this, [this](bool) {
        GravaAntes(true);
        F_Grupo_Detalhe_Conta->NovoRegistro(Q_GrupoConta);
    });
    plat::connectGuarded(B_Modifica_GrupoConta, &QToolButton::clicked, this, [this](bool) {
        GravaAntes(true);
        // Tested after GravaAntes, which reads the list again when the group was new.
        if (!Q_GrupoConta->isEmpty()) F_Grupo_Detalhe_Conta->AlteraRegistro(Q_GrupoConta);
    });
    // Unlike the other two buttons, deleting does not save the group first: a listed row already
    // belongs to a stored group.
    plat::connectGuarded(B_Exclui_GrupoConta, &QToolButton::clicked, this, [this](bool) {
        if (!Q_GrupoConta->isEmpty()) F_Grupo_Detalhe_Conta->ExcluiRegistro(Q_GrupoConta);
    });

    // ---- "Consumo" (commitments).
    TS_Consumo = criaPagina(PageControl1, "TS_Consumo", tr("Consumo"));
    // The cost object is an outer join, so a row without one is still listed; the commitment is an
    // inner join, as it is what the row exists to name.
    Q_Objeto_Empenho = consulta(
        this, "Q_Objeto_Empenho",
        {QStringLiteral("SELECT /*PRG # 1672*/ X.CODIGO_FAMILIA, X.CODIGO_GRUPO, "
                        "X.CODIGO_OBJETO_CUSTO, O.DESCRICAO,"),
         QStringLiteral("       X.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO"),
         QStringLiteral("  FROM ZELTA_MAT.GRUPO_OBJETO_EMPENHO X"),
         QStringLiteral("  LEFT OUTER JOIN ZELTA_GER.OBJETO_CUSTO O"),
         QStringLiteral("    ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"),
         QStringLiteral("  JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = X.CODIGO_EMPENHO"),
         kDoGrupo, QStringLiteral(" ORDER BY X.CODIGO_OBJETO_CUSTO, X.CODIGO_EMPENHO")});
    UPD_Objeto_Empenho.insertSql = {
        QStringLiteral("INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, "
                       "CODIGO_GRUPO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO)"),
        QStringLiteral("VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_OBJETO_CUSTO, "
                       ":CODIGO_EMPENHO)")};
    // This page identifies a row by its four codes as they were read. The accounts page writes the
    // same table but finds its rows by ID_GRUPO_OBJETO_EMPENHO.
    const QStringList velhos = {
        QStringLiteral(" WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = "
                       ":OLD_CODIGO_GRUPO"),
        QStringLiteral("   AND CODIGO_OBJETO_CUSTO = :OLD_CODIGO_OBJETO_CUSTO AND CODIGO_EMPENHO = "
                       ":OLD_CODIGO_EMPENHO")};
    // Family and group are not assigned, so a row cannot be moved to another group from here; a
    // change of object or commitment finds the row by the old pair and writes the new one.
    UPD_Objeto_Empenho.modifySql =
        QStringList{QStringLiteral("UPDATE /*PRG # 1672*/ ZELTA_MAT.GRUPO_OBJETO_EMPENHO SET "
                                   "CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = "
                                   ":CODIGO_EMPENHO")} +
        velhos;
    UPD_Objeto_Empenho.deleteSql =
        QStringList{QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_OBJETO_EMPENHO")} +
        velhos;
    Q_Objeto_Empenho->setUpdateObject(&UPD_Objeto_Empenho);
    DS_Objeto_Empenho = new plat::DataSource(Q_Objeto_Empenho, this);
    {
        auto* v = new QVBoxLayout(TS_Consumo);
        RB_Todas_Contas = radio(TS_Consumo, "RB_Todas_Contas", tr("Todas as Contas"));
        RB_Empenho_Unico = radio(TS_Consumo, "RB_Empenho_Unico", tr("Empenho Único"));
        RB_Diversos = radio(TS_Consumo, "RB_Diversos", tr("Diversos"));
        v->addWidget(RB_Todas_Contas);
        // The single commitment stands on the line of its radio button, and AcessoConsumo enables
        // the field and its search together with that choice.
        auto* unico = new QHBoxLayout;
        unico->addWidget(RB_Empenho_Unico);
        auto* c = CampoCodigo::Controles(TS_Consumo, ds, QStringLiteral("CODIGO_EMPENHO"),
                                         QStringLiteral("DESCRICAO"));
        CODIGO_EMPENHO = c->codigo();
        Pesquisa_CODIGO_EMPENHO = c->botao();
        DESCRICAO = c->descricao();
        c->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("Select /*PRG # 1672*/ CODIGO_EMPENHO \"Código\", DESCRICAO "
                               "\"Descrição\" from Zelta_Ger.Empenho"),
                1, 2, 1, pgWordSearch);
        });
        c->verifica(QStringLiteral("Zelta_Ger.Empenho"), QStringLiteral("Descricao"),
                    QStringLiteral("Codigo_Empenho"), tr("Empenho inexistente !"));
        unico->addWidget(CODIGO_EMPENHO);
        unico->addWidget(Pesquisa_CODIGO_EMPENHO);
        unico->addWidget(DESCRICAO, 1);
        v->addLayout(unico);
        v->addWidget(RB_Diversos);
        DBGrid_Objeto_Empenho =
            grade(TS_Consumo, "DBGrid_Objeto_Empenho", DS_Objeto_Empenho,
                  {{QStringLiteral("CODIGO_OBJETO_CUSTO"), tr("Código"), 60, true, {}},
                   {QStringLiteral("DESCRICAO"), tr("Objeto de Custo"), 200, true, {}},
                   {QStringLiteral("CODIGO_EMPENHO"), tr("Código"), 60, true, {}},
                   {QStringLiteral("DESCRICAO_EMPENHO"), tr("Empenho"), 200, true, {}}});
        B_Adiciona_Objeto = Botao(TS_Consumo, "B_Adiciona_Objeto", tr("Ad&iciona"));
        B_Exclui_Objeto = Botao(TS_Consumo, "B_Exclui_Objeto", tr("Excl&ui"));
        B_Assistente = Botao(TS_Consumo, "B_Assistente", tr("Assis&tente"));
        auto* lista = new QWidget(TS_Consumo);
        GradeComBotoes(lista, DBGrid_Objeto_Empenho,
                       {B_Adiciona_Objeto, B_Exclui_Objeto, B_Assistente});
        v->addWidget(lista, 1);
    }

    // ---- "Consumo" (accounts of the unified chart).
    TS_Consumo_Contabil = criaPagina(PageControl1, "TS_Consumo_Contabil", tr("Consumo"));
    // Reads the same table as Q_Objeto_Empenho with the id and PADRAO added. The two queries hold
    // separate copies of the rows: a row written through one appears in the other after that one
    // is reopened.
    Q_GrupoObjetoEmpenho = consulta(
        this, "Q_GrupoObjetoEmpenho",
        {QStringLiteral("SELECT /*PRG # 1672*/ X.ID_GRUPO_OBJETO_EMPENHO, X.CODIGO_FAMILIA, "
                        "X.CODIGO_GRUPO, X.CODIGO_OBJETO_CUSTO,"),
         QStringLiteral("       O.DESCRICAO, X.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, "
                        "X.PADRAO"),
         QStringLiteral("  FROM ZELTA_MAT.GRUPO_OBJETO_EMPENHO X"),
         QStringLiteral("  LEFT OUTER JOIN ZELTA_GER.OBJETO_CUSTO O"),
         QStringLiteral("    ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"),
         QStringLiteral("  JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = X.CODIGO_EMPENHO"),
         kDoGrupo, QStringLiteral(" ORDER BY X.ID_GRUPO_OBJETO_EMPENHO")});
    Upd_GrupoObjetoEmpenho.insertSql = {
        QStringLiteral("INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_OBJETO_EMPENHO "
                       "(ID_GRUPO_OBJETO_EMPENHO, CODIGO_FAMILIA, CODIGO_GRUPO, "
                       "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PADRAO)"),
        QStringLiteral("VALUES (:ID_GRUPO_OBJETO_EMPENHO, :CODIGO_FAMILIA, :CODIGO_GRUPO, "
                       ":CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :PADRAO)")};
    // CODIGO_OBJETO_CUSTO is left out of the assignments, since this page offers no column for it;
    // a row that has one keeps it when its account is changed.
    Upd_GrupoObjetoEmpenho.modifySql = {
        QStringLiteral("UPDATE /*PRG # 1672*/ ZELTA_MAT.GRUPO_OBJETO_EMPENHO SET "
                       "CODIGO_EMPENHO = :CODIGO_EMPENHO, PADRAO = :PADRAO"),
        QStringLiteral(" WHERE ID_GRUPO_OBJETO_EMPENHO = :OLD_ID_GRUPO_OBJETO_EMPENHO")};
    Upd_GrupoObjetoEmpenho.deleteSql = {
        QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_OBJETO_EMPENHO"),
        QStringLiteral(" WHERE ID_GRUPO_OBJETO_EMPENHO = :OLD_ID_GRUPO_OBJETO_EMPENHO")};
    Q_GrupoObjetoEmpenho->setUpdateObject(&Upd_GrupoObjetoEmpenho);
    DS_GrupoObjetoEmpenho = new plat::DataSource(Q_GrupoObjetoEmpenho, this);
    {
        auto* v = new QVBoxLayout(TS_Consumo_Contabil);
        RB_Todas_Contas_Contabil =
            radio(TS_Consumo_Contabil, "RB_Todas_Contas_Contabil", tr("Todas as Contas"));
        RB_Conta_Unica = radio(TS_Consumo_Contabil, "RB_Conta_Unica", tr("Conta Contábil Única"));
        RB_Diversos_Contabil = radio(TS_Consumo_Contabil, "RB_Diversos_Contabil", tr("Diversos"));
        v->addWidget(RB_Todas_Contas_Contabil);
        auto* unico = new QHBoxLayout;
        unico->addWidget(RB_Conta_Unica);
        // A second edit over the field CODIGO_EMPENHO, which the commitment page also shows. Both
        // write the same value of the same row, and the object names set below tell the two apart.
        CODIGO_EMPENHO_CONTABIL =
            ligaCampo(new plat::DBEdit(TS_Consumo_Contabil), ds, QStringLiteral("CODIGO_EMPENHO"));
        CODIGO_EMPENHO_CONTABIL->setObjectName(QStringLiteral("CODIGO_EMPENHO_CONTABIL"));
        Pesquisa_CODIGO_EMPENHO_CONTABIL =
            CampoCodigo::Botao(TS_Consumo_Contabil, QStringLiteral("CODIGO_EMPENHO_CONTABIL"));
        DESCRICAO_CONTABIL =
            CampoCodigo::Descricao(TS_Consumo_Contabil, ds, QStringLiteral("DESCRICAO"));
        DESCRICAO_CONTABIL->setObjectName(QStringLiteral("DESCRICAO_CONTABIL"));
        auto* c = new CampoCodigo(CODIGO_EMPENHO_CONTABIL, Pesquisa_CODIGO_EMPENHO_CONTABIL,
                                  DESCRICAO_CONTABIL);
        // The search is narrower here than on the commitment page: active entries with
        // tipo_empenho_financeiro = 1. ContaContabilBeforePost asks for the same two conditions,
        // but for the rows of the grid, not for this field.
        c->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("Select /*PRG # 1672*/ e.CODIGO_EMPENHO \"Código\", e.DESCRICAO "
                               "\"Descrição\" from Zelta_Ger.Empenho e where "
                               "e.tipo_empenho_financeiro = 1 and e.ativo = 1"),
                1, 2, 1, pgWordSearch);
        });
        c->verifica(QStringLiteral("Zelta_Ger.Empenho"), QStringLiteral("Descricao"),
                    QStringLiteral("Codigo_Empenho"), tr("Empenho inexistente !"));
        unico->addWidget(CODIGO_EMPENHO_CONTABIL);
        unico->addWidget(Pesquisa_CODIGO_EMPENHO_CONTABIL);
        unico->addWidget(DESCRICAO_CONTABIL, 1);
        v->addLayout(unico);
        v->addWidget(RB_Diversos_Contabil);
        QList<plat::GridColumn> colunas = {
            {QStringLiteral("CODIGO_EMPENHO"), tr("Código"), 80, true, {}},
            {QStringLiteral("DESCRICAO_EMPENHO"), tr("Conta Contábil"), 240, true, {}},
            {QStringLiteral("PADRAO"), tr("Padrão"), 60, true, {}}};
        // The description is typed by nobody: it follows the code through the fieldChanged handler
        // connected below. PADRAO is a check box, whose limit of one per group is kept by
        // ContaContabilAfterPost.
        colunas[1].readOnly = true;
        colunas[2].checkBox = true;
        DBGrid_GrupoObjetoEmpenho =
            grade(TS_Consumo_Contabil, "DBGrid_GrupoObjetoEmpenho", DS_GrupoObjetoEmpenho, colunas);
        B_Adiciona_Conta = Botao(TS_Consumo_Contabil, "B_Adiciona_Conta", tr("Ad&iciona"));
        B_Exclui_Conta = Botao(TS_Consumo_Contabil, "B_Exclui_Conta", tr("Excl&ui"));
        B_Modifica_Conta = Botao(TS_Consumo_Contabil, "B_Modifica_Conta", tr("M&odifica"));
        auto* lista = new QWidget(TS_Consumo_Contabil);
        GradeComBotoes(lista, DBGrid_GrupoObjetoEmpenho,
                       {B_Adiciona_Conta, B_Exclui_Conta, B_Modifica_Conta});
        v->addWidget(lista, 1);
    }
    // Both sets of three share one handler, which tells the pages apart by the button's parent.
    // `r` is captured by value, so each connection keeps its own button after the loop ends.
    for (QRadioButton* r : {RB_Todas_Contas, RB_Empenho_Unico, RB_Diversos,
                            RB_Todas_Contas_Contabil, RB_Conta_Unica, RB_Diversos_Contabil})
        plat::connectGuarded(r, &QAbstractButton::clicked, this,
                             [this, r](bool marcado) { ModoClick(r, marcado); });

    // ---- "Fornecedores".
    TS_Fornecedores = criaPagina(PageControl1, "TS_Fornecedores", tr("Fornecedores"));
    Q_Fornecedor =
        consulta(this, "Q_Fornecedor",
                 {QStringLiteral("SELECT /*PRG # 1672*/ X.CODIGO_FAMILIA, X.CODIGO_GRUPO, "
                                 "X.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CIDADE, F.FAX, F.FONE"),
                  QStringLiteral("  FROM ZELTA_MAT.GRUPO_FORNECEDOR X"),
                  QStringLiteral(
                      "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = X.CODIGO_FORNECEDOR"),
                  kDoGrupo, QStringLiteral(" ORDER BY X.CODIGO_FORNECEDOR")});
    // There is no UPDATE here: the row consists of its three codes, so a supplier is exchanged by
    // deleting one row and adding another.
    UPD_Fornecedor.insertSql = {
        QStringLiteral("INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_FORNECEDOR "
                       "(CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_FORNECEDOR)"),
        QStringLiteral("VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_FORNECEDOR)")};
    UPD_Fornecedor.deleteSql = {
        QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_FORNECEDOR"),
        QStringLiteral(" WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = "
                       ":OLD_CODIGO_GRUPO AND CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR")};
    Q_Fornecedor->setUpdateObject(&UPD_Fornecedor);
    DS_Fornecedor = new plat::DataSource(Q_Fornecedor, this);
    DBGrid_Fornecedor = grade(TS_Fornecedores, "DBGrid_Fornecedor", DS_Fornecedor,
                              {{QStringLiteral("CODIGO_FORNECEDOR"), tr("Código"), 60, true, {}},
                               {QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social"), 260, true, {}},
                               {QStringLiteral("CIDADE"), tr("Cidade"), 140, true, {}},
                               {QStringLiteral("FAX"), tr("Fax"), 100, true, {}},
                               {QStringLiteral("FONE"), tr("Fone"), 100, true, {}}});
    B_Adiciona_Fornecedor = Botao(TS_Fornecedores, "B_Adiciona_Fornecedor", tr("Ad&iciona"));
    B_Exclui_Fornecedor = Botao(TS_Fornecedores, "B_Exclui_Fornecedor", tr("Excl&ui"));
    GradeComBotoes(TS_Fornecedores, DBGrid_Fornecedor,
                   {B_Adiciona_Fornecedor, B_Exclui_Fornecedor});
    new ListaSubregistros(DBGrid_Fornecedor, B_Adiciona_Fornecedor, nullptr, B_Exclui_Fornecedor,
                          QStringLiteral("PopupMenu_Fornecedor"));
    plat::connectGuarded(B_Adiciona_Fornecedor, &QToolButton::clicked, this,
                         [this](bool) { B_Adiciona_FornecedorClick(); });
    plat::connectGuarded(B_Exclui_Fornecedor, &QToolButton::clicked, this,
                         [this](bool) { B_Exclui_FornecedorClick(); });

    // ---- "Usuários".
    TS_Usuarios = criaPagina(PageControl1, "TS_Usuarios", tr("Usuários"));
    // Gives one column of the SELECT, with its trailing comma, so a further column has to follow
    // it. simNao("REQUISITAR", "REQUISITAR_DESCRICAO") becomes CASE X.REQUISITAR WHEN 1 THEN 'Sim'
    // WHEN 0 THEN 'Não' END REQUISITAR_DESCRICAO, and a null flag gives a null text.
    // PERMITE_COMPRA_DIRETA is written out instead, as null reads 'Não' there and it is the last
    // column.
    auto simNao = [](const char* coluna, const char* nome) {
        return QStringLiteral("       CASE X.%1 WHEN 1 THEN 'Sim' WHEN 0 THEN 'Não' END %2,")
            .arg(QLatin1String(coluna), QLatin1String(nome));
    };
    Q_Usuario = consulta(
        this, "Q_Usuario",
        {QStringLiteral("SELECT /*PRG # 1672*/ X.*, U.USERNAME,"),
         simNao("AUTORIZA_REQUISICAO", "AUTORIZA_REQUISICAO_DESCRICAO"),
         simNao("CONFIRMA_COMPRA", "CONFIRMA_COMPRA_DESCRICAO"),
         simNao("REQUISITAR", "REQUISITAR_DESCRICAO"), simNao("MANUTENCAO", "MANUTENCAO_DESCRICAO"),
         simNao("SOLICITA_COMPRA", "SOLICITA_COMPRA_DESCRICAO"),
         QStringLiteral("       CASE X.PERMITE_COMPRA_DIRETA WHEN 1 THEN 'Sim' ELSE 'Não' END "
                        "PERMITE_COMPRA_DIRETA_DESC"),
         QStringLiteral("  FROM ZELTA_MAT.GRUPO_USUARIO X"),
         QStringLiteral("  LEFT OUTER JOIN ALL_USERS U ON U.USERNAME = X.USUARIO"), kDoGrupo,
         QStringLiteral(" ORDER BY X.USUARIO")});
    {
        // The flags a user row stores; the 'Sim'/'Não' texts are computed by the SELECT and are
        // not written. A flag added here also needs its zero in the afterInsert hook below and a
        // place in the editing window.
        const QStringList flags = {
            QStringLiteral("AUTORIZA_REQUISICAO"),   QStringLiteral("REQUISITAR"),
            QStringLiteral("CONFIRMA_COMPRA"),       QStringLiteral("MANUTENCAO"),
            QStringLiteral("PERMITE_COMPRA_DIRETA"), QStringLiteral("SOLICITA_COMPRA")};
        QStringList valores, atribuicoes;
        for (const QString& c : flags) {
            valores << QLatin1Char(':') + c;
            atribuicoes << c + QStringLiteral(" = :") + c;
        }
        UPD_Usuario.insertSql = {
            QStringLiteral("INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, "
                           "CODIGO_GRUPO, USUARIO, ") +
                flags.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :USUARIO, ") +
                valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
        const QString chave = QStringLiteral(
            " WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO AND "
            "USUARIO = :OLD_USUARIO");
        // The user name is part of the key and is not assigned, so giving the rights to someone
        // else takes a new row.
        UPD_Usuario.modifySql = {
            QStringLiteral("UPDATE /*PRG # 1672*/ ZELTA_MAT.GRUPO_USUARIO SET ") +
                atribuicoes.join(QStringLiteral(", ")),
            chave};
        UPD_Usuario.deleteSql = {
            QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_USUARIO"), chave};
        Q_Usuario->setUpdateObject(&UPD_Usuario);
    }
    DS_Usuario = new plat::DataSource(Q_Usuario, this);
    DBGrid_Usuario = grade(
        TS_Usuarios, "DBGrid_Usuario", DS_Usuario,
        {{QStringLiteral("USUARIO"), tr("Usuário"), 120, true, {}},
         {QStringLiteral("AUTORIZA_REQUISICAO_DESCRICAO"),
          tr("Autoriza Requisição"),
          110,
          true,
          {}},
         {QStringLiteral("REQUISITAR_DESCRICAO"), tr("Requisitar"), 80, true, {}},
         {QStringLiteral("CONFIRMA_COMPRA_DESCRICAO"), tr("Autoriza Solicitação"), 110, true, {}},
         {QStringLiteral("SOLICITA_COMPRA_DESCRICAO"), tr("Solicita Compra"), 100, true, {}},
         {QStringLiteral("MANUTENCAO_DESCRICAO"), tr("Manutenção"), 90, true, {}},
         {QStringLiteral("PERMITE_COMPRA_DIRETA_DESC"), tr("Compra Direta"), 90, true, {}}});
    F_Grupo_Detalhe_Usuario = CriaJanela<TF_Grupo_Detalhe_Usuario>(DS_Usuario, this);
    // LigaLista creates the three buttons and returns them through the reference arguments,
    // without text. The captions can therefore be set after this call and not before.
    LigaLista(TS_Usuarios, DBGrid_Usuario, "Usuario", B_Adiciona_Usuario, B_Modifica_Usuario,
              B_Exclui_Usuario, F_Grupo_Detalhe_Usuario, Q_Usuario);
    B_Adiciona_Usuario->setText(tr("Ad&iciona"));
    B_Modifica_Usuario->setText(tr("Modi&fica"));
    B_Exclui_Usuario->setText(tr("Excl&ui"));

    // ---- "Transferência". A row without carrier is listed all the same.
    TS_Transferencia = criaPagina(PageControl1, "TS_Transferencia", tr("Transferência"));
    Q_Transferencia = consulta(
        this, "Q_Transferencia",
        {QStringLiteral("SELECT /*PRG # 1672*/ X.*, EM.RAZAO_SOCIAL DESCRICAO_EMPRESA,"),
         QStringLiteral("       CP.DESCRICAO DESCRICAO_CATEGORIA, T.RAZAO_SOCIAL "
                        "DESCRICAO_TRANSPORTADORA"),
         QStringLiteral("  FROM ZELTA_MAT.GRUPO_PARAMETRO_TRANSFERENCIA X"),
         QStringLiteral("  JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = X.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT OUTER JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP"),
         QStringLiteral("    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = X.CATEGORIA_SAIDA"),
         QStringLiteral("  LEFT OUTER JOIN ZELTA_VEN.TRANSPORTADORA T"),
         QStringLiteral("    ON T.SEQUENCIAL_TRANSPORTADORA = X.SEQUENCIAL_TRANSPORTADORA"),
         kDoGrupo, QStringLiteral(" ORDER BY X.CODIGO_EMPRESA")});
    {
        // The row has an id of its own, so its company, category and carrier can be changed freely
        // while the WHERE still finds it.
        const QString chave =
            QStringLiteral(" WHERE ID_GRUPO_PARAMETRO_TRAN = :OLD_ID_GRUPO_PARAMETRO_TRAN");
        UPS_Transferecia.insertSql = {
            QStringLiteral(
                "INSERT /*PRG # 1672*/ INTO ZELTA_MAT.GRUPO_PARAMETRO_TRANSFERENCIA "
                "(ID_GRUPO_PARAMETRO_TRAN, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, "
                "CATEGORIA_SAIDA, SEQUENCIAL_TRANSPORTADORA)"),
            QStringLiteral("VALUES (:ID_GRUPO_PARAMETRO_TRAN, :CODIGO_FAMILIA, :CODIGO_GRUPO, "
                           ":CODIGO_EMPRESA, :CATEGORIA_SAIDA, :SEQUENCIAL_TRANSPORTADORA)")};
        UPS_Transferecia.modifySql = {
            QStringLiteral("UPDATE /*PRG # 1672*/ ZELTA_MAT.GRUPO_PARAMETRO_TRANSFERENCIA SET "
                           "CODIGO_EMPRESA = :CODIGO_EMPRESA, CATEGORIA_SAIDA = :CATEGORIA_SAIDA, "
                           "SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"),
            chave};
        UPS_Transferecia.deleteSql = {
            QStringLiteral("DELETE /*PRG # 1672*/ FROM ZELTA_MAT.GRUPO_PARAMETRO_TRANSFERENCIA"),
            chave};
        Q_Transferencia->setUpdateObject(&UPS_Transferecia);
    }
    DS_Transferencia = new plat::DataSource(Q_Transferencia, this);
    DBGrid_Transferencia =
        grade(TS_Transferencia, "DBGrid_Transferencia", DS_Transferencia,
              {{QStringLiteral("CODIGO_EMPRESA"), tr("Código Empresa"), 90, true, {}},
               {QStringLiteral("DESCRICAO_EMPRESA"), tr("Empresa"), 220, true, {}},
               {QStringLiteral("DESCRICAO_CATEGORIA"), tr("Categoria Saida"), 160, true, {}},
               {QStringLiteral("DESCRICAO_TRANSPORTADORA"), tr("Transportadora"), 220, true, {}}});
    F_Grupo_Detalhe_Transferencia =
        CriaJanela<TF_Grupo_Detalhe_Transferencia>(DS_Transferencia, this);
    LigaLista(TS_Transferencia, DBGrid_Transferencia, "Transferencia", B_Adiciona_Transferencia,
              B_Modifica_Transferencia, B_Exclui_Transferencia, F_Grupo_Detalhe_Transferencia,
              Q_Transferencia);
    B_Adiciona_Transferencia->setText(tr("Adiciona"));
    B_Modifica_Transferencia->setText(tr("Modifica"));
    B_Exclui_Transferencia->setText(tr("Excluir"));

    // Defaults of the rows and the check of the carrier.
    Q_Transferencia->afterInsert = [this](plat::Query& q) {
        // The id is drawn from the sequence when the row is started, not when it is saved; a row
        // abandoned afterwards leaves a gap in the numbers.
        q.fieldByName(QStringLiteral("ID_GRUPO_PARAMETRO_TRAN"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_GRUPO_PARAMETRO_TRANS")));
        CopiaGrupo(q);
    };
    // Runs for a changed row as well as for a new one, so the carrier is checked on both paths.
    Q_Transferencia->beforePost = [this](plat::Query& q) {
        F_Grupo_Detalhe_Transferencia->TransportadoraAtiva(q);
    };
    Q_Objeto_Empenho->afterInsert = [this](plat::Query& q) { CopiaGrupo(q); };
    Q_Usuario->afterInsert = [this](plat::Query& q) {
        CopiaGrupo(q);
        // The flags start at 0, not null, so that the list shows 'Não' for a right that was not
        // granted instead of an empty cell.
        for (const char* c : {"AUTORIZA_REQUISICAO", "REQUISITAR", "CONFIRMA_COMPRA", "MANUTENCAO",
                              "PERMITE_COMPRA_DIRETA", "SOLICITA_COMPRA"})
            q.fieldByName(QLatin1String(c)).setAsInteger(0);
    };
    F_Grupo_Detalhe_Objeto_Empenho =
        CriaJanela<TF_Grupo_Detalhe_Objeto_Empenho>(DS_Objeto_Empenho, this);
    plat::connectGuarded(B_Adiciona_Objeto, &QToolButton::clicked, this, [this](bool) {
        // False is enough here: a group already stored has its codes, and its pending changes may
        // wait for the normal save.
        GravaAntes(false);
        F_Grupo_Detalhe_Objeto_Empenho->NovoRegistro(Q_Objeto_Empenho);
    });
    plat::connectGuarded(B_Exclui_Objeto, &QToolButton::clicked, this, [this](bool) {
        if (!Q_Objeto_Empenho->isEmpty())
            F_Grupo_Detalhe_Objeto_Empenho->ExcluiRegistro(Q_Objeto_Empenho);
    });
    // The unified chart's accounts: each row is written as soon as it is posted.
    DBGrid_GrupoObjetoEmpenho->setReadOnly(false);
    DBGrid_GrupoObjetoEmpenho->setEditable(true);
    // The group's codes are copied so that the row meets the query's own condition when it is read
    // again, and PADRAO starts at 0, so a new account does not compete with the group's default.
    Q_GrupoObjetoEmpenho->afterInsert = [this](plat::Query& q) {
        q.fieldByName(QStringLiteral("ID_GRUPO_OBJETO_EMPENHO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_GRUPO_OBJETO_EMPENHO")));
        CopiaGrupo(q);
        q.fieldByName(QStringLiteral("PADRAO")).setAsInteger(0);
    };
    Q_GrupoObjetoEmpenho->beforePost = [this](plat::Query& q) { ContaContabilBeforePost(q); };
    Q_GrupoObjetoEmpenho->afterPost = [this](plat::Query& q) { ContaContabilAfterPost(q); };
    // Fills the read-only description beside the typed code, as the joined text would otherwise
    // appear after the next reading of the list. The field name is compared without regard to
    // case, and changes of other fields pass by.
    plat::connectGuarded(
        DS_GrupoObjetoEmpenho, &plat::DataSource::fieldChanged, this, [this](plat::Field* f) {
            if (f &&
                f->fieldName().compare(QLatin1String("CODIGO_EMPENHO"), Qt::CaseInsensitive) == 0)
                Q_GrupoObjetoEmpenho->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
                    .setValue(BuscaValor(QStringLiteral("ZELTA_GER.EMPENHO"),
                                         QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_EMPENHO"), f->value()));
        });
    plat::connectGuarded(B_Adiciona_Conta, &QToolButton::clicked, this, [this](bool) {
        DBGrid_GrupoObjetoEmpenho->setEnabled(true);
        // The group has to be saved before the row is started: for a new group GravaAntes closes
        // and reopens this query, and a row inserted earlier would be lost with it.
        GravaAntes(true);
        Q_GrupoObjetoEmpenho->insert();
        DBGrid_GrupoObjetoEmpenho->setFocus();
    });
    plat::connectGuarded(B_Modifica_Conta, &QToolButton::clicked, this, [this](bool) {
        DBGrid_GrupoObjetoEmpenho->setEnabled(true);
        GravaAntes(true);
        // Checked after the save for the same reason: the rows may just have been read again.
        if (Q_GrupoObjetoEmpenho->isEmpty()) return;
        DBGrid_GrupoObjetoEmpenho->setFocus();
        Q_GrupoObjetoEmpenho->edit();
    });
    plat::connectGuarded(B_Exclui_Conta, &QToolButton::clicked, this, [this](bool) {
        DBGrid_GrupoObjetoEmpenho->setEnabled(true);
        GravaAntes(true);
        if (Q_GrupoObjetoEmpenho->isEmpty()) return;
        if (plat::MessageDlg(QStringLiteral("Deseja excluir registro?"),
                             plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
            return;
        // The deletion is pending in memory until GravaJa sends it. If the database refuses,
        // GravaJa drops the pending change, which brings the row back, and lets the error go on.
        Q_GrupoObjetoEmpenho->deleteRecord();
        GravaJa(Q_GrupoObjetoEmpenho);
    });
    plat::connectGuarded(B_Assistente, &QToolButton::clicked, this,
                         [this](bool) { B_AssistenteClick(); });
    // The list has no change button, so null is passed in its place.
    new ListaSubregistros(DBGrid_Objeto_Empenho, B_Adiciona_Objeto, nullptr, B_Exclui_Objeto,
                          QStringLiteral("PopupMenu_Objeto_Empenho"));

    // Sorting by a click on the title is connected for these three lists. `g` is captured by value
    // because the loop variable is gone by the time a title is clicked.
    for (TDBGrid* g : {DBGrid_Fornecedor, DBGrid_Usuario, DBGrid_Objeto_Empenho})
        plat::connectGuarded(g, &plat::Grid::titleClicked, this, [g](const QString& campo, int) {
            OrdenaConsultaPeloTitulo(g, campo);
        });

    // Installed here rather than at the first show: a save before it must still post.
    OnCommit = [this](bool excluindo) { PostaGrupo(excluindo); };
    resize(860, 640);
}

// std::exchange sets the member to null before the window is released, so nothing that runs during
// the release finds a pointer to a half-destroyed window. The list lacks the wizard, which lives
// just for the length of B_AssistenteClick.
TF_Grupo_Detalhe::~TF_Grupo_Detalhe() {
    LiberaJanela()(std::exchange(F_Grupo_Detalhe_Conta, nullptr));
    LiberaJanela()(std::exchange(F_Grupo_Detalhe_Transferencia, nullptr));
    LiberaJanela()(std::exchange(F_Grupo_Detalhe_Objeto_Empenho, nullptr));
    LiberaJanela()(std::exchange(F_Grupo_Detalhe_Usuario, nullptr));
}

// The row is asked from the data source at each use and not kept, so the method follows whatever
// query the source holds.
plat::Query* TF_Grupo_Detalhe::Grupo() const {
    return ds_->dataSet();
}

// True while the group's row is in insert or edit. The exit steps and the mode buttons use it as a
// guard before they write to a field.
bool TF_Grupo_Detalhe::EmEdicao() const {
    return Editando(Grupo());
}

// Gives a sub-row the two codes that tie it to the group. They are copied when the sub-row starts,
// which is why the group must be saved, with its final codes, before that.
void TF_Grupo_Detalhe::CopiaGrupo(plat::Query& q) {
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO"})
        q.fieldByName(QLatin1String(c)).setValue(Grupo()->fieldByName(QLatin1String(c)).value());
}

// Called after the window of a sub-row has closed. Leaving early on pending changes matters
// because closing the query would throw them away.
void TF_Grupo_Detalhe::Rele(plat::Query* dados) {
    // The descriptions the statement computes follow a saved row; a row still pending keeps
    // the list as it is.
    if (dados->updatesPending() || Editando(dados)) return;
    dados->close();
    dados->open();
}

// Wires one sub-list: creates its buttons from the suffix, places them by the grid and connects
// them to the editing window. "Usuario" yields B_Adiciona_Usuario, B_Modifica_Usuario,
// B_Exclui_Usuario and PopupMenu_Usuario. The lambdas keep `editor` and `dados`, so both must
// exist before the call and outlive the buttons.
void TF_Grupo_Detalhe::LigaLista(QWidget* pagina, TDBGrid* grade, const char* sufixo,
                                 QToolButton*& adiciona, QToolButton*& modifica,
                                 QToolButton*& exclui, TF_DetailGridBase* editor,
                                 plat::Query* dados) {
    const QString s = QLatin1String(sufixo);
    auto botao = [&](const char* nome) {
        // The pointer from constData belongs to a temporary that lasts until the end of this
        // statement, so the name has to be used within the call and not stored in a variable
        // first.
        return Botao(pagina, (QLatin1String(nome) + s).toLatin1().constData(), QString());
    };
    adiciona = botao("B_Adiciona_");
    modifica = botao("B_Modifica_");
    exclui = botao("B_Exclui_");
    GradeComBotoes(pagina, grade, {adiciona, modifica, exclui});
    new ListaSubregistros(grade, adiciona, modifica, exclui, QStringLiteral("PopupMenu_") + s);
    // Rows name the group: a group not stored yet is saved first.
    plat::connectGuarded(adiciona, &QToolButton::clicked, this, [this, editor, dados](bool) {
        GravaAntes(false);
        editor->NovoRegistro(dados);
        // NovoRegistro comes back once the window is done with the row; reading the list again
        // then brings in the names and 'Sim'/'Não' texts that the SELECT computes.
        Rele(dados);
    });
    plat::connectGuarded(modifica, &QToolButton::clicked, this, [this, editor, dados](bool) {
        GravaAntes(false);
        // The emptiness test stands after GravaAntes because saving a new group reopens the list.
        if (dados->isEmpty()) return;
        editor->AlteraRegistro(dados);
        Rele(dados);
    });
    plat::connectGuarded(exclui, &QToolButton::clicked, this, [editor, dados](bool) {
        if (dados->isEmpty()) return;
        // The delete step is reached through the two concrete window kinds, hence the casts. An
        // editor of a third kind would match neither branch and its delete button would do
        // nothing.
        if (auto* e2 = dynamic_cast<TF_DetailGrid2*>(editor))
            e2->ExcluiRegistro(dados);
        else if (auto* e5 = dynamic_cast<TF_DetailGrid5*>(editor))
            e5->ExcluiRegistro(dados);
    });
}

// ---------------------------------------------------------------------------------------
// Window

void TF_Grupo_Detalhe::FormShow() {
    // Set before the base class shows the window, as that step is the one that can use it.
    FirstTabField = CODIGO_FAMILIA;
    TF_DetailGrid2::FormShow();
    plat::Query* q = Grupo();
    const bool inserindo = q->state() == plat::DataSetState::Insert;
    // The list's UPDATE does not write this field, so it can be chosen while the group is new and
    // is shown disabled afterwards.
    UTILIZA_CUSTO_VENDA_PRODUTO->setEnabled(inserindo);
    // The family is fixed once the group is stored, because suppliers, users and the other
    // sub-rows are filed under its code.
    CODIGO_FAMILIA->setReadOnly(!inserindo);
    Pesquisa_CODIGO_FAMILIA->setEnabled(inserindo);

    plat::Query pdv;
    // The value read is of no interest, just whether there is a row: one in this table is enough
    // to show the profit margin field.
    pdv.setSql({QStringLiteral("SELECT /*PRG # 1672*/ 1 FROM ZELTA_PDV.PARAMETRO_EMPRESA")});
    pdv.open();
    Panel_Margem_Lucro->setVisible(!pdv.isEmpty());
    Panel_Margem->setVisible(RamoAtividadeEmpresa(EmpresaAtual().toDouble()) == u"AGRI");

    const bool porEmpresa = LeConfiguracao(QStringLiteral("utiliza_grupo_contas")).toDouble() != 0;
    Panel_Conta_Unica->setVisible(!porEmpresa);
    Panel_Contas->setVisible(porEmpresa);
    const bool unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toDouble() == 1;
    // The two pages titled "Consumo" exclude each other. The index is looked up by page, so the
    // order of the tabs can change without touching these lines.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Consumo), !unificado);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Consumo_Contabil), unificado);

    AbreDetalhes();
    // Sets the buttons from the stored row on each showing; without it they would still show the
    // mode of the group edited before.
    AplicaModos();
    PageControl1->setCurrentWidget(TS_Contabilidade);
}

// Reads the sub-lists again for the codes the group has now. It runs on showing the window and
// after a new group's first save, since until then the codes could still change. With a null
// family the comparison in kDoGrupo is true for no row, so the lists that use it come up empty.
void TF_Grupo_Detalhe::AbreDetalhes() {
    const QVariant familia = Grupo()->fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
    const QVariant grupo = Grupo()->fieldByName(QStringLiteral("CODIGO_GRUPO")).value();
    for (plat::Query* q : {Q_Transferencia, Q_Usuario, Q_Fornecedor, Q_Objeto_Empenho,
                           Q_GrupoObjetoEmpenho, Q_GrupoConta}) {
        // The close comes first so that the new codes take effect: the rows of the previous group
        // are dropped before the parameters change. This also drops changes still pending in the
        // query.
        q->close();
        q->paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(familia);
        q->paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(grupo);
        q->open();
    }
}

// Posting the open account row runs its check and writes it at once, so an invalid account stops
// the closing before the base class is asked. The markers are reset when the window really closes;
// if the base refuses, they keep their values for the next attempt.
bool TF_Grupo_Detalhe::FormClose() {
    // An account row left in edit is written with the rest.
    if (Editando(Q_GrupoObjetoEmpenho)) Q_GrupoObjetoEmpenho->post();
    if (!TF_DetailGrid2::FormClose()) return false;
    Tipo_Operacao = QStringLiteral("N");
    EnviaWebHooks = QStringLiteral("N");
    return true;
}

void TF_Grupo_Detalhe::Novo() {
    // "&Novo" inside the editor starts a new group whatever the list opened it for.
    Tipo_Operacao = QStringLiteral("I");
    TF_DetailGrid2::Novo();
}

// Makes sure a sub-row has a stored group to refer to, then puts the group back in edit so the
// user can go on. With false it acts on a new group alone; with true also on one being edited. A
// group that is just being viewed is left as it is in both cases.
void TF_Grupo_Detalhe::GravaAntes(bool tambemEditando) {
    plat::Query* q = Grupo();
    const bool inserindo = q->state() == plat::DataSetState::Insert;
    if (!inserindo && !(tambemEditando && q->state() == plat::DataSetState::Edit)) return;
    Grava();
    // Grava ends the editing of the row, so it is opened again here. The order cannot be turned
    // round: there would be nothing left in edit afterwards.
    Altera();
    // `inserindo` was read before the save because the state has changed by now. A group that was
    // already stored keeps its open lists, and with them their position.
    if (inserindo) AbreDetalhes();
}

// ---------------------------------------------------------------------------------------
// Defaults, checks and the posting

double TF_Grupo_Detalhe::ProximoGrupo(const QVariant& familia) const {
    // Looks among the family's groups for the highest code and adds one: codes 1, 2 and 7 give 8,
    // and the gap from 3 to 6 is not used. Without groups, or without a family, the maximum is
    // null and the result is 0.
    plat::Query q;
    q.setSql(
        {QStringLiteral("select /*PRG # 1671*/ max(codigo_grupo) + 1 \"Sequencial\" from "
                        "zelta_mat.grupo where codigo_familia = :familia")});
    q.paramByName(QStringLiteral("familia")).setValue(familia);
    q.open();
    return q.field(0).isNull() ? 0 : q.field(0).asFloat();
}

// Starts a new row with a code, as active and with its flags and percentages at zero. The family
// is usually still to be chosen at this point, so CODIGO_FAMILIAExit works the code out again.
// Marking EnviaWebHooks here means that a new group is due for posting from the start.
void TF_Grupo_Detalhe::Q_GrupoAfterInsert(plat::Query& q) {
    q.fieldByName(QStringLiteral("CODIGO_GRUPO"))
        .setAsFloat(ProximoGrupo(q.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value()));
    q.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    for (const char* c :
         {"INDICE_TOLERANCIA", "MARGEM", "GERA_SOLICITACAO_AUTOMATICA", "EXPORTAR_MODULO_PDV",
          "UTILIZA_CUSTO_VENDA_PRODUTO", "PERMITE_TODAS_CONTAS_CONSUMO"})
        q.fieldByName(QLatin1String(c)).setAsInteger(0);
    EnviaWebHooks = QStringLiteral("S");
}

// Last step before the group's row is accepted. It turns the number and the code the user typed
// into the ids the table stores, refuses an account that cannot be used, and decides what
// PostaGrupo will send. A refusal ends in Abort, which keeps the row in edit with the cursor back
// on the field.
void TF_Grupo_Detalhe::Q_GrupoBeforePost(plat::Query& q) {
    // With accounts per company the group's own account is not checked or changed here, as the
    // accounts are then kept in the rows of Q_GrupoConta.
    if (LeConfiguracao(QStringLiteral("utiliza_grupo_contas")).toDouble() == 0) {
        plat::Field& numero = q.fieldByName(QStringLiteral("NUMERO_CONTA"));
        plat::Field& conta = q.fieldByName(QStringLiteral("CONTA_CONTABIL"));
        if (vazio(numero)) {
            // A group may go without a stock account: clearing the number clears the stored
            // account as well, so the old one does not survive behind an empty field.
            conta.clear();
        } else if (numero.value() != numero.oldValue() || conta.isNull()) {
            // Looked up in the current company's scope only; an unchanged number keeps the
            // account it resolved to.
            const auto achada = contas::ContaDaEmpresa(EmpresaAtual().toDouble(), numero.asString(),
                                                       QStringLiteral("1672"));
            if (!achada) {
                plat::MessageDlg(tr("Conta Estoque inválida !"), plat::MsgDlgType::Error,
                                 plat::mbOK);
                DevolveFoco(NUMERO_CONTA);
                // The lines below read `achada`, so they count on Abort leaving the method.
                plat::Abort();
            }
            // Any child account makes a summary account, not only exactly one.
            if (achada->possuiFilhos > 0) {
                plat::MessageDlg(tr("A conta de estoque não é do último nível !"),
                                 plat::MsgDlgType::Error, plat::mbOK);
                DevolveFoco(NUMERO_CONTA);
                plat::Abort();
            }
            // What is stored is the account's code. The number and the description are display
            // fields of the list's query, and its UPDATE does not write them.
            conta.setAsFloat(achada->codigo);
        }
    }
    const plat::Field& historico = q.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
    // An empty history code stores null, so removing the code on the screen also removes the link.
    q.fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(vazio(historico)
                      ? QVariant()
                      : BuscaValor(QStringLiteral("zelta_fis.historico"),
                                   QStringLiteral("id_historico"),
                                   QStringLiteral("codigo_historico"), historico.value()));

    // The operation is the row's own: a group the database does not hold yet is new, also
    // when a sub-row button saved it first or its first posting was refused.
    const bool novo =
        q.state() == plat::DataSetState::Insert || q.updateStatus() == plat::UpdateStatus::Inserted;
    Tipo_Operacao = novo ? QStringLiteral("I") : QStringLiteral("U");
    const plat::Field& nome = q.fieldByName(QStringLiteral("NOME_GRUPO"));
    const plat::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_GRUPO"));
    // Renaming a group or giving it another code marks it for posting. A change of the margin
    // alone leaves the marker as it was, "N" after the window was last closed, and PostaGrupo then
    // sends nothing.
    if (novo || nome.value() != nome.oldValue() || codigo.value() != codigo.oldValue())
        EnviaWebHooks = QStringLiteral("S");
}

// Runs on each save through OnCommit and filters in turn: a deletion, a missing configuration, an
// operation other than "I" or "U", and a row not marked with "S" end it without sending. A renamed
// group arrives with "U" and "S" and is posted; one with a new tolerance arrives with "U" and "N"
// and is not.
void TF_Grupo_Detalhe::PostaGrupo(bool excluindo) {
    if (excluindo || !IntegracaoConfigurada(kApi, kRecurso)) return;
    if (Tipo_Operacao != u"I" && Tipo_Operacao != u"U") return;
    if (EnviaWebHooks != u"S") return;
    try {
        TGrupo grupo;
        const QString resultado =
            grupo.Post_Grupo(MainTable->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asString(),
                             MainTable->fieldByName(QStringLiteral("CODIGO_GRUPO")).asString(),
                             Tipo_Operacao, QStringLiteral("N"));
        // The service answers with a text: "OK" is success, and anything else is itself the error
        // message.
        if (resultado != u"OK") throw plat::Exception(resultado);
        // Cleared after the success alone. When the posting fails the marker stays "S", so the
        // next save tries again; once it has succeeded, saving again without a new name or code
        // does not send the group twice.
        EnviaWebHooks = QStringLiteral("N");
    } catch (const std::exception& e) {
        // The error is passed on and not swallowed, so the save learns that the posting failed.
        throw plat::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") +
                              TF_Erro::TextoDaExcecao(e));
    }
}

// ---------------------------------------------------------------------------------------
// Header fields

void TF_Grupo_Detalhe::CODIGO_FAMILIAExit() {
    // Without this guard, tabbing through a group that is just being viewed would write to its
    // row.
    if (!EmEdicao()) return;
    plat::Query* q = Grupo();
    const QVariant familia = q->fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
    q->fieldByName(QStringLiteral("NOME_FAMILIA"))
        .setValue(BuscaValor(QStringLiteral("Zelta_Mat.Familia"), QStringLiteral("Nome"),
                             QStringLiteral("Codigo_Familia"), familia));
    // The code is proposed again because it counts within the family: moving a new group from
    // family 1 to family 2 changes the numbers it has to follow. A stored group keeps its code.
    if (q->state() == plat::DataSetState::Insert)
        q->fieldByName(QStringLiteral("CODIGO_GRUPO")).setAsFloat(ProximoGrupo(familia));
}

// Exactly 100 passes and 100.01 is refused. An empty field reads as 0 and passes too. The warning
// is shown first, then the focus goes back and Abort ends the exit step.
void TF_Grupo_Detalhe::INDICE_TOLERANCIAExit() {
    if (!EmEdicao()) return;
    if (Grupo()->fieldByName(QStringLiteral("INDICE_TOLERANCIA")).asFloat() <= 100) return;
    plat::MessageDlg(tr("O valor digitado não pode ser maior que 100%"), plat::MsgDlgType::Warning,
                     plat::mbOK);
    DevolveFoco(INDICE_TOLERANCIA);
    plat::Abort();
}

// ---------------------------------------------------------------------------------------
// Consumption modes

void TF_Grupo_Detalhe::AcessoConsumo(bool diversos, bool unico) {
    // Sets both consumption pages at once, since one of them is visible at a time and they share
    // the mode. The arguments in use are (false, false) for all accounts, (false, true) for a
    // single one and (true, false) for the list.
    for (QWidget* w :
         {static_cast<QWidget*>(CODIGO_EMPENHO), static_cast<QWidget*>(CODIGO_EMPENHO_CONTABIL)})
        w->setEnabled(unico);
    Pesquisa_CODIGO_EMPENHO->setEnabled(unico);
    Pesquisa_CODIGO_EMPENHO_CONTABIL->setEnabled(unico);
    for (QWidget* w :
         {static_cast<QWidget*>(B_Adiciona_Objeto), static_cast<QWidget*>(B_Exclui_Objeto),
          static_cast<QWidget*>(B_Assistente), static_cast<QWidget*>(DBGrid_Objeto_Empenho),
          static_cast<QWidget*>(B_Adiciona_Conta), static_cast<QWidget*>(B_Exclui_Conta),
          static_cast<QWidget*>(B_Modifica_Conta),
          static_cast<QWidget*>(DBGrid_GrupoObjetoEmpenho)})
        w->setEnabled(diversos);
}

// Qt emits `clicked` for the user's click and not for setChecked, so the handler has to be called
// by hand here.
void TF_Grupo_Detalhe::Modo(QRadioButton* botao) {
    // Checking from code acts as a click: its handler runs.
    botao->setChecked(true);
    ModoClick(botao, true);
}

// `marcado` is the state after the click, and a click on a chosen button unchecks it because the
// buttons are not auto-exclusive. The method first unchecks the others, then writes the mode into
// the row and enables what belongs to it. The mode is stored as the flag
// PERMITE_TODAS_CONTAS_CONSUMO plus the presence of CODIGO_EMPENHO; AplicaModos reads the same two
// back.
void TF_Grupo_Detalhe::ModoClick(QRadioButton* botao, bool marcado) {
    const bool contabil = botao->parentWidget() == TS_Consumo_Contabil;
    QRadioButton* todas = contabil ? RB_Todas_Contas_Contabil : RB_Todas_Contas;
    QRadioButton* unico = contabil ? RB_Conta_Unica : RB_Empenho_Unico;
    QRadioButton* diversos = contabil ? RB_Diversos_Contabil : RB_Diversos;
    plat::Query* q = Grupo();
    auto define = [&](const char* campo, const QVariant& v) {
        // A field of a row not in edit cannot be written, so the values are skipped then, while
        // the buttons and controls still follow the click.
        if (EmEdicao()) q->fieldByName(QLatin1String(campo)).setValue(v);
    };
    // Unchecking from code emits no `clicked`, so this loop does not call the method again for the
    // other buttons.
    for (QRadioButton* r : {todas, unico, diversos})
        if (r != botao && marcado) r->setChecked(false);
    if (botao == todas) {
        if (!marcado) {
            // A second click on "Todas as Contas" of the accounts page falls back to one
            // account; on the commitment page it only unchecks.
            if (!contabil) return;
            // The button is checked directly and not through Modo, so the refusal for existing
            // rows further down does not apply on this path.
            unico->setChecked(true);
            define("PERMITE_TODAS_CONTAS_CONSUMO", 0);
            define("CODIGO_EMPENHO", QVariant());
            define("DESCRICAO", QVariant());
            AcessoConsumo(false, true);
            return;
        }
        // The flag is set and the single commitment cleared together: a code left behind would
        // contradict "all accounts" once the group is read again.
        define("PERMITE_TODAS_CONTAS_CONSUMO", 1);
        define("CODIGO_EMPENHO", QVariant());
        define("DESCRICAO", QVariant());
        AcessoConsumo(false, false);
        return;
    }
    if (!marcado) {
        // The mode buttons never uncheck themselves: one of the three stays chosen.
        botao->setChecked(true);
        return;
    }
    // Holds for both remaining modes, the list and the single commitment, so it is written once
    // before they part.
    define("PERMITE_TODAS_CONTAS_CONSUMO", 0);
    if (botao == diversos) {
        define("CODIGO_EMPENHO", QVariant());
        define("DESCRICAO", QVariant());
        AcessoConsumo(true, false);
        return;
    }
    // One commitment or account: refused while the group has rows of either kind.
    Q_Objeto_Empenho->close();
    // Reopened because the rows may have been written elsewhere: by the wizard, or by the accounts
    // page, which uses its own query on the same table. That is why one query answers for both
    // pages.
    Q_Objeto_Empenho->open();
    if (!Q_Objeto_Empenho->isEmpty()) {
        plat::MessageDlg(contabil ? tr("Existe Empenho(s) cadastrados.\nProcessamento cancelado !")
                                  : tr("Existe Objeto(s) de Custo e/ou Empenho(s) "
                                       "cadastrados.\nProcessamento cancelado !"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        // Moves the choice on to the list, which also clears CODIGO_EMPENHO and enables the grid
        // with the rows in the way. The nested call goes one level deep, since the branch for
        // `diversos` returns before it reaches this check.
        Modo(diversos);
        diversos->setFocus();
        return;
    }
    AcessoConsumo(false, true);
}

// Derives the mode from the row without a click, so opening a group changes none of its fields.
// With the flag set it is all accounts. Otherwise a stored group without CODIGO_EMPENHO is on the
// list mode, and one with, say, code 45 on the single mode. Both pages get the same answer,
// whichever is visible.
void TF_Grupo_Detalhe::AplicaModos() {
    plat::Query* q = Grupo();
    const bool todas =
        q->fieldByName(QStringLiteral("PERMITE_TODAS_CONTAS_CONSUMO")).asFloat() != 0;
    const bool semEmpenho = q->fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull();
    const bool inserindo = q->state() == plat::DataSetState::Insert;
    RB_Todas_Contas->setChecked(todas);
    RB_Todas_Contas_Contabil->setChecked(todas);
    // A new group starts with one commitment or account to choose.
    const bool diversos = !todas && !inserindo && semEmpenho;
    RB_Diversos->setChecked(diversos);
    RB_Diversos_Contabil->setChecked(diversos);
    RB_Empenho_Unico->setChecked(!todas && !diversos);
    RB_Conta_Unica->setChecked(!todas && !diversos);
    AcessoConsumo(diversos, !todas && !diversos);
}

// ---------------------------------------------------------------------------------------
// Accounts of the unified chart

void TF_Grupo_Detalhe::GravaJa(plat::Query* q) {
    // Sends the pending changes at once. If the database refuses, they are dropped first, so the
    // refused row does not stay in memory and fail again at the next save, and the original error
    // goes on to the caller. commitUpdates marks the changes as done and therefore comes after a
    // successful apply.
    try {
        q->applyUpdates();
    } catch (...) {
        q->cancelUpdates();
        throw;
    }
    q->commitUpdates();
}

// Refuses an account the unified chart does not offer: it must be an active entry of financial
// type 1 whose code is also the number of an account without children. A row without a code passes
// here.
void TF_Grupo_Detalhe::ContaContabilBeforePost(plat::Query& q) {
    const plat::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (codigo.isNull()) return;
    plat::Query c;
    c.setSql({QStringLiteral("SELECT /*PRG #1497*/ E.CODIGO_EMPENHO FROM ZELTA_GER.EMPENHO E, "
                             "ZELTA_FIS.CONTA_CONTABIL CC"),
              QStringLiteral(" WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND "
                             "E.CODIGO_EMPENHO = CC.CONTA"),
              QStringLiteral("   AND zelta_fis.pkg_conta_contabil.possui_filhos("
                             "CC.CODIGO_CONTA_CONTABIL) = 0"),
              QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO")});
    c.paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(codigo.asFloat());
    c.open();
    // The query carries all the conditions, so one row found is the whole proof and its content is
    // not read.
    if (!c.isEmpty()) return;
    plat::MessageDlg(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É "
                        "necessário configurá-la no cadastro de Plano de Contas! "),
                     plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

// The row is written first and the limit checked afterwards, over the rows in memory. Say row 10
// is the default and row 12 is posted as default too: the count is 2, so row 12 is found again,
// set back to 0 and posted, and row 10 stays the default.
void TF_Grupo_Detalhe::ContaContabilAfterPost(plat::Query& q) {
    GravaJa(&q);
    // One default account at most. The row just posted is found again by its own key: the
    // same account may stand on two rows.
    const int id = q.fieldByName(QStringLiteral("ID_GRUPO_OBJETO_EMPENHO")).asInteger();
    const int colId = q.fieldByName(QStringLiteral("ID_GRUPO_OBJETO_EMPENHO")).index();
    const int colPadrao = q.fieldByName(QStringLiteral("PADRAO")).index();
    int padroes = 0, linha = -1;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (q.valueAt(r, colPadrao).toInt() == 1) ++padroes;
        if (q.valueAt(r, colId).toInt() == id) linha = r;
    }
    // None is allowed as well as one: a group need not have a default account.
    if (padroes <= 1) return;
    plat::MessageDlg(tr("ATENÇÃO: É permitido informar apenas 1 (uma) conta contábil como padrão "
                        "na aba consumo! Por favor verifique."),
                     plat::MsgDlgType::Warning, plat::mbOK);
    if (linha >= 0) q.moveTo(linha);
    q.edit();
    q.fieldByName(QStringLiteral("PADRAO")).setAsInteger(0);
    // This post runs the method once more for the same row. That inner run writes the corrected
    // row, counts a single default and returns, after which Abort ends the outer one.
    q.post();
    plat::Abort();
}

// ---------------------------------------------------------------------------------------
// Wizard

void TF_Grupo_Detalhe::B_AssistenteClick() {
    // The pairs name the group: a new one is saved first.
    GravaAntes(false);
    // The wizard gets a callback to run when its choices are made. It may use `this` because
    // ShowModal below does not return until the wizard is closed, and the window is released at
    // the end of this method.
    JanelaPtr<TF_Grupo_Detalhe_Assistente> assistente(
        CriaJanela<TF_Grupo_Detalhe_Assistente>([this] {
            plat::Query gera;
            gera.setSql({QStringLiteral(
                "begin zelta_mat.pkg_grupo.gera_grupo_empenho(:p_grupo, :p_familia); end;")});
            // The parameters are bound by name; the procedure is given the group first and the
            // family second, the reverse of the order used elsewhere here.
            gera.paramByName(QStringLiteral("p_grupo"))
                .setValue(Grupo()->fieldByName(QStringLiteral("CODIGO_GRUPO")).value());
            gera.paramByName(QStringLiteral("p_familia"))
                .setValue(Grupo()->fieldByName(QStringLiteral("CODIGO_FAMILIA")).value());
            gera.execSql();
            // The procedure writes the rows in the database, past this query, so they appear in
            // the grid after a new reading.
            Q_Objeto_Empenho->close();
            Q_Objeto_Empenho->open();
        }));
    assistente->ShowModal();
}

// ---------------------------------------------------------------------------------------
// Suppliers

void TF_Grupo_Detalhe::B_Adiciona_FornecedorClick() {
    // The codes placed in the search below, and those of the new row, must be those of a stored
    // group.
    GravaAntes(false);
    plat::Query* q = Grupo();
    // The codes are numbers of the group's own row, written as numbers.
    const QString familia =
        QString::number(q->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asFloat(), 'f', 0);
    const QString grupo =
        QString::number(q->fieldByName(QStringLiteral("CODIGO_GRUPO")).asFloat(), 'f', 0);
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG # 1672*/ F.CODIGO_FORNECEDOR \"Código\" , F.RAZAO_SOCIAL "
                       "\"Razão Social\" , F.NOME_FANTASIA \"Nome Fantasia\" , "
                       "zelta.formata_cnpj(F.CGC) \"CNPJ\" FROM ZELTA_MAT.Fornecedor F, "
                       "zelta_ven.v_entidade E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND NOT EXISTS "
                       "(SELECT 1 FROM ZELTA_MAT.GRUPO_FORNECEDOR GF WHERE GF.CODIGO_FORNECEDOR = "
                       "F.CODIGO_FORNECEDOR AND GF.CODIGO_FAMILIA = %1 AND GF.CODIGO_GRUPO = %2)")
            .arg(familia, grupo),
        1, 2, 1, pgWordSearch);
    // Closing the search without a choice ends the step with nothing added.
    if (escolhido.isNull()) return;
    const QVariant entidade =
        BuscaValor(QStringLiteral("ZELTA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                   QStringLiteral("CODIGO_FORNECEDOR"), escolhido);
    // The search also offers suppliers whose entity is inactive, so the choice is checked here,
    // before a row is started; nothing has to be undone on refusal.
    if (EntidadeAtiva(entidade.toDouble()) != 1) {
        plat::MessageDlg(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                            "Verificar o Cadastro de Entidades! "),
                         plat::MsgDlgType::Error, plat::mbOK);
        return;
    }
    // The codes are set by hand because Q_Fornecedor has no afterInsert hook to copy them.
    Q_Fornecedor->insert();
    Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA"))
        .setValue(q->fieldByName(QStringLiteral("CODIGO_FAMILIA")).value());
    Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO"))
        .setValue(q->fieldByName(QStringLiteral("CODIGO_GRUPO")).value());
    Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(escolhido);
    Q_Fornecedor->post();
    GravaJa(Q_Fornecedor);
    // The new row holds just the codes; reading the list again brings in the name, city and phones
    // from the join.
    Q_Fornecedor->close();
    Q_Fornecedor->open();
}

// After the confirmation the deletion is sent at once and does not wait for the group's save.
void TF_Grupo_Detalhe::B_Exclui_FornecedorClick() {
    if (Q_Fornecedor->isEmpty()) return;
    if (plat::MessageDlg(QStringLiteral("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    // At this point the row is gone from the list in memory only; the cancel below is what brings
    // it back when the database refuses.
    Q_Fornecedor->deleteRecord();
    try {
        Q_Fornecedor->applyUpdates();
        Q_Fornecedor->commitUpdates();
    } catch (const std::exception&) {
        // A supplier the database keeps stays listed, without a message.
        Q_Fornecedor->cancelUpdates();
    }
}
