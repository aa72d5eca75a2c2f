// The material editor's window: the header, the tabs with their bound controls and the lists
// of the material's satellite rows.
#include "materials/U_Material_Detalhe.h"

#include "framework/CampoCodigo.h"
#include "framework/Formulario.h"
#include "materials/ListasDoEditor.h"
#include "materials/U_Material_Detalhe_Conversao_Unidade.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows of labelled controls on a tab: label, then the widgets of the row side by side.
class Grade {
public:
    // Constructing it installs the grid as the layout of pai, and Qt refuses a second layout on
    // the same widget, so a widget takes one Grade at most. A panel nested in a tab therefore gets
    // a Grade of its own. Column 0 holds the labels, columns 1 and 2 the controls, and column 2
    // takes the spare width.
    explicit Grade(QWidget* pai) : pai_(pai), l_(new QGridLayout(pai)) {
        l_->setColumnStretch(2, 1);
    }
    // label | w1 (w2 ...) on one line.
    void linha(const QString& rotulo, std::initializer_list<QWidget*> ws) {
        // With an empty text the cell of column 0 stays free, so the controls still line up with
        // those of the labelled rows. linha({}, ...) is used that way for check boxes, buttons and
        // rows that bring their own labels.
        if (!rotulo.isEmpty()) {
            auto* r = new QLabel(rotulo, pai_);
            // The buddy is what gives a mnemonic in the label its effect: "&Observações" moves the
            // focus to the first widget of the row. The size check comes first because begin() of
            // an empty list must not be dereferenced.
            if (ws.size()) r->setBuddy(*ws.begin());
            l_->addWidget(r, n_, 0);
        }
        auto* caixa = new QHBoxLayout;
        caixa->setContentsMargins(0, 0, 0, 0);
        // Line edits get stretch 1 and share the width left over, while lookup buttons, check
        // boxes and labels beside them get 0. In a row of code, two buttons and description, the
        // two edits grow and the buttons do not.
        for (QWidget* w : ws) caixa->addWidget(w, qobject_cast<QLineEdit*>(w) ? 1 : 0);
        // The row spans columns 1 and 2 so that it profits from the stretch of column 2. addLayout
        // also makes the grid the owner of caixa, which was created without a parent.
        l_->addLayout(caixa, n_, 1, 1, 2);
        ++n_;
    }
    // Takes the next row across all three columns, for panels, group boxes and radio groups that
    // carry their own title. The row counter moves on exactly as in linha, so both kinds of row
    // can be mixed freely.
    void inteira(QWidget* w) { l_->addWidget(w, n_++, 0, 1, 3); }
    // Gives the spare height to the empty row after the last one, which pushes the rows above it
    // to the top. It does not advance n_, so it has to be the last call: a row added later would
    // land in the stretched one.
    void fim() { l_->setRowStretch(n_, 1); }
    // Lets a nested panel clear its margins, since they would otherwise add to those of the tab
    // around it.
    QGridLayout* layout() const { return l_; }

private:
    QWidget* pai_;
    // Both pointers are borrowed: the layout belongs to the widget it is installed on. A Grade can
    // therefore be a local variable that ends with the Monta method, leaving the layout in place.
    QGridLayout* l_;
    // Index of the next free row; linha and inteira each use one and add one. Three calls fill
    // rows 0, 1 and 2 and leave 3 here, the row that fim would stretch.
    int n_ = 0;
};

QToolButton* botaoPequeno(QWidget* pai, const QString& nome, const QString& texto,
                          const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    // Without a focus policy the button is skipped by Tab, and a click on it leaves the focus in
    // the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The order of the steps matters. The pages come first, because MontaListas puts grids on three of
// them. The queries and Linhas_Produto come next, because the Monta methods for the tabs bind
// their controls to them. The wiring comes last, when the controls exist. The data source is
// handed in and only pointed to, so it has to outlive the use this window makes of it.
TF_Material_Detalhe::TF_Material_Detalhe(plat::DataSource* dsMaterial, QWidget* parent)
    : TF_DetailGrid2(parent), DS_Material(dsMaterial) {
    setObjectName(QStringLiteral("F_Material_Detalhe"));
    resize(900, 640);

    auto* corpo = new QVBoxLayout(Conteudo());
    auto* cabecalho = new QWidget(Conteudo());
    cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
    MontaCabecalho(cabecalho);
    corpo->addWidget(cabecalho);

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Stretch 1 gives the tabs the height the window gains when enlarged; the header above keeps
    // its own height and stays in sight whichever tab is open.
    corpo->addWidget(PageControl1, 1);
    // The first argument is a fixed name and the second a translated title, so code should
    // identify a page by its name or its TS_ member and not by the text on the tab.
    auto tab = [this](const char* nome, const QString& titulo) {
        return criaPagina(PageControl1, nome, titulo);
    };
    TS_Geral = tab("TS_Geral", tr("Geral"));
    TS_Estoque = tab("TS_Estoque", tr("Estoque"));
    TS_Compra = tab("TS_Compra", tr("Compra"));
    TS_Faturamento = tab("TS_Faturamento", tr("Faturamento"));
    TS_EFD = tab("TS_EFD", tr("EFD"));
    TS_Produtos = tab("TS_Produtos", tr("Produtos"));
    TS_Observacao = tab("TS_Observacao", tr("Observação"));
    TS_Historico = tab("TS_Historico", tr("Histórico Alteração"));
    TS_Bloqueio = tab("TS_Bloqueio", tr("Histórico de Bloqueio "));

    // Has to run after the pages are made and before MontaGeral, MontaEstoque and MontaCompra,
    // which pass the queries created here to their grids. Called later, those grids would receive
    // pointers that are not set yet.
    MontaListas();
    Linhas_Produto = new LinhasProduto(DS_Material, this);
    // The product rows reach the window through these two callbacks: one asks whether the editor
    // is visible, the other has the material saved. Both capture this, so Linhas_Produto must not
    // call them once the window is gone; being created with this as its parent ties it to the
    // window.
    Linhas_Produto->EditorVisivel = [this] { return Visivel(); };
    Linhas_Produto->GravaMaterial = [this] { GravaPrincipal(0); };
    // Shortcuts to objects that Linhas_Produto holds, not second copies. They have to be set
    // before MontaFaturamento, which binds two fields to DSQ_Produto, and MontaProdutos, which
    // shows Q_Produto.
    Q_Produto = Linhas_Produto->Q_Produto;
    DSQ_Produto = Linhas_Produto->DSQ_Produto;
    MontaGeral();
    MontaEstoque();
    MontaCompra();
    MontaFaturamento();
    MontaEFD();
    MontaProdutos();
    MontaConversoes();
    MontaSublistas();

    // Needs DS_Conversao_Unidade, which MontaListas creates. The sub-editor is built once with the
    // window and works on the same conversion rows that the grid of the purchase tab lists.
    F_Material_Detalhe_Conversao_Unidade =
        new TF_Material_Detalhe_Conversao_Unidade(this, DS_Conversao_Unidade, this);

    // Comes after every Monta method because the edits and the buttons in pesquisas_ and
    // cadastros_ are created by them. A field added to a tab must be built before this point to be
    // available for wiring.
    LigaPesquisas();
    InstalaEventosMaterial();
    // Connected last on purpose: QTabWidget emits currentChanged as soon as its first page is
    // added. Connected earlier, TabChange would run while the queries and controls were still
    // missing.
    plat::connectGuarded(PageControl1, &QTabWidget::currentChanged, this,
                         [this](int i) { TabChange(i); });
    // A call made from a constructor resolves to the version of this class, even for a virtual
    // method, so a class derived from this one would have to call its own.
    retranslateUi();
}

// There is nothing to release by hand: the widgets, queries and data source made here have the
// window, or a widget in it, as parent and go with it. DS_Material is not deleted here either, as
// it was handed in from outside.
TF_Material_Detalhe::~TF_Material_Detalhe() = default;

void TF_Material_Detalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Suprimento"));
}

