/*
 * Edits one product line together with its agents, cities and customers. The constructor builds
 * the controls, the three cached child queries and the handlers; each show reopens the children
 * under the key of the current line and sets which fields are enabled. Child changes stay cached
 * until the line is saved: they are applied through OnCommit and their caches are confirmed in
 * Grava. Adding an agent, or any child of a new line, saves the line first. The account query and
 * the key 0 list it fills are shared by the cost object lookup here and by the list window's
 * checks before posting.
 */
#include "registries/U_Linha_Detalhe.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "framework/ListaSubregistros.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "registries/PaginaComGrade.h"
#include "registries/U_Linha_Detalhe_Representante.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Accepts a null query and answers false for it, so handlers can test the line before touching its
// fields.
bool editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert);
}

}  // namespace

// The order of the parts matters. Controls and child queries come first, then the agent editor,
// which takes the agents' data source, and the handlers last, since they capture or look up what
// was built before them.
TF_Linha_Detalhe::TF_Linha_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Linha_Detalhe"));
    setWindowTitle(tr("Detalhes Linha"));

    // ---- Header.
    auto* cabecalho = new QWidget(Conteudo());
    Formulario f(cabecalho, ds);
    CODIGO_LINHA = f.edit(QStringLiteral("CODIGO_LINHA"), tr("Código"));
    SIGLA = f.edit(QStringLiteral("SIGLA"), tr("Sigla"));
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
    PERMITE_DESCONTO = f.marca(QStringLiteral("PERMITE_DESCONTO"), tr("Permite Desconto na Venda"));
    ORDEM_EXPEDICAO = f.edit(QStringLiteral("ORDEM_EXPEDICAO"), tr("Ordem para Expedição"));
    DESCONTO_TROCA = f.numero(QStringLiteral("DESCONTO_TROCA"), tr("Desconto de Troca"), 2);
    PRODUTO_TERCEIRO = f.marca(QStringLiteral("PRODUTO_TERCEIRO"), tr("Produto Terceiro"));
    // Labels and stored values are matched by position: Tendal is the third label, so choosing it
    // stores T. Insert a new option at the same place in both lists.
    ORIGEM = criaOpcoes(
        cabecalho, ds, QStringLiteral("ORIGEM"), tr("Origem"),
        {tr("Desossa"), tr("Miúdos"), tr("Tendal"), tr("Embutidos"), tr("Industrializado")},
        {"P", "M", "T", "E", "I"});
    f.linha(ORIGEM, {});
    PRODUTO_EXPORTACAO = f.marca(QStringLiteral("PRODUTO_EXPORTACAO"), tr("Produto Exportação"));

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](const char* nome, const QString& titulo) {
        return criaPagina(PageControl1, nome, titulo);
    };
    TS_Representante = pagina("TS_Representante", tr("Agentes de Vendas"));
    TS_Cidade = pagina("TS_Cidade", tr("Cidades"));
    TS_Cliente = pagina("TS_Cliente", tr("Clientes"));
    TS_Cotas = pagina("TS_Cotas", tr("Cotas"));
    TS_Orcamento = pagina("TS_Orcamento", tr("Orçamento"));
    TS_Contabilidade = pagina("TS_Contabilidade", tr("Contabilidade"));
    TS_Logistica = pagina("TS_Logistica", tr("Logística"));

    // ---- Agents.
    Q_Linha_Representante = new plat::Query(this);
    Q_Linha_Representante->setObjectName(QStringLiteral("Q_Linha_Representante"));
    // A type other than R, S or V is shown as Revenda, and a PRINCIPAL other than 1, null
    // included, as Não. The parameter is bound in AbreSubListas, so the query stays closed until a
    // line is shown.
    Q_Linha_Representante->setSql(
        {QStringLiteral("SELECT /*PRG#4174*/ LR.SEQUENCIAL_LINHA_REPRESENTANTE, "
                        "LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA, LR.DESCONTO, "
                        "LR.ACRESCIMO, LR.PRINCIPAL,"),
         QStringLiteral("       DECODE(LR.PRINCIPAL, 1, 'Sim', 'Não') AGENTE_PRINCIPAL,"),
         QStringLiteral("       R.RAZAO_SOCIAL,"),
         QStringLiteral("       DECODE(R.TIPO_REPRESENTANTE, 'R', 'Representante', 'S', "
                        "'Supervisor', 'V', 'Vendedor', 'Revenda') TIPO"),
         QStringLiteral("  FROM Zelta_Ven.Linha_Representante LR"),
         QStringLiteral("  JOIN Zelta_Fin.Representante R ON R.CODIGO_REPRESENTANTE = "
                        "LR.CODIGO_REPRESENTANTE"),
         QStringLiteral(" WHERE LR.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA"),
         QStringLiteral(" ORDER BY R.RAZAO_SOCIAL")});
    // Caching is what lets the agents wait for the line: posted and deleted rows stay in memory
    // until OnCommit applies them.
    Q_Linha_Representante->setCachedUpdates(true);
    Upd_Linha_Representante.insertSql = {
        QStringLiteral("INSERT /*PRG#4174*/ INTO Zelta_Ven.Linha_Representante "
                       "(SEQUENCIAL_LINHA_REPRESENTANTE, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA, "
                       "DESCONTO, ACRESCIMO, PRINCIPAL)"),
        QStringLiteral("VALUES (:SEQUENCIAL_LINHA_REPRESENTANTE, :CODIGO_REPRESENTANTE, "
                       ":SEQUENCIAL_LINHA, :DESCONTO, :ACRESCIMO, :PRINCIPAL)")};
    // SEQUENCIAL_LINHA is left out, so changing an agent's row cannot move it to another line.
    Upd_Linha_Representante.modifySql = {
        QStringLiteral("UPDATE /*PRG#4174*/ Zelta_Ven.Linha_Representante SET "
                       "CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, DESCONTO = :DESCONTO, "
                       "ACRESCIMO = :ACRESCIMO, PRINCIPAL = :PRINCIPAL"),
        QStringLiteral(" WHERE SEQUENCIAL_LINHA_REPRESENTANTE = "
                       ":OLD_SEQUENCIAL_LINHA_REPRESENTANTE")};
    Upd_Linha_Representante.deleteSql = {
        QStringLiteral("DELETE /*PRG#4174*/ FROM Zelta_Ven.Linha_Representante"),
        QStringLiteral(" WHERE SEQUENCIAL_LINHA_REPRESENTANTE = "
                       ":OLD_SEQUENCIAL_LINHA_REPRESENTANTE")};
    Q_Linha_Representante->setUpdateObject(&Upd_Linha_Representante);
    // Fills the row's own key and the key of its line at insert time. The line's key is already
    // there even for a new line, because the list window draws it when the line is inserted.
    Q_Linha_Representante->afterInsert = [this](plat::Query& q) {
        q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE"))
            .setAsFloat(ProximoSequencial(QStringLiteral("Zelta_Ven.Sq_Linha_Representante")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
            .setValue(Linha()->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).value());
    };
    DS_Linha_Representante = new plat::DataSource(Q_Linha_Representante, this);
    DS_Linha_Representante->setObjectName(QStringLiteral("DS_Linha_Representante"));
    // Keeps the data source from starting an edit when the user types, so agents change through
    // the buttons and the agent editor.
    DS_Linha_Representante->setAutoEdit(false);
    DBGrid_Representante = new TDBGrid(TS_Representante);
    DBGrid_Representante->setObjectName(QStringLiteral("DBGrid_Representante"));
    DBGrid_Representante->setDataSource(DS_Linha_Representante);
    DBGrid_Representante->setColumns(
        {{QStringLiteral("AGENTE_PRINCIPAL"), tr("Principal"), 60, true, {}},
         {QStringLiteral("CODIGO_REPRESENTANTE"), tr("Código"), 60, true, {}},
         {QStringLiteral("RAZAO_SOCIAL"), tr("Razão  Social"), 260, true, {}},
         {QStringLiteral("TIPO"), tr("Tipo "), 100, true, {}},
         {QStringLiteral("DESCONTO"), tr("Desconto %"), 80, true, QStringLiteral("##0.00")},
         {QStringLiteral("ACRESCIMO"), tr("Acréscimo %"), 80, true, QStringLiteral("##0.00")}});
    B_Adiciona_Representante = Botao(TS_Representante, "B_Adiciona_Representante", tr("&Adiciona"));
    B_Modifica_Representante = Botao(TS_Representante, "B_Modifica_Representante", tr("&Modifica"));
    B_Exclui_Representante = Botao(TS_Representante, "B_Exclui_Representante", tr("&Exclui"));
    // Lays out the grid with its buttons on the page. The city and customer pages add their check
    // box to the layout made by this same call.
    GradeComBotoes(TS_Representante, DBGrid_Representante,
                   {B_Adiciona_Representante, B_Modifica_Representante, B_Exclui_Representante});

    // ---- Cities.
    Q_Linha_Cidade = new plat::Query(this);
    Q_Linha_Cidade->setObjectName(QStringLiteral("Q_Linha_Cidade"));
    // The link row holds only the two keys. CODIGO, NOME and UF come from the city table, and
    // AdicionaCidade has to fill them by hand for a row not yet saved.
    Q_Linha_Cidade->setSql(
        {QStringLiteral("SELECT /*PRG#4174*/ LC.ID_LINHA_CIDADE, LC.SEQUENCIAL_LINHA, "
                        "LC.ID_CIDADE, C.CODIGO, C.DESCRICAO NOME, C.UF"),
         QStringLiteral("  FROM zelta_ven.linha_cidade LC"),
         QStringLiteral("  JOIN zelta_fin.cidade C ON C.ID_CIDADE = LC.ID_CIDADE"),
         QStringLiteral(" WHERE LC.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA"),
         QStringLiteral(" ORDER BY C.DESCRICAO")});
    Q_Linha_Cidade->setCachedUpdates(true);
    // There is an insert and a delete but no update statement, because a linked city is added or
    // removed and not edited.
    Upd_Linha_Cidade.insertSql = {
        QStringLiteral("INSERT /*PRG#4174*/ INTO zelta_ven.linha_cidade (ID_LINHA_CIDADE, "
                       "SEQUENCIAL_LINHA, ID_CIDADE)"),
        QStringLiteral("VALUES (:ID_LINHA_CIDADE, :SEQUENCIAL_LINHA, :ID_CIDADE)")};
    Upd_Linha_Cidade.deleteSql = {QStringLiteral("DELETE /*PRG#4174*/ FROM zelta_ven.linha_cidade"),
                                  QStringLiteral(" WHERE ID_LINHA_CIDADE = :OLD_ID_LINHA_CIDADE")};
    Q_Linha_Cidade->setUpdateObject(&Upd_Linha_Cidade);
    // Runs inside the insert made by AdicionaCidade, so that method sets only the city's own
    // fields.
    Q_Linha_Cidade->afterInsert = [this](plat::Query& q) {
        q.fieldByName(QStringLiteral("ID_LINHA_CIDADE"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_LINHA_CIDADE")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
            .setValue(Linha()->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).value());
    };
    DS_Linha_Cidade = new plat::DataSource(Q_Linha_Cidade, this);
    DS_Linha_Cidade->setObjectName(QStringLiteral("DS_Linha_Cidade"));
    DS_Linha_Cidade->setAutoEdit(false);
    DBGrid_Cidade = new TDBGrid(TS_Cidade);
    DBGrid_Cidade->setObjectName(QStringLiteral("DBGrid_Cidade"));
    DBGrid_Cidade->setDataSource(DS_Linha_Cidade);
    DBGrid_Cidade->setColumns({{QStringLiteral("CODIGO"), tr("Código"), 80, true, {}},
                               {QStringLiteral("NOME"), tr("Nome"), 260, true, {}},
                               {QStringLiteral("UF"), tr("UF"), 40, true, {}}});
    CheckBox_TodasCidades = new QCheckBox(tr("Todas Cidades"), TS_Cidade);
    CheckBox_TodasCidades->setObjectName(QStringLiteral("CheckBox_TodasCidades"));
    // An indicator and not an input: AtualizaTodos ticks it when the list is empty, so the user
    // changes it by adding or removing cities.
    CheckBox_TodasCidades->setEnabled(false);
    B_Adiciona_Cidade = Botao(TS_Cidade, "B_Adiciona_Cidade", tr("A&diciona"));
    B_Exclui_Cidade = Botao(TS_Cidade, "B_Exclui_Cidade", tr("E&xclui"));
    GradeComBotoes(TS_Cidade, DBGrid_Cidade, {B_Adiciona_Cidade, B_Exclui_Cidade});
    // The cast needs the page to have a vertical layout already, so this must follow
    // GradeComBotoes. Index 0 puts the check box above the grid.
    static_cast<QVBoxLayout*>(TS_Cidade->layout())->insertWidget(0, CheckBox_TodasCidades);

    // ---- Customers.
    Q_Linha_Cliente = new plat::Query(this);
    Q_Linha_Cliente->setObjectName(QStringLiteral("Q_Linha_Cliente"));
    // CGC is renamed to CNPJ in the result, so the grid and AdicionaCliente must use the name CNPJ
    // for the row, while lookups in the customer table use Cgc.
    Q_Linha_Cliente->setSql(
        {QStringLiteral("SELECT /*PRG#4174*/ LC.ID_LINHA_CLIENTE, LC.SEQUENCIAL_LINHA, "
                        "LC.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ"),
         QStringLiteral("  FROM zelta_ven.linha_cliente LC"),
         QStringLiteral("  JOIN zelta_fin.cliente C ON C.CODIGO_CLIENTE = LC.CODIGO_CLIENTE"),
         QStringLiteral(" WHERE LC.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA"),
         QStringLiteral(" ORDER BY C.RAZAO_SOCIAL")});
    Q_Linha_Cliente->setCachedUpdates(true);
    // As with the cities, only the link is written; the name and the CNPJ shown in the grid belong
    // to the customer table.
    Upd_Linha_Cliente.insertSql = {
        QStringLiteral("INSERT /*PRG#4174*/ INTO zelta_ven.linha_cliente (ID_LINHA_CLIENTE, "
                       "SEQUENCIAL_LINHA, CODIGO_CLIENTE)"),
        QStringLiteral("VALUES (:ID_LINHA_CLIENTE, :SEQUENCIAL_LINHA, :CODIGO_CLIENTE)")};
    Upd_Linha_Cliente.deleteSql = {
        QStringLiteral("DELETE /*PRG#4174*/ FROM zelta_ven.linha_cliente"),
        QStringLiteral(" WHERE ID_LINHA_CLIENTE = :OLD_ID_LINHA_CLIENTE")};
    Q_Linha_Cliente->setUpdateObject(&Upd_Linha_Cliente);
    // The key comes from the sequence of this link table, and the line's key from the current
    // line, before AdicionaCliente sets the customer.
    Q_Linha_Cliente->afterInsert = [this](plat::Query& q) {
        q.fieldByName(QStringLiteral("ID_LINHA_CLIENTE"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_LINHA_CLIENTE")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
            .setValue(Linha()->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).value());
    };
    DS_Linha_Cliente = new plat::DataSource(Q_Linha_Cliente, this);
    DS_Linha_Cliente->setObjectName(QStringLiteral("DS_Linha_Cliente"));
    DS_Linha_Cliente->setAutoEdit(false);
    DBGrid_Cliente = new TDBGrid(TS_Cliente);
    DBGrid_Cliente->setObjectName(QStringLiteral("DBGrid_Cliente"));
    DBGrid_Cliente->setDataSource(DS_Linha_Cliente);
    DBGrid_Cliente->setColumns({{QStringLiteral("CODIGO_CLIENTE"), tr("Código"), 80, true, {}},
                                {QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social"), 260, true, {}},
                                {QStringLiteral("CNPJ"), tr("CNPJ"), 120, true, {}}});
    CheckBox_TodosClientes = new QCheckBox(tr("Todos Clientes"), TS_Cliente);
    CheckBox_TodosClientes->setObjectName(QStringLiteral("CheckBox_TodosClientes"));
    // Read-only for the user, like the box for cities: an empty customer list is shown as all
    // customers.
    CheckBox_TodosClientes->setEnabled(false);
    B_Adiciona_Cliente = Botao(TS_Cliente, "B_Adiciona_Cliente", tr("Ad&iciona"));
    B_Exclui_Cliente = Botao(TS_Cliente, "B_Exclui_Cliente", tr("Excl&ui"));
    GradeComBotoes(TS_Cliente, DBGrid_Cliente, {B_Adiciona_Cliente, B_Exclui_Cliente});
    static_cast<QVBoxLayout*>(TS_Cliente->layout())->insertWidget(0, CheckBox_TodosClientes);

    // ---- Quotas.
    {
        Formulario p(TS_Cotas, ds);
        // The stored letters are compared again in AplicaFormaApuracao, which enables one of the
        // three code fields below. A new form needs an entry in both places.
        FORMA_APURACAO_COTA =
            criaOpcoes(TS_Cotas, ds, QStringLiteral("FORMA_APURACAO_COTA"), tr("Formato Apuração"),
                       {tr("Quantidade"), tr("Peso"), tr("Financeiro")}, {"Q", "P", "F"});
        p.linha(FORMA_APURACAO_COTA, {});
        // LinhaCodigo returns the row widget for the form and sets the three member pointers
        // through its reference parameters, so they are valid from here on.
        p.linha(
            LinhaCodigo(TS_Cotas, ds, QStringLiteral("CODIGO_UNIDADE_QUANTIDADE"),
                        QStringLiteral("DESCRICAO_UNIDADE_QUANTIDADE"), CODIGO_UNIDADE_QUANTIDADE,
                        Pesquisa_CODIGO_UNIDADE_QUANTIDADE, DESCRICAO_UNIDADE_QUANTIDADE),
            tr("Unidade"));
        p.linha(LinhaCodigo(TS_Cotas, ds, QStringLiteral("CODIGO_UNIDADE_PESO"),
                            QStringLiteral("DESCRICAO_UNIDADE_PESO"), CODIGO_UNIDADE_PESO,
                            Pesquisa_CODIGO_UNIDADE_PESO, DESCRICAO_UNIDADE_PESO),
                tr("Unidade"));
        p.linha(LinhaCodigo(TS_Cotas, ds, QStringLiteral("CODIGO_MOEDA_FINANCEIRO"),
                            QStringLiteral("DESCRICAO_MOEDA"), CODIGO_MOEDA_FINANCEIRO,
                            Pesquisa_CODIGO_MOEDA_FINANCEIRO, DESCRICAO_MOEDA),
                tr("Moeda"));
    }
    // ---- Budget and accounting.
    {
        Formulario p(TS_Orcamento, ds);
        p.linha(LinhaCodigo(TS_Orcamento, ds, QStringLiteral("CODIGO_OBJETO_CUSTO"),
                            QStringLiteral("OBJETO_CUSTO"), CODIGO_OBJETO_CUSTO,
                            Pesquisa_CODIGO_OBJETO_CUSTO, OBJETO_CUSTO),
                tr("Objeto de Custo"));
        // The caption is kept in a member because FormShow rewrites it according to the
        // chart-of-accounts setting.
        Label_Empenho = p.linha(LinhaCodigo(TS_Orcamento, ds, QStringLiteral("CODIGO_EMPENHO"),
                                            QStringLiteral("EMPENHO"), CODIGO_EMPENHO,
                                            Pesquisa_CODIGO_EMPENHO, EMPENHO),
                                tr("Empenho"));
        Label_Empenho->setObjectName(QStringLiteral("Label_Empenho"));
        // A second form in the same block, on the accounting page but bound to the same line
        // record.
        Formulario c(TS_Contabilidade, ds);
        Label_Empenho_Vista =
            c.linha(LinhaCodigo(TS_Contabilidade, ds, QStringLiteral("CODIGO_EMPENHO_VISTA"),
                                QStringLiteral("DESCRICAO_EMPENHO_VISTA"), CODIGO_EMPENHO_VISTA,
                                Pesquisa_CODIGO_EMPENHO_VISTA, DESCRICAO_EMPENHO_VISTA),
                    tr("Empenho a Vista"));
        Label_Empenho_Vista->setObjectName(QStringLiteral("Label_Empenho_Vista"));
        Label_Empenho_Prazo =
            c.linha(LinhaCodigo(TS_Contabilidade, ds, QStringLiteral("CODIGO_EMPENHO_PRAZO"),
                                QStringLiteral("DESCRICAO_EMPENHO_PRAZO"), CODIGO_EMPENHO_PRAZO,
                                Pesquisa_CODIGO_EMPENHO_PRAZO, DESCRICAO_EMPENHO_PRAZO),
                    tr("Empenho a Prazo"));
        Label_Empenho_Prazo->setObjectName(QStringLiteral("Label_Empenho_Prazo"));
    }
    // ---- Logistics.
    {
        Formulario p(TS_Logistica, ds);
        // FormShow enables this box only for a new line, in step with the list window's UPDATE
        // statement, which does not write the column.
        VALIDA_PRODUCAO_EXPEDICAO = p.marca(QStringLiteral("VALIDA_PRODUCAO_EXPEDICAO"),
                                            tr("Verifica Produção Durante a Expedição"));
        VALIDA_PALLETIZACAO_EXPEDICAO = p.marca(QStringLiteral("VALIDA_PALLETIZACAO_EXPEDICAO"),
                                                tr("Verifica Palletização Durante a Expedição"));
        // The value 0 has a meaning outside this list: AplicaPeps reads it as no method and locks
        // the two day fields.
        HABILITA_PEPS = criaOpcoes(
            TS_Logistica, ds, QStringLiteral("HABILITA_PEPS"),
            tr("Método de Armazenagem e Distribuição"),
            {tr("Nenhum"),
             tr("FIFO - First-In, First-Out ou Primeiro que Entra é o Primeiro que Sai (PEPS)"),
             tr("FEFO - First-Expire, First-Out ou Primeiro que Vence é o Primeiro que Sai")},
            {"0", "1", "2"});
        p.linha(HABILITA_PEPS, {});
        DIAS_ALERTA_PEPS =
            p.numero(QStringLiteral("DIAS_ALERTA_PEPS"), tr("Quantidade dias Alerta"), 0);
        DIAS_BLOQUEIO_PEPS =
            p.numero(QStringLiteral("DIAS_BLOQUEIO_PEPS"), tr("Quantidade dias Bloqueio"), 0);
        // Four characters with no decimals, so 9999 days is the largest number that can be typed.
        for (plat::DBNumericEdit* d : {DIAS_ALERTA_PEPS, DIAS_BLOQUEIO_PEPS}) d->setMaxLength(4);
        // The group gets no title of its own. The caption comes from the form row and is kept, so
        // that FormShow can hide the caption along with the options.
        LOCAL_EMBARQUE = criaOpcoes(TS_Logistica, ds, QStringLiteral("LOCAL_EMBARQUE"), {},
                                    {tr("Caixaria"), tr("Tendal")}, {"1", "2"});
        Label_Local_Embarque = p.linha(LOCAL_EMBARQUE, tr("Local Embarque"));
        Label_Local_Embarque->setObjectName(QStringLiteral("Label_Local_Embarque"));
    }

    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(cabecalho);
    // The stretch factor gives extra height to the tabs, while the header keeps its own size.
    l->addWidget(PageControl1, 1);
    resize(760, 640);

    Q_ContaContabil = new plat::Query(this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    // The two POSSUI sums run over the whole result and repeat on each row, so the first row
    // answers for every account found: flags 1 and 0 give 1 on both rows. The cost object code and
    // description are filled only when exactly one is linked to the account; with none or several,
    // HAVING leaves them null. The commitment code is compared with CONTA.
    Q_ContaContabil->setSql(
        {QStringLiteral("SELECT /*PRG#4174*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA,"),
         QStringLiteral("       SUM(CC.POSSUI_CENTRO_CUSTO) OVER () POSSUI_CENTRO_CUSTO,"),
         QStringLiteral("       SUM(CC.POSSUI_OBJETO_CUSTO) OVER () POSSUI_OBJETO_CUSTO,"),
         QStringLiteral("       (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
         QStringLiteral("         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) "
                        "QTDE_OBJETO_CUSTO,"),
         QStringLiteral("       (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM "
                        "ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
         QStringLiteral("         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"),
         QStringLiteral("        HAVING COUNT(*) = 1) CODIGO_OBJETO_CUSTO,"),
         QStringLiteral("       (SELECT MAX(O.DESCRICAO) FROM "
                        "ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELTA_GER.OBJETO_CUSTO O"),
         QStringLiteral("         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"),
         QStringLiteral("           AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"),
         QStringLiteral("        HAVING COUNT(*) = 1) DESCRICAO_OBJETO_CUSTO"),
         QStringLiteral("  FROM ZELTA_FIS.CONTA_CONTABIL CC"),
         QStringLiteral(" WHERE CC.CONTA = :CODIGO_EMPENHO")});

    // The agent editor works on this window's agents data source, so what it posts lands in the
    // cached list here and not in a copy.
    F_Linha_Detalhe_Representante =
        CriaJanela<TF_Linha_Detalhe_Representante>(DS_Linha_Representante, this);

    // The agents, cities and customers go with the line, in its transaction.
    OnCommit = [this](bool excluindo) {
        // When the line is being deleted the cached child changes are not applied. Otherwise each
        // open list sends its changes, and Grava confirms the caches afterwards.
        if (excluindo) return;
        for (plat::Query* q : SubListas())
            if (q->active()) q->applyUpdates();
    };

    // ---- Handlers.
    CODIGO_LINHA->OnExit = [this] { CODIGO_LINHAExit(); };
    CODIGO_EMPENHO->OnExit = [this] { CODIGO_EMPENHOExit(); };
    // Builds the exit handler for a code field whose only follow-up is a description. Table,
    // column and key differ by field. CODIGO_EMPENHO has its own method because it must also check
    // the account.
    auto descricao = [this](plat::DBEdit* campo, const QString& descricao, const QString& tabela,
                            const QString& coluna, const QString& chave) {
        // Captured by value because the handler runs long after the constructor's arguments are
        // gone. Only the window itself is held by pointer.
        campo->OnExit = [=, this] {
            plat::Query* q = Linha();
            // Leaving a field while merely browsing must not write to the row.
            if (!editando(q)) return;
            const QString codigo = campo->field()->asString().trimmed();
            // An empty code clears the description, so the previous text does not stay beside it.
            q->fieldByName(descricao).setValue(
                codigo.isEmpty() ? QVariant() : BuscaValor(tabela, coluna, chave, codigo));
        };
    };
    descricao(CODIGO_UNIDADE_QUANTIDADE, QStringLiteral("DESCRICAO_UNIDADE_QUANTIDADE"),
              QStringLiteral("ZELTA_MAT.unidade_medida"), QStringLiteral("Descricao"),
              QStringLiteral("Codigo_Unidade_Medida"));
    descricao(CODIGO_UNIDADE_PESO, QStringLiteral("DESCRICAO_UNIDADE_PESO"),
              QStringLiteral("ZELTA_MAT.unidade_medida"), QStringLiteral("Descricao"),
              QStringLiteral("Codigo_Unidade_Medida"));
    descricao(CODIGO_MOEDA_FINANCEIRO, QStringLiteral("DESCRICAO_MOEDA"),
              QStringLiteral("ZELTA_FIN.indice"), QStringLiteral("Descricao"),
              QStringLiteral("Codigo_indice"));
    descricao(CODIGO_OBJETO_CUSTO, QStringLiteral("OBJETO_CUSTO"),
              QStringLiteral("zelta_ger.objeto_custo"), QStringLiteral("Descricao"),
              QStringLiteral("codigo_objeto_custo"));
    descricao(CODIGO_EMPENHO_VISTA, QStringLiteral("DESCRICAO_EMPENHO_VISTA"),
              QStringLiteral("zelta_ger.empenho"), QStringLiteral("descricao"),
              QStringLiteral("codigo_empenho"));
    descricao(CODIGO_EMPENHO_PRAZO, QStringLiteral("DESCRICAO_EMPENHO_PRAZO"),
              QStringLiteral("zelta_ger.empenho"), QStringLiteral("descricao"),
              QStringLiteral("codigo_empenho"));

    auto pesquisa = [this](plat::DBEdit* campo, QToolButton*, std::function<void()> fn) {
        // The handler is attached through the CampoCodigo stored by LinhaCodigo. A field not
        // registered there would give a null pointer here, so this must run after the tabs are
        // built.
        campos_.value(campo)->pesquisa(std::move(fn));
    };
    // Both unit fields share one lookup; the argument tells it which field receives the code.
    pesquisa(CODIGO_UNIDADE_QUANTIDADE, Pesquisa_CODIGO_UNIDADE_QUANTIDADE,
             [this] { Pesquisa_Unidade(CODIGO_UNIDADE_QUANTIDADE); });
    pesquisa(CODIGO_UNIDADE_PESO, Pesquisa_CODIGO_UNIDADE_PESO,
             [this] { Pesquisa_Unidade(CODIGO_UNIDADE_PESO); });
    pesquisa(CODIGO_MOEDA_FINANCEIRO, Pesquisa_CODIGO_MOEDA_FINANCEIRO,
             [this] { Pesquisa_CODIGO_MOEDA_FINANCEIROClick(); });
    pesquisa(CODIGO_OBJETO_CUSTO, Pesquisa_CODIGO_OBJETO_CUSTO,
             [this] { Pesquisa_CODIGO_OBJETO_CUSTOClick(); });
    pesquisa(CODIGO_EMPENHO, Pesquisa_CODIGO_EMPENHO, [this] { Pesquisa_Empenho(CODIGO_EMPENHO); });
    pesquisa(CODIGO_EMPENHO_VISTA, Pesquisa_CODIGO_EMPENHO_VISTA,
             [this] { Pesquisa_Empenho(CODIGO_EMPENHO_VISTA); });
    pesquisa(CODIGO_EMPENHO_PRAZO, Pesquisa_CODIGO_EMPENHO_PRAZO,
             [this] { Pesquisa_Empenho(CODIGO_EMPENHO_PRAZO); });

    // Takes a member function pointer so that each button needs one line. The signal's checked
    // argument is dropped because the methods take none.
    auto clique = [this](QToolButton* b, void (TF_Linha_Detalhe::*fn)()) {
        plat::connectGuarded(b, &QToolButton::clicked, this, [this, fn](bool) { (this->*fn)(); });
    };
    clique(B_Adiciona_Representante, &TF_Linha_Detalhe::B_Adiciona_RepresentanteClick);
    clique(B_Modifica_Representante, &TF_Linha_Detalhe::B_Modifica_RepresentanteClick);
    clique(B_Exclui_Representante, &TF_Linha_Detalhe::B_Exclui_RepresentanteClick);
    clique(B_Adiciona_Cidade, &TF_Linha_Detalhe::B_Adiciona_CidadeClick);
    clique(B_Exclui_Cidade, &TF_Linha_Detalhe::B_Exclui_CidadeClick);
    clique(B_Adiciona_Cliente, &TF_Linha_Detalhe::B_Adiciona_ClienteClick);
    clique(B_Exclui_Cliente, &TF_Linha_Detalhe::B_Exclui_ClienteClick);
    MenuDaGrade(DBGrid_Representante, B_Adiciona_Representante, B_Modifica_Representante,
                B_Exclui_Representante);
    // Cities and customers have no modify button, so null is passed in its place.
    MenuDaGrade(DBGrid_Cidade, B_Adiciona_Cidade, nullptr, B_Exclui_Cidade);
    MenuDaGrade(DBGrid_Cliente, B_Adiciona_Cliente, nullptr, B_Exclui_Cliente);
    for (TDBGrid* g : {DBGrid_Representante, DBGrid_Cidade, DBGrid_Cliente})
        plat::connectGuarded(g, &plat::Grid::titleClicked, this,
                             [this, g](const QString& campo, int) { OrdenaSubLista(g, campo); });
    // Keeps the two indicator boxes in step with any change of the lists, including those made
    // when rows are reopened or cancelled.
    for (plat::Query* q : SubListas())
        connect(q, &plat::Query::dataSetChanged, this, [this] { AtualizaTodos(); });

    plat::connectGuarded(ds_, &plat::DataSource::fieldChanged, this, [this](plat::Field* campo) {
        // aplicando_ is true while this window itself clears fields, which stops those writes from
        // calling the handlers again. A null field names nothing to react to.
        if (aplicando_ || !campo) return;
        // Upper case makes the two comparisons independent of how the field name is spelled.
        const QString nome = campo->fieldName().toUpper();
        if (nome == QLatin1String("FORMA_APURACAO_COTA"))
            FORMA_APURACAO_COTAChange();
        else if (nome == QLatin1String("HABILITA_PEPS"))
            HABILITA_PEPSChange();
    });
    plat::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // Entering the quota page applies the form again and, when the line is in edit, clears the
        // codes that the form does not use.
        if (PageControl1->currentWidget() == TS_Cotas) AplicaFormaApuracao(true);
    });
}

TF_Linha_Detalhe::~TF_Linha_Detalhe() {
    // exchange sets the member to null before the window is released, so nothing that runs during
    // the release can reach it through the member.
    LiberaJanela()(std::exchange(F_Linha_Detalhe_Representante, nullptr));
}

// Makes one code field with its lookup button and description. The three pointers are returned
// through references, and the CampoCodigo is filed under its edit so that the constructor can
// attach the lookup later.
QWidget* TF_Linha_Detalhe::LinhaCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo,
                                       const QString& descricao, plat::DBEdit*& edit,
                                       QToolButton*& botao, plat::DBEdit*& desc) {
    auto* c = new CampoCodigo(pai, ds, campo, descricao);
    edit = c->codigo();
    botao = c->botao();
    desc = c->descricao();
    campos_.insert(edit, c);
    return c->linha();
}

void TF_Linha_Detalhe::MenuDaGrade(TDBGrid* grade, QToolButton* adiciona, QToolButton* modifica,
                                   QToolButton* exclui) {
    // The popup menu stands for the same buttons. A null modifica is allowed, as the city and
    // customer grids pass one.
    auto* lista =
        new ListaSubregistros(grade, adiciona, modifica, exclui,
                              grade->objectName() + QStringLiteral("_Menu"), Qt::AltModifier);
    const char* nomes[] = {"Adiciona", "Modifica", "Exclui"};
    // The item order must match the names: 0 is Adiciona, 1 Modifica, 2 Exclui. For the city grid
    // the last becomes DBGrid_Cidade_Exclui. All three are named even without a modify button, so
    // the list must hold three items in that case too.
    for (int i = 0; i < 3; ++i)
        lista->item(i)->setObjectName(grade->objectName() + QLatin1Char('_') +
                                      QLatin1String(nomes[i]));
}

// Asks the data source each time and keeps no copy. Callers that can run with no line test the
// result for null.
plat::Query* TF_Linha_Detalhe::Linha() const {
    return ds_->dataSet();
}

// True only for a line that has not been stored yet; once GravaEContinua has saved it and reopened
// it for edit, this is false.
bool TF_Linha_Detalhe::Inserindo() const {
    return Linha() && Linha()->state() == plat::DataSetState::Insert;
}

// The single list of child queries. Opening, applying, confirming, cancelling and the pending test
// loop over it, so a new child list added here joins those steps.
QList<plat::Query*> TF_Linha_Detalhe::SubListas() const {
    return {Q_Linha_Representante, Q_Linha_Cidade, Q_Linha_Cliente};
}

bool TF_Linha_Detalhe::SubListasPendentes() const {
    // A closed list is skipped before it is asked about changes, since it cannot hold any.
    for (plat::Query* q : SubListas())
        if (q->active() && q->updatesPending()) return true;
    return false;
}

void TF_Linha_Detalhe::AbreSubListas() {
    // Read once, before the loop, so the three lists are opened for the same line.
    const QVariant linha = Linha()->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).value();
    for (plat::Query* q : SubListas()) {
        // The parameter is set while the query is closed, and open then runs it for this line.
        // Rows still pending from an earlier line are dropped by this.
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(linha);
        q->open();
    }
    AtualizaTodos();
}

void TF_Linha_Detalhe::AtualizaTodos() {
    // A closed list counts as empty. One linked city unticks the box, and removing it ticks the
    // box again.
    CheckBox_TodasCidades->setChecked(!Q_Linha_Cidade->active() || Q_Linha_Cidade->isEmpty());
    CheckBox_TodosClientes->setChecked(!Q_Linha_Cliente->active() || Q_Linha_Cliente->isEmpty());
}

// ---------------------------------------------------------------------------------------
// Show, save, close

void TF_Linha_Detalhe::FormShow() {
    // The first field is chosen before the base class runs. The rest of the method needs the base
    // to have prepared the window.
    FirstTabField = CODIGO_LINHA;
    TF_DetailGrid2::FormShow();
    const bool unificado = plano_contas_unificado() == 1;
    Label_Empenho->setText(unificado ? tr("Conta Contábil") : tr("Empenho"));
    Label_Empenho_Vista->setText(unificado ? tr("Conta Contábil a Vista") : tr("Empenho a Vista"));
    Label_Empenho_Prazo->setText(unificado ? tr("Conta Contábil a Prazo") : tr("Empenho a Prazo"));
    plat::Query* q = Linha();
    // With no open line only the captions are set; everything below reads the record.
    if (!q || !q->active()) return;
    // The cost object is unlocked first, because the account check below may lock it again and
    // would otherwise leave a lock from the previous line.
    Pesquisa_CODIGO_OBJETO_CUSTO->setEnabled(true);
    CODIGO_OBJETO_CUSTO->setReadOnly(false);
    // The check is limited to a line already in edit, since it would switch a browsed line to edit
    // by itself. A new line is checked when its commitment is entered.
    if (q->state() == plat::DataSetState::Edit && unificado)
        verifica_conta_contabil(q->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    // After the line's key is known and before the boxes are seen, the lists are loaded for this
    // line.
    AbreSubListas();
    const bool frigorifico =
        RamoAtividadeEmpresa(EmpresaAtual().toDouble()) == QLatin1String("FRIG");
    // The loading place matters only to a company whose branch is FRIG. Options and caption are
    // hidden together, and the stored value is left as it is.
    LOCAL_EMBARQUE->setVisible(frigorifico);
    Label_Local_Embarque->setVisible(frigorifico);
    // Fixed after creation, so the box is open only while the line is being inserted.
    VALIDA_PRODUCAO_EXPEDICAO->setEnabled(Inserindo());
    // On opening, not on every activation: a lookup closing re-activates the window.
    PageControl1->setCurrentWidget(TS_Representante);
    // Passed false, so opening a line only enables the right field; codes stored for the other
    // forms are not cleared just by looking.
    AplicaFormaApuracao(false);
    AplicaPeps();
}

void TF_Linha_Detalhe::Grava() {
    // The base saves first, applying the lists through OnCommit. If it leaves by an exception, for
    // instance when a check refuses the line, the loop is skipped and the child changes stay
    // pending for another try.
    TF_DetailGrid2::Grava();
    for (plat::Query* q : SubListas())
        if (q->active()) q->commitUpdates();
}

bool TF_Linha_Detalhe::FormClose() {
    // Agents, cities or customers added or removed count as changes of the line.
    if (!MainTable || NO_Update || !B_Grava->isEnabled() || !SubListasPendentes())
        return TF_DetailGrid2::FormClose();
    switch (
        plat::MessageDlg(PerguntaGravar(), plat::MsgDlgType::Confirmation, plat::mbYesNoCancel)) {
        case plat::mrYes:
            // A change made only in a list can leave the line outside edit, so it is opened for
            // edit before saving.
            if (!Editando(MainTable)) Altera();
            Grava();
            return true;
        case plat::mrNo:
            // The lists are cancelled before the line, so no child change is left to be applied by
            // a later save.
            for (plat::Query* q : SubListas()) q->cancelUpdates();
            Cancela();
            return true;
        default:
            // Cancel, or closing the question, keeps the window open with the changes intact.
            return false;
    }
}

// Stores the line and goes straight back to edit, so that the caller can go on to a child record.
// A refused save leaves by an exception, and the caller's next step does not run.
void TF_Linha_Detalhe::GravaEContinua() {
    if (!Editando(MainTable)) Altera();
    Grava();
    Altera();
}

// ---------------------------------------------------------------------------------------
// Agents, cities, customers

void TF_Linha_Detalhe::B_Adiciona_RepresentanteClick() {
    // Saves on each add, not only for a new line, so the line is stored before the agent editor
    // opens on it.
    GravaEContinua();
    F_Linha_Detalhe_Representante->NovoRegistro(Q_Linha_Representante);
}

void TF_Linha_Detalhe::B_Modifica_RepresentanteClick() {
    GravaEContinua();
    // With no agent there is no current row to hand to the editor.
    if (Q_Linha_Representante->isEmpty()) return;
    F_Linha_Detalhe_Representante->AlteraRegistro(Q_Linha_Representante);
}

void TF_Linha_Detalhe::B_Exclui_RepresentanteClick() {
    ExcluiDaLista(Q_Linha_Representante);
}

// Shared by the three delete buttons. The row leaves only the cache here; the database changes
// when the line is saved, and answering No on close brings the row back.
void TF_Linha_Detalhe::ExcluiDaLista(plat::Query* q) {
    if (!q->active() || q->isEmpty()) return;
    if (plat::MessageDlg(QStringLiteral("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    // The line is put in edit so that the removal can be saved together with it.
    if (!Editando(Linha())) Altera();
    q->deleteRecord();
    AtualizaTodos();
}

void TF_Linha_Detalhe::B_Adiciona_CidadeClick() {
    // A new line is saved first, so that the link has a stored line to refer to. An existing line
    // needs only the edit started below.
    if (Inserindo()) GravaEContinua();
    if (!Editando(Linha())) Altera();
    DBGrid_Cidade->setFocus();
    // The picked value is used as the city's Codigo, the second column of this SELECT. A null
    // result means nothing was picked and the list stays as it was.
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#4174*/ Descricao \"Nome Cidade\", Codigo \"Código\", uf "
                       "\"UF\" FROM ZELTA_FIN.Cidade ORDER BY Descricao"),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    AdicionaCidade(codigo);
}

// Turns the picked code into a link row. The link is stored by Id_Cidade and not by the code,
// hence the search in the city table.
void TF_Linha_Detalhe::AdicionaCidade(const QVariant& codigo) {
    const auto cidade =
        BuscaRegistro(QStringLiteral("ZELTA_FIN.Cidade"),
                      QStringLiteral("Id_Cidade, Descricao, Uf"), QStringLiteral("Codigo"), codigo);
    // Checked before insert, so an unknown code leaves no half-filled row in the list.
    if (!cidade) return;
    // The insert runs the hook that sets the row's key and its line; the fields below belong to
    // the city.
    Q_Linha_Cidade->insert();
    Q_Linha_Cidade->fieldByName(QStringLiteral("ID_CIDADE"))
        .setValue(cidade->valor(QStringLiteral("Id_Cidade")));
    // Code, name and state are copied by hand because the join is not run again for a cached row;
    // without this the grid would show a blank row until the lists are reopened.
    Q_Linha_Cidade->fieldByName(QStringLiteral("CODIGO")).setValue(codigo);
    Q_Linha_Cidade->fieldByName(QStringLiteral("NOME"))
        .setValue(cidade->valor(QStringLiteral("Descricao")));
    Q_Linha_Cidade->fieldByName(QStringLiteral("UF")).setValue(cidade->valor(QStringLiteral("Uf")));
    // Post puts the row in the cache only. It reaches the database with the next save of the line.
    Q_Linha_Cidade->post();
    AtualizaTodos();
}

void TF_Linha_Detalhe::B_Exclui_CidadeClick() {
    ExcluiDaLista(Q_Linha_Cidade);
}

void TF_Linha_Detalhe::B_Adiciona_ClienteClick() {
    // Same rule as for cities: only a new line has to be stored before a customer can be linked to
    // it.
    if (Inserindo()) GravaEContinua();
    if (!Editando(Linha())) Altera();
    DBGrid_Cliente->setFocus();
    // The picked value is the customer's code, and it is both the search key and the value stored
    // in the link.
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#4174*/ Razao_Social \"Razão Social\", Codigo_Cliente "
                       "\"Código\", cgc \"CNPJ\" FROM ZELTA_FIN.Cliente ORDER BY Razao_Social"),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    AdicionaCliente(codigo);
}

void TF_Linha_Detalhe::AdicionaCliente(const QVariant& codigo) {
    const auto cliente =
        BuscaRegistro(QStringLiteral("ZELTA_FIN.Cliente"), QStringLiteral("Razao_Social, Cgc"),
                      QStringLiteral("Codigo_Cliente"), codigo);
    // No row is begun for a customer that is not found.
    if (!cliente) return;
    Q_Linha_Cliente->insert();
    // Unlike a city, the customer is linked by the very code that was picked, so no other key has
    // to be fetched.
    Q_Linha_Cliente->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigo);
    Q_Linha_Cliente->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(cliente->valor(QStringLiteral("Razao_Social")));
    // The value comes from Cgc and goes to CNPJ, the name this query gives that column.
    Q_Linha_Cliente->fieldByName(QStringLiteral("CNPJ"))
        .setValue(cliente->valor(QStringLiteral("Cgc")));
    Q_Linha_Cliente->post();
    AtualizaTodos();
}

void TF_Linha_Detalhe::B_Exclui_ClienteClick() {
    ExcluiDaLista(Q_Linha_Cliente);
}

void TF_Linha_Detalhe::OrdenaSubLista(TDBGrid* grade, const QString& campo) {
    // Reopening would drop the rows not yet saved: those lists keep their order.
    if (grade->dataSet() && grade->dataSet()->updatesPending()) return;
    OrdenaConsultaPeloTitulo(grade, campo);
}

// ---------------------------------------------------------------------------------------
// Fields

void TF_Linha_Detalhe::CODIGO_LINHAExit() {
    // For a new line the shipping order follows the code: leaving the field with 30 sets the order
    // to 30. This repeats at each exit, so an order typed by hand is replaced if the code field is
    // visited again. A stored line keeps its order.
    if (!Inserindo()) return;
    Linha()
        ->fieldByName(QStringLiteral("ordem_expedicao"))
        .setValue(Linha()->fieldByName(QStringLiteral("codigo_linha")).value());
}

// Enables the code field of the chosen quota form and disables the other two. With P, only the
// weight unit stays open; if limpa is true and the line is in edit, the quantity unit and the
// currency are cleared as well. A form that is empty or unknown matches none, so all three are
// disabled.
void TF_Linha_Detalhe::AplicaFormaApuracao(bool limpa) {
    plat::Query* q = Linha();
    if (!q || !q->active()) return;
    const QString forma = q->fieldByName(QStringLiteral("FORMA_APURACAO_COTA")).asString();
    // Ties each stored letter to its edit, its lookup button and its description field, so the
    // loop can treat the three alike.
    struct Campo {
        QString valor;
        plat::DBEdit* codigo;
        QToolButton* botao;
        const char* descricao;
    };
    const Campo campos[] = {{QStringLiteral("Q"), CODIGO_UNIDADE_QUANTIDADE,
                             Pesquisa_CODIGO_UNIDADE_QUANTIDADE, "DESCRICAO_UNIDADE_QUANTIDADE"},
                            {QStringLiteral("P"), CODIGO_UNIDADE_PESO, Pesquisa_CODIGO_UNIDADE_PESO,
                             "DESCRICAO_UNIDADE_PESO"},
                            {QStringLiteral("F"), CODIGO_MOEDA_FINANCEIRO,
                             Pesquisa_CODIGO_MOEDA_FINANCEIRO, "DESCRICAO_MOEDA"}};
    aplicando_ = true;
    // The guard resets the flag on every way out, exceptions included; a flag left set would
    // silence the field change handlers from then on.
    auto fim = qScopeGuard([this] { aplicando_ = false; });
    for (const Campo& c : campos) {
        const bool ativo = forma == c.valor;
        c.codigo->setEnabled(ativo);
        c.botao->setEnabled(ativo);
        // The enabling above always applies. Clearing is skipped for the form in use, when only
        // the display is wanted, and when the line is not open for change.
        if (ativo || !limpa || !editando(q)) continue;
        // The field name comes from the edit itself, and the description goes with it so that no
        // text is left without a code.
        q->fieldByName(c.codigo->dataField()).clear();
        q->fieldByName(QLatin1String(c.descricao)).clear();
    }
}

void TF_Linha_Detalhe::FORMA_APURACAO_COTAChange() {
    // Another form was chosen, so the codes of the forms no longer in use are removed.
    AplicaFormaApuracao(true);
}

void TF_Linha_Detalhe::AplicaPeps() {
    plat::Query* q = Linha();
    if (!q || !q->active()) return;
    const bool nenhum = q->fieldByName(QStringLiteral("HABILITA_PEPS")).asInteger() == 0;
    // Read-only, not disabled: the numbers stay readable. The background takes the window's button
    // colour while locked and white while open.
    for (plat::DBNumericEdit* d : {DIAS_ALERTA_PEPS, DIAS_BLOQUEIO_PEPS}) {
        d->setReadOnly(nenhum);
        QPalette p = d->palette();
        p.setColor(QPalette::Base, nenhum ? palette().color(QPalette::Button) : QColor(Qt::white));
        d->setPalette(p);
    }
}

// Any change of method clears both day limits, also a change from 1 to 2, since the numbers were
// entered for the previous method.
void TF_Linha_Detalhe::HABILITA_PEPSChange() {
    plat::Query* q = Linha();
    if (editando(q)) {
        // Set only around the two writes, so that clearing them does not call the field change
        // handlers. The guard ends with this block.
        aplicando_ = true;
        auto fim = qScopeGuard([this] { aplicando_ = false; });
        q->fieldByName(QStringLiteral("DIAS_ALERTA_PEPS")).clear();
        q->fieldByName(QStringLiteral("DIAS_BLOQUEIO_PEPS")).clear();
    }
    // Done in any state, so the lock follows the method even when nothing could be cleared.
    AplicaPeps();
}

// Finds the accounts for a commitment, stores their codes in the key 0 list and decides whether a
// cost object may be entered. It runs on opening a line in edit, on leaving the commitment field
// and before the line is posted, so its two results are current when the lookup and the save
// checks read them.
void TF_Linha_Detalhe::verifica_conta_contabil(const QVariant& codigo_empenho) {
    Q_ContaContabil->close();
    const bool semEmpenho =
        codigo_empenho.isNull() || codigo_empenho.toString().trimmed().isEmpty();
    // A null parameter equals no CONTA, so an empty commitment gives an empty result, locks the
    // cost object and clears it.
    if (semEmpenho)
        Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).clear();
    else
        Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO"))
            .setAsFloat(codigo_empenho.toDouble());
    Q_ContaContabil->open();
    // The list is emptied before it is refilled, or accounts of the previous commitment would
    // still allow their cost objects.
    LimpaClausulaIn(0);
    for (Q_ContaContabil->first(); !Q_ContaContabil->eof(); Q_ContaContabil->next())
        GravaClausulaIn(
            0, Q_ContaContabil->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
    // The loop ends past the last row; going back to the first lets later readers take the flags
    // from a real row.
    Q_ContaContabil->first();
    plat::Query* q = Linha();
    // The cost object may be cleared below, which needs the line open for change.
    if (!editando(q)) q->edit();
    // The flag is a total over the accounts, so one account with a cost centre is enough to open
    // the field.
    const bool centro =
        !Q_ContaContabil->isEmpty() &&
        Q_ContaContabil->fieldByName(QStringLiteral("possui_centro_custo")).asInteger() != 0;
    Pesquisa_CODIGO_OBJETO_CUSTO->setEnabled(centro);
    // The button and the typing are locked together; otherwise one of them would still let a code
    // in.
    CODIGO_OBJETO_CUSTO->setReadOnly(!centro);
    if (centro) return;
    // Without a cost centre the line may not keep a cost object, so code and description go
    // together. The list window does the same before posting.
    q->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
    q->fieldByName(QStringLiteral("OBJETO_CUSTO")).clear();
}

void TF_Linha_Detalhe::CODIGO_EMPENHOExit() {
    plat::Query* q = Linha();
    if (!editando(q)) return;
    const plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) return;
    // The account is checked first, since it may lock or clear the cost object; the description
    // lookup that follows does not depend on it.
    if (plano_contas_unificado() == 1) verifica_conta_contabil(codigo.value());
    q->fieldByName(QStringLiteral("EMPENHO"))
        .setValue(BuscaValor(QStringLiteral("zelta_ger.empenho"), QStringLiteral("descricao"),
                             QStringLiteral("codigo_empenho"), codigo.value()));
}

// ---------------------------------------------------------------------------------------
// Lookups

namespace {

// Opens the shared lookup over `linhas`; the value of column `resultado`, null on Cancel.
QVariant Pesquisa(const QStringList& linhas, int resultado, bool wordSearch,
                  const std::function<void(plat::Query&)>& parametros = {}) {
    // The lookup window is shared, so each call replaces the query text, the result column and the
    // search mode left by the previous caller.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->sql().clear();
    F_PesquisaGlobal->Query->setSql(linhas);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = wordSearch;
    // Runs after the SQL is set, because the parameters belong to that text, and before the window
    // opens and needs them.
    if (parametros) parametros(*F_PesquisaGlobal->Query);
    return F_PesquisaGlobal->Open();
}

// Writes a picked value into the edit's field and runs the edit's exit check.
void Escreve(plat::DBEdit* campo, const QVariant& valor) {
    // A cancelled lookup leaves the field, its description and the state of the line untouched.
    if (valor.isNull()) return;
    // The record must be in edit before the value is written to its field.
    campo->link()->edit();
    campo->field()->setValue(valor);
    campo->setFocus();
    // Called directly so that the description, and the account check for a commitment, follow the
    // new value at once and do not wait for the user to leave the field. A field without a handler
    // is allowed.
    if (campo->OnExit) campo->OnExit();
}

}  // namespace

// Result column 2 is the unit's code, because the description is listed first. Escreve puts it in
// whichever unit field was passed.
void TF_Linha_Detalhe::Pesquisa_Unidade(plat::DBEdit* campo) {
    Escreve(campo, Pesquisa({QStringLiteral("SELECT /*PRG#4174*/ descricao \"Descricao\", "
                                            "codigo_unidade_medida \"Código\""),
                             QStringLiteral("  FROM ZELTA_MAT.Unidade_Medida"),
                             QStringLiteral(" ORDER BY descricao")},
                            2, false));
}

void TF_Linha_Detalhe::Pesquisa_CODIGO_MOEDA_FINANCEIROClick() {
    // The code is the second column here too, so the result number is 2; changing the order of the
    // columns means changing that number.
    Escreve(
        CODIGO_MOEDA_FINANCEIRO,
        Pesquisa({QStringLiteral("SELECT /*PRG#4174*/ descricao \"Descricao\", codigo_indice "
                                 "\"Código\""),
                  QStringLiteral("  FROM ZELTA_FIN.Indice"), QStringLiteral(" ORDER BY descricao")},
                 2, false));
}

void TF_Linha_Detalhe::Pesquisa_CODIGO_OBJETO_CUSTOClick() {
    // The code comes first in this list, so result column 1 is taken, unlike the unit and currency
    // lookups.
    QStringList linhas{QStringLiteral("SELECT /*PRG#4174*/ o.codigo_objeto_custo \"Código\", "
                                      "o.descricao \"Objeto de Custo\""),
                       QStringLiteral("  FROM zelta_ger.objeto_custo o")};
    // The list is narrowed only under the unified chart, when the loaded accounts carry cost
    // objects. The query must be open and not empty before its flag is read; in the other cases
    // every cost object is offered.
    const bool restrito =
        plano_contas_unificado() == 1 && Q_ContaContabil->active() && !Q_ContaContabil->isEmpty() &&
        Q_ContaContabil->fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() >= 1;
    // Keeps cost objects linked to an account that matches the commitment and is in the key 0
    // list, the one filled by verifica_conta_contabil. The save check reads the same list.
    if (restrito)
        linhas << QStringLiteral(" WHERE o.codigo_objeto_custo IN (SELECT co.codigo_objeto_custo")
               << QStringLiteral(
                      "          FROM zelta_fis.conta_contabil_objeto_custo co, "
                      "zelta_fis.conta_contabil cc")
               << QStringLiteral(
                      "         WHERE co.codigo_conta_contabil = "
                      "cc.codigo_conta_contabil")
               << QStringLiteral("           AND cc.conta = :Codigo_Empenho")
               << QStringLiteral(
                      "           AND cc.codigo_conta_contabil IN (SELECT numero FROM "
                      "zelta.clausula_in WHERE chave = 0))");
    // Added last, so it follows the WHERE part when there is one.
    linhas << QStringLiteral(" ORDER BY o.descricao");
    const QVariant empenho = Linha()->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    Escreve(CODIGO_OBJETO_CUSTO, Pesquisa(linhas, 1, false, [&](plat::Query& q) {
                // The parameter exists only in the narrowed text, so it is bound only then. The
                // lookup runs before this function returns, which is why capturing by reference
                // holds.
                if (restrito) q.paramByName(QStringLiteral("Codigo_Empenho")).setValue(empenho);
            }));
}

// Serves the three commitment fields. Only active commitments whose description matches the search
// word are listed.
void TF_Linha_Detalhe::Pesquisa_Empenho(plat::DBEdit* campo) {
    QStringList linhas{QStringLiteral("SELECT /*PRG#4174*/ DISTINCT e.codigo_empenho \"Código\", "
                                      "e.descricao \"Empenho\""),
                       QStringLiteral("  FROM zelta_ger.empenho e"),
                       QStringLiteral(" WHERE e.ativo = 1"),
                       QStringLiteral("   AND UPPER(e.descricao) LIKE :WordSearch")};
    // Under the unified chart the list keeps only codes that match an account without children,
    // the same condition the list window applies on save, so a picked code is not refused
    // afterwards for that reason.
    if (plano_contas_unificado() == 1)
        linhas << QStringLiteral("   AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil cc")
               << QStringLiteral("                WHERE cc.conta = e.codigo_empenho")
               << QStringLiteral(
                      "                  AND zelta_fis.pkg_conta_contabil."
                      "possui_filhos(cc.codigo_conta_contabil) = 0)");
    // Column 2 is the description, so the list is sorted by text and not by code.
    linhas << QStringLiteral(" ORDER BY 2");
    // The last argument turns on the word search that goes with the :WordSearch parameter, which
    // is not bound here.
    Escreve(campo, Pesquisa(linhas, 1, true));
}
