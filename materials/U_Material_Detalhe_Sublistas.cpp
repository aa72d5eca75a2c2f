// The material editor's lists of satellite rows: equivalent units, stock addresses,
// suppliers, observations, the quotas of the product rows, the price-table dialog and the
// change history search; their buttons, popup menus and rules.
#include "database/Rotinas.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "framework/ListaSubregistros.h"
#include "materials/Historico_Material.h"
#include "materials/U_Detalhe_Material_Enderecamento.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Detalhe_Fornecimento.h"
#include "materials/U_Material_Detalhe_Observacao.h"
#include "materials/U_Material_Detalhe_Tabela_Preco.h"
#include "materials/U_Material_Detalhe_Unidade_Equivalente.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* BotaoLista(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The active() test comes first, so a closed query simply counts as having no row and isEmpty() is
// not asked of it.
bool TemLinha(plat::Query* q) {
    return q->active() && !q->isEmpty();
}

// The shared list's menu, keys and double click over a list's buttons.
void MenuDaLista(plat::Grid* grade, const QString& nome, QToolButton* adiciona,
                 QToolButton* modifica, QToolButton* exclui) {
    // The menu's name is made from the list's name, as in PopupMenu_Fornecimento. MontaSublistas
    // looks that menu up by this name to add an action, so the prefix must stay the same in both
    // places.
    new ListaSubregistros(grade, adiciona, modifica, exclui, QStringLiteral("PopupMenu_") + nome);
}

}  // namespace

// Gives null for a name that was never registered, such as B_Modifica_Cota, because the quota list
// has no modify action. Callers that loop over names test the result before using it.
QToolButton* TF_Material_Detalhe::Botao(const QString& nome) const {
    return botoesListas_.value(nome);
}

// The material code is read at the moment of the call, so a caller that saves the material must do
// so first; otherwise the list would be opened for the code held before the save.
void TF_Material_Detalhe::ReabreLista(plat::Query* q) {
    q->close();
    q->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Campo(QStringLiteral("CODIGO_MATERIAL")));
    q->open();
}

// Builds a row of buttons above the grid, one for each callback given, registers them by name for
// Botao and hands them to the shared menu. An empty callback makes no button, and the menu then
// receives null in its place. The grid must already stand in its final parent, because both the
// buttons and the layout are taken from parentWidget().
void TF_Material_Detalhe::LigaLista(plat::Grid* grade, const QString& nome,
                                    std::function<void()> adiciona, std::function<void()> modifica,
                                    std::function<void()> exclui) {
    QWidget* pai = grade->parentWidget();
    auto* layout = qobject_cast<QBoxLayout*>(pai->layout());
    auto* linha = new QHBoxLayout;
    struct Item {
        const char* prefixo;
        QString texto;
        std::function<void()> acao;
    };
    const Item itens[] = {{"B_Adiciona_", tr("&Adiciona"), adiciona},
                          {"B_Modifica_", tr("&Modifica"), modifica},
                          {"B_Exclui_", tr("&Exclui"), exclui}};
    for (const Item& i : itens) {
        if (!i.acao) continue;
        const QString nomeBotao = QLatin1String(i.prefixo) + nome;
        QToolButton* b = BotaoLista(pai, nomeBotao, i.texto);
        botoesListas_.insert(nomeBotao, b);
        linha->addWidget(b);
        // The callback is copied out of the item because itens ends with this method, while the
        // button's handler goes on living.
        auto acao = i.acao;
        plat::connectGuarded(b, &QToolButton::clicked, this, [acao](bool) { acao(); });
    }
    linha->addStretch(1);
    if (layout) layout->insertLayout(0, linha);
    MenuDaLista(grade, nome, Botao(QStringLiteral("B_Adiciona_") + nome),
                Botao(QStringLiteral("B_Modifica_") + nome),
                Botao(QStringLiteral("B_Exclui_") + nome));
}

