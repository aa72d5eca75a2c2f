/*
 * Builds the editor window for one storage address of a warehouse: the form fields, the band shown
 * while the address is blocked and a read-only list of its blocking history. The window edits the
 * current row of the address query behind the given data source and installs its own hooks on that
 * query, so defaults are filled on insert and the checks run on post. Code fields are resolved
 * when left: the exit handlers look the code up and fill the description, and the search buttons
 * write the chosen code and then run the same handlers. A refusal shows a message and calls Abort,
 * which ends the operation under way. Duplicate active codes are tested twice, once before the
 * post and once through the unique index error caught while saving.
 */
#include "warehouses/U_Almoxarifado_Detalhe_Enderecamento.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The unique index that keeps one active address per code and warehouse at commit.
const QLatin1String kIndiceCodigoAtivo("uk_endereco_almoxarifado_busca");

// Binds a control to a field and names the control after it, so object name and column are the
// same text. Returning the concrete type rather than a base class lets the caller assign the
// result straight to a typed member.
template <class T>
T* liga(T* controle, plat::DataSource* ds, const QString& campo) {
    controle->setObjectName(campo);
    controle->setDataSource(ds);
    controle->setDataField(campo);
    return controle;
}

// The stored values are "1" and "0", the same ones that the post check and the camera lookup
// compare ATIVO with. Changing them here would break those tests.
plat::DBCheckBox* marca(QWidget* pai, plat::DataSource* ds, const QString& campo,
                        const QString& texto) {
    auto* c = liga(new plat::DBCheckBox(pai), ds, campo);
    c->setText(texto);
    c->valueChecked = QStringLiteral("1");
    c->valueUnchecked = QStringLiteral("0");
    return c;
}

// True while the row can be written, for a new row as well as an existing one. A null query counts
// as not editing, so callers can pass the result of Enderecos() unchecked.
bool editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert);
}

}  // namespace

