/*
 * Edits one warehouse together with the list of its storage addresses. The warehouse fields are
 * bound to the data source handed in by the caller, while the addresses have a query of their own,
 * read for the current warehouse and one situation. Adding or changing an address first saves or
 * posts the pending warehouse, then opens the address editor, then reads the addresses again.
 * Leaving a code field fills in the text beside it, and a lookup ends by running that same exit.
 * On saving, a hook deactivates the addresses of an inactive warehouse.
 */
#include "warehouses/U_Almoxarifado_Detalhe.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/ListaSubregistros.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/WaitCursor.h"
#include "warehouses/Almoxarifados.h"
#include "warehouses/U_Almoxarifado_Detalhe_Enderecamento.h"
#include "warehouses/U_CamaraDetalheBloqueioDesbloqueio.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The field name also serves as the control's object name, so both stay in step.
plat::DBEdit* edit(QWidget* pai, plat::DataSource* ds, const QString& campo) {
    auto* e = new plat::DBEdit(pai);
    e->setObjectName(campo);
    e->setDataSource(ds);
    e->setDataField(campo);
    return e;
}

plat::DBCheckBox* marca(QWidget* pai, plat::DataSource* ds, const QString& campo,
                        const QString& texto) {
    auto* c = new plat::DBCheckBox(pai);
    c->setObjectName(campo);
    c->setText(texto);
    // The box compares and writes these texts, which match the 1 and 0 the flags hold in the
    // table.
    c->valueChecked = QStringLiteral("1");
    c->valueUnchecked = QStringLiteral("0");
    c->setDataSource(ds);
    c->setDataField(campo);
    return c;
}

// A code field on its line, its three controls handed to the window's members.
QWidget* linhaCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo,
                     const QString& descricao, plat::DBEdit*& codigo, QToolButton*& pesquisa,
                     plat::DBEdit*& texto, int largura = 90) {
    // The CampoCodigo object is not kept in a member. The constructor finds it again as a direct
    // child of the code edit when it connects the lookups.
    auto* c = new CampoCodigo(pai, ds, campo, descricao, largura);
    codigo = c->codigo();
    pesquisa = c->botao();
    texto = c->descricao();
    return c->linha();
}

QToolButton* botao(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Without focus of its own, a click on the button does not make the edit in use lose focus, so
    // that edit's exit does not run by itself. This is why the handlers that save first call
    // ExecutaOnExit.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A null query counts as not being edited, so callers need no test of their own.
bool editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert);
}

}  // namespace