// Adds a product row only to a material that has none. After the save the rows are read and tested
// again, so a row that has appeared meanwhile keeps the insert editor from opening. The second
// AbreProdutos shows what the editor left behind, and the buttons are set last from that result.
void TF_Material_Detalhe::B_Adiciona_ProdutoClick() {
    if (!AbreEditorProduto || TemLinha(Q_Produto)) return;
    GravaPrincipal(0);
    Linhas_Produto->AbreProdutos();
    if (!TemLinha(Q_Produto)) AbreEditorProduto(QStringLiteral("I"));
    Linhas_Produto->AbreProdutos();
    AjustaBotoesProduto();
}

void TF_Material_Detalhe::B_Modifica_ProdutoClick() {
    if (AbreEditorProduto && TemLinha(Q_Produto)) AbreEditorProduto(QStringLiteral("U"));
    AjustaBotoesProduto();
}

void TF_Material_Detalhe::B_Exclui_ProdutoClick() {
    if (AbreEditorProduto && TemLinha(Q_Produto)) AbreEditorProduto(QStringLiteral("E"));
    AjustaBotoesProduto();
}

// All three buttons need AbreEditorProduto. Adding also needs an open list without rows, while
// changing and deleting need a row, so adding is never enabled together with the other two. The
// buttons are used without a null test: LigaLista must have registered them before the first call.
void TF_Material_Detalhe::AjustaBotoesProduto() {
    const bool ligado = bool(AbreEditorProduto);
    const bool temLinha = TemLinha(Q_Produto);
    Botao(QStringLiteral("B_Adiciona_Produto"))
        ->setEnabled(ligado && Q_Produto->active() && !temLinha);
    Botao(QStringLiteral("B_Modifica_Produto"))->setEnabled(ligado && temLinha);
    Botao(QStringLiteral("B_Exclui_Produto"))->setEnabled(ligado && temLinha);
}