// Enderecos() must already return a query when this runs, because the hooks are assigned to it
// without a test. The warehouse data source is kept to give new addresses their warehouse code and
// to check that the warehouse is active.
TF_Almoxarifado_Detalhe_Enderecamento::TF_Almoxarifado_Detalhe_Enderecamento(
    plat::DataSource* ds, plat::DataSource* almoxarifado, QWidget* parent)
    : TF_DetailGrid2(parent), DS_Enderecamento(ds), DS_Almoxarifado(almoxarifado) {
    setObjectName(QStringLiteral("F_Almoxarifado_Detalhe_Enderecamento"));
    setWindowTitle(tr("Detalhes Endereço Almoxarifado"));

    SITUACAO_CAMARA = new QLabel(Conteudo());
    SITUACAO_CAMARA->setObjectName(QStringLiteral("SITUACAO_CAMARA"));
    SITUACAO_CAMARA->setAlignment(Qt::AlignCenter);
    SITUACAO_CAMARA->setStyleSheet(QStringLiteral(
        "QLabel { background: #c00000; color: white; font-weight: bold; padding: 4px; }"));
    // Stays hidden until AtualizaFaixa finds a blocked address.
    SITUACAO_CAMARA->setVisible(false);

    auto* dados = new QWidget(Conteudo());
    auto* f = new QFormLayout(dados);
    ATIVO = marca(dados, ds, QStringLiteral("ATIVO"), tr("Ativo"));
    f->addRow(ATIVO);
    BUSCA = liga(new plat::DBEdit(dados), ds, QStringLiteral("BUSCA"));
    BUSCA->setMaximumWidth(100);
    f->addRow(tr("Código"), BUSCA);

    // CampoCodigo creates the code edit, the search button and the description together. The
    // members only point at its parts so that the handlers below can reach them.
    auto* camara =
        new CampoCodigo(dados, ds, QStringLiteral("CODIGO_CAMARA"), QStringLiteral("CAMARA"));
    CODIGO_CAMARA = camara->codigo();
    Pesquisa_CODIGO_CAMARA = camara->botao();
    CAMARA = camara->descricao();
    f->addRow(tr("Câmara"), camara->linha());

    DESCRICAO = liga(new plat::DBEdit(dados), ds, QStringLiteral("DESCRICAO"));
    DESCRICAO->setCharCase(plat::CharCase::Upper);
    f->addRow(tr("Descrição"), DESCRICAO);
    MODO_ARMAZENAGEM = liga(new plat::DBRadioGroup(dados), ds, QStringLiteral("MODO_ARMAZENAGEM"));
    MODO_ARMAZENAGEM->setTitle(tr("Modo Armazenagem"));
    MODO_ARMAZENAGEM->setItems({tr("Caixas / Peças"), tr("Pallet")});
    // Values pair with the items by position: "Caixas / Peças" stores C and "Pallet" stores P.
    // Reordering one list without the other would store the wrong mode.
    MODO_ARMAZENAGEM->setValues({QStringLiteral("C"), QStringLiteral("P")});
    f->addRow(MODO_ARMAZENAGEM);
    TIPO_ENDERECO = liga(new plat::DBRadioGroup(dados), ds, QStringLiteral("TIPO_ENDERECO"));
    TIPO_ENDERECO->setTitle(tr("Tipo"));
    TIPO_ENDERECO->setItems({tr("Único"), tr("Coletivo"), tr("Livre")});
    // Paired by position as well. C means "Coletivo" here, while in the storage mode above it
    // means boxes or pieces, so the two fields must not share constants.
    TIPO_ENDERECO->setValues({QStringLiteral("U"), QStringLiteral("C"), QStringLiteral("L")});
    f->addRow(TIPO_ENDERECO);

    auto* linhaCapacidade = new QWidget(dados);
    auto* hp = new QHBoxLayout(linhaCapacidade);
    hp->setContentsMargins(0, 0, 0, 0);
    NUMERO_POSICOES =
        liga(new plat::DBNumericEdit(linhaCapacidade), ds, QStringLiteral("NUMERO_POSICOES"));
    NUMERO_POSICOES->setDecimals(0);
    NUMERO_POSICOES->setMaximumWidth(100);
    // Left without text here; MODO_ARMAZENAGEMChange writes the unit of the capacity into it.
    Label_Modo = new QLabel(linhaCapacidade);
    Label_Modo->setObjectName(QStringLiteral("Label_Modo"));
    hp->addWidget(NUMERO_POSICOES);
    hp->addWidget(Label_Modo, 1);
    f->addRow(tr("Capacidade"), linhaCapacidade);

    auto* destino = new CampoCodigo(dados, ds, QStringLiteral("ID_DESTINO_ABATE"),
                                    QStringLiteral("DESCRICAO_DESTINO"));
    ID_DESTINO_ABATE = destino->codigo();
    Pesquisa_ID_DESTINO_ABATE = destino->botao();
    DESCRICAO_DESTINO = destino->descricao();
    f->addRow(tr("Mercado Destino"), destino->linha());
    PERMITE_MISTURAR_PRODUTOS = marca(dados, ds, QStringLiteral("PERMITE_MISTURAR_PRODUTOS"),
                                      tr("Permite Misturar Produtos"));
    f->addRow(PERMITE_MISTURAR_PRODUTOS);

    // The blocking history of the address, newest first.
    Q_Historico = new plat::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    // The inner join leaves out a history row whose reason does not exist. The id in the ORDER BY
    // settles the order of rows with the same date, and a TIPO other than B or D gives an empty
    // action.
    Q_Historico->setSql(
        {QStringLiteral("SELECT /*PRG# 1467*/ H.ID_HISTORICO_BLOQUEIO_ENDERECO, H.DATA,"),
         QStringLiteral("       M.DESCRICAO MOTIVO, DECODE(H.TIPO, 'B', 'Bloqueado', 'D', "
                        "'Desbloqueado') ACAO,"),
         QStringLiteral("       H.USUARIO, H.OBSERVACAO"),
         QStringLiteral("  FROM ZELTA_MAT.HISTORICO_BLOQUEIO_ENDERECO H"),
         QStringLiteral("  JOIN ZELTA_MAT.MOTIVO_BLOQUEIO_ENDERECO M"),
         QStringLiteral("    ON M.ID_MOTIVO_BLOQUEIO_ENDERECO = H.ID_MOTIVO_BLOQUEIO_ENDERECO"),
         QStringLiteral(" WHERE H.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO"),
         QStringLiteral(" order by h.data desc,h.id_historico_bloqueio_endereco desc")});
    DS_Historico = new plat::DataSource(Q_Historico, this);
    DS_Historico->setObjectName(QStringLiteral("DS_Historico"));
    DS_Historico->setAutoEdit(false);
    GroupBox_Historico = new QGroupBox(tr("Histórico de Bloqueio/Desbloqueio"), Conteudo());
    GroupBox_Historico->setObjectName(QStringLiteral("GroupBox_Historico"));
    auto* gh = new QVBoxLayout(GroupBox_Historico);
    DBGrid_Historico = new TDBGrid(GroupBox_Historico);
    DBGrid_Historico->setObjectName(QStringLiteral("DBGrid_Historico"));
    DBGrid_Historico->setDataSource(DS_Historico);
    DBGrid_Historico->setReadOnly(true);
    DBGrid_Historico->setColumns(
        {{QStringLiteral("DATA"), tr("Data"), 130, true, QStringLiteral("dd/mm/yyyy hh:nn")},
         {QStringLiteral("MOTIVO"), tr("Motivo"), 180, true, {}},
         {QStringLiteral("ACAO"), tr("Ação"), 100, true, {}},
         {QStringLiteral("USUARIO"), tr("Usuário"), 90, true, {}},
         {QStringLiteral("OBSERVACAO"), tr("Observação"), 220, true, {}}});
    gh->addWidget(DBGrid_Historico);

    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(SITUACAO_CAMARA);
    l->addWidget(dados);
    l->addWidget(GroupBox_Historico, 1);
    resize(680, 640);

    plat::Query* q = Enderecos();
    // Both hooks capture this window, so the query may insert or post only while the window
    // exists. They run for every insert and post on the query, not just those started from a
    // control here.
    q->afterInsert = [this](plat::Query& e) { Q_EnderecamentoAfterInsert(e); };
    q->beforePost = [this](plat::Query& e) { Q_EnderecamentoBeforePost(e); };

    camara->pesquisa([this] { Pesquisa_CODIGO_CAMARAClick(); })->saida([this] {
        CODIGO_CAMARAExit();
    });
    destino->pesquisa([this] { Pesquisa_ID_DESTINO_ABATEClick(); })->saida([this] {
        ID_DESTINO_ABATEExit();
    });
    // The capacity shares the destination's exit and F3.
    destino->f3Tambem(NUMERO_POSICOES);
    NUMERO_POSICOES->OnExit = [this] { ID_DESTINO_ABATEExit(); };
    // Changes that arrive while the window is hidden are ignored, and FormShow calls both handlers
    // itself to catch up. The handlers write other fields of the same row, but only these two
    // names are acted on, so those writes do not start the handlers again.
    plat::connectGuarded(ds, &plat::DataSource::fieldChanged, this, [this](plat::Field* campo) {
        if (!isVisible() || !campo) return;
        if (campo->fieldName() == QLatin1String("TIPO_ENDERECO")) TIPO_ENDERECOChange();
        if (campo->fieldName() == QLatin1String("MODO_ARMAZENAGEM")) MODO_ARMAZENAGEMChange();
    });
    // Moving to another address, or reloading the current one, can change whether it is blocked.
    connect(ds, &plat::DataSource::recordChanged, this, [this] { AtualizaFaixa(); });
}

