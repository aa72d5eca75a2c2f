/*
 * Shows materials, products or services in one grid and offers search, blocking, copying and
 * editing on the rows. The kind and the situation being listed live in two parameters of
 * Q_Material: ReabreMateriais writes them, and TipoAtual and SituacaoAtual read them back.
 * Choosing a kind rebuilds the columns, reopens the list and then refills the search fields, which
 * depend on the kind already being set. Blocking inserts a history row, reads the list again and
 * finds a sensible row to stand on. When the configuration forbids this window, FormCreate clears
 * vAtivaCadProdutoSuprimento, and showing and destroying then skip their work.
 */
#include "materials/U_Material.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CriterioFiltro.h"
#include "framework/UsoDaJanela.h"
#include "materials/Q_Material.h"
#include "materials/U_Copiar_Materiais.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Motivo_Bloqueio.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two parameters of Q_Material that double as the window's record of what is listed. They take
// M, P or S for the kind, and D or B for the situation.
const QString kTipo = QStringLiteral("tipo_material");
const QString kSituacao = QStringLiteral("SITUACAO");

// Operators of the search: the three patterns and the comparisons.
const QString kContendo = QStringLiteral(QT_TRANSLATE_NOOP("TF_Material", "Contendo"));
const QString kIniciado = QStringLiteral(QT_TRANSLATE_NOOP("TF_Material", "Iniciado"));
const QString kFinalizado = QStringLiteral(QT_TRANSLATE_NOOP("TF_Material", "Finalizado"));

// An entry of the field combo: its caption and the column it searches.
struct Entrada {
    // The caption is kept untranslated. QT_TRANSLATE_NOOP only marks it for the translators, and
    // Traduz translates it when the combo is filled, so a change of language can take effect
    // later.
    const char* titulo;
    // Goes into the filter as it stands, so it must be a column name that the list's SQL accepts.
    const char* coluna;
};

// The entries of each kind, in the combo's order.
QList<Entrada> EntradasDoTipo(const QString& tipo) {
    // The name column must stay second in each of the three lists, because PreencheCampos selects
    // index 1 as the starting field: descricao_produto here, and nome for services and materials.
    if (tipo == u"P")
        return {
            {QT_TRANSLATE_NOOP("TF_Material", "Código Produto"), "codigo_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Produto"), "descricao_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Código Familia"), "codigo_familia"},
            {QT_TRANSLATE_NOOP("TF_Material", "Familia"), "familia"},
            {QT_TRANSLATE_NOOP("TF_Material", "Código Grupo"), "codigo_grupo"},
            {QT_TRANSLATE_NOOP("TF_Material", "Grupo"), "grupo"},
            {QT_TRANSLATE_NOOP("TF_Material", "NCM"), "codigo_ncm"},
            {QT_TRANSLATE_NOOP("TF_Material", "Código Barra Produto"), "codigo_barra_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Classificação Fiscal Produto"),
             "Classificacao_Fiscal_Produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Data Criação"), "data_criacao_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Usuário Criação"), "usuario_criacao_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Data Alteração"), "data_alteracao_produto"},
            {QT_TRANSLATE_NOOP("TF_Material", "Usuário Alteração"), "usuario_alteracao_produto"}};
    if (tipo == u"S")
        return {{QT_TRANSLATE_NOOP("TF_Material", "Código Serviço"), "codigo_material"},
                {QT_TRANSLATE_NOOP("TF_Material", "Serviço"), "nome"},
                {QT_TRANSLATE_NOOP("TF_Material", "Código Familia"), "codigo_familia"},
                {QT_TRANSLATE_NOOP("TF_Material", "Familia"), "familia"},
                {QT_TRANSLATE_NOOP("TF_Material", "Código Grupo"), "codigo_grupo"},
                {QT_TRANSLATE_NOOP("TF_Material", "Grupo"), "grupo"},
                {QT_TRANSLATE_NOOP("TF_Material", "NCM"), "codigo_ncm"}};
    // Reached for M, and for any value other than P or S.
    return {
        {QT_TRANSLATE_NOOP("TF_Material", "Código Material"), "codigo_material"},
        {QT_TRANSLATE_NOOP("TF_Material", "Material"), "nome"},
        {QT_TRANSLATE_NOOP("TF_Material", "Código Familia"), "codigo_familia"},
        {QT_TRANSLATE_NOOP("TF_Material", "Familia"), "familia"},
        {QT_TRANSLATE_NOOP("TF_Material", "Código Grupo"), "codigo_grupo"},
        {QT_TRANSLATE_NOOP("TF_Material", "Grupo"), "grupo"},
        {QT_TRANSLATE_NOOP("TF_Material", "NCM"), "codigo_ncm"},
        {QT_TRANSLATE_NOOP("TF_Material", "Almoxarifado"), "nome_almoxarifado"},
        {QT_TRANSLATE_NOOP("TF_Material", "Marca"), "descricao_marca"},
        {QT_TRANSLATE_NOOP("TF_Material", "Unidade Medida"), "unidade_medida"},
        {QT_TRANSLATE_NOOP("TF_Material", "XYZ"), "XYZ"},
        {QT_TRANSLATE_NOOP("TF_Material", "Classificacao Fiscal"), "codigo_classificacao_fiscal"},
        {QT_TRANSLATE_NOOP("TF_Material", "Data Criação"), "data_criacao"},
        {QT_TRANSLATE_NOOP("TF_Material", "Usuário Criação"), "usuario_criacao"},
        {QT_TRANSLATE_NOOP("TF_Material", "Data Alteração"), "data_alteracao"},
        {QT_TRANSLATE_NOOP("TF_Material", "Usuário Alteração"), "usuario_alteracao"}};
}