// Builds the whole window once. The order has reasons: the controls must exist before the captions
// are set and the handlers connected, and the address query needs its update object and data
// source before the grid is attached.
TF_Almoxarifado_Detalhe::TF_Almoxarifado_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid5(parent), DS_Almoxarifado(ds) {
    setObjectName(QStringLiteral("F_Almoxarifado_Detalhe"));
    setWindowTitle(tr("Detalhes do Almoxarifado"));

    auto* dados = new QWidget(Conteudo());
    auto* f = new QFormLayout(dados);
    CODIGO_ALMOXARIFADO = edit(dados, ds, QStringLiteral("CODIGO_ALMOXARIFADO"));
    // The number is given by the list's query when the row is inserted and is not meant to be
    // typed.
    CODIGO_ALMOXARIFADO->setReadOnly(true);
    CODIGO_ALMOXARIFADO->setMaximumWidth(90);
    f->addRow(tr("Almoxarifado"), CODIGO_ALMOXARIFADO);
    NOME = edit(dados, ds, QStringLiteral("NOME"));
    f->addRow(tr("Nome"), NOME);
    LOCAL = edit(dados, ds, QStringLiteral("LOCAL"));
    f->addRow(tr("Local"), LOCAL);
    f->addRow(tr("Empresa"), linhaCodigo(dados, ds, QStringLiteral("CODIGO_EMPRESA"),
                                         QStringLiteral("RAZAO_SOCIAL_EMPRESA"), CODIGO_EMPRESA,
                                         Pesquisa_CODIGO_EMPRESA, RAZAO_SOCIAL_EMPRESA));
    // The field bound here is the account number people know, not the code the table stores. The
    // code is worked out from it when the warehouse is posted.
    f->addRow(tr("Conta Contábil"),
              linhaCodigo(dados, ds, QStringLiteral("NUMERO_CONTA_CONTABIL"),
                          QStringLiteral("DESCRICAO_CONTA_CONTABIL"), NUMERO_CONTA_CONTABIL,
                          Pesquisa_NUMERO_CONTA_CONTABIL, DESCRICAO_CONTA_CONTABIL, 140));
    f->addRow(tr("Objeto Custo"),
              linhaCodigo(dados, ds, QStringLiteral("CODIGO_OBJETO_CUSTO"),
                          QStringLiteral("DESCRICAO_OBJETO_CUSTO"), CODIGO_OBJETO_CUSTO,
                          Pesquisa_CODIGO_OBJETO_CUSTO, DESCRICAO_OBJETO_CUSTO));
    CENTRAL = marca(dados, ds, QStringLiteral("CENTRAL"), tr("Almoxarifado Central"));
    VALORIZA_ESTOQUE = marca(dados, ds, QStringLiteral("VALORIZA_ESTOQUE"), tr("Valoriza Estoque"));
    DEVOLUCAO = marca(dados, ds, QStringLiteral("DEVOLUCAO"),
                      tr("Almoxarifado para Devolução /Controle Qualidade"));
    ATIVO = marca(dados, ds, QStringLiteral("ATIVO"), tr("Ativo"));
    f->addRow(CENTRAL);
    f->addRow(VALORIZA_ESTOQUE);
    f->addRow(DEVOLUCAO);
    f->addRow(ATIVO);
    TERCEIROS = new plat::DBRadioGroup(dados);
    TERCEIROS->setObjectName(QStringLiteral("TERCEIROS"));
    TERCEIROS->setTitle(tr("Tipo Estoque"));
    TERCEIROS->setItems({tr("Estoque Próprio"), tr("Estoque Próprio em Posse de Terceiro"),
                         tr("Estoque de Terceiro")});
    // Values pair with the captions by position, so the third caption, "Estoque de Terceiro",
    // stores 2. The tests for 1 and 2 elsewhere in this window depend on this order.
    TERCEIROS->setValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    TERCEIROS->setDataSource(ds);
    TERCEIROS->setDataField(QStringLiteral("TERCEIROS"));
    f->addRow(TERCEIROS);
    // As with the account, the user sees a code while the warehouse stores
    // ID_ENTIDADE_RELACIONADA.
    f->addRow(tr("Entidade"), linhaCodigo(dados, ds, QStringLiteral("CODIGO_ENTIDADE"),
                                          QStringLiteral("NOME_ENTIDADE"), CODIGO_ENTIDADE,
                                          Pesquisa_CODIGO_ENTIDADE, NOME_ENTIDADE));

    // The addresses of the warehouse.
    Q_Enderecamento = new plat::Query(this);
    Q_Enderecamento->setObjectName(QStringLiteral("Q_Enderecamento"));
    // The parameter SITUACAO filters the column ATIVO, not the column SITUACAO, which tells
    // whether an address is blocked. A type other than U or C reads "Livre", and a blocking state
    // other than D, null included, reads "Bloqueado".
    Q_Enderecamento->setSql(
        {QStringLiteral(
             "SELECT /*PRG# 1467*/ E.ID_ENDERECO_ALMOXARIFADO, E.CODIGO_ALMOXARIFADO, E.BUSCA,"),
         QStringLiteral(
             "       E.DESCRICAO, E.ID_CAMARA, E.UNICO, E.ID_DESTINO_ABATE, E.TIPO_ENDERECO,"),
         QStringLiteral(
             "       E.NUMERO_POSICOES, E.ATIVO, E.MODO_ARMAZENAGEM, E.PERMITE_MISTURAR_PRODUTOS,"),
         QStringLiteral("       E.SITUACAO, C.CODIGO_CAMARA, C.DESCRICAO CAMARA, D.DESCRICAO "
                        "DESCRICAO_DESTINO,"),
         QStringLiteral("       DECODE(E.TIPO_ENDERECO, 'U', 'Único', 'C', 'Coletivo', 'Livre') "
                        "DESCRICAO_TIPO,"),
         QStringLiteral(
             "       DECODE(E.SITUACAO, 'B', 'ENDEREÇO BLOQUEADO', NULL) SITUACAO_CAMARA,"),
         QStringLiteral(
             "       DECODE(E.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO"),
         QStringLiteral("  FROM ZELTA_MAT.ENDERECO_ALMOXARIFADO E"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"),
         QStringLiteral(
             "  LEFT JOIN ZELTA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = E.ID_DESTINO_ABATE"),
         QStringLiteral(" WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
         QStringLiteral("   AND E.ATIVO = :SITUACAO"), QStringLiteral(" ORDER BY E.BUSCA")});
    Q_Enderecamento->setCachedUpdates(true);
    // Neither the insert nor the update writes SITUACAO. Blocking and unblocking have their own
    // window, opened by B_BloqueioClick, so saving an address here cannot overwrite that state.
    Upd_Enderecamento.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral(
            "  CODIGO_ALMOXARIFADO, BUSCA, DESCRICAO, ID_CAMARA, UNICO, ID_DESTINO_ABATE,"),
        QStringLiteral("  TIPO_ENDERECO, NUMERO_POSICOES, ATIVO, MODO_ARMAZENAGEM, "
                       "PERMITE_MISTURAR_PRODUTOS)"),
        QStringLiteral(
            "VALUES (:ID_ENDERECO_ALMOXARIFADO, :CODIGO_ALMOXARIFADO, :BUSCA, :DESCRICAO,"),
        QStringLiteral(
            "  :ID_CAMARA, :UNICO, :ID_DESTINO_ABATE, :TIPO_ENDERECO, :NUMERO_POSICOES, :ATIVO,"),
        QStringLiteral("  :MODO_ARMAZENAGEM, :PERMITE_MISTURAR_PRODUTOS)")};
    // The row is found by the id as it was read, held in the OLD_ parameter, even though the id is
    // also among the columns written.
    Upd_Enderecamento.modifySql = {
        QStringLiteral("UPDATE ZELTA_MAT.ENDERECO_ALMOXARIFADO SET"),
        QStringLiteral("  ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("  CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, BUSCA = :BUSCA, DESCRICAO = "
                       ":DESCRICAO,"),
        QStringLiteral(
            "  ID_CAMARA = :ID_CAMARA, UNICO = :UNICO, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,"),
        QStringLiteral("  TIPO_ENDERECO = :TIPO_ENDERECO, NUMERO_POSICOES = :NUMERO_POSICOES, "
                       "ATIVO = :ATIVO,"),
        QStringLiteral("  MODO_ARMAZENAGEM = :MODO_ARMAZENAGEM,"),
        QStringLiteral("  PERMITE_MISTURAR_PRODUTOS = :PERMITE_MISTURAR_PRODUTOS"),
        QStringLiteral(" WHERE ID_ENDERECO_ALMOXARIFADO = :OLD_ID_ENDERECO_ALMOXARIFADO")};
    Upd_Enderecamento.deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_MAT.ENDERECO_ALMOXARIFADO"),
        QStringLiteral(" WHERE ID_ENDERECO_ALMOXARIFADO = :OLD_ID_ENDERECO_ALMOXARIFADO")};
    Q_Enderecamento->setUpdateObject(&Upd_Enderecamento);
    DS_Enderecamento = new plat::DataSource(Q_Enderecamento, this);
    DS_Enderecamento->setObjectName(QStringLiteral("DS_Enderecamento"));

    GroupBox_Enderecos = new QGroupBox(tr("Endereços"), Conteudo());
    GroupBox_Enderecos->setObjectName(QStringLiteral("GroupBox_Enderecos"));
    auto* ge = new QVBoxLayout(GroupBox_Enderecos);
    auto* topo = new QHBoxLayout;
    const auto situacao =
        almox::CriaRadioSituacao(GroupBox_Enderecos, tr("Situação"), tr("Ativos"), tr("Inativos"));
    RG_Situacao = situacao.grupo;
    RB_Ativos = situacao.ativos;
    RB_Inativos = situacao.inativos;
    situacoes_ = situacao.botoes;
    topo->addWidget(RG_Situacao);
    topo->addStretch(1);
    B_Adiciona = botao(GroupBox_Enderecos, "B_Adiciona");
    B_Modifica = botao(GroupBox_Enderecos, "B_Modifica");
    B_Exclui = botao(GroupBox_Enderecos, "B_Exclui");
    B_Bloqueio = botao(GroupBox_Enderecos, "B_Bloqueio");
    for (QToolButton* b : {B_Adiciona, B_Modifica, B_Exclui, B_Bloqueio}) topo->addWidget(b);
    ge->addLayout(topo);
    DBGrid_Enderecamento = new TDBGrid(GroupBox_Enderecos);
    DBGrid_Enderecamento->setObjectName(QStringLiteral("DBGrid_Enderecamento"));
    DBGrid_Enderecamento->setDataSource(DS_Enderecamento);
    DBGrid_Enderecamento->setColumns(
        {{QStringLiteral("BUSCA"), tr("Código End."), 80, true, {}},
         {QStringLiteral("DESCRICAO"), tr("Descrição"), 220, true, {}},
         {QStringLiteral("CODIGO_CAMARA"), tr("Código"), 60, true, {}},
         {QStringLiteral("CAMARA"), tr("Câmara"), 160, true, {}},
         {QStringLiteral("DESCRICAO_TIPO"), tr("Tipo"), 80, true, {}},
         {QStringLiteral("ID_DESTINO_ABATE"), tr("Código"), 60, true, {}},
         {QStringLiteral("DESCRICAO_DESTINO"), tr("Destino Abate"), 140, true, {}},
         {QStringLiteral("DESCRICAO_SITUACAO"), tr("Situação"), 100, true, {}}});
    ge->addWidget(DBGrid_Enderecamento);

    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(dados);
    l->addWidget(GroupBox_Enderecos, 1);
    resize(860, 760);
    // Called here because the address buttons were created without captions.
    retranslateUi();

    // Wiring.
    CODIGO_EMPRESA->OnExit = [this] { CODIGO_EMPRESAExit(); };
    NUMERO_CONTA_CONTABIL->OnExit = [this] { NUMERO_CONTA_CONTABILExit(); };
    CODIGO_OBJETO_CUSTO->OnExit = [this] { CODIGO_OBJETO_CUSTOExit(); };
    CODIGO_ENTIDADE->OnExit = [this] { CODIGO_ENTIDADEExit(); };
    // Works only for edits made by linhaCodigo: the child found is used without a test, and a
    // plain edit has none.
    auto pesquisa = [](plat::DBEdit* e, std::function<void()> fn) {
        e->findChild<CampoCodigo*>(QString(), Qt::FindDirectChildrenOnly)->pesquisa(fn);
    };
    pesquisa(CODIGO_EMPRESA, [this] { Pesquisa_CODIGO_EMPRESAClick(); });
    pesquisa(NUMERO_CONTA_CONTABIL, [this] { Pesquisa_NUMERO_CONTA_CONTABILClick(); });
    pesquisa(CODIGO_OBJETO_CUSTO, [this] { Pesquisa_CODIGO_OBJETO_CUSTOClick(); });
    pesquisa(CODIGO_ENTIDADE, [this] { Pesquisa_CODIGO_ENTIDADEClick(); });
    // Drops the checked flag of the clicked signal, so the handlers can be written without
    // parameters.
    auto clique = [this](QToolButton* b, auto fn) {
        plat::connectGuarded(b, &QToolButton::clicked, this, [fn](bool) { fn(); });
    };
    clique(B_Adiciona, [this] { B_AdicionaClick(); });
    clique(B_Modifica, [this] { B_ModificaClick(); });
    clique(B_Exclui, [this] { B_ExcluiClick(); });
    clique(B_Bloqueio, [this] { B_BloqueioClick(); });
    // The editor's own popup menu serves the address list.
    new ListaSubregistros(DBGrid_Enderecamento, B_Adiciona, B_Modifica, B_Exclui, PopupMenu2,
                          Adiciona1, Modifica1, Exclui1);
    // Only a change of situation reads again: a click on the item already chosen does not.
    plat::connectGuarded(situacoes_, &QButtonGroup::idToggled, this, [this](int, bool escolhido) {
        if (escolhido) AbreEnderecos();
    });
    // Moving to another row can change the caption, and opening or emptying the list can change
    // whether the button is enabled, so both signals lead to the same update.
    connect(DS_Enderecamento, &plat::DataSource::recordChanged, this,
            [this] { AtualizaBotaoBloqueio(); });
    connect(DS_Enderecamento, &plat::DataSource::dataSetChanged, this,
            [this] { AtualizaBotaoBloqueio(); });
    // The source reports changes of all its fields, and it is shared with the list window. The
    // name test picks out the stock type; the visibility test ignores changes made while this
    // window is hidden, such as the default 0 given to a new warehouse before it is shown.
    plat::connectGuarded(ds, &plat::DataSource::fieldChanged, this, [this](plat::Field* campo) {
        if (isVisible() && campo && campo->fieldName() == QLatin1String("TERCEIROS"))
            TERCEIROSChange();
    });

    // Hands the deactivation of addresses to the save, so it does not happen when a warehouse is
    // merely posted or when the edit is cancelled.
    OnCommit = [this](bool excluindo) { DesativaEnderecos(excluindo); };
}