// ---------------------------------------------------------------------------------------
// Showing

void TF_Almoxarifado_Detalhe_Enderecamento::FormShow() {
    FirstTabField = BUSCA;
    TIPO_ENDERECOChange();
    MODO_ARMAZENAGEMChange();
    AtualizaFaixa();
    AbreHistorico();
    TF_DetailGrid2::FormShow();
}

// The band appears only when there is a current row whose SITUACAO is B. Its text comes from the
// SITUACAO_CAMARA field of the address query, which shares its name with the label. Otherwise the
// text is emptied as well as hidden, so an earlier address leaves nothing behind.
void TF_Almoxarifado_Detalhe_Enderecamento::AtualizaFaixa() {
    plat::Query* q = Enderecos();
    const bool bloqueado =
        q && q->active() && !q->isEmpty() &&
        q->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("B");
    SITUACAO_CAMARA->setText(
        bloqueado ? q->fieldByName(QStringLiteral("SITUACAO_CAMARA")).asString() : QString());
    SITUACAO_CAMARA->setVisible(bloqueado);
}

// The query is closed before its parameter changes and then opened again, so the list is read for
// the current address. With no current row the parameter is 0, and the query is still opened.
void TF_Almoxarifado_Detalhe_Enderecamento::AbreHistorico() {
    Q_Historico->close();
    plat::Query* q = Enderecos();
    Q_Historico->paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))
        .setAsFloat(q && q->active() && !q->isEmpty()
                        ? q->fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat()
                        : 0);
    Q_Historico->open();
}