// Makes an edit bound to a field of the material, with the field name doubling as the object name.
// Fields of the product row cannot use it, because the data source is fixed to DS_Material; those
// go through CampoDoMaterial, which takes the source as an argument.
plat::DBEdit* TF_Material_Detalhe::Edit(QWidget* pai, const QString& campo, bool leitura) {
    auto* e = new plat::DBEdit(pai);
    e->setObjectName(campo);
    e->setDataSource(DS_Material);
    e->setDataField(campo);
    // Read-only alone would still let Tab stop in the field, so the focus is taken away too.
    // CODIGO_NCM is built this way.
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

// Creates a query that belongs to this window. An empty statement list, as MontaListas passes for
// Q_Fornecimento and others, makes a query without text: it can be given to a grid at once but
// needs its statement before it is opened.
plat::Query* TF_Material_Detalhe::Consulta(const QString& nome, const QStringList& sql) {
    return materiais::ConsultaDoEditor(this, nome, sql);
}

// Inside the members of this class the plain name Grade means this method, which hides the layout
// helper of the same name. That is why the Monta methods write ::Grade for the helper and
// Grade(...) for a read-only grid.
plat::Grid* TF_Material_Detalhe::Grade(QWidget* pai, const QString& nome, plat::Query* q,
                                       const QList<plat::GridColumn>& colunas) {
    return materiais::GradeSomenteLeitura(pai, nome, q, colunas);
}

// A code field of the material: the edit, its lookup button and the description, laid out by
// the caller (an optional registry button goes between them); the lookup itself is wired by
// NovaPesquisa.
namespace {
// Fills the two pointers passed by reference, normally members of the window, and registers the
// lookup button in pesquisas. It places nothing in a layout, so the caller must add the controls
// to a row, and only after this call, when the pointers are set. ds decides which row is edited:
// DS_Material for the material or DSQ_Produto for the product.
void CampoDoMaterial(QWidget* pai, plat::DataSource* ds, QHash<QString, QToolButton*>& pesquisas,
                     plat::DBEdit*& edit, const QString& campo, plat::DBEdit*& descricao,
                     const QString& campoDescricao, const QString& nome = {}) {
    CampoCodigo* c = CampoCodigo::Controles(pai, ds, campo, campoDescricao);
    // A free function has no tr of its own; going through the class keeps the text in the
    // translation context of the window.
    c->botao()->setToolTip(TF_Material_Detalhe::tr("Pesquisar"));
    edit = c->codigo();
    descricao = c->descricao();
    // A control named apart from its field (the product row's field of a name the material
    // has too).
    if (!nome.isEmpty()) {
        // The edit and its button are renamed together, so that a search by object name finds one
        // control for each name. The data field stays the one given in campo.
        edit->setObjectName(nome);
        c->botao()->setObjectName(QStringLiteral("Pesquisa_") + nome);
    }
    // The key is the object name, which equals the field name unless nome was given. It must be
    // unique in the window: QHash::insert replaces the value of an existing key, and the earlier
    // button could no longer be found through the table.
    pesquisas.insert(edit->objectName(), c->botao());
}
}  // namespace

// Builds the part above the tabs: code, name, family, group and kind. The family and group rows
// show the pattern repeated on the tabs: create the code field, register its Cadastro button, then
// lay out code, lookup, registry button and description side by side.
void TF_Material_Detalhe::MontaCabecalho(QWidget* pai) {
    ::Grade g(pai);
    CODIGO_MATERIAL = Edit(pai, QStringLiteral("CODIGO_MATERIAL"));
    NOME = Edit(pai, QStringLiteral("NOME"));
    g.linha(tr("Material"), {CODIGO_MATERIAL});
    g.linha(tr("Descrição"), {NOME});
    CampoDoMaterial(pai, DS_Material, pesquisas_, CODIGO_FAMILIA, QStringLiteral("CODIGO_FAMILIA"),
                    FAMILIA, QStringLiteral("FAMILIA"));
    // Registered under the same key as the lookup button but in a separate table, so one field
    // name leads to both. Only the button is made here; no click is connected.
    cadastros_.insert(QStringLiteral("CODIGO_FAMILIA"),
                      botaoPequeno(pai, QStringLiteral("Cadastro_CODIGO_FAMILIA"), tr("Cadastro"),
                                   tr("Cadastro de Famílias")));
    // operator[] of QHash yields a null pointer for a key that was not inserted, and adds that key
    // to the table. The names used here must therefore match the ones registered just above,
    // letter for letter.
    g.linha(tr("Família"), {CODIGO_FAMILIA, pesquisas_[QStringLiteral("CODIGO_FAMILIA")],
                            cadastros_[QStringLiteral("CODIGO_FAMILIA")], FAMILIA});
    CampoDoMaterial(pai, DS_Material, pesquisas_, CODIGO_GRUPO, QStringLiteral("CODIGO_GRUPO"),
                    GRUPO, QStringLiteral("GRUPO"));
    cadastros_.insert(QStringLiteral("CODIGO_GRUPO"),
                      botaoPequeno(pai, QStringLiteral("Cadastro_CODIGO_GRUPO"), tr("Cadastro"),
                                   tr("Cadastro de Grupos")));
    g.linha(tr("Grupo"), {CODIGO_GRUPO, pesquisas_[QStringLiteral("CODIGO_GRUPO")],
                          cadastros_[QStringLiteral("CODIGO_GRUPO")], GRUPO});
    TIPO_MATERIAL = new plat::DBRadioGroup(pai);
    TIPO_MATERIAL->setObjectName(QStringLiteral("TIPO_MATERIAL"));
    TIPO_MATERIAL->setTitle(tr("Tipo"));
    TIPO_MATERIAL->setItems({tr("Material"), tr("Produto"), tr("Serviço")});
    // Items and values pair by position: the first choice stores M, the second P and the third S.
    // The captions may be translated, the letters may not, and reordering one list means
    // reordering the other.
    TIPO_MATERIAL->setValues({QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("S")});
    TIPO_MATERIAL->setDataSource(DS_Material);
    TIPO_MATERIAL->setDataField(QStringLiteral("TIPO_MATERIAL"));
    g.inteira(TIPO_MATERIAL);
}

// Builds the general tab from top to bottom. Rows that belong together sit in panels with a name
// of their own (Panel_Classificacao, Panel_Etiqueta, Panel_CodigoBarra), so that each group can be
// shown, hidden or disabled as one widget without handling its controls singly.
void TF_Material_Detalhe::MontaGeral() {
    QWidget* p = TS_Geral;
    ::Grade g(p);
    OBSERVACAO = new plat::DBMemo(p);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    OBSERVACAO->setDataSource(DS_Material);
    OBSERVACAO->setDataField(QStringLiteral("OBSERVACAO"));
    // Caps the memo at 60 pixels; a text box would otherwise claim much of the height needed by
    // the rows below it.
    OBSERVACAO->setMaximumHeight(60);
    g.linha(tr("&Observações"), {OBSERVACAO});
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_IDENTIFICACAO,
                    QStringLiteral("CODIGO_IDENTIFICACAO"), DESCRICAO_IDENTIFICACAO,
                    QStringLiteral("DESCRICAO_IDENTIFICACAO"));
    cadastros_.insert(QStringLiteral("CODIGO_IDENTIFICACAO"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_IDENTIFICACAO"),
                                   tr("Cadastro"), tr("Cadastro de Identificações")));
    g.linha(tr("Identificação"),
            {CODIGO_IDENTIFICACAO, pesquisas_[QStringLiteral("CODIGO_IDENTIFICACAO")],
             cadastros_[QStringLiteral("CODIGO_IDENTIFICACAO")], DESCRICAO_IDENTIFICACAO});
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_UNIDADE_MEDIDA,
                    QStringLiteral("CODIGO_UNIDADE_MEDIDA"), UNIDADE_MEDIDA,
                    QStringLiteral("UNIDADE_MEDIDA"));
    cadastros_.insert(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_UNIDADE_MEDIDA"),
                                   tr("Cadastro"), tr("Cadastro de Unidades de Medida")));
    g.linha(tr("Unidade Principal"),
            {CODIGO_UNIDADE_MEDIDA, pesquisas_[QStringLiteral("CODIGO_UNIDADE_MEDIDA")],
             cadastros_[QStringLiteral("CODIGO_UNIDADE_MEDIDA")], UNIDADE_MEDIDA});
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_MARCA, QStringLiteral("CODIGO_MARCA"),
                    DESCRICAO_MARCA, QStringLiteral("DESCRICAO_MARCA"));
    cadastros_.insert(QStringLiteral("CODIGO_MARCA"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_MARCA"), tr("Cadastro"),
                                   tr("Cadastro de Marcas")));
    g.linha(tr("Marca"), {CODIGO_MARCA, pesquisas_[QStringLiteral("CODIGO_MARCA")],
                          cadastros_[QStringLiteral("CODIGO_MARCA")], DESCRICAO_MARCA});

    XYZ = new plat::DBRadioGroup(p);
    XYZ->setObjectName(QStringLiteral("XYZ"));
    XYZ->setTitle(tr("Classificação"));
    // Unlike the other radio groups here, this one is given no separate value list. The letters
    // are therefore plain literals outside tr(), so that a translation cannot change them.
    XYZ->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    XYZ->setDataSource(DS_Material);
    XYZ->setDataField(QStringLiteral("XYZ"));
    APLICACAO_DIRETA = new plat::DBCheckBox(p);
    APLICACAO_DIRETA->setObjectName(QStringLiteral("APLICACAO_DIRETA"));
    APLICACAO_DIRETA->setText(tr("Aplicação Direta"));
    // These are the texts stored in the field for the two states. They are compared with data that
    // already exists, so they belong to the field and cannot be unified with the S and N of
    // UTILIZA_LOTE_VALIDADE.
    APLICACAO_DIRETA->valueChecked = QStringLiteral("1");
    APLICACAO_DIRETA->valueUnchecked = QStringLiteral("0");
    APLICACAO_DIRETA->setDataSource(DS_Material);
    APLICACAO_DIRETA->setDataField(QStringLiteral("APLICACAO_DIRETA"));
    g.linha({}, {XYZ, APLICACAO_DIRETA});

    // Shortcut for the two weights, which differ only in field name. Both ask for 3 decimals, so a
    // weight of one and a quarter reads 1.250, with the separator of the locale.
    auto numero = [this](QWidget* pai, const QString& campo, int decimais) {
        auto* e = new plat::DBNumericEdit(pai);
        e->setObjectName(campo);
        e->setDecimals(decimais);
        e->setDataSource(DS_Material);
        e->setDataField(campo);
        return e;
    };
    PESO_BRUTO = numero(p, QStringLiteral("PESO_BRUTO"), 3);
    PESO_LIQUIDO = numero(p, QStringLiteral("PESO_LIQUIDO"), 3);
    // Two fields share this row while linha offers a single label, so the row label stays empty
    // and each field brings its own. The object names allow the two captions to be found
    // separately from their edits.
    auto* lBruto = new QLabel(tr("Peso Bruto"), p);
    lBruto->setObjectName(QStringLiteral("L_PESO_BRUTO"));
    auto* lLiquido = new QLabel(tr("Peso Líquido"), p);
    lLiquido->setObjectName(QStringLiteral("L_PESO_LIQUIDO"));
    g.linha({}, {lBruto, PESO_BRUTO, lLiquido, PESO_LIQUIDO});

    Panel_Classificacao = new QWidget(p);
    Panel_Classificacao->setObjectName(QStringLiteral("Panel_Classificacao"));
    {
        ::Grade c(Panel_Classificacao);
        // The panel already lies inside a cell of the tab's grid; a second set of margins would
        // indent its rows against the others.
        c.layout()->setContentsMargins(0, 0, 0, 0);
        CampoDoMaterial(Panel_Classificacao, DS_Material, pesquisas_, CODIGO_CLASSIFICACAO_FISCAL,
                        QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"),
                        DESCRICAO_CLASSIFICACAO_FISCAL,
                        QStringLiteral("DESCRICAO_CLASSIFICACAO_FISCAL"));
        // Display only: the code is shown next to the fiscal classification, but it cannot be
        // typed over and Tab passes it by.
        CODIGO_NCM = Edit(Panel_Classificacao, QStringLiteral("CODIGO_NCM"), true);
        c.linha(
            tr("Classificação Fiscal"),
            {CODIGO_CLASSIFICACAO_FISCAL, pesquisas_[QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")],
             DESCRICAO_CLASSIFICACAO_FISCAL});
        c.linha(tr("Código NCM"), {CODIGO_NCM});
    }
    g.inteira(Panel_Classificacao);

    Panel_Etiqueta = new QWidget(p);
    Panel_Etiqueta->setObjectName(QStringLiteral("Panel_Etiqueta"));
    {
        ::Grade c(Panel_Etiqueta);
        c.layout()->setContentsMargins(0, 0, 0, 0);
        CampoDoMaterial(Panel_Etiqueta, DS_Material, pesquisas_, ID_LAYOUT_EXP,
                        QStringLiteral("ID_LAYOUT_EXP"), DESCRICAO_LAYOUT_EXP,
                        QStringLiteral("DESCRICAO_LAYOUT_EXP"));
        c.linha(tr("Tipo Etiqueta"),
                {ID_LAYOUT_EXP, pesquisas_[QStringLiteral("ID_LAYOUT_EXP")], DESCRICAO_LAYOUT_EXP});
        UTILIZA_LOTE_VALIDADE = new plat::DBCheckBox(Panel_Etiqueta);
        UTILIZA_LOTE_VALIDADE->setObjectName(QStringLiteral("UTILIZA_LOTE_VALIDADE"));
        UTILIZA_LOTE_VALIDADE->setText(tr("Utiliza Controle de Lote de Validade"));
        // This field stores S and N, while the other check boxes built here store 1 and 0. Copying
        // one of those blocks for a new field means checking which pair its column uses.
        UTILIZA_LOTE_VALIDADE->valueChecked = QStringLiteral("S");
        UTILIZA_LOTE_VALIDADE->valueUnchecked = QStringLiteral("N");
        UTILIZA_LOTE_VALIDADE->setDataSource(DS_Material);
        UTILIZA_LOTE_VALIDADE->setDataField(QStringLiteral("UTILIZA_LOTE_VALIDADE"));
        c.inteira(UTILIZA_LOTE_VALIDADE);
    }
    g.inteira(Panel_Etiqueta);

    DESTACA_IPI_BASE_CALCULO_ICMS = new plat::DBCheckBox(p);
    DESTACA_IPI_BASE_CALCULO_ICMS->setObjectName(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"));
    DESTACA_IPI_BASE_CALCULO_ICMS->setText(tr("Destaca IPI Base de Cálculo Imposto"));
    DESTACA_IPI_BASE_CALCULO_ICMS->valueChecked = QStringLiteral("1");
    DESTACA_IPI_BASE_CALCULO_ICMS->valueUnchecked = QStringLiteral("0");
    DESTACA_IPI_BASE_CALCULO_ICMS->setDataSource(DS_Material);
    DESTACA_IPI_BASE_CALCULO_ICMS->setDataField(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"));
    g.inteira(DESTACA_IPI_BASE_CALCULO_ICMS);

    Panel_CodigoBarra = new QWidget(p);
    Panel_CodigoBarra->setObjectName(QStringLiteral("Panel_CodigoBarra"));
    {
        ::Grade c(Panel_CodigoBarra);
        c.layout()->setContentsMargins(0, 0, 0, 0);
        CODIGO_BARRA = Edit(Panel_CodigoBarra, QStringLiteral("CODIGO_BARRA"));
        PADRAO_CODIGO_BARRA = new plat::DBRadioGroup(Panel_CodigoBarra);
        PADRAO_CODIGO_BARRA->setObjectName(QStringLiteral("PADRAO_CODIGO_BARRA"));
        PADRAO_CODIGO_BARRA->setItems(
            {tr("Uso Interno"), tr("GTIN-8"), tr("GTIN-12"), tr("GTIN-13"), tr("GTIN-14")});
        // Five captions and five values, matched by position: "GTIN-13" stores 13 and "Uso
        // Interno" stores UI. The numbers are kept as text because UI shares the column with them.
        PADRAO_CODIGO_BARRA->setValues({QStringLiteral("UI"), QStringLiteral("8"),
                                        QStringLiteral("12"), QStringLiteral("13"),
                                        QStringLiteral("14")});
        PADRAO_CODIGO_BARRA->setDataSource(DS_Material);
        PADRAO_CODIGO_BARRA->setDataField(QStringLiteral("PADRAO_CODIGO_BARRA"));
        c.linha(tr("Código Barra"), {CODIGO_BARRA});
        c.inteira(PADRAO_CODIGO_BARRA);
    }
    g.inteira(Panel_CodigoBarra);

    // Q_Unidade_Equivalente was created without a statement, so the two field names here must
    // appear among the columns of the statement it receives later. The mask shows six decimals: a
    // factor of one half reads 0.500000.
    DBGrid_Unidade_Equivalente = Grade(
        p, QStringLiteral("DBGrid_Unidade_Equivalente"), Q_Unidade_Equivalente,
        {{.fieldName = QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), .title = tr("Unidade Medida")},
         {.fieldName = QStringLiteral("FATOR_CONVERSAO"),
          .title = tr("Fator Conversão"),
          .displayFormat = QStringLiteral(",0.000000")}});
    auto* caixa = new QGroupBox(tr("Un&idades Equivalentes"), p);
    caixa->setObjectName(QStringLiteral("GB_Unidades_Equivalentes"));
    (new QVBoxLayout(caixa))->addWidget(DBGrid_Unidade_Equivalente);
    g.inteira(caixa);
    // Closes the tab; a new row has to be added before this call, not after it.
    g.fim();
}

// Builds the stock tab: durability, default warehouse, transfer group, stock figures, picking
// group and the two lists. It does not end with fim(), so no empty row takes the spare height away
// from the lists.
void TF_Material_Detalhe::MontaEstoque() {
    QWidget* p = TS_Estoque;
    ::Grade g(p);
    Panel_Durabilidade = new QWidget(p);
    Panel_Durabilidade->setObjectName(QStringLiteral("Panel_Durabilidade"));
    {
        ::Grade c(Panel_Durabilidade);
        c.layout()->setContentsMargins(0, 0, 0, 0);
        DURABILIDADE_EPI = new plat::DBNumericEdit(Panel_Durabilidade);
        DURABILIDADE_EPI->setObjectName(QStringLiteral("DURABILIDADE_EPI"));
        DURABILIDADE_EPI->setDecimals(0);
        DURABILIDADE_EPI->setDataSource(DS_Material);
        DURABILIDADE_EPI->setDataField(QStringLiteral("DURABILIDADE_EPI"));
        c.linha(tr("Durabilidade EPI"), {DURABILIDADE_EPI});
        TIPO_VALIDACAO_DURABILIDADE = new plat::DBRadioGroup(Panel_Durabilidade);
        TIPO_VALIDACAO_DURABILIDADE->setObjectName(QStringLiteral("TIPO_VALIDACAO_DURABILIDADE"));
        TIPO_VALIDACAO_DURABILIDADE->setTitle(tr("Validação Durabilidade"));
        TIPO_VALIDACAO_DURABILIDADE->setItems({tr("Material"), tr("Grupo")});
        // M and G say whether the durability is checked by material or by group. This M has
        // nothing to do with the M of TIPO_MATERIAL, which is the kind of the record.
        TIPO_VALIDACAO_DURABILIDADE->setValues({QStringLiteral("M"), QStringLiteral("G")});
        TIPO_VALIDACAO_DURABILIDADE->setDataSource(DS_Material);
        TIPO_VALIDACAO_DURABILIDADE->setDataField(QStringLiteral("TIPO_VALIDACAO_DURABILIDADE"));
        c.inteira(TIPO_VALIDACAO_DURABILIDADE);
        CampoDoMaterial(Panel_Durabilidade, DS_Material, pesquisas_, CODIGO_TIPO_DEVOLUCAO,
                        QStringLiteral("CODIGO_TIPO_DEVOLUCAO"), DESCRICAO_TIPO_DEVOLUCAO,
                        QStringLiteral("DESCRICAO_TIPO_DEVOLUCAO"));
        c.linha(tr("Tipo de Devolução"),
                {CODIGO_TIPO_DEVOLUCAO, pesquisas_[QStringLiteral("CODIGO_TIPO_DEVOLUCAO")],
                 DESCRICAO_TIPO_DEVOLUCAO});
    }
    g.inteira(Panel_Durabilidade);
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_ALMOXARIFADO,
                    QStringLiteral("CODIGO_ALMOXARIFADO"), NOME_ALMOXARIFADO,
                    QStringLiteral("NOME_ALMOXARIFADO"));
    cadastros_.insert(QStringLiteral("CODIGO_ALMOXARIFADO"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_ALMOXARIFADO"),
                                   tr("Cadastro"), tr("Cadastro de Almoxarifados")));
    g.linha(tr("Almoxarifado Padrão"),
            {CODIGO_ALMOXARIFADO, pesquisas_[QStringLiteral("CODIGO_ALMOXARIFADO")],
             cadastros_[QStringLiteral("CODIGO_ALMOXARIFADO")], NOME_ALMOXARIFADO});
    GB_Transferencia = new QGroupBox(tr("Transferência"), p);
    GB_Transferencia->setObjectName(QStringLiteral("GB_Transferencia"));
    {
        ::Grade c(GB_Transferencia);
        // The member and field named DESCRICAO hold the text of this ICMS group, not that of the
        // material, whose name is NOME in the header. The key CODIGO_GRUPO_ICMS in both button
        // tables belongs to this field; the product's field of the same name has to use another.
        CampoDoMaterial(GB_Transferencia, DS_Material, pesquisas_, CODIGO_GRUPO_ICMS,
                        QStringLiteral("CODIGO_GRUPO_ICMS"), DESCRICAO,
                        QStringLiteral("DESCRICAO"));
        cadastros_.insert(
            QStringLiteral("CODIGO_GRUPO_ICMS"),
            botaoPequeno(GB_Transferencia, QStringLiteral("Cadastro_CODIGO_GRUPO_ICMS"),
                         tr("Cadastro"), tr("Cadastro de Grupos ICMS")));
        c.linha(tr("Grupo ICMS"),
                {CODIGO_GRUPO_ICMS, pesquisas_[QStringLiteral("CODIGO_GRUPO_ICMS")],
                 cadastros_[QStringLiteral("CODIGO_GRUPO_ICMS")], DESCRICAO});
    }
    g.inteira(GB_Transferencia);
    // The three labels are plain QLabels, not bound to a data source, and start empty. They do not
    // follow the material on their own: whoever loads the stock figures has to write the text and
    // clear it again for a material without any.
    L_Ultima_Entrada = new QLabel(p);
    L_Ultima_Entrada->setObjectName(QStringLiteral("L_Ultima_Entrada"));
    L_Ultima_Saida = new QLabel(p);
    L_Ultima_Saida->setObjectName(QStringLiteral("L_Ultima_Saida"));
    L_Estoque_Atual = new QLabel(p);
    L_Estoque_Atual->setObjectName(QStringLiteral("L_Estoque_Atual"));
    g.linha(tr("Última Entrada"), {L_Ultima_Entrada});
    g.linha(tr("Ultima Saída"), {L_Ultima_Saida});
    g.linha(tr("Estoque Atual "), {L_Estoque_Atual});
    CUSTO_MERCADO = new plat::DBNumericEdit(p);
    CUSTO_MERCADO->setObjectName(QStringLiteral("CUSTO_MERCADO"));
    CUSTO_MERCADO->setDecimals(5);
    CUSTO_MERCADO->setDataSource(DS_Material);
    CUSTO_MERCADO->setDataField(QStringLiteral("CUSTO_MERCADO"));
    CUSTO_MERCADO->setToolTip(
        tr("Valor inicial a ser considerado quando ainda não se tem "
           "movimentação de compra registrada no sistema"));
    // The same sentence appears as tooltip and as visible text. If the wording changes in one
    // place it should change in the other, otherwise the two also become separate entries for
    // translation.
    auto* explica = new QLabel(tr("Valor inicial a ser considerado quando ainda não se tem "
                                  "movimentação de compra registrada no sistema"),
                               p);
    // Lets the long sentence break into lines; on a single line it would force the tab to be as
    // wide as the text.
    explica->setWordWrap(true);
    g.linha(tr("Valor Última Compra"), {CUSTO_MERCADO, explica});
    CampoDoMaterial(p, DS_Material, pesquisas_, ID_GRUPO_PICKING,
                    QStringLiteral("ID_GRUPO_PICKING"), DESCRICAO_GRUPO_PICKING,
                    QStringLiteral("DESCRICAO_GRUPO_PICKING"));
    cadastros_.insert(QStringLiteral("ID_GRUPO_PICKING"),
                      botaoPequeno(p, QStringLiteral("Cadastro_ID_GRUPO_PICKING"), tr("Cadastro"),
                                   tr("Cadastro de Grupos de Separação")));
    g.linha(tr("Grupo de Separação"),
            {ID_GRUPO_PICKING, pesquisas_[QStringLiteral("ID_GRUPO_PICKING")],
             cadastros_[QStringLiteral("ID_GRUPO_PICKING")], DESCRICAO_GRUPO_PICKING});

    // One line per warehouse. The field names are the aliases of the statement in MontaListas, for
    // example NOME_ALMOXARIFADO for A.NOME. The column ESTOQUE_TOTAL comes with each row too but
    // is left out, since it would repeat the same figure on every line.
    DBGrid_Estoque =
        Grade(p, QStringLiteral("DBGrid_Estoque"), Q_Estoque,
              {{.fieldName = QStringLiteral("CODIGO_ALMOXARIFADO"), .title = tr("Almoxarifado")},
               {.fieldName = QStringLiteral("NOME_ALMOXARIFADO"), .title = tr("Descrição")},
               {.fieldName = QStringLiteral("CODIGO_EMPRESA"), .title = tr("Empresa")},
               {.fieldName = QStringLiteral("CUSTO_MEDIO"),
                .title = tr("Custo Médio"),
                .displayFormat = QStringLiteral("#,0.000000")},
               {.fieldName = QStringLiteral("QUANTIDADE_ATUAL"),
                .title = tr("Saldo"),
                .displayFormat = QStringLiteral("##,###,##0.000")}});
    auto* gbEstoque = new QGroupBox(tr("Estoque por Almoxarifado"), p);
    (new QVBoxLayout(gbEstoque))->addWidget(DBGrid_Estoque);
    g.inteira(gbEstoque);
    // This list reads the warehouse name from NOME, whereas the stock list above reads it from
    // NOME_ALMOXARIFADO. The two come from different statements, so columns cannot be copied from
    // one grid to the other unchanged.
    DBGrid_Enderecamento =
        Grade(p, QStringLiteral("DBGrid_Enderecamento"), Q_Enderecamento,
              {{.fieldName = QStringLiteral("CODIGO_ALMOXARIFADO"), .title = tr("Almoxarifado")},
               {.fieldName = QStringLiteral("NOME"), .title = tr("Descrição")},
               {.fieldName = QStringLiteral("ATIVADO"), .title = tr("Ativo")},
               {.fieldName = QStringLiteral("CODIGO_EMPRESA"), .title = tr("Empresa")},
               {.fieldName = QStringLiteral("ENDERECAMENTO"), .title = tr("Endereçamento")},
               {.fieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .title = tr("Und")},
               {.fieldName = QStringLiteral("ESTOQUE_MINIMO"),
                .title = tr("Estoque Mínimo"),
                .displayFormat = QStringLiteral("##,###,##0.00")},
               {.fieldName = QStringLiteral("ESTOQUE_MAXIMO"),
                .title = tr("Estoque Máximo"),
                .displayFormat = QStringLiteral("##,###,##0.00")}});
    auto* gbEnd = new QGroupBox(tr("Almoxarifados"), p);
    (new QVBoxLayout(gbEnd))->addWidget(DBGrid_Enderecamento);
    g.inteira(gbEnd);
}