TF_Almoxarifado_Detalhe::~TF_Almoxarifado_Detalhe() {
    // The address list closes as the window's children go: the buttons it would update
    // are gone by then.
    disconnect(DS_Enderecamento, nullptr, this, nullptr);
}

void TF_Almoxarifado_Detalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    // With no buttons yet there is nothing more to caption, and the constructor calls this again
    // once they exist.
    if (!B_Adiciona) return;
    B_Adiciona->setText(tr("&Adiciona"));
    B_Modifica->setText(tr("&Modifica"));
    B_Exclui->setText(tr("&Exclui"));
    AtualizaBotaoBloqueio();
    // The update above sets no caption when the list has no row, so a button still blank gets its
    // first text here.
    if (B_Bloqueio->text().isEmpty()) B_Bloqueio->setText(tr("&Bloquear"));
}

// The address editor is created once and kept. It receives both data sources, since an address is
// edited in the context of its warehouse.
void TF_Almoxarifado_Detalhe::FormCreate() {
    TF_DetailGrid5::FormCreate();
    if (!F_Almoxarifado_Detalhe_Enderecamento)
        F_Almoxarifado_Detalhe_Enderecamento = CriaJanela<TF_Almoxarifado_Detalhe_Enderecamento>(
            DS_Enderecamento, DS_Almoxarifado, this);
}