// Wires the lists one after another: statements, data source, sub-editor, then buttons. A second
// call would create the windows, buttons and connections again, so it must run once. The queries,
// grids and tabs it names must already exist, apart from Q_Cota_Produto and its grid, which are
// made here.
void TF_Material_Detalhe::MontaSublistas() {
    // ---- Product rows: the product editor plugged in from above.
    LigaLista(
        DBGrid_Produto, QStringLiteral("Produto"), [this] { B_Adiciona_ProdutoClick(); },
        [this] { B_Modifica_ProdutoClick(); }, [this] { B_Exclui_ProdutoClick(); });
    connect(Q_Produto, &plat::Query::dataSetChanged, this, [this] { AjustaBotoesProduto(); });
    AjustaBotoesProduto();
    // The hook receives the whole editor and can set AbreEditorProduto, on which the buttons
    // depend; their state is therefore worked out again right after it.
    if (LigaEditorProduto) LigaEditorProduto(*this);
    AjustaBotoesProduto();

    // ---- Equivalent units: saved first, then a new row of the material.
    TF_Material_Detalhe_Unidade_Equivalente::Prepara(Q_Unidade_Equivalente,
                                                     &Upd_Unidade_Equivalente, DS_Material);
    DS_Unidade_Equivalente = new plat::DataSource(Q_Unidade_Equivalente, this);
    F_Material_Detalhe_Unidade_Equivalente =
        new TF_Material_Detalhe_Unidade_Equivalente(DS_Material, DS_Unidade_Equivalente, this);
    LigaLista(
        DBGrid_Unidade_Equivalente, QStringLiteral("Unidade_Equivalente"),
        [this] {
            // The order matters: save, reopen for the saved code, then start the row. If the save
            // throws, neither the list nor the sub-editor is touched. The address and supplier
            // lists follow the same three steps.
            GravaPrincipal(0);
            ReabreLista(Q_Unidade_Equivalente);
            F_Material_Detalhe_Unidade_Equivalente->NovoRegistro(Q_Unidade_Equivalente);
        },
        [this] {
            if (TemLinha(Q_Unidade_Equivalente))
                F_Material_Detalhe_Unidade_Equivalente->AlteraRegistro(Q_Unidade_Equivalente);
        },
        [this] {
            if (TemLinha(Q_Unidade_Equivalente))
                F_Material_Detalhe_Unidade_Equivalente->ExcluiRegistro(Q_Unidade_Equivalente);
        });

    // ---- Conversions: their buttons stand on the "Compra" tab already.
    for (QToolButton* b : {B_Adiciona_Conversao, B_Modifica_Conversao, B_Exclui_Conversao})
        botoesListas_.insert(b->objectName(), b);
    // These buttons did not pass through LigaLista, so the loop above registers them under their
    // object names for Botao, and only the shared menu remains to be attached.
    MenuDaLista(DBGrid_Conversao_Unidade, QStringLiteral("Conversao"), B_Adiciona_Conversao,
                B_Modifica_Conversao, B_Exclui_Conversao);

    // ---- Stock rows and their addresses.
    DS_Enderecamento = new plat::DataSource(Q_Enderecamento, this);
    F_Detalhe_Material_Enderecamento =
        new TF_Detalhe_Material_Enderecamento(DS_Material, DS_Enderecamento, this);
    // Here the sub-editor is created before Prepara, the reverse of the unit, supplier and
    // observation lists, because the callback passed in puts the focus on one of its fields.
    TF_Detalhe_Material_Enderecamento::Prepara(
        Q_Enderecamento, &Upd_Enderecamento, DS_Material,
        [this] { F_Detalhe_Material_Enderecamento->CODIGO_ALMOXARIFADO->setFocus(); });
    LigaLista(
        DBGrid_Enderecamento, QStringLiteral("Enderecamento"),
        [this] {
            GravaPrincipal(0);
            ReabreLista(Q_Enderecamento);
            F_Detalhe_Material_Enderecamento->NovoRegistro(Q_Enderecamento);
        },
        [this] {
            if (TemLinha(Q_Enderecamento))
                F_Detalhe_Material_Enderecamento->AlteraRegistro(Q_Enderecamento);
        },
        [this] { B_Exclui_EnderecamentoClick(); });
    // Only rows of a company the user may work for can be changed or deleted.
    auto permissao = [this] {
        // PERMISSAO is read only when there is a row. A closed or empty list disables both
        // buttons, as does a value other than 1.
        const bool pode =
            TemLinha(Q_Enderecamento) &&
            Q_Enderecamento->fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 1;
        for (const char* b : {"B_Modifica_Enderecamento", "B_Exclui_Enderecamento"})
            if (QToolButton* botao = Botao(QLatin1String(b))) botao->setEnabled(pode);
    };
    // The rule runs when the list opens and again as the current row moves. Both hooks are
    // assigned, not connected, so a later assignment to either one would replace the rule instead
    // of adding to it.
    Q_Enderecamento->afterOpen = [permissao](plat::Query&) { permissao(); };
    Q_Enderecamento->afterScroll = [permissao](plat::Query&) { permissao(); };

    // ---- Suppliers: several rows may be selected and deleted together.
    TF_Material_Detalhe_Fornecimento::Prepara(Q_Fornecimento, &Upd_Fornecimento, DS_Material);
    DS_Fornecimento = new plat::DataSource(Q_Fornecimento, this);
    F_Material_Detalhe_Fornecimento =
        new TF_Material_Detalhe_Fornecimento(DS_Material, DS_Fornecimento, nullptr, this);
    DBGrid_Fornecimento->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // B_Exclui_FornecimentoClick works with selectedRows(), which reports a row only when all its
    // cells are selected. Selecting whole rows makes a click on one cell count.
    DBGrid_Fornecimento->setSelectionBehavior(QAbstractItemView::SelectRows);
    LigaLista(
        DBGrid_Fornecimento, QStringLiteral("Fornecimento"),
        [this] {
            GravaPrincipal(0);
            ReabreLista(Q_Fornecimento);
            F_Material_Detalhe_Fornecimento->NovoRegistro(Q_Fornecimento);
        },
        [this] {
            if (TemLinha(Q_Fornecimento))
                F_Material_Detalhe_Fornecimento->AlteraRegistro(Q_Fornecimento);
        },
        [this] { B_Exclui_FornecimentoClick(); });
    {
        // LigaLista has to come first, since the menu found here is created during that call.
        QMenu* menu =
            DBGrid_Fornecimento->findChild<QMenu*>(QStringLiteral("PopupMenu_Fornecimento"));
        QAction* tudo = menu->addAction(tr("Selecciona&r Tudo"));
        tudo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        // With WidgetShortcut, Ctrl+A acts only while the grid itself has the focus, so text
        // fields keep their own Ctrl+A. The action must also be added to the grid, not just to the
        // menu, for the shortcut to work there.
        tudo->setShortcutContext(Qt::WidgetShortcut);
        DBGrid_Fornecimento->addAction(tudo);
        connect(tudo, &QAction::triggered, DBGrid_Fornecimento, &QAbstractItemView::selectAll);
    }

    // ---- Observations: dated and signed by the database. A material not saved yet is saved
    // first, so that the observation has a material to belong to; as for a conversion, that
    // save does not ask for the default conversion yet.
    TF_Material_Detalhe_Observacao::Prepara(Q_Observacao_Material, &Upd_Observacao_Material,
                                            DS_Material);
    DS_Observacao_Material = new plat::DataSource(Q_Observacao_Material, this);
    F_Material_Detalhe_Observacao =
        new TF_Material_Detalhe_Observacao(DS_Observacao_Material, this);
    LigaLista(
        DBGrid_Observacao, QStringLiteral("Observacao"),
        [this] {
            // When Inserindo() is false the save is skipped, so an observation can be added to an
            // existing material without a GravaPrincipal call, unlike a unit, an address or a
            // supplier.
            if (Inserindo()) GravaPrincipal(1);
            ReabreLista(Q_Observacao_Material);
            F_Material_Detalhe_Observacao->NovoRegistro(Q_Observacao_Material);
        },
        [this] {
            if (TemLinha(Q_Observacao_Material))
                F_Material_Detalhe_Observacao->AlteraRegistro(Q_Observacao_Material);
        },
        [this] {
            if (TemLinha(Q_Observacao_Material))
                F_Material_Detalhe_Observacao->ExcluiRegistro(Q_Observacao_Material);
        });

    // ---- Quotas of the selected product row, and its price tables.
    Q_Cota_Produto = Consulta(
        QStringLiteral("Q_Cota_Produto"),
        {QStringLiteral("SELECT /*PRG# 1733*/ CP.*, C.CODIGO_COTA, C.DESCRICAO DESCRICAO_COTA"),
         QStringLiteral("  FROM ZELTA_VEN.COTA_VENDA_PRODUTO CP, ZELTA_VEN.COTA_VENDA C"),
         QStringLiteral(" WHERE C.ID_COTA_VENDA = CP.ID_COTA_VENDA"),
         QStringLiteral("   AND CP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
         QStringLiteral(" ORDER BY C.CODIGO_COTA")});
    Q_Cota_Produto->setCachedUpdates(true);
    Q_Cota_Produto->setUpdateObject(&Upd_Cota_Produto);
    // Only insert and delete statements are given, because a quota link is added or removed but
    // not changed in place. This matches the list's buttons, which leave out modify.
    Upd_Cota_Produto.insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_VEN.COTA_VENDA_PRODUTO"),
        QStringLiteral("  (ID_COTA_VENDA_PRODUTO, ID_COTA_VENDA, SEQUENCIAL_PRODUTO)"),
        QStringLiteral("VALUES (:ID_COTA_VENDA_PRODUTO, :ID_COTA_VENDA, :SEQUENCIAL_PRODUTO)")};
    Upd_Cota_Produto.deleteSql = {
        QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_VEN.COTA_VENDA_PRODUTO"),
        QStringLiteral(" WHERE ID_COTA_VENDA_PRODUTO = :OLD_ID_COTA_VENDA_PRODUTO")};
    DBGrid_Cota_Produto =
        Grade(TS_Produtos, QStringLiteral("DBGrid_Cota_Produto"), Q_Cota_Produto,
              {{.fieldName = QStringLiteral("CODIGO_COTA"), .title = tr("Cota")},
               {.fieldName = QStringLiteral("DESCRICAO_COTA"), .title = tr("Descrição")}});
    auto* caixaCotas = new QWidget(TS_Produtos);
    caixaCotas->setObjectName(QStringLiteral("Panel_Cotas"));
    auto* lc = new QVBoxLayout(caixaCotas);
    lc->addWidget(new QLabel(tr("Cotas"), caixaCotas));
    // The grid is created on TS_Produtos but must stand in this box before LigaLista runs, because
    // the buttons go into the layout of the grid's parent. Otherwise they would land on the tab
    // itself, above the product rows.
    DBGrid_Cota_Produto->setParent(caixaCotas);
    lc->addWidget(DBGrid_Cota_Produto);
    if (auto* lp = qobject_cast<QBoxLayout*>(TS_Produtos->layout())) {
        B_Tabela_Preco =
            BotaoLista(TS_Produtos, QStringLiteral("B_Tabela_Preco"), tr("Tabela Preços"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(B_Tabela_Preco);
        linha->addStretch(1);
        lp->insertLayout(0, linha);
        lp->addWidget(caixaCotas);
    }
    plat::connectGuarded(B_Tabela_Preco, &QToolButton::clicked, this,
                         [this](bool) { B_Tabela_PrecoClick(); });
    LigaLista(
        DBGrid_Cota_Produto, QStringLiteral("Cota"), [this] { B_Adiciona_CotaClick(); }, {},
        [this] { B_Exclui_CotaClick(); });
    // The quotas follow the selected product row.
    connect(Q_Produto, &plat::Query::stateChanged, this,
            [this](plat::DataSetState) { plat::guard([this] { AjustaCotas(); }); });
    // The connection belongs to the selection model the grid has now. Setting another model on the
    // grid creates a new selection model, and this handler would then no longer be called.
    connect(
        DBGrid_Produto->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex&, const QModelIndex&) { plat::guard([this] { AjustaCotas(); }); });

    // ---- A click on a column title orders that list by the column, ascending. The list's
    // statement keeps the order, so the list reopened (after a sub-editor saved, on a tab
    // change, for the next material) stays in the order the user chose. A list not open has
    // no rows to order.
    for (plat::Grid* g :
         {DBGrid_Unidade_Equivalente, DBGrid_Estoque, DBGrid_Enderecamento,
          DBGrid_Conversao_Unidade, DBGrid_Fornecimento, DBGrid_Produto, DBGrid_Cota_Produto,
          DBGrid_Observacao, DBGrid_Historico, DBGrid_Bloqueio})
        plat::connectGuarded(g, &plat::Grid::titleClicked, this, [g](const QString& campo, int) {
            if (g->dataSet() && g->dataSet()->active()) OrdenaPeloTitulo(g, campo);
        });

    // ---- Change history: the filter, the button, and a search whenever the tab is entered.
    Q_Historico->close();
    materiais::ConfiguraQ_Historico(*Q_Historico);
    auto* filtro = new QHBoxLayout;
    CB_Tabela_Historico = new QComboBox(TS_Historico);
    CB_Tabela_Historico->setObjectName(QStringLiteral("CB_Tabela_Historico"));
    // These texts work as values too: MostraHistoricoFiltro selects an entry by the same words and
    // PesquisaHistorico passes the chosen text on. They are left out of tr() for that reason, and
    // a change here must be repeated there.
    CB_Tabela_Historico->addItems(
        {QStringLiteral("<<TODAS>>"), QStringLiteral("PRODUTO"), QStringLiteral("MATERIAL")});
    auto data = [this](const QString& nome) {
        // Either date may be emptied: the search then asks for both.
        auto* d = new plat::DateEdit(TS_Historico);
        d->setObjectName(nome);
        // Today is only a starting value; MostraHistoricoFiltro puts the range of dates in its
        // place.
        d->setValue(QDate::currentDate());
        return d;
    };
    DT_Inicial_Historico = data(QStringLiteral("DT_Inicial_Historico"));
    DT_Final_Historico = data(QStringLiteral("DT_Final_Historico"));
    B_Pesquisa_Historico =
        BotaoLista(TS_Historico, QStringLiteral("B_Pesquisa_Historico"), QStringLiteral("..."));
    B_Pesquisa_Historico->setToolTip(tr("Pesquisar"));
    filtro->addWidget(new QLabel(tr("Tabela"), TS_Historico));
    filtro->addWidget(CB_Tabela_Historico);
    filtro->addWidget(new QLabel(tr("Data Inicial"), TS_Historico));
    filtro->addWidget(DT_Inicial_Historico);
    filtro->addWidget(new QLabel(tr("Data Final"), TS_Historico));
    filtro->addWidget(DT_Final_Historico);
    filtro->addWidget(B_Pesquisa_Historico);
    filtro->addStretch(1);
    if (auto* lh = qobject_cast<QBoxLayout*>(TS_Historico->layout())) lh->insertLayout(0, filtro);
    plat::connectGuarded(B_Pesquisa_Historico, &QToolButton::clicked, this,
                         [this](bool) { PesquisaHistorico(); });
    // The signal comes for each change of tab, so the handler checks that the history tab is the
    // one now shown. It also needs the material's data set open, because the search reads
    // CODIGO_MATERIAL from it.
    plat::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TS_Historico && DS_Material->dataSet()->active())
            PesquisaHistorico();
    });
}