QString Traduz(const char* texto) {
    // The context must match the one given to QT_TRANSLATE_NOOP, or the lookup returns the source
    // text unchanged.
    return QCoreApplication::translate("TF_Material", texto);
}

// The order matters: MontaColunas pairs these names by index with its captions and widths. The
// first name also stands for the whole group when the code asks whether the audit columns are
// visible.
const QStringList kAuditoriaMaterial{
    QStringLiteral("DATA_CRIACAO"), QStringLiteral("USUARIO_CRIACAO"),
    QStringLiteral("DATA_ALTERACAO"), QStringLiteral("USUARIO_ALTERACAO")};
const QStringList kAuditoriaProduto{
    QStringLiteral("DATA_CRIACAO_PRODUTO"), QStringLiteral("USUARIO_CRIACAO_PRODUTO"),
    QStringLiteral("DATA_ALTERACAO_PRODUTO"), QStringLiteral("USUARIO_ALTERACAO_PRODUTO")};

}  // namespace

// Builds the queries, the controls and their connections, but leaves the list closed; it is first
// read in FormShow. Texts are set at the end by retranslateUi, once the widgets it needs exist.
TF_Material::TF_Material(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Material"));

    Q_Material = new plat::Query(this);
    materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
    // Kind and situation have values from the start, since PreencheCampos below reads the kind
    // before the list has been opened.
    Q_Material->paramByName(kTipo).setAsString(QStringLiteral("M"));
    Q_Material->paramByName(kSituacao).setAsString(QStringLiteral("D"));
    DS_Material = new plat::DataSource(Q_Material, this);
    DS_Material->setObjectName(QStringLiteral("DS_Material"));

    // One history row per block or unblock, built from the reason row as it stands now.
    Q_Bloquear = new plat::Query(this);
    Q_Bloquear->setObjectName(QStringLiteral("Q_Bloquear"));
    // The values come from a SELECT on the reason, so an id with no reason row inserts nothing.
    // The statement does not write to MATERIAL itself; this is why AindaListado later reads the
    // material's situation back from the database.
    Q_Bloquear->setSql(
        {QStringLiteral("INSERT /*PRG# 1731*/ INTO ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL"),
         QStringLiteral("  (ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO,"),
         QStringLiteral("   USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL)"),
         QStringLiteral(
             "SELECT ZELTA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, :CODIGO_MATERIAL,"),
         QStringLiteral("       SYSDATE, M.DESCRICAO, M.TIPO, USER, M.ID_MOTIVO_BLOQUEIO_MATERIAL"),
         QStringLiteral("  FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL M"),
         QStringLiteral(" WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL")});

    Q_VerificaEstoqueAlmoxarifado = new plat::Query(this);
    Q_VerificaEstoqueAlmoxarifado->setObjectName(QStringLiteral("Q_VerificaEstoqueAlmoxarifado"));
    Q_VerificaEstoqueAlmoxarifado->setSql(
        {QStringLiteral("SELECT /*PRG# 1731*/ * FROM ZELTA_MAT.ESTOQUE"),
         QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
         QStringLiteral("   AND CODIGO_ALMOXARIFADO = :codigo_almoxarifado")});

    TB_Unidade_Medida = new plat::Query(this);
    TB_Unidade_Medida->setObjectName(QStringLiteral("TB_Unidade_Medida"));
    TB_Unidade_Medida->setSqlText(QStringLiteral("SELECT * FROM ZELTA_MAT.UNIDADE_MEDIDA"));
    DS_Unidade_Medida = new plat::DataSource(TB_Unidade_Medida, this);
    DS_Unidade_Medida->setObjectName(QStringLiteral("DS_Unidade_Medida"));

    b_bloquear = NovoBotao(QStringLiteral("b_bloquear"), {}, {}, B_Sair);
    SpeedButton1 = NovoBotao(QStringLiteral("SpeedButton1"), {}, {}, B_Sair);

    // The action is added to the window itself, so its shortcut works with the menu closed. A true
    // noMenu puts it in PopupMenu1 as well.
    auto item = [this](const char* nome, const QKeySequence& atalho, bool noMenu) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        if (noMenu) PopupMenu1->addAction(a);
        return a;
    };
    PopupMenu1->addSeparator();
    Bloquear1 = item("Bloquear1", QKeySequence(Qt::CTRL | Qt::Key_B), true);
    Copiar1 = item("Copiar1", QKeySequence(Qt::CTRL | Qt::Key_C), true);
    // Kept out of the menu: a hidden item's shortcut would not work.
    AlterarFoco1 = item("AlterarFoco1", QKeySequence(Qt::CTRL | Qt::Key_Tab), false);

    // Kind, situation and search above the grid.
    auto* painel = new QWidget(Conteudo());
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(painel);
    // Kind, situation and letter case sit in separate group boxes. Radio buttons exclude one
    // another within the same parent, so the boxes keep a choice in one set from clearing another.
    auto* tipos = new QGroupBox(painel);
    tipos->setObjectName(QStringLiteral("GroupBox1"));
    auto* ht = new QHBoxLayout(tipos);
    RadioButton1 = new QRadioButton(tipos);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tipos);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(tipos);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // Set before the toggled signal is connected further down, so it does not open the list during
    // construction.
    RadioButton1->setChecked(true);
    ht->addWidget(RadioButton1);
    ht->addWidget(RadioButton2);
    ht->addWidget(RadioButton3);

    rgAtivosBloqueados = new QGroupBox(painel);
    rgAtivosBloqueados->setObjectName(QStringLiteral("rgAtivosBloqueados"));
    auto* hs = new QHBoxLayout(rgAtivosBloqueados);
    rbAtivos = new QRadioButton(rgAtivosBloqueados);
    rbAtivos->setObjectName(QStringLiteral("rbAtivos"));
    rbBloqueados = new QRadioButton(rgAtivosBloqueados);
    rbBloqueados->setObjectName(QStringLiteral("rbBloqueados"));
    rbAtivos->setChecked(true);
    hs->addWidget(rbAtivos);
    hs->addWidget(rbBloqueados);

    auto* pesquisa = new QGroupBox(painel);
    pesquisa->setObjectName(QStringLiteral("GroupBox2"));
    auto* gp = new QGridLayout(pesquisa);
    ComboBox1 = new QComboBox(pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Word_Search = new QLineEdit(pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    B_Pesquisa = new QPushButton(pesquisa);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    // A click does not take the focus, so that it does not also run the text's exit.
    B_Pesquisa->setFocusPolicy(Qt::TabFocus);
    // The order gives the labels their names: index 0 makes Label1 for ComboBox1 in column 0, and
    // index 2 makes Label3 for Word_Search. retranslateUi finds the labels by these names.
    QWidget* const rotulados[] = {ComboBox1, ComboBox2, Word_Search};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QLabel(pesquisa);
        r->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        r->setBuddy(rotulados[i]);
        gp->addWidget(r, 0, i);
    }
    gp->addWidget(ComboBox1, 1, 0);
    gp->addWidget(ComboBox2, 1, 1);
    gp->addWidget(Word_Search, 1, 2);
    gp->addWidget(B_Pesquisa, 1, 3);
    auto* caixa = new QHBoxLayout;
    caixa->addWidget(RadioMaiuscula);
    caixa->addWidget(RadioMinuscula);
    caixa->addWidget(RadioIdentico);
    caixa->addStretch(1);
    gp->addLayout(caixa, 2, 0, 1, 4);
    gp->setColumnStretch(2, 1);

    g->addWidget(tipos, 0, 0);
    g->addWidget(rgAtivosBloqueados, 1, 0);
    g->addWidget(pesquisa, 0, 1, 2, 1);
    g->setColumnStretch(1, 1);

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Material);
    DBGrid1->setReadOnly(true);
    // Blocked rows in red.
    DBGrid1->setRowTextColor([this](int linha) -> QColor {
        // The value is read for the row being painted, not for the current one. With the list
        // closed or without a TIPO field, an invalid colour is returned and no choice is made
        // here.
        plat::Field* tipo =
            Q_Material->active() ? Q_Material->findField(QStringLiteral("TIPO")) : nullptr;
        if (!tipo) return {};
        return Q_Material->valueAt(linha, tipo->index()).toString() == u"B" ? QColor(Qt::red)
                                                                            : QColor(Qt::black);
    });
    // The business activity is still unknown here, which does no harm because MontaColunas
    // consults it for products alone.
    MontaColunas(QStringLiteral("M"), true, false);

    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(painel);
    l->addWidget(DBGrid1, 1);
    resize(1000, 600);

    auto liga = [this](QAbstractButton* b, auto fn) {
        plat::connectGuarded(b, &QAbstractButton::clicked, this, [fn](bool) { fn(); });
    };
    // Blocking alters the material (never creates or deletes it); a copy creates one.
    liga(b_bloquear, [this] {
        // The right to update is checked on the click, before UsaLista starts the work, and
        // blocking counts as an update even though the row it writes is an insert into the
        // history.
        if (NO_Update) plat::refuseWrite(plat::WriteKind::Update);
        plat::WriteGrant g = plat::WriteGrant::all();
        g.recordTable = QStringLiteral("ZELTA_MAT.MATERIAL");
        g.recordInsert = false;
        g.recordRemove = false;
        UsaLista(this, g, [this] { b_bloquearClick(); });
    });
    liga(SpeedButton1, [this] {
        if (NO_Insert) plat::refuseWrite(plat::WriteKind::Insert);
        UsaLista(this, plat::WriteGrant::all(), [this] { SpeedButton1Click(); });
    });
    liga(B_Pesquisa, [this] { B_PesquisaClick(); });
    // The menu items click the buttons instead of calling the methods, so the shortcuts pass
    // through the same permission checks, and a disabled button ignores them too.
    plat::connectGuarded(Bloquear1, &QAction::triggered, this,
                         [this](bool) { b_bloquear->click(); });
    plat::connectGuarded(Copiar1, &QAction::triggered, this,
                         [this](bool) { SpeedButton1->click(); });
    plat::connectGuarded(AlterarFoco1, &QAction::triggered, this,
                         [this](bool) { focusNextChild(); });
    const struct {
        QRadioButton* b;
        const char* tipo;
    } radios[] = {{RadioButton1, "M"}, {RadioButton2, "P"}, {RadioButton3, "S"}};
    for (const auto& r : radios) {
        const QString tipo = QLatin1String(r.tipo);
        // A change of choice toggles two buttons. Going from Materiais to Produtos sends false
        // from the first and true from the second, and only the true one acts, so the list is read
        // once, with P.
        plat::connectGuarded(r.b, &QRadioButton::toggled, this, [this, tipo](bool marcado) {
            if (marcado) EscolheTipo(tipo);
        });
    }
    // A click on the item already chosen comes here too, as in a radio group.
    for (QRadioButton* b : {rbAtivos, rbBloqueados})
        plat::connectGuarded(b, &QRadioButton::clicked, this,
                             [this](bool) { rgAtivosBloqueadosClick(); });
    // The caption follows the selected row.
    connect(Q_Material, &plat::Query::recordChanged, this, [this] { AtualizaBotaoBloquear(); });
    connect(Q_Material, &plat::Query::dataSetChanged, this, [this] { AtualizaBotaoBloquear(); });
    Word_Search->installEventFilter(this);

    // Must be called here, because retranslateUi returns before filling the combos while the list
    // is closed.
    PreencheCampos();
    retranslateUi();
}