// Writes a field only when the row is being edited and the text of the value differs. Calling it
// while merely showing a record therefore neither starts an edit nor marks the row as changed. For
// example, defining 1 on a capacity that already reads "1" does nothing.
void TF_Almoxarifado_Detalhe_Enderecamento::Define(const QString& campo, const QVariant& valor) {
    plat::Query* q = Enderecos();
    if (!editando(q)) return;
    plat::Field& f = q->fieldByName(campo);
    if (f.asString() != valor.toString()) f.setValue(valor);
}

// Derives the type description and the capacity from the address type. Only a collective address
// lets the user type the capacity; "U" forces 1 and anything else, including an empty type, is
// treated as free with 0. Changing from C with 12 positions to U therefore replaces the 12 with 1,
// and going back to C keeps that 1 until it is retyped.
void TF_Almoxarifado_Detalhe_Enderecamento::TIPO_ENDERECOChange() {
    // Disabled first, so only the collective branch has to enable it.
    NUMERO_POSICOES->setEnabled(false);
    plat::Query* q = Enderecos();
    const QString tipo =
        q && q->active() ? q->fieldByName(QStringLiteral("TIPO_ENDERECO")).asString() : QString();
    if (tipo == QLatin1String("C")) {
        Define(QStringLiteral("DESCRICAO_TIPO"), tr("Coletivo"));
        NUMERO_POSICOES->setEnabled(true);
    } else if (tipo == QLatin1String("U")) {
        Define(QStringLiteral("DESCRICAO_TIPO"), tr("Único"));
        Define(QStringLiteral("NUMERO_POSICOES"), 1);
    } else {
        Define(QStringLiteral("DESCRICAO_TIPO"), tr("Livre"));
        Define(QStringLiteral("NUMERO_POSICOES"), 0);
    }
}

// Shows the chosen storage mode beside the capacity as its unit: with P stored the index is 1 and
// the label reads "Pallet". With nothing selected the index is negative and the label is emptied.
void TF_Almoxarifado_Detalhe_Enderecamento::MODO_ARMAZENAGEMChange() {
    const int i = MODO_ARMAZENAGEM->itemIndex();
    Label_Modo->setText(i >= 0 ? MODO_ARMAZENAGEM->items().value(i) : QString());
}

// ---------------------------------------------------------------------------------------
// A new address and the checks before one is posted

void TF_Almoxarifado_Detalhe_Enderecamento::Q_EnderecamentoAfterInsert(plat::Query& q) {
    const QVariant almoxarifado =
        DS_Almoxarifado->dataSet()->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
    // The id is taken at insert, not at save. The duplicate check compares ids with <>, which in
    // SQL is never true against a null, so a row without an id would pass that check unnoticed.
    q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_ENDERECO_ALMOXARIFADO")));
    q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(almoxarifado);
    q.fieldByName(QStringLiteral("UNICO")).setAsInteger(0);
    q.fieldByName(QStringLiteral("TIPO_ENDERECO")).setAsString(QStringLiteral("L"));
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(tr("Livre"));
    q.fieldByName(QStringLiteral("NUMERO_POSICOES")).setAsInteger(0);
    q.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    q.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
    q.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("Desbloqueado"));
    q.fieldByName(QStringLiteral("MODO_ARMAZENAGEM")).setAsString(QStringLiteral("C"));
    q.fieldByName(QStringLiteral("PERMITE_MISTURAR_PRODUTOS")).setAsInteger(1);
    plat::Query c;
    // Suggests the next code within this warehouse: a highest code of 17 gives 18, and a warehouse
    // without addresses gives 1. Inactive addresses count too. The number is not reserved, so the
    // checks at post and at save still decide.
    c.setSql({QStringLiteral("SELECT /*PRG# 1467*/ nvl(MAX(e.busca),0)+1 BUSCA"),
              QStringLiteral("  FROM ZELTA_MAT.ENDERECO_ALMOXARIFADO E"),
              QStringLiteral(" WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO")});
    c.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(almoxarifado);
    c.open();
    q.fieldByName(QStringLiteral("BUSCA")).setValue(c.fieldByName(QStringLiteral("BUSCA")).value());
}

// Shared by the check before the post and by the save, so both refusals read the same. It ends in
// Abort, and callers rely on it not returning normally.
void TF_Almoxarifado_Detalhe_Enderecamento::RecusaCodigoRepetido(const QString& codigo) {
    plat::MessageDlg(tr("Atenção! Já existe um endereço ativo cadastrado com o código ") + codigo +
                         QStringLiteral("!"),
                     plat::MsgDlgType::Warning, plat::mbOK);
    plat::Abort();
}