// The address editor goes first, while the data sources it was given still exist, and the member
// is already null when the release starts.
void TF_Almoxarifado_Detalhe::FormDestroy() {
    if (F_Almoxarifado_Detalhe_Enderecamento)
        LiberaJanela()(std::exchange(F_Almoxarifado_Detalhe_Enderecamento, nullptr));
    TF_DetailGrid5::FormDestroy();
}

// Needs MainTable to be set. Methods that may run without it, such as AbreEnderecos and
// DesativaEnderecos, test it before calling this.
plat::Field& TF_Almoxarifado_Detalhe::Campo(const QString& nome) const {
    return MainTable->fieldByName(nome);
}

bool TF_Almoxarifado_Detalhe::EditandoAlmoxarifado() const {
    return editando(MainTable);
}

// While this is true the address buttons do nothing and FormClose does not insist on an address.
bool TF_Almoxarifado_Detalhe::SomenteLeitura() const {
    return SaveObjectsNow || SavedObjects.Count() > 0;
}

// ---------------------------------------------------------------------------------------
// Showing and closing

void TF_Almoxarifado_Detalhe::FormShow() {
    FirstTabField = NOME;
    {
        // The addresses are read once, below.
        const QSignalBlocker quieto(situacoes_);
        RB_Ativos->setChecked(true);
    }
    // The stock type decides first whether the entity may be typed: 1 and 2 involve a third party,
    // 0 does not. The branch for an existing warehouse then overrides this.
    const int tipo = Campo(QStringLiteral("TERCEIROS")).asInteger();
    HabilitaEntidade(tipo == 1 || tipo == 2);
    const bool novo = MainTable->state() == plat::DataSetState::Insert;
    if (MainTable->state() == plat::DataSetState::Edit) {
        // Once a warehouse exists, its valuation, stock type, company and entity can no longer be
        // changed here.
        VALORIZA_ESTOQUE->setEnabled(false);
        TERCEIROS->setEnabled(false);
        CODIGO_EMPRESA->setEnabled(false);
        Pesquisa_CODIGO_EMPRESA->setEnabled(false);
        HabilitaEntidade(false);
    } else if (novo) {
        // The window is reused, so these controls may still be disabled from a warehouse edited
        // earlier and have to be enabled again.
        VALORIZA_ESTOQUE->setEnabled(true);
        TERCEIROS->setEnabled(true);
        CODIGO_EMPRESA->setEnabled(true);
        Pesquisa_CODIGO_EMPRESA->setEnabled(true);
    }
    AbreEnderecos();
    TF_DetailGrid5::FormShow();
}