TF_Material::~TF_Material() = default;

// Sets the texts in the current language. It runs at the end of the constructor and again on a
// language change; with the list open it also rebuilds the grid titles and the search combos,
// without reading the list again.
void TF_Material::retranslateUi() {
    setWindowTitle(tr("Suprimentos"));
    SpeedButton1->setText(tr("&Copiar"));
    SpeedButton1->setToolTip(tr("Copiar Materiais"));
    b_bloquear->setToolTip(tr("Bloquear /Desbloquear Materiais"));
    Bloquear1->setText(tr("&Bloquear"));
    Copiar1->setText(tr("&Copiar"));
    AlterarFoco1->setText(tr("Alterar Foco"));
    RadioButton1->setText(tr("Materiais"));
    RadioButton2->setText(tr("Produtos"));
    RadioButton3->setText(tr("Serviços"));
    rbAtivos->setText(tr("Ativos"));
    rbBloqueados->setText(tr("Bloqueados"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(tr("&Campo"));
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(tr("&Operador"));
    findChild<QLabel*>(QStringLiteral("Label3"))->setText(tr("Co&nteúdo"));
    AtualizaBotaoBloquear();
    // Titles and field entries in the language now in use, on the same choices.
    if (!Q_Material->active()) return;
    // Visibility is read from the grid itself before its columns are replaced, so the audit
    // columns stay shown or hidden as they were.
    MontaColunas(TipoAtual(), DBGrid1->isColumnVisible(kAuditoriaMaterial.first()),
                 DBGrid1->isColumnVisible(kAuditoriaProduto.first()));
    // PreencheCampos goes back to its default choices, so the indexes are saved first. They still
    // point at the same entries afterwards, because the kind has not changed.
    const int campo = ComboBox1->currentIndex();
    const int operador = ComboBox2->currentIndex();
    PreencheCampos();
    ComboBox1->setCurrentIndex(campo);
    ComboBox2->setCurrentIndex(operador);
}

void TF_Material::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TF_EntryGrid2::changeEvent(e);
}

// ---------------------------------------------------------------------------------------
// Creation, show, destroy

void TF_Material::FormCreate() {
    // With the parameter at 1 the window refuses to work. The return skips the base creation, and
    // the flag makes FormShow and FormDestroy skip theirs, so the base class is not asked to show
    // or destroy what it never created.
    if (LeConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")).toInt() == 1) {
        plat::MessageDlg(
            tr("É necessário configurar o sistema para ativar a utilização deste cadastro! "
               "Desative o parâmetro \"Ativa Cadastro Produto/Suprimento\" nas Configurações "
               "do Sistema!\" "),
            plat::MsgDlgType::Error, plat::mbOK);
        vAtivaCadProdutoSuprimento = false;
        // Closing is put off until control is back in the event loop, since the window is still
        // being created here.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    TF_EntryGrid2::FormCreate();
    TB_Unidade_Medida->open();
    MainTable = Q_Material;
    DefineGrade(DBGrid1);
    LigaEditorMaterial(*this);
}

void TF_Material::FormShow() {
    // Starts on materials whenever the window is shown, whatever kind was chosen before.
    if (!vAtivaCadProdutoSuprimento) return;
    {
        // The signal is blocked so that the list is not read twice. The explicit EscolheTipo below
        // is still needed: a button that is already checked sends no toggled signal, so the first
        // show would read nothing.
        const QSignalBlocker bloqueio(RadioButton1);
        RadioButton1->setChecked(true);
    }
    EscolheTipo(QStringLiteral("M"));
    TF_EntryGrid2::FormShow();
    // The activity affects only the product columns, so it can be read after the first list of
    // materials; it is in place before the user can choose Produtos.
    v_RamoAtividade = RamoAtividadeEmpresa(EmpresaAtual().toDouble());
}

void TF_Material::FormDestroy() {
    if (!vAtivaCadProdutoSuprimento) return;
    TF_EntryGrid2::FormDestroy();
}

// ---------------------------------------------------------------------------------------
// Kind and situation

QString TF_Material::TipoAtual() const {
    // The kind of the list as last set in the query, which is not necessarily the radio button now
    // checked.
    return Q_Material->paramByName(kTipo).value().toString();
}

QString TF_Material::SituacaoAtual() const {
    return Q_Material->paramByName(kSituacao).value().toString();
}

// The situation marked on screen. It differs from SituacaoAtual between the user's click and the
// reopening, and rgAtivosBloqueadosClick relies on that difference.
QString TF_Material::SituacaoEscolhida() const {
    return rbBloqueados->isChecked() ? QStringLiteral("B") : QStringLiteral("D");
}

bool TF_Material::TemLinha() const {
    return Q_Material->active() && !Q_Material->isEmpty();
}

// The kind decides only the first column and its title. Both audit groups are added in any case,
// hidden when their flag is false, so that their visibility can be read back later with
// isColumnVisible. The grid gets 9 fixed columns and two groups of 4, 17 in total.
void TF_Material::MontaColunas(const QString& tipo, bool colunasMaterial, bool colunasProduto) {
    QString primeiro = QStringLiteral("CODIGO_MATERIAL");
    QString titulo = tr("Material");
    if (tipo == u"P") {
        // Companies whose activity is FRIG see the numeric product code in place of the ordinary
        // one.
        primeiro = v_RamoAtividade.trimmed() == u"FRIG" ? QStringLiteral("CODIGO_PRODUTO_NUMERO")
                                                        : QStringLiteral("CODIGO_PRODUTO");
        titulo = tr("Produto");
    } else if (tipo == u"S") {
        titulo = tr("Serviço");
    }
    auto coluna = [](const QString& campo, const QString& t, int largura, bool visivel = true) {
        plat::GridColumn c;
        c.fieldName = campo;
        c.title = t;
        c.width = largura;
        c.visible = visivel;
        c.displayFormat = materiais::FormatoExibicao(campo);
        return c;
    };
    QList<plat::GridColumn> colunas{
        coluna(primeiro, titulo, 80),
        coluna(QStringLiteral("NOME"), tr("Nome"), 300),
        coluna(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und"), 40),
        coluna(QStringLiteral("DESCRICAO_IDENTIFICACAO"), tr("Identificação"), 120),
        coluna(QStringLiteral("FAMILIA"), tr("Família"), 140),
        coluna(QStringLiteral("GRUPO"), tr("Grupo"), 140),
        coluna(QStringLiteral("CODIGO_NCM"), tr("NCM"), 80),
        coluna(QStringLiteral("CODIGO_ALMOXARIFADO"), tr("Depósito"), 60),
        coluna(QStringLiteral("NOME_ALMOXARIFADO"), tr("Almoxarifado"), 180)};
    const char* titulos[] = {QT_TRANSLATE_NOOP("TF_Material", "Data Criação"),
                             QT_TRANSLATE_NOOP("TF_Material", "Usuário Criação"),
                             QT_TRANSLATE_NOOP("TF_Material", "Data Alteração"),
                             QT_TRANSLATE_NOOP("TF_Material", "Usuário Alteração")};
    const int larguras[] = {120, 100, 120, 100};
    // The arrays run in parallel: index 2 pairs DATA_ALTERACAO with its caption and the width 120.
    // The product group below reuses the same captions and widths.
    for (int i = 0; i < 4; ++i)
        colunas << coluna(kAuditoriaMaterial[i], tr(titulos[i]), larguras[i], colunasMaterial);
    for (int i = 0; i < 4; ++i)
        colunas << coluna(kAuditoriaProduto[i], tr(titulos[i]), larguras[i], colunasProduto);
    DBGrid1->setColumns(colunas);
}

void TF_Material::PreencheCampos() {
    // Signals stay blocked while the combos are emptied and refilled, so nothing reacts to the
    // passing selections.
    const QSignalBlocker b1(ComboBox1);
    const QSignalBlocker b2(ComboBox2);
    ComboBox1->clear();
    for (const Entrada& e : EntradasDoTipo(TipoAtual()))
        ComboBox1->addItem(Traduz(e.titulo), QLatin1String(e.coluna));
    ComboBox1->setCurrentIndex(1);
    ComboBox2->clear();
    // The caption is translated but the untranslated word is kept as the item's data. The search
    // compares that data with the constants, so it works the same in any language.
    for (const QString& op : {kIniciado, kFinalizado, kContendo})
        ComboBox2->addItem(tr(op.toUtf8().constData()), op);
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->addItem(QLatin1String(op), QLatin1String(op));
    // Found by its data and not by position, so reordering the operators above does not change the
    // default.
    ComboBox2->setCurrentIndex(ComboBox2->findData(kContendo));
}

// Closes, sets both parameters and reads again, under an hourglass cursor. A caller that changes
// just one of the two passes the current value of the other. The row position is not kept:
// b_bloquearClick restores it itself.
void TF_Material::ReabreMateriais(const QString& tipo, const QString& situacao) {
    CursorAmpulheta ampulheta;
    Q_Material->close();
    Q_Material->paramByName(kTipo).setAsString(tipo);
    Q_Material->paramByName(kSituacao).setAsString(situacao);
    Q_Material->open();
}

// Switches the list to another kind. M shows the material audit columns and P the product ones; S
// hides the first and keeps the second as found. The product flag is worked out first because
// MontaColunas replaces the columns it is read from, and PreencheCampos comes last because it
// takes the kind from the parameter set by ReabreMateriais.
void TF_Material::EscolheTipo(const QString& tipo) {
    // Services leave the product's audit columns as they were.
    const bool produto = tipo == u"P"   ? true
                         : tipo == u"S" ? DBGrid1->isColumnVisible(kAuditoriaProduto.first())
                                        : false;
    MontaColunas(tipo, tipo == u"M", produto);
    ReabreMateriais(tipo, SituacaoEscolhida());
    PreencheCampos();
}

void TF_Material::rgAtivosBloqueadosClick() {
    const QString situacao = SituacaoEscolhida();
    // A click on the situation already listed does not read the list again, unless the list is
    // closed.
    if (situacao == SituacaoAtual() && Q_Material->active()) return;
    ReabreMateriais(TipoAtual(), situacao);
}

// The caption names what a click would do, judged by the same TIPO value that b_bloquearClick
// uses. With no row it falls back to blocking.
void TF_Material::AtualizaBotaoBloquear() {
    const bool bloqueado =
        TemLinha() && Q_Material->fieldByName(QStringLiteral("TIPO")).asString() == u"B";
    b_bloquear->setText(bloqueado ? tr("Des&bloquear") : tr("&Bloquear"));
}

// ---------------------------------------------------------------------------------------
// Entry, print, copy

void TF_Material::Novo() {
    if (AbreEditor)
        AbreEditor(QStringLiteral("I"), Q_Material);
    else
        TF_EntryGrid2::Novo();
}

void TF_Material::B_AlteraClick() {
    if (!AbreEditor) {
        TF_EntryGrid2::B_AlteraClick();
        return;
    }
    if (!TemLinha()) return;
    // The row as the database has it now: another of the material's rows, or another user,
    // may have saved it since the list read it.
    materiais::ReleLinhaAtual(*Q_Material);
    AbreEditor(QStringLiteral("U"), Q_Material);
}

void TF_Material::Exclui() {
    if (!AbreEditor) {
        TF_EntryGrid2::Exclui();
        return;
    }
    if (TemLinha()) AbreEditor(QStringLiteral("E"), Q_Material);
}

void TF_Material::B_PrintClick() {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

// Passes the kind on as the screen name that the copy dialog expects. The three words are values,
// not captions, so they are not translated. A hook in AbreCopia, when set, takes the place of the
// dialog.
void TF_Material::SpeedButton1Click() {
    const QString tela = RadioButton2->isChecked()   ? QStringLiteral("Produto")
                         : RadioButton3->isChecked() ? QStringLiteral("Serviço")
                                                     : QStringLiteral("Material");
    if (AbreCopia) {
        AbreCopia(tela);
        return;
    }
    // Frees itself when closed; the list is not reopened.
    CriaJanela<TF_Copiar_Materiais>(this, tela)->ShowModal();
}

// ---------------------------------------------------------------------------------------
// Search

QString TF_Material::ColunaPesquisa() const {
    // Gives an empty string when no field is selected, and B_PesquisaClick then leaves the list as
    // it is.
    return ComboBox1->currentData().toString();
}

// Turns the three search inputs into one condition for AplicaFiltro; a blank text removes the
// filter. With the field Material, the operator Contendo and upper case, the text parafuso gives
// nome LIKE '%PARAFUSO%' with backslash as the escape character. The letter case changes only the
// typed text, not the column, so it must match how the data is stored.
void TF_Material::B_PesquisaClick() {
    CursorAmpulheta ampulheta;
    const QString texto = Word_Search->text();
    if (texto.trimmed().isEmpty()) {
        AplicaFiltro(QString());
        return;
    }
    QString valor = RadioMaiuscula->isChecked()   ? texto.toUpper()
                    : RadioMinuscula->isChecked() ? texto.toLower()
                                                  : texto;
    valor = valor.trimmed();
    const QString coluna = ColunaPesquisa();
    if (coluna.isEmpty()) return;
    const QString operador = ComboBox2->currentData().toString();
    // A pattern keeps % and _ as wildcards; its backslashes are ordinary characters.
    auto padrao = [](const QString& p) {
        return QStringLiteral("LIKE ") + filtro::LiteralTexto(p) + QStringLiteral(" ESCAPE '\\'");
    };
    // Column and operator come from the combos' fixed entries. The typed text is the one free
    // part, and it goes through LiteralTexto in each branch.
    QString predicado;
    if (operador == kContendo)
        predicado = padrao(u'%' + PadraoLike(valor) + u'%');
    else if (operador == kIniciado)
        predicado = padrao(PadraoLike(valor) + u'%');
    else if (operador == kFinalizado)
        predicado = padrao(u'%' + PadraoLike(valor));
    else
        predicado = operador + u' ' + filtro::LiteralTexto(valor);
    AplicaFiltro(coluna + u' ' + predicado);
}

bool TF_Material::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == Word_Search) {
        switch (e->type()) {
            case QEvent::FocusIn: {
                QPointer<QLineEdit> w(Word_Search);
                // Selecting waits for the event loop, because a mouse press that gives the focus
                // goes on to place the cursor and would undo the selection. The QPointer covers
                // the field being destroyed in the meantime.
                QTimer::singleShot(0, this, [w] {
                    if (w) w->selectAll();
                });
                break;
            }
            case QEvent::MouseButtonDblClick:
                Word_Search->selectAll();
                // The event ends here; otherwise the line edit's own double click would reduce the
                // selection to one word.
                return true;
            case QEvent::FocusOut: {
                // Leaving the text searches; another window or a popup taking the focus
                // is no exit.
                const auto razao = static_cast<QFocusEvent*>(e)->reason();
                // A window that is being hidden also takes the focus away, so the search runs only
                // while it is visible. It goes through plat::guard because Qt does not support
                // exceptions leaving an event handler.
                if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason &&
                    isVisible())
                    plat::guard([this] { B_PesquisaClick(); });
                break;
            }
            default:
                break;
        }
    }
    return TF_EntryGrid2::eventFilter(alvo, e);
}

// ---------------------------------------------------------------------------------------
// Block and unblock

namespace {

// A listed row's key: the material and its product row.
QStringList ChaveDaLinha() {
    // The values handed to locateByKey must follow this order. ChaveDaSeguinte and b_bloquearClick
    // build their lists as code first, then product row.
    return {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("SEQUENCIAL_PRODUTO")};
}

// The key of the first row after the current one that is of another material, when it is
// among the rows read (the material's product rows lie together, next to it).
QList<QVariant> ChaveDaSeguinte(plat::Query& q, const QVariant& codigo) {
    const int material = q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).index();
    const int produto = q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).index();
    // Stops at the rows already fetched, so looking ahead does not read more of the list.
    for (int i = q.recNo() + 1; i < q.fetchedCount(); ++i) {
        const QVariant outro = q.valueAt(i, material);
        if (outro.isNull()) break;
        if (outro != codigo) return {outro, q.valueAt(i, produto)};
    }
    // An empty list means that no following material was found; the caller then goes by position
    // alone.
    return {};
}

}  // namespace