// Runs before each post and refuses it by aborting. An empty code is refused for every address,
// while the duplicate and warehouse checks apply to active ones only.
void TF_Almoxarifado_Detalhe_Enderecamento::Q_EnderecamentoBeforePost(plat::Query& q) {
    const QString codigo = q.fieldByName(QStringLiteral("BUSCA")).asString().trimmed();
    if (codigo.isEmpty()) {
        plat::MessageDlg(tr("Atenção! É necessário informar o Código Endereço!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        plat::Abort();
    }
    // An inactive address may repeat a code and may belong to an inactive warehouse, so it leaves
    // here. Reactivating it later comes through this hook again and meets both checks.
    if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() != 1) return;
    plat::Query c;
    // Counts other active addresses with this code in the same warehouse. Leaving out the row's
    // own id lets an existing address be posted again without clashing with itself.
    c.setSql({QStringLiteral(
                  "SELECT /*PRG# 1467*/ COUNT(*) QTDE FROM ZELTA_MAT.ENDERECO_ALMOXARIFADO E"),
              QStringLiteral(" WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
              QStringLiteral("   AND E.BUSCA = :BUSCA AND E.ATIVO = 1"),
              QStringLiteral("   AND E.ID_ENDERECO_ALMOXARIFADO <> :ID_ENDERECO_ALMOXARIFADO")});
    c.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setValue(q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    c.paramByName(QStringLiteral("BUSCA")).setValue(q.fieldByName(QStringLiteral("BUSCA")).value());
    c.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))
        .setValue(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).value());
    c.open();
    if (c.fieldByName(QStringLiteral("QTDE")).asInteger() > 0) RecusaCodigoRepetido(codigo);
    // The warehouse's state is read from its data source rather than from the table, so the row
    // the user is working with is the one that decides.
    plat::Query* almoxarifado = DS_Almoxarifado->dataSet();
    if (almoxarifado && almoxarifado->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        plat::MessageDlg(
            tr("Atenção! Não é permitido ativar um endereção com o almoxarifado inativo!"),
            plat::MsgDlgType::Warning, plat::mbOK);
        plat::Abort();
    }
}

// Turns one particular save error into the duplicate code message and passes every other one on
// unchanged. SQLSTATE 23505 means a unique violation, which other indexes can raise too, so the
// index name must also appear in the message. The comparison ignores case because databases may
// report names in upper or lower case.
void TF_Almoxarifado_Detalhe_Enderecamento::Grava() {
    try {
        TF_DetailGrid2::Grava();
    } catch (const plat::EDatabaseError& e) {
        // Another session committed the same active code after the check above.
        if (e.sqlState() != QLatin1String("23505") ||
            !e.message().contains(kIndiceCodigoAtivo, Qt::CaseInsensitive))
            throw;
        RecusaCodigoRepetido(Enderecos()->fieldByName(QStringLiteral("BUSCA")).asString());
    }
}

// ---------------------------------------------------------------------------------------
// Code fields

void TF_Almoxarifado_Detalhe_Enderecamento::Pesquisa_CODIGO_CAMARAClick() {
    if (!CODIGO_CAMARA->field() || CODIGO_CAMARA->isReadOnly() ||
        !Pesquisa_CODIGO_CAMARA->isEnabled())
        return;
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT /*PRG# 1467*/ C.CODIGO_CAMARA \"Código\", C.DESCRICAO \"Descrição\", "
            "C.NUMERO_CAMARA \"Número Câmara\" FROM ZELTA_MAT.CAMARA C WHERE C.ATIVO = 1"),
        1, 2, 3, pgWordSearch, QStringLiteral("Código"));
    if (valor.isNull()) return;
    // The row must be in edit state before the fields are written, and CODIGO_CAMARAExit returns
    // at once when it is not.
    CODIGO_CAMARA->link()->edit();
    plat::Query* q = Enderecos();
    q->fieldByName(QStringLiteral("CODIGO_CAMARA")).setValue(valor);
    q->fieldByName(QStringLiteral("ID_CAMARA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_MAT.CAMARA"), QStringLiteral("ID_CAMARA"),
                             QStringLiteral("CODIGO_CAMARA"), valor));
    CODIGO_CAMARA->setFocus();
    // Reads the chosen camera again and fills its description, so a code picked from the list
    // passes the same checks as a typed one.
    CODIGO_CAMARAExit();
}