// Builds the purchase tab: lead time, way of buying, economic lot, then the unit conversions with
// their three buttons and the suppliers. Requires Q_Conversao_Unidade and Q_Fornecimento from
// MontaListas.
void TF_Material_Detalhe::MontaCompra() {
    QWidget* p = TS_Compra;
    ::Grade g(p);
    LEAD_TIME = new plat::DBNumericEdit(p);
    LEAD_TIME->setObjectName(QStringLiteral("LEAD_TIME"));
    LEAD_TIME->setDecimals(0);
    LEAD_TIME->setDataSource(DS_Material);
    LEAD_TIME->setDataField(QStringLiteral("LEAD_TIME"));
    g.linha(tr("Lead Time"), {LEAD_TIME});
    FORMA_COMPRA = new plat::DBRadioGroup(p);
    FORMA_COMPRA->setObjectName(QStringLiteral("FORMA_COMPRA"));
    FORMA_COMPRA->setTitle(tr("Forma Compra "));
    FORMA_COMPRA->setItems({tr("Processo de Compra"), tr("Compra Direta"), tr("Ambos")});
    // Matched to the captions by position: "Processo de Compra" stores PC, "Compra Direta" DI and
    // "Ambos" AM.
    FORMA_COMPRA->setValues({QStringLiteral("PC"), QStringLiteral("DI"), QStringLiteral("AM")});
    FORMA_COMPRA->setDataSource(DS_Material);
    FORMA_COMPRA->setDataField(QStringLiteral("FORMA_COMPRA"));
    g.inteira(FORMA_COMPRA);
    LOTE_ECONOMICO = new plat::DBNumericEdit(p);
    LOTE_ECONOMICO->setObjectName(QStringLiteral("LOTE_ECONOMICO"));
    LOTE_ECONOMICO->setDecimals(3);
    LOTE_ECONOMICO->setDataSource(DS_Material);
    LOTE_ECONOMICO->setDataField(QStringLiteral("LOTE_ECONOMICO"));
    g.linha(tr("Lote Econômico"), {LOTE_ECONOMICO});

    auto* gbConv = new QGroupBox(tr("Conversão de Unidades"), p);
    gbConv->setObjectName(QStringLiteral("GB_Conversao_Unidade"));
    auto* lc = new QVBoxLayout(gbConv);
    auto* botoes = new QHBoxLayout;
    // The three buttons are only created and placed here, without a tooltip or a click handler.
    // They belong to the group box, so they are hidden and disabled together with it.
    B_Adiciona_Conversao =
        botaoPequeno(gbConv, QStringLiteral("B_Adiciona_Conversao"), tr("&Adiciona"), {});
    B_Modifica_Conversao =
        botaoPequeno(gbConv, QStringLiteral("B_Modifica_Conversao"), tr("&Modifica"), {});
    B_Exclui_Conversao =
        botaoPequeno(gbConv, QStringLiteral("B_Exclui_Conversao"), tr("&Exclui"), {});
    botoes->addWidget(B_Adiciona_Conversao);
    botoes->addWidget(B_Modifica_Conversao);
    botoes->addWidget(B_Exclui_Conversao);
    // The empty stretch at the end takes the spare width and keeps the buttons together on the
    // left.
    botoes->addStretch(1);
    lc->addLayout(botoes);
    // The last column shows DESCRICAO_DEFAULT, the Sim or Não computed by the query. The stored
    // flag is UNIDADE_DEFAULT, so code that changes the default must write that field and not the
    // text.
    DBGrid_Conversao_Unidade =
        Grade(gbConv, QStringLiteral("DBGrid_Conversao_Unidade"), Q_Conversao_Unidade,
              {{.fieldName = QStringLiteral("UNIDADE_MEDIDA"), .title = tr("Unidade Compra")},
               {.fieldName = QStringLiteral("FATOR_CONVERSAO"),
                .title = tr("Fator Conversão"),
                .displayFormat = QStringLiteral("##,##0.0000")},
               {.fieldName = QStringLiteral("DESCRICAO_DEFAULT"), .title = tr("Padrão")}});
    lc->addWidget(DBGrid_Conversao_Unidade);
    g.inteira(gbConv);

    DBGrid_Fornecimento = Grade(
        p, QStringLiteral("DBGrid_Fornecimento"), Q_Fornecimento,
        {{.fieldName = QStringLiteral("CODIGO_FORNECEDOR"), .title = tr("Fornecedor")},
         {.fieldName = QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), .title = tr("Razão Social")},
         {.fieldName = QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"),
          .title = tr("Cod. Fabricante")},
         {.fieldName = QStringLiteral("DESCRICAO"), .title = tr("Descrição Material Fornecedor")},
         {.fieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .title = tr("UND.")}});
    auto* gbForn = new QGroupBox(tr("Fornecedores"), p);
    (new QVBoxLayout(gbForn))->addWidget(DBGrid_Fornecimento);
    g.inteira(gbForn);
}