// Asks the database whether the material still has the situation being listed. Only the situation
// is compared, not the kind or the search filter, and a material that no longer exists gives
// false.
bool TF_Material::AindaListado(const QVariant& codigo) {
    plat::Query situacao;
    situacao.setSql({QStringLiteral("SELECT /*PRG# 1731*/ SITUACAO FROM ZELTA_MAT.MATERIAL"),
                     QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL")});
    situacao.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
    situacao.open();
    return !situacao.isEmpty() &&
           situacao.fieldByName(QStringLiteral("SITUACAO")).asString() == SituacaoAtual();
}

// Blocks the current material, or unblocks it when its TIPO is B. The user picks a reason, the
// history row is written, the list is read again and a row is chosen to stand on. Cancelling the
// dialog writes nothing and leaves the list alone.
void TF_Material::b_bloquearClick() {
    if (!TemLinha()) return;
    // The values are copied from the row now, because reopening the list makes another row
    // current.
    const QVariant codigo = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    if (codigo.isNull()) return;
    const QVariant produto = Q_Material->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    const QString tipoMaterial =
        Q_Material->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString();
    const bool desbloqueio = Q_Material->fieldByName(QStringLiteral("TIPO")).asString() == u"B";

    {
        JanelaPtr<TF_Motivo_Bloqueio> dialogo(CriaJanela<TF_Motivo_Bloqueio>(this));
        // The reason type is the action about to be taken: D for an unblocking, B for a blocking.
        dialogo->tipoMotivo = desbloqueio ? QStringLiteral("D") : QStringLiteral("B");
        if (dialogo->ShowModal() == plat::mrOk) {
            Q_Bloquear->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
            Q_Bloquear->paramByName(QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"))
                .setAsInteger(dialogo->CodigoMotivo());
            Q_Bloquear->execSql();
            // Position and following key must be taken before the reopening, which loses the
            // current row and the rows read so far.
            const int posicao = Q_Material->recNo();
            const QList<QVariant> seguinte = ChaveDaSeguinte(*Q_Material, codigo);
            ReabreMateriais(TipoAtual(), SituacaoAtual());
            // The same row again when it is still listed, found where it stands by the
            // server's count of the rows before it, none of which is read. A material whose
            // situation changed has left the list: the row that took its place is current.
            if (AindaListado(codigo)) {
                // The row may be missing even though the situation matches, for example when
                // another condition of the list leaves it out; the first row is then used.
                if (!plat::locateByKey(*Q_Material, ChaveDaLinha(), {codigo, produto}))
                    Q_Material->first();
            } else if (!Q_Material->isEmpty()) {
                // The row that followed the material's rows stands at or just before the
                // same position now: found by its key, the position is then a step away.
                if (!seguinte.isEmpty()) plat::locateByKey(*Q_Material, ChaveDaLinha(), seguinte);
                // If the material stood alone at position 4, the row that was at 5 is at 4 after
                // the reading, so the old position lands on it.
                Q_Material->moveTo(posicao);
            }
        }
    }
    // Called here as well, so the caption is right whichever way the steps above ended.
    AtualizaBotaoBloquear();
    // The workflow notice concerns the unblocking of products only. Both values were saved before
    // the list was reopened, so they still describe the material the user acted on.
    if (tipoMaterial != u"P" || !desbloqueio) return;
    plat::Query workflow;
    workflow.setSql({QStringLiteral("SELECT /*PRG# 1731*/ UTILIZA_WORKFLOW_PRODUTOS"),
                     QStringLiteral("  FROM ZELTA_MAT.PARAMETRO_MATERIAIS"),
                     QStringLiteral(" WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA")});
    workflow.open();
    // A company without a parameter row is treated as not using the workflow, and no notice
    // appears.
    if (!workflow.isEmpty() &&
        workflow.fieldByName(QStringLiteral("UTILIZA_WORKFLOW_PRODUTOS")).asInteger() == 1)
        plat::MessageDlg(tr("Está ativo o Workflow para aprovação de desbloqueio. Esse processo "
                            "deverá ser efetivado no Workflow."),
                         plat::MsgDlgType::Information, plat::mbOK);
}