// Returning false keeps the window open.
bool TF_Almoxarifado_Detalhe::FormClose() {
    // A third party's warehouse needs an address; a user who may only look is not kept.
    if (MainTable && !NO_Update && !SomenteLeitura() &&
        Campo(QStringLiteral("TERCEIROS")).asInteger() == 2 &&
        (!Q_Enderecamento->active() || Q_Enderecamento->isEmpty())) {
        plat::MessageDlg(tr("É necessário informar o Endereço para o Almoxarifado de Terceiro!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        // The warehouse goes back to editing if it was not, so the user can go on and add the
        // address asked for.
        if (!EditandoAlmoxarifado()) Altera();
        return false;
    }
    return TF_DetailGrid5::FormClose();
}

void TF_Almoxarifado_Detalhe::HabilitaEntidade(bool habilita) {
    CODIGO_ENTIDADE->setEnabled(habilita);
    Pesquisa_CODIGO_ENTIDADE->setEnabled(habilita);
}

// Runs when the stock type changes while the window is visible. Going back to own stock drops the
// entity: with type 2 and entity 40 entered, choosing type 0 empties the code and the name. The id
// is not touched here, because the check before posting turns the blank code into a null id.
void TF_Almoxarifado_Detalhe::TERCEIROSChange() {
    const int tipo = Campo(QStringLiteral("TERCEIROS")).asInteger();
    if (tipo == 1 || tipo == 2) {
        HabilitaEntidade(true);
        return;
    }
    if (EditandoAlmoxarifado()) {
        // Empty fields are left alone, so they do not take part in a needless change.
        if (!Campo(QStringLiteral("CODIGO_ENTIDADE")).isNull())
            Campo(QStringLiteral("CODIGO_ENTIDADE")).clear();
        if (!Campo(QStringLiteral("NOME_ENTIDADE")).isNull())
            Campo(QStringLiteral("NOME_ENTIDADE")).clear();
    }
    HabilitaEntidade(false);
}

// ---------------------------------------------------------------------------------------
// The addresses

QString TF_Almoxarifado_Detalhe::SituacaoEnderecos() const {
    return RB_Inativos->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

// Reads the addresses of the current warehouse again and returns to the one with the given id.
// Without an id, or if that address is not in the chosen situation, the first row becomes current.
void TF_Almoxarifado_Detalhe::AbreEnderecos(const QString& id) {
    plat::WaitCursor ampulheta;
    Q_Enderecamento->close();
    // Without a main table the text is empty and becomes 0 as a number, so the query still opens
    // with a valid parameter.
    const QString almoxarifado =
        MainTable ? Campo(QStringLiteral("CODIGO_ALMOXARIFADO")).asString() : QString();
    Q_Enderecamento->paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(almoxarifado.toDouble());
    Q_Enderecamento->paramByName(QStringLiteral("SITUACAO")).setAsString(SituacaoEnderecos());
    Q_Enderecamento->open();
    almox::Localiza(Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), id);
    // Called directly as well, so the button is right on return whatever signals the query sent.
    AtualizaBotaoBloqueio();
}

// The caption names the action and not the state: an address with B, blocked, offers
// "Desbloquear", and one with D offers "Bloquear".
void TF_Almoxarifado_Detalhe::AtualizaBotaoBloqueio() {
    if (!B_Bloqueio) return;
    const bool temLinha = Q_Enderecamento->active() && !Q_Enderecamento->isEmpty();
    B_Bloqueio->setEnabled(temLinha && !SomenteLeitura());
    // The field may only be read when there is a current row, so the caption stays as it is for an
    // empty list.
    if (!temLinha) return;
    const QString situacao = Q_Enderecamento->fieldByName(QStringLiteral("SITUACAO")).asString();
    if (situacao == QLatin1String("B"))
        B_Bloqueio->setText(tr("&Desbloquear"));
    else if (situacao == QLatin1String("D"))
        B_Bloqueio->setText(tr("&Bloquear"));
}

// Brings the warehouse to a state in which an address can be attached to it, and leaves it open
// for editing. If it is neither being inserted nor edited, only the pending field exit runs. A
// refused check aborts from here, so the address editor does not open.
void TF_Almoxarifado_Detalhe::PreparaAlmoxarifado() {
    // The exit of the field in use runs first, so the value just typed is checked and its related
    // fields are filled before the save.
    ExecutaOnExit();
    if (MainTable->state() == plat::DataSetState::Insert) {
        // A new warehouse has to be saved, since an address stores its number and needs the row to
        // be there.
        Grava();
        Altera();
    } else if (MainTable->state() == plat::DataSetState::Edit) {
        // An existing one is only posted, which runs its checks and leaves the change in the
        // cache; the row is already in the table for addresses to refer to.
        MainTable->post();
        Altera();
    }
}

// An address can be added even to a warehouse still being inserted, because that one is saved
// first.
void TF_Almoxarifado_Detalhe::B_AdicionaClick() {
    if (!B_Adiciona->isEnabled() || SomenteLeitura()) return;
    PreparaAlmoxarifado();
    try {
        F_Almoxarifado_Detalhe_Enderecamento->NovoRegistro(Q_Enderecamento);
    } catch (...) {
        // Whatever interrupts the editor, the list is read again, so no half-entered address stays
        // in it. The exception then goes on to the caller.
        AbreEnderecos();
        throw;
    }
    // The id is taken as the argument is built, before AbreEnderecos closes the query, so the new
    // address can be found again.
    AbreEnderecos(almox::ValorAtual(Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
}

void TF_Almoxarifado_Detalhe::B_ModificaClick() {
    if (!B_Modifica->isEnabled() || SomenteLeitura()) return;
    if (!Q_Enderecamento->active() || Q_Enderecamento->isEmpty()) return;
    PreparaAlmoxarifado();
    // The place is kept by id and not by row number, as the list is sorted by BUSCA and a changed
    // code can move the address. The same id serves the normal and the failed path.
    const QString id =
        almox::ValorAtual(Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    try {
        F_Almoxarifado_Detalhe_Enderecamento->AlteraRegistro(Q_Enderecamento);
    } catch (...) {
        AbreEnderecos(id);
        throw;
    }
    AbreEnderecos(id);
}

// Deleting needs no saved warehouse beforehand, because an address in the list already belongs to
// one, and the list is not read again from here.
void TF_Almoxarifado_Detalhe::B_ExcluiClick() {
    if (!B_Exclui->isEnabled() || SomenteLeitura()) return;
    if (!Q_Enderecamento->active() || Q_Enderecamento->isEmpty()) return;
    F_Almoxarifado_Detalhe_Enderecamento->ExcluiRegistro(Q_Enderecamento);
}

void TF_Almoxarifado_Detalhe::B_BloqueioClick() {
    if (!B_Bloqueio->isEnabled() || SomenteLeitura()) return;
    if (!Q_Enderecamento->active() || Q_Enderecamento->isEmpty()) return;
    ExecutaOnExit();
    // Only a new warehouse is saved first. One already being edited stays open with its changes
    // pending, as blocking concerns the address alone.
    if (MainTable->state() == plat::DataSetState::Insert) {
        Grava();
        Altera();
    }
    // Both values are taken before the dialog opens, and the id is needed again for the new read.
    const QString id =
        almox::ValorAtual(Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    const QString situacao = almox::ValorAtual(Q_Enderecamento, QStringLiteral("SITUACAO"));
    try {
        // The dialog is owned by this block, so it is released before the addresses are read
        // again, also when an exception leaves the block.
        JanelaPtr<TF_CamaraDetalheBloqueioDesbloqueio> d(
            CriaJanela<TF_CamaraDetalheBloqueioDesbloqueio>(this));
        // Asks for the opposite state: D leads to B, and B or any other value leads to D.
        d->V_Situacao = situacao == QLatin1String("D") ? QStringLiteral("B") : QStringLiteral("D");
        d->V_IdEnderecoAlmoxarifado = id.toDouble();
        d->ShowModal();
    } catch (...) {
        AbreEnderecos(id);
        throw;
    }
    // The new state is not written through this query, so it only shows after another read.
    AbreEnderecos(id);
}

// Commit hook of the editor. Deleting a warehouse or saving an active one changes nothing here.
// Saving an inactive one sets ATIVO to 0 on all its addresses, in both lists. It works one way:
// making the warehouse active again leaves the addresses inactive.
void TF_Almoxarifado_Detalhe::DesativaEnderecos(bool excluindo) {
    if (excluindo || !MainTable || Campo(QStringLiteral("ATIVO")).asInteger() == 1) return;
    plat::Query q;
    q.setSql({QStringLiteral("UPDATE /*PRG# 1467*/ ZELTA_MAT.ENDERECO_ALMOXARIFADO SET ATIVO = 0"),
              QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO")});
    q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(Campo(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    q.execSql();
}

// ---------------------------------------------------------------------------------------
// Code fields: lookups and exits

namespace {

// Writes a value chosen in a lookup into the field of `e` and runs the field's exit.
void escolhe(plat::DBEdit* e, const QVariant& valor, const std::function<void()>& saida) {
    // A null value means nothing was chosen in the lookup, and the field keeps what it had.
    if (valor.isNull() || !e->field()) return;
    // The dataset must be in editing before the value is set, and also for the exit, since the
    // exits return at once when the warehouse is not being edited. The exit is called directly so
    // that the text beside the code is filled without waiting for the user to leave the field.
    e->link()->edit();
    e->field()->setValue(valor);
    e->setFocus();
    saida();
}

// Disabling a field in FormShow also closes its lookup: for an existing warehouse the company
// search returns here.
bool podeEscolher(plat::DBEdit* e, QToolButton* b) {
    return e->field() && !e->isReadOnly() && e->isEnabled() && b->isEnabled();
}

}  // namespace

void TF_Almoxarifado_Detalhe::Pesquisa_CODIGO_EMPRESAClick() {
    if (!podeEscolher(CODIGO_EMPRESA, Pesquisa_CODIGO_EMPRESA)) return;
    // The search window is shared, so its query and options are set anew before each use. Only
    // permitted companies are offered, the same rule the exit applies to a typed code.
    F_PesquisaGlobal->Query->setSql(
        {QStringLiteral("SELECT /*PRG# 1467*/ EMPRESA.CODIGO_EMPRESA \"Código Empresa\","),
         QStringLiteral("       EMPRESA.RAZAO_SOCIAL \"Razão Social\""),
         QStringLiteral("  FROM ZELTA_FIS.EMPRESA EMPRESA"),
         QStringLiteral(" WHERE zelta.permissao_empresa(empresa.codigo_empresa) = 1"),
         QStringLiteral(" ORDER BY EMPRESA.CODIGO_EMPRESA")});
    // Column 1 is the company code, the value that goes into the field.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    escolhe(CODIGO_EMPRESA, F_PesquisaGlobal->Open(), [this] { CODIGO_EMPRESAExit(); });
}

void TF_Almoxarifado_Detalhe::Pesquisa_NUMERO_CONTA_CONTABILClick() {
    if (!podeEscolher(NUMERO_CONTA_CONTABIL, Pesquisa_NUMERO_CONTA_CONTABIL)) return;
    // Accounts depend on the company, so the one in the field now sets the scope of the search.
    const double empresa = Campo(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Offers only active accounts without children, the two conditions the check before posting
    // demands, so a choice made here is not refused for them.
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "SELECT /*PRG# 1467*/ C.CONTA \"Conta\", C.DESCRICAO \"Descrição\", "
            "C.CLASSIFICACAO \"Classificação\" FROM ZELTA_FIS.CONTA_CONTABIL C "
            "WHERE ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
            "AND C.ATIVA = 1 AND ") +
            almox::EscopoContas(empresa),
        1, 2, 1, pgWordSearch);
    escolhe(NUMERO_CONTA_CONTABIL, valor, [this] { NUMERO_CONTA_CONTABILExit(); });
}

void TF_Almoxarifado_Detalhe::Pesquisa_CODIGO_OBJETO_CUSTOClick() {
    if (!podeEscolher(CODIGO_OBJETO_CUSTO, Pesquisa_CODIGO_OBJETO_CUSTO)) return;
    // The description comes first in this select, so the result is column 2, the code; in the
    // account and entity searches the wanted value is column 1.
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "SELECT /*PRG# 1467*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" "
            "FROM ZELTA_GER.OBJETO_CUSTO O"),
        2, 1, 1, pgWordSearch);
    escolhe(CODIGO_OBJETO_CUSTO, valor, [this] { CODIGO_OBJETO_CUSTOExit(); });
}

void TF_Almoxarifado_Detalhe::Pesquisa_CODIGO_ENTIDADEClick() {
    if (!podeEscolher(CODIGO_ENTIDADE, Pesquisa_CODIGO_ENTIDADE)) return;
    // Only entities that also have a client record are offered.
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "SELECT /*PRG# 1467*/ E.CODIGO_ENTIDADE \"Código\", E.RAZAO_SOCIAL \"Razão Social\", "
            "E.CNPJ \"CNPJ\" FROM ZELTA_VEN.V_ENTIDADE E WHERE EXISTS (SELECT 1 FROM "
            "ZELTA_FIN.CLIENTE CL WHERE CL.ID_ENTIDADE = E.ID_ENTIDADE)"),
        1, 2, 1, pgWordSearch);
    escolhe(CODIGO_ENTIDADE, valor, [this] { CODIGO_ENTIDADEExit(); });
}

void TF_Almoxarifado_Detalhe::CODIGO_EMPRESAExit() {
    if (!EditandoAlmoxarifado()) return;
    // Comes before the name lookup: for a company not permitted this aborts, and the name beside
    // the code is left as it was.
    almox::ExigeEmpresaPermitida(Campo(QStringLiteral("CODIGO_EMPRESA")).value());
    Campo(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_FIS.Empresa"), QStringLiteral("Razao_Social"),
                             QStringLiteral("Codigo_Empresa"),
                             Campo(QStringLiteral("CODIGO_EMPRESA")).asString()));
}

// Only the description is set here. The account's code, and whether it is active and at the last
// level, are left to the check before posting. A number not found simply empties the description,
// without a message.
void TF_Almoxarifado_Detalhe::NUMERO_CONTA_CONTABILExit() {
    if (!EditandoAlmoxarifado()) return;
    const auto conta =
        contas::ContaDaEmpresa(Campo(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                               Campo(QStringLiteral("NUMERO_CONTA_CONTABIL")).asString());
    plat::Field& descricao = Campo(QStringLiteral("DESCRICAO_CONTA_CONTABIL"));
    if (conta)
        descricao.setAsString(conta->descricao);
    else if (!descricao.isNull())
        descricao.clear();
}

void TF_Almoxarifado_Detalhe::CODIGO_OBJETO_CUSTOExit() {
    if (!EditandoAlmoxarifado()) return;
    const QString codigo = Campo(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString();
    if (codigo.trimmed().isEmpty()) return;
    // Only the text is looked up, as the code typed is itself the stored value.
    Campo(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_GER.OBJETO_CUSTO"), QStringLiteral("Descricao"),
                             QStringLiteral("Codigo_Objeto_Custo"), codigo));
}

// Fills the name and the stored id from the code typed, using one lookup for both so that they
// come from the same record.
void TF_Almoxarifado_Detalhe::CODIGO_ENTIDADEExit() {
    if (!EditandoAlmoxarifado()) return;
    const QString codigo = Campo(QStringLiteral("CODIGO_ENTIDADE")).asString();
    if (codigo.trimmed().isEmpty()) return;
    const auto entidade = BuscaRegistro(QStringLiteral("ZELTA_VEN.ENTIDADE"),
                                        QStringLiteral("ID_ENTIDADE, RAZAO_SOCIAL"),
                                        QStringLiteral("CODIGO_ENTIDADE"), codigo);
    // A code not found gives an empty id, and both the name and the stored id become null, so
    // nothing of an earlier entity remains.
    const QString id = entidade ? entidade->valor(QStringLiteral("ID_ENTIDADE")) : QString();
    Campo(QStringLiteral("NOME_ENTIDADE"))
        .setValue(entidade ? QVariant(entidade->valor(QStringLiteral("RAZAO_SOCIAL")))
                           : QVariant());
    Campo(QStringLiteral("ID_ENTIDADE_RELACIONADA"))
        .setValue(id.isEmpty() ? QVariant() : QVariant(id));
    // The test comes after the fields are filled, so an inactive entity stays on screen when the
    // message appears. The check before posting repeats it for active warehouses, which stops such
    // an entity from being saved with one.
    if (EntidadeAtiva(id.toDouble()) == 0) {
        plat::MessageDlg(almox::MensagemEntidadeInativa(), plat::MsgDlgType::Error, plat::mbOK);
        plat::Abort();
    }
}