// This tab mixes two records. The billing switch and the service group edit the material, while
// the product line and ICMS group between them edit the product row. A save that covers only one
// of the two leaves changes on this tab unsaved.
void TF_Material_Detalhe::MontaFaturamento() {
    QWidget* p = TS_Faturamento;
    ::Grade g(p);
    HABILITA_FATURAMENTO = new plat::DBCheckBox(p);
    HABILITA_FATURAMENTO->setObjectName(QStringLiteral("HABILITA_FATURAMENTO"));
    HABILITA_FATURAMENTO->setText(tr("Habilita para o Faturamento"));
    HABILITA_FATURAMENTO->valueChecked = QStringLiteral("1");
    HABILITA_FATURAMENTO->valueUnchecked = QStringLiteral("0");
    HABILITA_FATURAMENTO->setDataSource(DS_Material);
    HABILITA_FATURAMENTO->setDataField(QStringLiteral("HABILITA_FATURAMENTO"));
    g.inteira(HABILITA_FATURAMENTO);

    // Bound to DSQ_Produto, so the line is read from and written to the current product row. The
    // constructor must have set DSQ_Produto before this method runs.
    CampoDoMaterial(p, DSQ_Produto, pesquisas_, CODIGO_LINHA, QStringLiteral("CODIGO_LINHA"),
                    DESCRICAO_LINHA, QStringLiteral("DESCRICAO_LINHA"));
    cadastros_.insert(QStringLiteral("CODIGO_LINHA"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_LINHA"), tr("Cadastro"),
                                   tr("Cadastro de Linhas")));
    g.linha(tr("Linha"), {CODIGO_LINHA, pesquisas_[QStringLiteral("CODIGO_LINHA")],
                          cadastros_[QStringLiteral("CODIGO_LINHA")], DESCRICAO_LINHA});
    // Both the material and the product row have a field CODIGO_GRUPO_ICMS, so the last argument
    // gives this control a name of its own. Without it the button would replace the one of the
    // transfer group in pesquisas_, and two edits would answer to the same name.
    CampoDoMaterial(p, DSQ_Produto, pesquisas_, CODIGO_GRUPO_ICMS_PRODUTO,
                    QStringLiteral("CODIGO_GRUPO_ICMS"), DESCRICAO_GRUPO_ICMS_PRODUTO,
                    QStringLiteral("DESCRICAO_GRUPO_ICMS"),
                    QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO"));
    // The key follows the control's name, with _PRODUTO at the end, and not the data field.
    // Cadastro("CODIGO_GRUPO_ICMS") keeps returning the button on the stock tab.
    cadastros_.insert(QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO"),
                      botaoPequeno(p, QStringLiteral("Cadastro_CODIGO_GRUPO_ICMS_PRODUTO"),
                                   tr("Cadastro"), tr("Cadastro de Grupos ICMS")));
    g.linha(
        tr("Grupo ICMS"),
        {CODIGO_GRUPO_ICMS_PRODUTO, pesquisas_[QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO")],
         cadastros_[QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO")], DESCRICAO_GRUPO_ICMS_PRODUTO});
    // Made directly and not with botaoPequeno, so it keeps the default focus policy of QToolButton
    // and can be reached with Tab.
    B_Gerar_Produto = new QToolButton(p);
    B_Gerar_Produto->setObjectName(QStringLiteral("B_Gerar_Produto"));
    B_Gerar_Produto->setText(tr("Gerar Produto"));
    g.linha({}, {B_Gerar_Produto});

    GB_Faturamento_Servicos = new QGroupBox(tr("Faturamento de Serviços"), p);
    GB_Faturamento_Servicos->setObjectName(QStringLiteral("GB_Faturamento_Servicos"));
    {
        ::Grade c(GB_Faturamento_Servicos);
        // Each list writes its code and shows the description of the view.
        auto lista = [this](QWidget* pai, const QString& nome, const QStringList& itens) {
            auto* cb = new plat::DBComboBox(pai);
            cb->setObjectName(nome);
            cb->addItems(itens);
            cb->setDataSource(DS_Material);
            // The object name and the bound field differ: the list named TIPO_SERVICO is bound to
            // DESCRICAO_TIPO_SERVICO. The control therefore compares and sets descriptions, and
            // its item texts have to agree with that column.
            cb->setDataField(QStringLiteral("DESCRICAO_") + nome);
            return cb;
        };
        // The items are the view's own descriptions, which the lists show for the stored code:
        // they stay as the database writes them, whatever the language of the window.
        TIPO_SERVICO = lista(GB_Faturamento_Servicos, QStringLiteral("TIPO_SERVICO"),
                             {QStringLiteral("Mensalidade"), QStringLiteral("Valor Total"),
                              QStringLiteral("Horas"), QStringLiteral("Km")});
        // The spelling is part of the data, the missing accent in "Usuarios" included. Correcting
        // it here would leave the list without an item equal to the description read from the
        // view.
        QUANTIDADE_SERVICO = lista(
            GB_Faturamento_Servicos, QStringLiteral("QUANTIDADE_SERVICO"),
            {QStringLiteral("Usuarios"), QStringLiteral("Sob demanda"), QStringLiteral("Horas")});
        c.linha(tr("Tipo Serviço"), {TIPO_SERVICO});
        c.linha(tr("Apontamento"), {QUANTIDADE_SERVICO});
        CampoDoMaterial(GB_Faturamento_Servicos, DS_Material, pesquisas_, CODIGO_ATIVIDADE,
                        QStringLiteral("CODIGO_ATIVIDADE"), DESCRICAO_ATIVIDADE,
                        QStringLiteral("DESCRICAO_ATIVIDADE"));
        c.linha(tr("Código Atividade"),
                {CODIGO_ATIVIDADE, pesquisas_[QStringLiteral("CODIGO_ATIVIDADE")],
                 DESCRICAO_ATIVIDADE});
    }
    g.inteira(GB_Faturamento_Servicos);
    g.fim();
}

// Builds the fiscal tab. Its three code fields have a lookup button but no registry button, so
// Cadastro() returns null for them. By Qt's default, Tab visits controls in the order of their
// creation, so moving a block here changes the keyboard order as well as the screen.
void TF_Material_Detalhe::MontaEFD() {
    QWidget* p = TS_EFD;
    ::Grade g(p);
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_TIPO_EFD, QStringLiteral("CODIGO_TIPO_EFD"),
                    DESC_TIPO_EFD, QStringLiteral("DESC_TIPO_EFD"));
    g.linha(tr("Tipo"),
            {CODIGO_TIPO_EFD, pesquisas_[QStringLiteral("CODIGO_TIPO_EFD")], DESC_TIPO_EFD});
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_GENERO, QStringLiteral("CODIGO_GENERO"),
                    DESC_GENERO, QStringLiteral("DESC_GENERO"));
    g.linha(tr("Gênero"),
            {CODIGO_GENERO, pesquisas_[QStringLiteral("CODIGO_GENERO")], DESC_GENERO});
    CampoDoMaterial(p, DS_Material, pesquisas_, CODIGO_CLASSIFICACAO,
                    QStringLiteral("CODIGO_CLASSIFICACAO"), DESC_CLASSIFICACAO,
                    QStringLiteral("DESC_CLASSIFICACAO"));
    g.linha(tr("Classificação"),
            {CODIGO_CLASSIFICACAO, pesquisas_[QStringLiteral("CODIGO_CLASSIFICACAO")],
             DESC_CLASSIFICACAO});
    CODIGO_EX_IPI = Edit(p, QStringLiteral("CODIGO_EX_IPI"));
    g.linha(tr("Código EX"), {CODIGO_EX_IPI});
    CODIGO_LST = Edit(p, QStringLiteral("CODIGO_LST"));
    g.linha(tr("Código do Serviço"), {CODIGO_LST});
    ALIQUOTA_ICMS_INTERNO = new plat::DBNumericEdit(p);
    ALIQUOTA_ICMS_INTERNO->setObjectName(QStringLiteral("ALIQUOTA_ICMS_INTERNO"));
    ALIQUOTA_ICMS_INTERNO->setDataSource(DS_Material);
    ALIQUOTA_ICMS_INTERNO->setDataField(QStringLiteral("ALIQUOTA_ICMS_INTERNO"));
    // The percent sign is a label placed after the edit in the same row. The field itself holds
    // the bare number: 18 for 18 %.
    g.linha(tr("Alíquota ICMS"), {ALIQUOTA_ICMS_INTERNO, new QLabel(QStringLiteral("%"), p)});
    CODIGO_PRODUTO_ANP = Edit(p, QStringLiteral("CODIGO_PRODUTO_ANP"));
    g.linha(tr("Código ANP"), {CODIGO_PRODUTO_ANP});
    ANP_PERCENTUAL_MIXGN = new plat::DBNumericEdit(p);
    ANP_PERCENTUAL_MIXGN->setObjectName(QStringLiteral("ANP_PERCENTUAL_MIXGN"));
    ANP_PERCENTUAL_MIXGN->setDataSource(DS_Material);
    ANP_PERCENTUAL_MIXGN->setDataField(QStringLiteral("ANP_PERCENTUAL_MIXGN"));
    g.linha(tr("Percentual de Gás Natural p/ GLP"), {ANP_PERCENTUAL_MIXGN});
    NUMERO_RECOPI = Edit(p, QStringLiteral("NUMERO_RECOPI"));
    g.linha(tr("Número RECOPI"), {NUMERO_RECOPI});
    PAPEL_IMUNE = new plat::DBCheckBox(p);
    PAPEL_IMUNE->setObjectName(QStringLiteral("PAPEL_IMUNE"));
    PAPEL_IMUNE->setText(tr("Papel Imune"));
    PAPEL_IMUNE->valueChecked = QStringLiteral("1");
    PAPEL_IMUNE->valueUnchecked = QStringLiteral("0");
    PAPEL_IMUNE->setDataSource(DS_Material);
    PAPEL_IMUNE->setDataField(QStringLiteral("PAPEL_IMUNE"));
    g.inteira(PAPEL_IMUNE);
    // Created after PAPEL_IMUNE, and so found below it, some rows away from the ANP code it
    // describes. It is an ordinary editable field, not the read-only description of a lookup.
    DESCRICAO_PRODUTO_ANP = Edit(p, QStringLiteral("DESCRICAO_PRODUTO_ANP"));
    g.linha(tr("Descrição ANP"), {DESCRICAO_PRODUTO_ANP});
    g.fim();
}

#undef CODIGO

// Every list of the material's satellite rows; the lists a sub-editor edits take their
// statements from it (MontaSublistas).
void TF_Material_Detalhe::MontaListas() {
    // No statement yet; only the object is needed now, so that MontaGeral can attach its grid.
    Q_Unidade_Equivalente = Consulta(QStringLiteral("Q_Unidade_Equivalente"), {});
    // DISTINCT reduces the balance rows to one per warehouse; without it a warehouse with several
    // rows would be listed and summed several times. The sum needs the outer SELECT because it
    // uses the alias QUANTIDADE_ATUAL of the inner one. SUM() OVER () keeps the rows and repeats
    // the total on each: balances of 10 and 5 give two rows, both with ESTOQUE_TOTAL 15. A
    // material without balance rows gives no row, hence no total.
    Q_Estoque = Consulta(
        QStringLiteral("Q_Estoque"),
        {QStringLiteral("SELECT /*PRG# 1733*/ X.*, SUM(X.QUANTIDADE_ATUAL) OVER () ESTOQUE_TOTAL"),
         QStringLiteral(
             "  FROM (SELECT S.CODIGO_ALMOXARIFADO, A.NOME NOME_ALMOXARIFADO, A.CODIGO_EMPRESA,"),
         QStringLiteral("               ZELTA_MAT.CUSTO_MEDIO(S.CODIGO_MATERIAL, SYSDATE, "
                        "A.CODIGO_EMPRESA) CUSTO_MEDIO,"),
         QStringLiteral("               ZELTA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(S.CODIGO_MATERIAL, "
                        "S.CODIGO_ALMOXARIFADO, SYSDATE) QUANTIDADE_ATUAL"),
         QStringLiteral("          FROM (SELECT DISTINCT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO"),
         QStringLiteral("                  FROM ZELTA_MAT.SALDO_ESTOQUE WHERE CODIGO_MATERIAL = "
                        ":CODIGO_MATERIAL) S,"),
         QStringLiteral("               ZELTA_MAT.ALMOXARIFADO A"),
         QStringLiteral("         WHERE A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO) X"),
         QStringLiteral(" ORDER BY X.CODIGO_ALMOXARIFADO")});
    // Selecting from DUAL returns exactly one row, even for a material that never moved, in which
    // case the dates depend on what the two functions return. The parameter CODIGO_MATERIAL occurs
    // twice and must have the same value in both places.
    Q_Informativo = Consulta(
        QStringLiteral("Q_Informativo"),
        {QStringLiteral("SELECT /*PRG# 1733*/ ZELTA_MAT.DATA_ULTIMA_ENTRADA(:CODIGO_MATERIAL, "
                        "SYSDATE) ULTIMA_ENTRADA,"),
         QStringLiteral(
             "       ZELTA_MAT.DATA_ULTIMA_SAIDA(:CODIGO_MATERIAL) ULTIMA_SAIDA FROM DUAL")});
    Q_Enderecamento = Consulta(QStringLiteral("Q_Enderecamento"), {});
    Q_Fornecimento = Consulta(QStringLiteral("Q_Fornecimento"), {});
    Q_Observacao_Material = Consulta(QStringLiteral("Q_Observacao_Material"), {});
    // DECODE has one test and a default, so B reads "Bloqueado" and any other value, null
    // included, reads "Desbloqueado". The rows run from oldest to newest, the reverse of
    // Q_Historico.
    Q_Bloqueio = Consulta(QStringLiteral("Q_Bloqueio"),
                          {QStringLiteral("SELECT /*PRG# 1733*/ DATA, MOTIVO, DECODE(TIPO, 'B', "
                                          "'Bloqueado', 'Desbloqueado') TIPO, USUARIO"),
                           QStringLiteral("  FROM ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE "
                                          "CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                           QStringLiteral(" ORDER BY DATA")});
    // The parameter is called MATERIAL here, not CODIGO_MATERIAL as in the other statements of
    // this method, so a loop that sets one common name would miss it. The constant 'MATERIAL' is
    // only what the list displays; the WHERE clause still compares the stored name
    // 'ZELTA_MAT.MATERIAL'.
    Q_Historico = Consulta(
        QStringLiteral("Q_Historico"),
        {QStringLiteral(
             "SELECT /*PRG# 1733*/ DATA_ALTERACAO, USUARIO, 'MATERIAL' NOME_TABELA, CHAVE_TABELA,"),
         QStringLiteral("       NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL"),
         QStringLiteral("  FROM ZELTA.PARAMETRO_LOG"),
         QStringLiteral(" WHERE NOME_TABELA = 'ZELTA_MAT.MATERIAL' AND CHAVE_TABELA = :MATERIAL"),
         QStringLiteral(" ORDER BY DATA_ALTERACAO DESC")});
    // Reads a view, which adds texts such as UNIDADE_MEDIDA to the table's columns. NVL makes an
    // empty flag count as 0, so null and 0 both read "Não" and any other value reads "Sim".
    Q_Conversao_Unidade =
        Consulta(QStringLiteral("Q_Conversao_Unidade"),
                 {QStringLiteral("SELECT /*PRG# 1733*/ C.*, DECODE(NVL(C.UNIDADE_DEFAULT, 0), 0, "
                                 "'Não', 'Sim') DESCRICAO_DEFAULT"),
                  QStringLiteral("  FROM ZELTA_MAT.V_CONVERSAO_UNIDADE C"),
                  QStringLiteral(" WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                  QStringLiteral(" ORDER BY C.UNIDADE_MEDIDA_CONVERSAO")});
    // Edits stay in the query until its updates are applied, so several conversions can be changed
    // and saved or dropped together. The statements for that come from Upd_Conversao_Unidade,
    // since the rows are read from a view but written to the table.
    Q_Conversao_Unidade->setCachedUpdates(true);
    Q_Conversao_Unidade->setUpdateObject(&Upd_Conversao_Unidade);
    // Writes the four columns of the table and leaves out the descriptive ones of the view.
    // COALESCE turns an empty factor or flag into 0, so a row entered without a factor is stored
    // with 0 and not with null.
    Upd_Conversao_Unidade.insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.CONVERSAO_UNIDADE"),
        QStringLiteral(
            "  (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"),
        QStringLiteral(
            "VALUES (:CODIGO_MATERIAL, :UNIDADE_MEDIDA_CONVERSAO, COALESCE(:FATOR_CONVERSAO, 0),"),
        QStringLiteral("        COALESCE(:UNIDADE_DEFAULT, 0))")};
    // Parameters starting with OLD_ carry the values from before the edit. The unit is part of the
    // key and may itself be changed: turning KG into CX looks for the row with KG and sets CX.
    // Searching with the new value would find no row, or the wrong one.
    Upd_Conversao_Unidade.modifySql = {
        QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_MAT.CONVERSAO_UNIDADE"),
        QStringLiteral("   SET CODIGO_MATERIAL = :CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO = "
                       ":UNIDADE_MEDIDA_CONVERSAO,"),
        QStringLiteral("       FATOR_CONVERSAO = COALESCE(:FATOR_CONVERSAO, 0), UNIDADE_DEFAULT = "
                       "COALESCE(:UNIDADE_DEFAULT, 0)"),
        QStringLiteral(" WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"),
        QStringLiteral("   AND UNIDADE_MEDIDA_CONVERSAO = :OLD_UNIDADE_MEDIDA_CONVERSAO")};
    // Deletes by material and unit together; the material alone would remove all its conversions.
    // The OLD_ values identify the row as it was read, even if it was edited before being deleted.
    Upd_Conversao_Unidade.deleteSql = {
        QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.CONVERSAO_UNIDADE"),
        QStringLiteral(" WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"),
        QStringLiteral("   AND UNIDADE_MEDIDA_CONVERSAO = :OLD_UNIDADE_MEDIDA_CONVERSAO")};
    // The conversion sub-editor takes this data source, so it has to exist before the constructor
    // creates that window.
    DS_Conversao_Unidade = new plat::DataSource(Q_Conversao_Unidade, this);
    DS_Conversao_Unidade->setObjectName(QStringLiteral("DS_Conversao_Unidade"));

    // The grid is the sole content of its page and gets a simple box layout, so it fills the whole
    // tab. The page must not receive a ::Grade as well, as it can have just one layout.
    DBGrid_Observacao =
        Grade(TS_Observacao, QStringLiteral("DBGrid_Observacao"), Q_Observacao_Material,
              {{.fieldName = QStringLiteral("ID_OBSERVACAO_MATERIAL"), .title = tr("Código")},
               {.fieldName = QStringLiteral("DATA"),
                .title = tr("Data"),
                .displayFormat = QStringLiteral("dd/mm/yyyy")},
               {.fieldName = QStringLiteral("USUARIO"), .title = tr("Usuário")},
               {.fieldName = QStringLiteral("OBSERVACAO"), .title = tr("Observação")}});
    (new QVBoxLayout(TS_Observacao))->addWidget(DBGrid_Observacao);
    // CHAVE_TABELA is kept as a hidden column: the query filters by it, so it holds the same
    // material code in each row. The most recent change stands at the top.
    DBGrid_Historico = Grade(
        TS_Historico, QStringLiteral("DBGrid_Historico"), Q_Historico,
        {{.fieldName = QStringLiteral("DATA_ALTERACAO"), .title = tr("Data")},
         {.fieldName = QStringLiteral("USUARIO"), .title = tr("Usuário")},
         {.fieldName = QStringLiteral("NOME_TABELA"), .title = tr("Tabela")},
         {.fieldName = QStringLiteral("CHAVE_TABELA"), .title = tr("Código"), .visible = false},
         {.fieldName = QStringLiteral("NOME_CAMPO"), .title = tr("Campo")},
         {.fieldName = QStringLiteral("VALOR_ANTERIOR"), .title = tr("Valor Anterior")},
         {.fieldName = QStringLiteral("VALOR_ATUAL"), .title = tr("Valor Novo")}});
    (new QVBoxLayout(TS_Historico))->addWidget(DBGrid_Historico);
    // In this mask mm is the month and nn the minutes. The time is shown because a material can be
    // blocked and released again on the same day.
    DBGrid_Bloqueio = Grade(TS_Bloqueio, QStringLiteral("DBGrid_Bloqueio"), Q_Bloqueio,
                            {{.fieldName = QStringLiteral("DATA"),
                              .title = tr("Data"),
                              .displayFormat = QStringLiteral("dd/mm/yyyy hh:nn:ss")},
                             {.fieldName = QStringLiteral("MOTIVO"), .title = tr("Motivo")},
                             {.fieldName = QStringLiteral("TIPO"), .title = tr("Ação")},
                             {.fieldName = QStringLiteral("USUARIO"), .title = tr("Usuário")}});
    (new QVBoxLayout(TS_Bloqueio))->addWidget(DBGrid_Bloqueio);
}

// Lists the product rows of the material. Q_Produto comes from Linhas_Produto and not from
// MontaListas, so this must run after the constructor has copied the pointer.
void TF_Material_Detalhe::MontaProdutos() {
    DBGrid_Produto =
        Grade(TS_Produtos, QStringLiteral("DBGrid_Produto"), Q_Produto,
              {{.fieldName = QStringLiteral("CODIGO_PRODUTO"), .title = tr("Produto")},
               {.fieldName = QStringLiteral("SIGLA_TAMANHO"), .title = tr("Tam.")},
               {.fieldName = QStringLiteral("DESCRICAO_PRODUTO"), .title = tr("Descrição")},
               {.fieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .title = tr("UND.")},
               {.fieldName = QStringLiteral("CODIGO_BARRA"), .title = tr("Código Barras")},
               {.fieldName = QStringLiteral("CODIGO_LINHA"), .title = tr("Linha")}});
    (new QVBoxLayout(TS_Produtos))->addWidget(DBGrid_Produto);
}

// Takes the object name of the edit, for example CODIGO_GRUPO_ICMS_PRODUTO for the product's ICMS
// group. An unknown name gives null, which callers have to check; value(), unlike operator[], does
// not add the key.
QToolButton* TF_Material_Detalhe::Pesquisa(const QString& campo) const {
    return pesquisas_.value(campo);
}
// Null is a normal answer here, as several fields have a lookup but no registry button,
// CODIGO_ATIVIDADE and ID_LAYOUT_EXP among them.
QToolButton* TF_Material_Detalhe::Cadastro(const QString& campo) const {
    return cadastros_.value(campo);
}