void TF_Almoxarifado_Detalhe_Enderecamento::Pesquisa_ID_DESTINO_ABATEClick() {
    if (!ID_DESTINO_ABATE->field() || ID_DESTINO_ABATE->isReadOnly() ||
        !Pesquisa_ID_DESTINO_ABATE->isEnabled())
        return;
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT /*PRG# 1467*/ D.ID_DESTINO_ABATE \"Código\", D.DESCRICAO \"Descrição\" "
            "FROM ZELTA_PEC.DESTINO_ABATE D WHERE D.TIPO_DESTINO = 'D' AND nvl(D.ativo,1) = 1"),
        1, 2, 3, pgWordSearch, QStringLiteral("Código"));
    if (valor.isNull()) return;
    // Edit state comes first here too, for the write below and for the exit handler, which fills
    // the description.
    ID_DESTINO_ABATE->link()->edit();
    Enderecos()->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).setValue(valor);
    ID_DESTINO_ABATE->setFocus();
    ID_DESTINO_ABATEExit();
}

// Keeps the code, description and internal id of the camera in step: all three are filled from one
// row, or all three are left empty. The code is what the user types, while ID_CAMARA is looked up
// from it.
void TF_Almoxarifado_Detalhe_Enderecamento::CODIGO_CAMARAExit() {
    plat::Query* q = Enderecos();
    if (!editando(q)) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_CAMARA"));
    plat::Field& camara = q->fieldByName(QStringLiteral("CAMARA"));
    plat::Field& id = q->fieldByName(QStringLiteral("ID_CAMARA"));
    // An empty code is accepted, as the camera is optional here, but the description and id of the
    // previous one must go with it.
    if (codigo.asString().trimmed().isEmpty()) {
        camara.clear();
        id.clear();
        return;
    }
    const auto r = BuscaRegistro(QStringLiteral("ZELTA_MAT.CAMARA"),
                                 QStringLiteral("ID_CAMARA, DESCRICAO, ATIVO"),
                                 QStringLiteral("CODIGO_CAMARA"), codigo.value());
    QString recusa;
    if (!r)
        recusa = tr("Câmara não cadastrada!");
    else if (r->valor(QStringLiteral("ATIVO")) == QLatin1String("0"))
        recusa = tr("Câmara inativa!");
    // The fields are cleared and the focus returned before Abort, since nothing after it runs. The
    // assignments below depend on that: for an unknown code r is empty and must not be read.
    if (!recusa.isEmpty()) {
        plat::MessageDlg(recusa, plat::MsgDlgType::Warning, plat::mbOK);
        codigo.clear();
        camara.clear();
        id.clear();
        CODIGO_CAMARA->setFocus();
        plat::Abort();
    }
    camara.setAsString(r->valor(QStringLiteral("DESCRICAO")));
    id.setAsString(r->valor(QStringLiteral("ID_CAMARA")));
}

// Also runs when the capacity field is left, so it must cope with a destination that has not
// changed.
void TF_Almoxarifado_Detalhe_Enderecamento::ID_DESTINO_ABATEExit() {
    plat::Query* q = Enderecos();
    if (!editando(q)) return;
    plat::Field& id = q->fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
    plat::Field& descricaoDestino = q->fieldByName(QStringLiteral("DESCRICAO_DESTINO"));
    // Zero counts as no destination, the same as an empty field. The description is cleared only
    // if it holds something, which avoids a needless write to the row.
    if (id.asString().trimmed().isEmpty() || id.asFloat() == 0) {
        if (!descricaoDestino.isNull()) descricaoDestino.clear();
        return;
    }
    // The filter repeats the conditions of the search list, so a typed id is accepted only if the
    // list would offer it. A null ativo counts as active in both.
    const QVariant achado =
        BuscaValor(QStringLiteral("ZELTA_PEC.DESTINO_ABATE"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_DESTINO_ABATE"), id.value(),
                   QStringLiteral("TIPO_DESTINO = 'D' and nvl(ativo,1) = 1"));
    // A null result covers an unknown id, one of another type and an inactive one, hence the
    // single message. Both fields are emptied before the abort so that the refused id does not
    // stay in the row.
    if (achado.isNull()) {
        plat::MessageDlg(tr("Destino não cadastrado ou inativo!"), plat::MsgDlgType::Warning,
                         plat::mbOK);
        descricaoDestino.clear();
        id.clear();
        plat::Abort();
    }
    descricaoDestino.setValue(achado);
}