// The last 30 days by the server's clock; only a product has two tables to choose from.
void TF_Material_Detalhe::MostraHistoricoFiltro() {
    const QDate hoje = DataHoraServidor().date();
    // With a server date of 31 March, the range starts on 1 March.
    DT_Inicial_Historico->setDate(hoje.addDays(-30));
    DT_Final_Historico->setDate(hoje);
    const bool produto = Tipo() == QLatin1String("P");
    // The choice is set even when the box is about to be disabled, because PesquisaHistorico reads
    // its current text whether or not the user can change it.
    CB_Tabela_Historico->setCurrentText(produto ? QStringLiteral("<<TODAS>>")
                                                : QStringLiteral("MATERIAL"));
    CB_Tabela_Historico->setEnabled(produto);
}

namespace {

// A date of the history filter, null when the user emptied it.
QDate DataDoFiltro(QDateEdit* edit) {
    // A plain QDateEdit always holds some date, so date() cannot tell that a field was emptied.
    // When the widget is a plat::DateEdit, its value() is used, which can be null.
    const auto* data = qobject_cast<plat::DateEdit*>(edit);
    return data ? data->value() : edit->date();
}

}  // namespace

// Serves both the button and the entry into the tab. The filter is read at the moment of the call,
// and an emptied date is passed on as null, not replaced by a default.
void TF_Material_Detalhe::PesquisaHistorico() {
    materiais::PesquisaHistorico(
        *Q_Historico, Campo(QStringLiteral("CODIGO_MATERIAL")), CB_Tabela_Historico->currentText(),
        DataDoFiltro(DT_Inicial_Historico), DataDoFiltro(DT_Final_Historico));
}

// Deletes all the selected suppliers with one statement of its own, not through the cached rows of
// Q_Fornecimento. The list therefore does not know of the change and must be reopened at the end.
void TF_Material_Detalhe::B_Exclui_FornecimentoClick() {
    if (plat::MessageDlg(tr("Deseja excluir o(s) registro(s)?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    const QModelIndexList linhas = DBGrid_Fornecimento->selectionModel()->selectedRows();
    if (linhas.isEmpty() || !TemLinha(Q_Fornecimento)) {
        plat::MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !"),
                         plat::MsgDlgType::Information, plat::mbOK);
        DBGrid_Fornecimento->setFocus();
        return;
    }
    // Every row of a selected supplier goes, whatever its supplier code.
    QSet<QString> fornecedores;
    // The supplier is taken from the text shown in model column 0, so that column must remain the
    // supplier code. The set leaves one entry when several selected rows carry the same supplier.
    for (const QModelIndex& i : linhas)
        fornecedores.insert(
            DBGrid_Fornecimento->gridModel()
                ->data(DBGrid_Fornecimento->gridModel()->index(i.row(), 0), Qt::DisplayRole)
                .toString());
    QStringList lista;
    for (const QString& f : fornecedores) {
        bool ok = false;
        // The shown text may have thousands dots: "1.234" becomes 1234 once they are removed. Left
        // in, it would be read as 1.234 and written with no decimals as 1, which is another
        // supplier. Text that is not a number fails the conversion and is left out of the list.
        const double n = QString(f).remove(QLatin1Char('.')).toDouble(&ok);
        if (ok) lista << QString::number(n, 'f', 0);  // numbers only reach the statement
    }
    // With no usable code the statement would end in IN (), which is not valid SQL, so nothing is
    // executed.
    if (lista.isEmpty()) return;
    plat::Query del;
    del.setDatabaseName(plat::AliasDataBase());
    del.setSql({QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.MATERIAL_FORNECEDOR"),
                QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                QStringLiteral("   AND CODIGO_FORNECEDOR IN (") + lista.join(QStringLiteral(", ")) +
                    QStringLiteral(")")});
    del.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Campo(QStringLiteral("CODIGO_MATERIAL")));
    del.execSql();
    ReabreLista(Q_Fornecimento);
}

// One row in CONTA_CORRENTE_ESTOQUE with the same material and CODIGO_ALMOXARIFADO is enough to
// refuse the deletion. Both values come from the selected address row. The query asks only for a
// constant 1, since what counts is whether a row exists; without one, the sub-editor carries out
// the deletion.
void TF_Material_Detalhe::B_Exclui_EnderecamentoClick() {
    if (!TemLinha(Q_Enderecamento)) return;
    plat::Query mov;
    mov.setDatabaseName(plat::AliasDataBase());
    mov.setSql({QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_MAT.CONTA_CORRENTE_ESTOQUE"),
                QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                QStringLiteral("   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO")});
    mov.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Q_Enderecamento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    mov.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setValue(Q_Enderecamento->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    mov.open();
    if (!mov.isEmpty()) {
        plat::MessageDlg(tr("Este item não pode ser excluido! "), plat::MsgDlgType::Error,
                         plat::mbOK);
        return;
    }
    F_Detalhe_Material_Enderecamento->ExcluiRegistro(Q_Enderecamento);
}

// Runs on state changes of the product query and on moves between its rows, so it may be called
// many times for the same row. While a product row is being inserted or edited, or when there is
// none, the key is null, the quota list is closed and its buttons are disabled.
void TF_Material_Detalhe::AjustaCotas() {
    if (!Q_Cota_Produto) return;
    const bool produto = TemLinha(Q_Produto) && Q_Produto->state() == plat::DataSetState::Browse;
    const QVariant seq =
        produto ? Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value() : QVariant();
    if (Q_Cota_Produto->active() &&
        Q_Cota_Produto->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value() == seq)
        ;
    else {
        // Going from product 15 to 16 closes the list, sets 16 and opens it again; a repeated call
        // for 16 leaves the open list and its position alone. With no settled product row it is
        // closed and stays closed.
        Q_Cota_Produto->close();
        Q_Cota_Produto->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(seq);
        if (produto) Q_Cota_Produto->open();
    }
    // For products by unit only the main unit's row (one per box) takes quotas.
    const bool pode =
        produto &&
        (Q_Produto->fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("U") ||
         Q_Produto->fieldByName(QStringLiteral("QUANTIDADE_CAIXA")).asFloat() == 1);
    // A row with TIPO U and QUANTIDADE_CAIXA 12 disables both buttons, and the same row with 1
    // enables them. For other types the quantity is not looked at.
    for (const char* b : {"B_Adiciona_Cota", "B_Exclui_Cota"})
        if (QToolButton* botao = Botao(QLatin1String(b))) botao->setEnabled(pode);
}

// Offers the quotas that share the SEQUENCIAL_LINHA of the material's family and are not yet
// linked to the product, so a link already present cannot be picked again. The product key is read
// once, before the search opens, and the same value serves the search and the new row.
void TF_Material_Detalhe::B_Adiciona_CotaClick() {
    if (!TemLinha(Q_Produto) || !F_PesquisaGlobal2) return;
    const QVariant seq = Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    const QVariant familia = Campo(QStringLiteral("CODIGO_FAMILIA"));
    // Keys of the row and of the family are numbers: they enter the statement as such.
    const QString sql =
        QStringLiteral(
            "SELECT C.CODIGO_COTA \"Código\", C.DESCRICAO \"Descrição\", "
            "C.ID_COTA_VENDA \"Sequencial\" FROM ZELTA_VEN.COTA_VENDA C WHERE "
            "C.SEQUENCIAL_LINHA = (SELECT F.SEQUENCIAL_LINHA FROM ZELTA_MAT.FAMILIA F "
            "WHERE F.CODIGO_FAMILIA = %1) AND NOT EXISTS (SELECT 1 FROM "
            "ZELTA_VEN.COTA_VENDA_PRODUTO CP WHERE CP.ID_COTA_VENDA = C.ID_COTA_VENDA "
            "AND CP.SEQUENCIAL_PRODUTO = %2)")
            .arg(QString::number(familia.toDouble(), 'f', 0),
                 QString::number(seq.toDouble(), 'f', 0));
    // The result is stored below as ID_COTA_VENDA, the third column of the select, so the column
    // order and this call must be changed together.
    const QVariant cota = F_PesquisaGlobal2->Open(sql, 3, 1, 0, pgWordSearch);
    // A search closed without a choice ends here, before a row is started or a sequence number is
    // used.
    if (cota.isNull() || !cota.isValid()) return;
    Q_Cota_Produto->insert();
    Q_Cota_Produto->fieldByName(QStringLiteral("ID_COTA_VENDA_PRODUTO"))
        .setValue(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_COTA_VENDA_PRODUTO")));
    Q_Cota_Produto->fieldByName(QStringLiteral("ID_COTA_VENDA")).setValue(cota);
    Q_Cota_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(seq);
    // The code and the description come from the joined table and are not part of the insert
    // statement. They are looked up and put in the row only so that the grid can show them without
    // reading the list again.
    Q_Cota_Produto->fieldByName(QStringLiteral("CODIGO_COTA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_VEN.COTA_VENDA"), QStringLiteral("CODIGO_COTA"),
                             QStringLiteral("ID_COTA_VENDA"), cota));
    Q_Cota_Produto->fieldByName(QStringLiteral("DESCRICAO_COTA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_VEN.COTA_VENDA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_COTA_VENDA"), cota));
    // With cached updates, post() only settles the row in memory; EscreveCotas sends it to the
    // database.
    Q_Cota_Produto->post();
    EscreveCotas();
}

// Quota links are written at once; one the database refuses leaves the list as read.
void TF_Material_Detalhe::EscreveCotas() {
    try {
        // The cached changes are marked as done only after the database has accepted them; if
        // applyUpdates throws, commitUpdates is not reached.
        Q_Cota_Produto->applyUpdates();
        Q_Cota_Produto->commitUpdates();
    } catch (...) {
        // Without this the refused insert or delete would stay in the cache and be sent again with
        // the next quota. The exception then goes on to the caller, so the failure is not hidden.
        Q_Cota_Produto->cancelUpdates();
        throw;
    }
}

void TF_Material_Detalhe::B_Exclui_CotaClick() {
    if (!TemLinha(Q_Cota_Produto)) return;
    if (plat::MessageDlg(tr("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    // The row is removed only in the cache at first. If the database refuses the deletion, the
    // cancel in EscreveCotas brings it back to the list.
    Q_Cota_Produto->deleteRecord();
    EscreveCotas();
}

void TF_Material_Detalhe::B_Tabela_PrecoClick() {
    if (!TemLinha(Q_Produto)) return;
    plat::Query* m = DS_Material->dataSet();
    // Changes still being typed in the material are saved before the dialog opens. In other states
    // there is nothing pending, and GravaPrincipal is not called.
    if (m->state() == plat::DataSetState::Edit || m->state() == plat::DataSetState::Insert)
        GravaPrincipal(0);
    JanelaPtr<TF_Material_Detalhe_Tabela_Preco> dlg(CriaJanela<TF_Material_Detalhe_Tabela_Preco>());
    // The product's values are read after the save and must be in place before ShowModal(), which
    // returns only when the dialog has closed.
    dlg->SEQUENCIAL_PRODUTO =
        Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    dlg->CODIGO_PRODUTO = Q_Produto->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    dlg->ShowModal();
}
