/*
 * Builds the product detail window on top of the material editor's own product source, so the
 * fields on its pages edit the row that editor holds. The constructor creates the pages first,
 * then fills them through the Monta methods, and last creates the three child windows on the data
 * sources MontaListas made. Field pages bind widgets to DSQ_Produto and hook exit or click
 * handlers where one value decides another. List pages show child queries in read-only grids.
 * Their edit buttons generally save the product first, pass the query to a child window and, for
 * descriptions and templates, reopen it after an addition or change.
 */
#include "products/U_Material_Detalhe_Produto.h"

#include "database/Rotinas.h"
#include "fiscal/U_Classificacao_Fiscal.h"
#include "framework/CampoCodigo.h"
#include "framework/Formulario.h"
#include "framework/ListaSubregistros.h"
#include "materials/Campos_Subeditor.h"
#include "materials/LinhasProduto.h"
#include "materials/ListasDoEditor.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "products/U_Material_Detalhe_Produto_Template.h"
#include "products/U_ProdutoDetalheGuiaEan13.h"
#include "products/U_Produto_Detalhe_Descricao.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

// The product source is borrowed from the material editor, not created here, so this window
// depends on that editor staying alive. The base class receives the same object.
TF_Material_Detalhe_Produto::TF_Material_Detalhe_Produto(TF_Material_Detalhe* material)
    : TF_DetailGrid2(material), F_Material_Detalhe(material), DSQ_Produto(material->DSQ_Produto) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Produto"));
    QWidget* c = Conteudo();
    auto* l = new QVBoxLayout(c);
    auto* cabecalho = new QWidget(c);
    l->addWidget(cabecalho);
    MontaCabecalho(cabecalho);
    PageControl1 = new QTabWidget(c);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);
    // The order of these calls is the order of the tabs. The pages must exist before the Monta
    // methods run, because those install layouts and forms directly on them.
    TS_Geral = criaPagina(PageControl1, "TS_Geral", tr("Geral"));
    TS_Composicao = criaPagina(PageControl1, "TS_Composicao", tr("Composição"));
    TS_Similares = criaPagina(PageControl1, "TS_Similares", tr("Similares"));
    TS_Idiomas = criaPagina(PageControl1, "TS_Idiomas", tr("Idiomas"));
    TS_Informacoes = criaPagina(PageControl1, "TS_Informacoes", tr("Informações Complementares"));
    TS_Certificado =
        criaPagina(PageControl1, "TS_Certificado", tr("Certificado e Guia de Trânsito"));
    TS_Tabela_Nutricional =
        criaPagina(PageControl1, "TS_Tabela_Nutricional", tr("Tabela Nutricional "));
    TS_GTIN = criaPagina(PageControl1, "TS_GTIN", tr("GTIN"));
    TS_Receituario = criaPagina(PageControl1, "TS_Receituario", tr("Receituário"));
    TS_INDEA = criaPagina(PageControl1, "TS_INDEA", tr("INDEA"));
    TS_Similar_Pallet = criaPagina(PageControl1, "TS_Similar_Pallet", tr("Similares Pallet"));
    TS_Template = criaPagina(PageControl1, "TS_Template", tr("Template Exportação"));
    // MontaListas has to run before the child windows are created below, since it sets DS_EAN13,
    // DS_Descricao and DS_Template. The click handlers it connects use the window pointers only
    // when a button is pressed, by which time the constructor has set them.
    MontaGeral();
    MontaInformacoes();
    MontaIndea();
    MontaListas();
    // Changing the main page starts "Informações Complementares" on its first inner page.
    plat::connectGuarded(PageControl1, &QTabWidget::currentChanged, this,
                         [this](int) { PC_Informacoes->setCurrentWidget(TS_Faturamento); });

    // The GTIN window takes the product source as well as its own list source; the other two take
    // just the list source.
    F_ProdutoDetalheGuiaEan13 = CriaJanela<TF_ProdutoDetalheGuiaEan13>(DSQ_Produto, DS_EAN13, this);
    F_Produto_Detalhe_Descricao = CriaJanela<TF_Produto_Detalhe_Descricao>(DS_Descricao, this);
    F_Material_Detalhe_Produto_Template =
        CriaJanela<TF_Material_Detalhe_Produto_Template>(DS_Template, this);
    retranslateUi();
}

TF_Material_Detalhe_Produto::~TF_Material_Detalhe_Produto() = default;

// The constructor ends with this call, so the title is first set by the same path that a later
// language change uses. The base class goes first.
void TF_Material_Detalhe_Produto::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Produto"));
}

// Passes this window to the shared helper, so that the child queries and lookup queries here are
// all created the same way. An empty statement list is accepted: the GTIN and template queries
// start that way.
plat::Query* TF_Material_Detalhe_Produto::Consulta(const QString& nome, const QStringList& sql) {
    return materiais::ConsultaDoEditor(this, nome, sql);
}

plat::Grid* TF_Material_Detalhe_Produto::Grade(QWidget* pai, const QString& nome, plat::Query* q,
                                               const QList<plat::GridColumn>& colunas) {
    return materiais::GradeSomenteLeitura(pai, nome, q, colunas);
}

// Looks the button up by the name of its code field. A field that was not registered gives a null
// pointer, so a caller must check before using the result. MontaGeral registers the fiscal
// classification and the ICMS group.
QToolButton* TF_Material_Detalhe_Produto::Cadastro(const QString& campo) const {
    return cadastros_.value(campo);
}
// Same lookup for the search buttons, also null for an unregistered field. The map is filled by
// MontaGeral and MontaInformacoes; the code fields built in MontaIndea are not added to it there.
QToolButton* TF_Material_Detalhe_Produto::Pesquisa(const QString& campo) const {
    return pesquisas_.value(campo);
}

void TF_Material_Detalhe_Produto::MontaCabecalho(QWidget* pai) {
    // The Formulario is a local helper that goes away at the end of the method. The widgets it
    // made stay on the parent, which is why the members can keep pointers to them.
    Formulario f(pai, DSQ_Produto);
    CODIGO_PRODUTO = f.edit(QStringLiteral("CODIGO_PRODUTO"), tr("Código"));
    DESCRICAO_PRODUTO = f.edit(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"));
    DESCRICAO_FATURAMENTO =
        f.edit(QStringLiteral("DESCRICAO_FATURAMENTO"), tr("Descrição Faturamento"));
    DESCRICAO_FATURAMENTO->setMaxLength(90);
    DESCRICAO_EXPORTACAO =
        f.edit(QStringLiteral("DESCRICAO_EXPORTACAO"), tr("Descrição Exportação"));
    DESCRICAO_EXPORTACAO->setMaxLength(90);
    // editingFinished comes when the user presses Enter or the field loses focus, not at each
    // keystroke, so CodigoProdutoExit sees a finished code.
    plat::connectGuarded(CODIGO_PRODUTO, &QLineEdit::editingFinished, this,
                         [this] { CodigoProdutoExit(); });
}

namespace {

// A registry button beside a code field; the windows it would open are disabled for now.
QToolButton* BotaoCadastro(QWidget* pai, const QString& campo) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QStringLiteral("Cadastro_") + campo);
    b->setText(QStringLiteral("..."));
    return b;
}

// Packs several widgets into one, so that a form row, which takes a single widget, can hold a
// label and its buttons. Adding them to the layout makes the new container their parent, and the
// zero margins keep them in line with the other fields.
QWidget* Linha(QWidget* pai, std::initializer_list<QWidget*> ws) {
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : ws) h->addWidget(x);
    return w;
}

}  // namespace

// Fills the main page in two parts: general fields on top, then an inner tab set for shipping,
// fiscal and ePDV data. Each part has its own Formulario, but all of them are bound to the same
// DSQ_Produto, so a field's page has no bearing on which row it edits.
void TF_Material_Detalhe_Produto::MontaGeral() {
    auto* v = new QVBoxLayout(TS_Geral);
    auto* topo = new QWidget(TS_Geral);
    v->addWidget(topo);
    Formulario f(topo, DSQ_Produto);
    // Adds a code field to the top form and registers its search button under the field name,
    // which is what makes Pesquisa(campo) find it. It works on `f` only, so code fields on the
    // other forms below must insert their button by hand.
    auto codigo = [&](const QString& campo, const QString& descricao, const QString& rotulo) {
        CampoCodigo* c = f.codigo(campo, descricao, rotulo);
        pesquisas_.insert(campo, c->botao());
        return c;
    };
    CampoCodigo* linha =
        codigo(QStringLiteral("CODIGO_LINHA"), QStringLiteral("DESCRICAO_LINHA"), tr("Linha"));
    CODIGO_LINHA = linha->codigo();
    linha->escolhe([] {
        return subeditor::PesquisaGlobal(
            {QStringLiteral(
                "SELECT /*PRG# 1737*/ descricao \"Descrição\", Codigo_Linha \"Código\" FROM "
                "ZELTA_VEN.Linha")},
            2, false);
    });
    // The user edits just the code, so leaving the field has to bring the other two columns along:
    // the description for display and SEQUENCIAL_LINHA as the line's number. Both are looked up by
    // the same code. Dropping the second lookup would leave the product with the new code and the
    // previous line's number.
    linha->saida([this] {
        Define(QStringLiteral("DESCRICAO_LINHA"),
               BuscaValor(QStringLiteral("ZELTA_VEN.LINHA"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("CODIGO_LINHA"), Campo(QStringLiteral("CODIGO_LINHA"))));
        Define(QStringLiteral("SEQUENCIAL_LINHA"),
               BuscaValor(QStringLiteral("ZELTA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"),
                          QStringLiteral("CODIGO_LINHA"), Campo(QStringLiteral("CODIGO_LINHA"))));
    });
    // The description field name is empty for the two units, so they have no companion description
    // as the line and the technical sheet do.
    CODIGO_UNIDADE_MEDIDA =
        codigo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, tr("Unidade Venda"))->codigo();
    CODIGO_UNIDADE_PESO =
        codigo(QStringLiteral("CODIGO_UNIDADE_PESO"), {}, tr("Unidade Impressão Nota"))->codigo();
    EMBALAGEM = f.edit(QStringLiteral("EMBALAGEM"), tr("Embalagem"));
    CODIGO_BARRA = f.edit(QStringLiteral("CODIGO_BARRA"), tr("Código Barras"));
    CampoCodigo* ficha = codigo(QStringLiteral("CODIGO_FICHA_TECNICA"),
                                QStringLiteral("DESCRICAO_FICHA_TECNICA"), tr("Ficha Técnica"));
    CODIGO_FICHA_TECNICA = ficha->codigo();
    L_Documento = new QLabel(topo);
    L_Documento->setObjectName(QStringLiteral("L_Documento"));
    L_Documento->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so mouse events on the document name are routed through this
    // window's event filter. The pointing hand tells the user that the text reacts to the mouse.
    L_Documento->installEventFilter(this);
    B_Documento_Mais = new QToolButton(topo);
    B_Documento_Mais->setObjectName(QStringLiteral("B_Documento_Mais"));
    B_Documento_Mais->setText(QStringLiteral("+"));
    B_Documento_Menos = new QToolButton(topo);
    B_Documento_Menos->setObjectName(QStringLiteral("B_Documento_Menos"));
    B_Documento_Menos->setText(QStringLiteral("-"));
    f.linha(Linha(topo, {L_Documento, B_Documento_Mais, B_Documento_Menos}), tr("Documento"));
    plat::connectGuarded(B_Documento_Mais, &QToolButton::clicked, this,
                         [this](bool) { DocumentoMaisClick(); });
    plat::connectGuarded(B_Documento_Menos, &QToolButton::clicked, this,
                         [this](bool) { DocumentoMenosClick(); });
    OBSERVACAO = f.edit(QStringLiteral("OBSERVACAO"), tr("Observação"));
    // Captions and stored values are paired by position: the second caption, "Serviço", goes with
    // "S". Keep both lists the same length and in the same order. The captions are translated
    // while the stored letters are not, so the data doesn't depend on the language.
    NATUREZA = f.opcoes(QStringLiteral("NATUREZA"), tr("Natureza"),
                        {tr("Produto"), tr("Serviço"), tr("Mercadoria para Revenda")},
                        {QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("M")});

    PC_Geral = new QTabWidget(TS_Geral);
    PC_Geral->setObjectName(QStringLiteral("PC_Geral"));
    v->addWidget(PC_Geral, 1);
    QWidget* expedicao = criaPagina(PC_Geral, "TS_Expedicao", tr("Expedição"));
    QWidget* fiscal = criaPagina(PC_Geral, "TS_Fiscal", tr("Fiscal"));
    QWidget* epdv = criaPagina(PC_Geral, "TS_ePDV", tr("ePDV"));

    GB_Expedicao = new QGroupBox(expedicao);
    GB_Expedicao->setObjectName(QStringLiteral("GB_Expedicao"));
    (new QVBoxLayout(expedicao))->addWidget(GB_Expedicao);
    Formulario e(GB_Expedicao, DSQ_Produto);
    ESPECIE_VOLUME = e.edit(QStringLiteral("ESPECIE_VOLUME"), tr("Espécie"));
    QUANTIDADE_EMBALAGEM =
        e.numero(QStringLiteral("QUANTIDADE_EMBALAGEM"), tr("Qde Peças Embalagem"), 0);
    PESO_BRUTO = e.numero(QStringLiteral("PESO_BRUTO"), tr("Peso Bruto"), 3);
    PESO_LIQUIDO = e.numero(QStringLiteral("PESO_LIQUIDO"), tr("Peso Líquido"), 3);
    // This field is made by `e`, not by the `codigo` helper above, so its search button is
    // registered separately. The same applies to the fiscal fields that follow.
    CampoCodigo* embalagem =
        e.codigo(QStringLiteral("ID_EMBALAGEM"), QStringLiteral("DESCRICAO_PESO_EMBALAGEM"),
                 tr("Peso Embalagem"));
    pesquisas_.insert(QStringLiteral("ID_EMBALAGEM"), embalagem->botao());
    ID_EMBALAGEM = embalagem->codigo();
    ROMANEIO_COMPOSICAO =
        e.marca(QStringLiteral("ROMANEIO_COMPOSICAO"), tr("Por Composição Produto"));
    // clicked reports the user's own action. Setting the box from code, as happens when another
    // product is loaded, does not emit it, so the handler doesn't run merely because the row
    // changed.
    plat::connectGuarded(ROMANEIO_COMPOSICAO, &QCheckBox::clicked, this,
                         [this](bool) { RomaneioComposicaoClick(); });
    e.marca(QStringLiteral("EMITIR_ETIQUETA"), tr("Emitir Etiqueta"));

    GB_Fiscal = new QGroupBox(fiscal);
    GB_Fiscal->setObjectName(QStringLiteral("GB_Fiscal"));
    (new QVBoxLayout(fiscal))->addWidget(GB_Fiscal);
    Formulario fi(GB_Fiscal, DSQ_Produto);
    CampoCodigo* classificacao =
        fi.codigo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"),
                  QStringLiteral("DESCRICAO_CLASSIFICACAO"), tr("Classificação Fiscal"));
    CODIGO_CLASSIFICACAO_FISCAL = classificacao->codigo();
    pesquisas_.insert(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"), classificacao->botao());
    // The classification has its own exit handler, whereas the ICMS group below only needs the
    // generic check.
    classificacao->saida([this] { ClassificacaoExit(); });
    // Read-only because the NCM code is shown here for information beside the classification and
    // is not meant to be typed.
    fi.edit(QStringLiteral("CODIGO_NCM"), tr("Código NCM"))->setReadOnly(true);
    DESTACA_IPI_BASE_CALCULO_ICMS = fi.marca(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"),
                                             tr("Destaca IPI Base de Cálculo Imposto"));
    CampoCodigo* grupoIcms = fi.codigo(QStringLiteral("CODIGO_GRUPO_ICMS"),
                                       QStringLiteral("DESCRICAO_GRUPO_ICMS"), tr("Grupo ICMS"));
    CODIGO_GRUPO_ICMS = grupoIcms->codigo();
    pesquisas_.insert(QStringLiteral("CODIGO_GRUPO_ICMS"), grupoIcms->botao());
    // Declares the check instead of coding it: table, description column, key column and the
    // message for a code that isn't there. The key column has the same name as the product's field
    // here, but in MontaIndea it differs.
    grupoIcms->verifica(QStringLiteral("ZELTA_VEN.GRUPO_ICMS"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_GRUPO_ICMS"), tr("Grupo ICMS não cadastrado!"));
    QToolButton* cadastroClassificacao =
        BotaoCadastro(GB_Fiscal, QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"));
    cadastros_.insert(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"), cadastroClassificacao);
    fi.linha(cadastroClassificacao, {});
    // A new window is created for each click and released when the handler ends. exec blocks until
    // the user closes it, so `lista` stays valid for as long as the window is shown.
    plat::connectGuarded(cadastroClassificacao, &QToolButton::clicked, this, [this](bool) {
        JanelaPtr<TF_Classificacao_Fiscal> lista(CriaJanela<TF_Classificacao_Fiscal>(this));
        lista->exec();
    });
    // The ICMS groups' registry is not in the module yet.
    QToolButton* cadastroGrupoIcms = BotaoCadastro(GB_Fiscal, QStringLiteral("CODIGO_GRUPO_ICMS"));
    // The disabled button is still added to `cadastros_`, so Cadastro returns it like the other
    // one and callers need no special case.
    cadastroGrupoIcms->setEnabled(false);
    cadastros_.insert(QStringLiteral("CODIGO_GRUPO_ICMS"), cadastroGrupoIcms);
    fi.linha(cadastroGrupoIcms, {});
    fi.marca(QStringLiteral("SUBSTITUICAO_PIS_COFINS"), tr("Sustituição Tributária PIS/COFINS "));
    fi.marca(QStringLiteral("DESCONTA_DIFERENCA_ICMS"), tr("Permite Desconto Diferença ICMS "));
    SUBSTITUICAO_RETENCAO =
        fi.marca(QStringLiteral("SUBSTITUICAO_RETENCAO"), tr("Sustituição Tributária Retenção "));
    VALOR_UNITARIO_RETENCAO =
        fi.numero(QStringLiteral("VALOR_UNITARIO_RETENCAO"), tr("Valor Unitário"), 4);
    ALIQUOTA_RETENCAO = fi.numero(QStringLiteral("ALIQUOTA_RETENCAO"), tr("Alíquota"), 2);
    // The retention box governs the two amounts above, so both members must be set before a click
    // can reach AplicaRetencao.
    plat::connectGuarded(SUBSTITUICAO_RETENCAO, &QCheckBox::clicked, this,
                         [this](bool) { AplicaRetencao(); });

    Formulario p(epdv, DSQ_Produto);
    p.opcoes(QStringLiteral("EPDV_QUANTIDADE_SECUNDARIA"),
             tr("Quantidade Secundaria Controle de Estoque"), {tr("Peso"), tr("Quantidade")},
             {QStringLiteral("1"), QStringLiteral("2")});
}

// Puts packaging and tare groups above an inner tab set with billing, production, yield and
// reception pages. TS_Faturamento is the page the constructor's tab handler returns to, so it must
// remain a page of PC_Informacoes.
void TF_Material_Detalhe_Produto::MontaInformacoes() {
    auto* v = new QVBoxLayout(TS_Informacoes);
    auto* embalagens = new QGroupBox(tr(" Embalagem "), TS_Informacoes);
    embalagens->setObjectName(QStringLiteral("GB_Embalagem"));
    v->addWidget(embalagens);
    Formulario g(embalagens, DSQ_Produto);
    EMBALAGEM_COLETIVA = g.numero(QStringLiteral("EMBALAGEM_COLETIVA"), tr("Coletiva"), 3);
    EMBALAGEM_INDIVIDUAL = g.numero(QStringLiteral("EMBALAGEM_INDIVIDUAL"), tr("Individual"), 3);
    auto* taras = new QGroupBox(tr("Tara Terciária"), TS_Informacoes);
    taras->setObjectName(QStringLiteral("GB_Tara"));
    v->addWidget(taras);
    Formulario t(taras, DSQ_Produto);
    UTILIZA_GANCHEIRA = t.marca(QStringLiteral("UTILIZA_GANCHEIRA"), tr("Gancheira"));
    TARA_GANCHEIRA = t.numero(QStringLiteral("TARA_GANCHEIRA"), {}, 3);
    TARA_CARRETILHA = t.numero(QStringLiteral("TARA_CARRETILHA"), tr("Carretilha"), 3);
    // The hook's tare can be typed only while the box is checked. This follows the user's clicks;
    // a row loaded with the box already checked or cleared does not pass through here.
    plat::connectGuarded(UTILIZA_GANCHEIRA, &QCheckBox::clicked, this, [this](bool) {
        TARA_GANCHEIRA->setEnabled(UTILIZA_GANCHEIRA->isChecked());
    });

    PC_Informacoes = new QTabWidget(TS_Informacoes);
    PC_Informacoes->setObjectName(QStringLiteral("PC_Informacoes"));
    v->addWidget(PC_Informacoes, 1);
    TS_Faturamento = criaPagina(PC_Informacoes, "TS_Faturamento", tr("Faturamento"));
    TS_Producao = criaPagina(PC_Informacoes, "TS_Producao", tr("Produção"));
    TS_Rendimento = criaPagina(PC_Informacoes, "TS_Rendimento", tr("Rendimento"));
    TS_Recepcao = criaPagina(PC_Informacoes, "TS_Recepcao", tr("Recepção"));

    Formulario fa(TS_Faturamento, DSQ_Produto);
    fa.edit(QStringLiteral("DESCRICAO_MINISTERIO"), tr("Descrição Ministerio"));
    fa.edit(QStringLiteral("DESCRICAO_CERTIFICADO"), tr("Descrição Certificado"));
    fa.opcoes(QStringLiteral("TIPO_FRETE"), tr("Tipo Frete"),
              {tr("Carne"), tr("Sebo"), tr("Farinha")},
              {QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("F")});

    Formulario pr(TS_Producao, DSQ_Produto);
    pr.edit(QStringLiteral("DESCRICAO_ETIQUETA"), tr("Descrição Etiqueta"));
    // This list takes no parameter from the product: it holds all the conservation types, sorted
    // by description for the drop-down.
    Q_Tipo_Conservacao =
        Consulta(QStringLiteral("Q_Tipo_Conservacao"),
                 {QStringLiteral("SELECT /*PRG# 1737*/ ID_TIPO_CONSERVACAO, DESCRICAO FROM "
                                 "ZELTA_VEN.TIPO_CONSERVACAO ORDER BY DESCRICAO")});
    // Two sources meet in this combo box. The choice is read from and stored in the product's
    // ID_TIPO_CONSERVACAO, while the rows offered come from Q_Tipo_Conservacao. keyField names the
    // column that is matched with the product and listField the one the user reads, so a chosen
    // description ends up as its id.
    ID_TIPO_CONSERVACAO = ligaCampo(new plat::DBLookupComboBox(TS_Producao), DSQ_Produto,
                                    QStringLiteral("ID_TIPO_CONSERVACAO"));
    ID_TIPO_CONSERVACAO->keyField = QStringLiteral("ID_TIPO_CONSERVACAO");
    ID_TIPO_CONSERVACAO->listField = QStringLiteral("DESCRICAO");
    ID_TIPO_CONSERVACAO->setListSource(new plat::DataSource(Q_Tipo_Conservacao, this));
    pr.linha(ID_TIPO_CONSERVACAO, tr("Tipo Conservação"));
    DIAS_VALIDADE = pr.numero(QStringLiteral("DIAS_VALIDADE"), tr("Dias Validade"), 0);
    MOVIMENTACAO_PRODUCAO =
        pr.opcoes(QStringLiteral("MOVIMENTACAO_PRODUCAO"), tr("Movimentação Produto"),
                  {tr("Manual"), tr("Automático")}, {QStringLiteral("M"), QStringLiteral("A")});
    FORMA_MOVIMENTACAO =
        pr.opcoes(QStringLiteral("FORMA_MOVIMENTACAO"), {},
                  {tr("Com Código de Barras"), tr("Sem Código de Barras"), tr("Agrupar por Lote")},
                  {QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("L")});
    APURACAO_QUANTIDADE_EXPEDIDA =
        pr.opcoes(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA"), tr("Apuração do Estoque"),
                  {tr("Por Etiqueta"), tr("Por Peças da Etiqueta")},
                  {QStringLiteral("0"), QStringLiteral("1")});
    // Only the first button of each group is connected: "Por Etiqueta" runs ApuracaoClick and
    // "Manual" runs MovimentacaoClick. Choosing another option calls neither. Since the buttons
    // are taken by index, changing the order of the options changes which one triggers the
    // handler.
    plat::connectGuarded(APURACAO_QUANTIDADE_EXPEDIDA->button(0), &QAbstractButton::clicked, this,
                         [this](bool) { ApuracaoClick(); });
    plat::connectGuarded(MOVIMENTACAO_PRODUCAO->button(0), &QAbstractButton::clicked, this,
                         [this](bool) { MovimentacaoClick(); });

    Formulario re(TS_Rendimento, DSQ_Produto);
    CampoCodigo* rendimento =
        re.codigo(QStringLiteral("CODIGO_GRUPO_RENDIMENTO"),
                  QStringLiteral("DESCRICAO_GRUPO_RENDIMENTO"), tr("Grupo Rendimento"));
    CODIGO_GRUPO_RENDIMENTO = rendimento->codigo();
    pesquisas_.insert(QStringLiteral("CODIGO_GRUPO_RENDIMENTO"), rendimento->botao());
    // Leaving the yield group has three outcomes. An empty code clears the id and description in
    // silence, so the group is optional. An unknown or inactive group clears all three fields,
    // warns and keeps the user in the field. An active group fills in the id and the description
    // from its record.
    rendimento->saida([this] {
        const QVariant codigo = Campo(QStringLiteral("CODIGO_GRUPO_RENDIMENTO"));
        // Trimmed first, so a code made only of blanks counts as empty and isn't looked up.
        if (codigo.toString().trimmed().isEmpty()) {
            Define(QStringLiteral("ID_GRUPO"), {});
            Define(QStringLiteral("DESCRICAO_GRUPO_RENDIMENTO"), {});
            return;
        }
        auto g = BuscaRegistro(QStringLiteral("ZELTA_PCP.GRUPO"),
                               QStringLiteral("ID_GRUPO, DESCRICAO, ATIVO"),
                               QStringLiteral("CODIGO_GRUPO"), codigo);
        // One test covers both a code with no record and a group whose ATIVO is anything but the
        // text "1"; both get the same warning. The null check must stay first, as `g` is read
        // right after it.
        if (!g || g->valor(QStringLiteral("ATIVO")) != QLatin1String("1")) {
            // The fields are cleared before the message, so the rejected code is already gone from
            // the row when the dialog opens.
            Define(QStringLiteral("ID_GRUPO"), {});
            Define(QStringLiteral("DESCRICAO_GRUPO_RENDIMENTO"), {});
            Define(QStringLiteral("CODIGO_GRUPO_RENDIMENTO"), {});
            plat::MessageDlg(tr("Atenção! Família Rendimento Inativa no sistema!"),
                             plat::MsgDlgType::Warning, plat::mbOK);
            CODIGO_GRUPO_RENDIMENTO->setFocus();
            // Ends the handler, and the lines below count on that: for an unknown code `g` is
            // null, and reading its values would fail. It comes after the focus call, which
            // otherwise wouldn't run.
            plat::Abort();
        }
        Define(QStringLiteral("ID_GRUPO"), g->valor(QStringLiteral("ID_GRUPO")));
        Define(QStringLiteral("DESCRICAO_GRUPO_RENDIMENTO"), g->valor(QStringLiteral("DESCRICAO")));
    });
    re.marca(QStringLiteral("RENDIMENTO_COMPOSTO"), tr("Rendimento Composto"));
    re.marca(QStringLiteral("PERTENCE_VARIAS_FAMILIAS"),
             tr("Pertence a Várias Famílias de Rendimento"));
    Formulario rc(TS_Recepcao, DSQ_Produto);
    rc.marca(QStringLiteral("UTILIZA_ATUALIZACAO_ETQ_RECP"),
             tr("Realiza Processo de Atualização de Etiqueta Recepcionada"));
}

// Fills the INDEA page with the registration number, the packaging and its unit, all on the
// product row.
void TF_Material_Detalhe_Produto::MontaIndea() {
    Formulario f(TS_INDEA, DSQ_Produto);
    REGISTRO_MINISTERIO = f.edit(QStringLiteral("REGISTRO_MINISTERIO"), tr("Nº Registro INDEA"));
    CampoCodigo* embalagem = f.codigo(QStringLiteral("CODIGO_EMBALAGEM_INDEA"),
                                      QStringLiteral("DESCRICAO_INDEA"), tr("Embalagem"));
    CODIGO_EMBALAGEM_INDEA = embalagem->codigo();
    // The product keeps this code in CODIGO_EMBALAGEM_INDEA, but the registry's key column is
    // CODIGO_EMBALAGEM, so the two names differ on purpose. The packaging type below has no such
    // check here.
    embalagem->verifica(QStringLiteral("ZELTA_MAT.EMBALAGEM"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_EMBALAGEM"), tr("Embalagem não cadastrada!"));
    CampoCodigo* tipo = f.codigo(QStringLiteral("CODIGO_TIPO_EMBALAGEM"),
                                 QStringLiteral("DESCRICAO_TIPO_EMBALAGEM"), tr("Tipo Embalagem"));
    CODIGO_TIPO_EMBALAGEM = tipo->codigo();
    UNIDADE_MEDIDA_INDEA = f.edit(QStringLiteral("UNIDADE_MEDIDA_INDEA"), tr("Unidade Medida"));
}

void TF_Material_Detalhe_Produto::MontaListas() {
    // Lays out a list page as a row of three buttons above the grid. The button pointers are
    // passed by reference so the members are set here. The page must not have a layout yet, and
    // the grid must already exist, because it is placed under the buttons.
    auto botoes = [this](QWidget* pagina, plat::Grid* grade, const QString& nome,
                         QToolButton*& adiciona, QToolButton*& modifica, QToolButton*& exclui) {
        auto* v = new QVBoxLayout(pagina);
        auto* linha = new QHBoxLayout;
        auto botao = [&](const QString& prefixo, const QString& texto) {
            auto* b = new QToolButton(pagina);
            // Prefix and list name make the object name: "B_Adiciona_" and "EAN13" give
            // "B_Adiciona_EAN13", the same as the member's name.
            b->setObjectName(prefixo + nome);
            b->setText(texto);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            linha->addWidget(b);
            return b;
        };
        adiciona = botao(QStringLiteral("B_Adiciona_"), tr("Adiciona"));
        modifica = botao(QStringLiteral("B_Modifica_"), tr("Modifica"));
        exclui = botao(QStringLiteral("B_Exclui_"), tr("Exclui"));
        linha->addStretch(1);
        v->addLayout(linha);
        v->addWidget(grade, 1);
    };

    // ---- "Idiomas"
    Q_Descricao = Consulta(
        QStringLiteral("Q_Descricao"),
        {QStringLiteral(
             "SELECT /*PRG# 1737*/ P.ID_PRODUTO_PCP, P.ID_IDIOMA, P.SEQUENCIAL_PRODUTO,"),
         QStringLiteral("       DECODE(I.UNICODE, 0, SUBSTR(P.DESCRICAO, 1, 255), '(UNICODE)') "
                        "DESCRICAO,"),
         QStringLiteral("       DECODE(I.UNICODE, 0, SUBSTR(P.DESCRICAO_MINISTERIO, 1, 255), "
                        "'(UNICODE)') DESCRICAO_MINISTERIO,"),
         QStringLiteral("       I.DESCRICAO IDIOMA"),
         QStringLiteral("  FROM ZELTA_VEN.PRODUTO_PCP P, ZELTA_PCP.IDIOMA I"),
         QStringLiteral(" WHERE I.ID_IDIOMA = P.ID_IDIOMA AND P.SEQUENCIAL_PRODUTO = "
                        ":SEQUENCIAL_PRODUTO"),
         QStringLiteral(" ORDER BY P.ID_PRODUTO_PCP")});
    // The class that edits the rows also prepares their query, receiving the update object and the
    // product source along with it. This is done before the grid and the child window are attached
    // to the query.
    TF_Produto_Detalhe_Descricao::Prepara(Q_Descricao, &Upd_Descricao, DSQ_Produto);
    DS_Descricao = new plat::DataSource(Q_Descricao, this);
    // The descriptions in this grid are for display. For an idiom whose UNICODE is 0 the query
    // returns the first 255 characters, so a text of 300 loses its last 45 in the list; for other
    // idioms it shows "(UNICODE)" in place of the text.
    DBGrid_Descricao = Grade(TS_Idiomas, QStringLiteral("DBGrid_Descricao"), Q_Descricao,
                             {{.fieldName = QStringLiteral("ID_IDIOMA"), .title = tr("Código")},
                              {.fieldName = QStringLiteral("IDIOMA"), .title = tr("Idioma")},
                              {.fieldName = QStringLiteral("DESCRICAO"), .title = tr("Descrição")},
                              {.fieldName = QStringLiteral("DESCRICAO_MINISTERIO"),
                               .title = tr("Descrição Ministério")}});
    botoes(TS_Idiomas, DBGrid_Descricao, QStringLiteral("Descricao"), B_Adiciona_Descricao,
           B_Modifica_Descricao, B_Exclui_Descricao);
    listaDescricao_ =
        new ListaSubregistros(DBGrid_Descricao, B_Adiciona_Descricao, B_Modifica_Descricao,
                              B_Exclui_Descricao, QStringLiteral("PopupMenu_Descricao"));
    // The product is saved first because the descriptions are selected by SEQUENCIAL_PRODUTO, and
    // a new product needs its row before it can have any. The first reopening makes the query
    // follow the saved product before the window adds to it; the second brings the new row into
    // the grid with its idiom name, which comes from the join.
    plat::connectGuarded(B_Adiciona_Descricao, &QToolButton::clicked, this, [this](bool) {
        GravaParaFilho(false);
        ReabreFilho(Q_Descricao);
        F_Produto_Detalhe_Descricao->NovoRegistro(Q_Descricao);
        ReabreFilho(Q_Descricao);
    });
    plat::connectGuarded(B_Modifica_Descricao, &QToolButton::clicked, this, [this](bool) {
        GravaParaFilho(false);
        // Tested after the save, so pressing "Modifica" on an empty list still saves the product
        // and then does nothing more.
        if (Q_Descricao->isEmpty()) return;
        F_Produto_Detalhe_Descricao->AlteraRegistro(Q_Descricao);
        ReabreFilho(Q_Descricao);
    });
    // Deleting a description does not save the product first.
    plat::connectGuarded(B_Exclui_Descricao, &QToolButton::clicked, this, [this](bool) {
        if (Q_Descricao->isEmpty()) return;
        F_Produto_Detalhe_Descricao->ExcluiRegistro(Q_Descricao);
    });

    // ---- "GTIN"
    Q_EAN13 = Consulta(QStringLiteral("Q_EAN13"), {});
    TF_ProdutoDetalheGuiaEan13::Prepara(Q_EAN13, &Upd_EAN13, DSQ_Produto);
    DS_EAN13 = new plat::DataSource(Q_EAN13, this);
    DBGrid_EAN13 =
        Grade(TS_GTIN, QStringLiteral("DBGrid_EAN13"), Q_EAN13,
              {{.fieldName = QStringLiteral("CODIGO_EMPRESA"), .title = tr("Código Empresa")},
               {.fieldName = QStringLiteral("CODIGO_EAN"), .title = tr("Código Barras")},
               {.fieldName = QStringLiteral("EMPRESA"), .title = tr("Empresa")},
               {.fieldName = QStringLiteral("DESCRICAO_PADRAO"), .title = tr("Padrão")}});
    botoes(TS_GTIN, DBGrid_EAN13, QStringLiteral("EAN13"), B_Adiciona_EAN13, B_Modifica_EAN13,
           B_Exclui_EAN13);
    listaEan_ = new ListaSubregistros(DBGrid_EAN13, B_Adiciona_EAN13, B_Modifica_EAN13,
                                      B_Exclui_EAN13, QStringLiteral("PopupMenu_EAN13"));
    // One handler serves the three buttons: 0 adds, 1 changes, 2 deletes. The product is saved in
    // all three cases, even when the list is empty and there is nothing to change or delete. Only
    // adding reopens the query beforehand; the other two work on the row that is current in the
    // grid, which a reopening could move.
    auto gtin = [this](int operacao) {
        GravaParaFilho(false);
        if (operacao == 0) {
            ReabreFilho(Q_EAN13);
            F_ProdutoDetalheGuiaEan13->NovoRegistro(Q_EAN13);
        } else if (!Q_EAN13->isEmpty()) {
            if (operacao == 1)
                F_ProdutoDetalheGuiaEan13->AlteraRegistro(Q_EAN13);
            else
                F_ProdutoDetalheGuiaEan13->ExcluiRegistro(Q_EAN13);
        }
    };
    // Each slot holds its own copy of `gtin`, which captured only the window pointer, so the slots
    // stay usable after MontaListas has returned.
    plat::connectGuarded(B_Adiciona_EAN13, &QToolButton::clicked, this, [gtin](bool) { gtin(0); });
    plat::connectGuarded(B_Modifica_EAN13, &QToolButton::clicked, this, [gtin](bool) { gtin(1); });
    plat::connectGuarded(B_Exclui_EAN13, &QToolButton::clicked, this, [gtin](bool) { gtin(2); });

    // ---- "Template Exportação": at most one template, created by "Modifica".
    qryTemplate = Consulta(QStringLiteral("qryTemplate"), {});
    TF_Material_Detalhe_Produto_Template::Prepara(qryTemplate, &updTemplate, DSQ_Produto);
    DS_Template = new plat::DataSource(qryTemplate, this);
    DBGrid_Template =
        Grade(TS_Template, QStringLiteral("DBGrid_Template"), qryTemplate,
              {{.fieldName = QStringLiteral("CODIGO_PRODUTO"), .title = tr("Produto")},
               {.fieldName = QStringLiteral("DESC_PRODUTO"), .title = tr("Descrição")}});
    // The helper always makes three buttons, and this page has no use for the first. A local
    // pointer receives it so it can be hidden and disabled, and the list helper below gets a null
    // pointer in its place.
    QToolButton* semAdiciona = nullptr;
    botoes(TS_Template, DBGrid_Template, QStringLiteral("Template"), semAdiciona,
           B_Modifica_Template, B_Exclui_Template);
    semAdiciona->hide();
    semAdiciona->setEnabled(false);
    // Has to follow the call to `botoes`, which gives the button its common caption; set earlier,
    // there would be no button to change.
    B_Exclui_Template->setText(tr("&Exclui"));
    new ListaSubregistros(DBGrid_Template, nullptr, B_Modifica_Template, B_Exclui_Template,
                          QStringLiteral("PopupMenu_Template"));
    plat::connectGuarded(B_Modifica_Template, &QToolButton::clicked, this, [this](bool) {
        GravaParaFilho(true);
        // Reopened after the save and before the test, so that whether a template exists is
        // decided for the product as saved. No row leads to a new record and an existing row to a
        // change, which is how a second template is avoided here.
        ReabreFilho(qryTemplate);
        if (qryTemplate->isEmpty())
            F_Material_Detalhe_Produto_Template->NovoRegistro(qryTemplate);
        else
            F_Material_Detalhe_Produto_Template->AlteraRegistro(qryTemplate);
        ReabreFilho(qryTemplate);
    });
    plat::connectGuarded(B_Exclui_Template, &QToolButton::clicked, this, [this](bool) {
        // Tested before the save, unlike in the GTIN handler: with no template, this button leaves
        // the product unsaved.
        if (qryTemplate->isEmpty()) return;
        GravaParaFilho(true);
        F_Material_Detalhe_Produto_Template->ExcluiRegistro(qryTemplate);
    });

    // ---- Lists shown here, edited by windows still to come.
    auto soLeitura = [this](QWidget* pagina, const QString& nome, plat::Query* q,
                            const QList<plat::GridColumn>& colunas) {
        // The grid is created first and then given to a layout that fills the whole page. As with
        // `botoes`, the page must not have a layout yet, so a page uses one helper or the other.
        plat::Grid* g = Grade(pagina, nome, q, colunas);
        (new QVBoxLayout(pagina))->addWidget(g);
        return g;
    };
    // The product join supplies the code and description of the component, not of the product
    // being edited. The warehouse is a left join, so a component without one still appears, with
    // its name empty; an inner join would drop it from the list.
    Q_Composicao =
        Consulta(QStringLiteral("Q_Composicao"),
                 {QStringLiteral("SELECT /*PRG# 1737*/ C.*, P.CODIGO_PRODUTO, P.DESCRICAO, A.NOME"),
                  QStringLiteral("  FROM ZELTA_VEN.COMPOSICAO C"),
                  QStringLiteral("  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = "
                                 "C.SEQUENCIAL_PRODUTO_FILHO"),
                  QStringLiteral("  LEFT JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = "
                                 "C.CODIGO_ALMOXARIFADO"),
                  QStringLiteral(" WHERE C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                  QStringLiteral(" ORDER BY C.SEQUENCIAL_COMPOSICAO")});
    DBGrid_Composicao = soLeitura(
        TS_Composicao, QStringLiteral("DBGrid_Composicao"), Q_Composicao,
        {{.fieldName = QStringLiteral("CODIGO_ALMOXARIFADO"), .title = tr("Almoxarifado")},
         {.fieldName = QStringLiteral("CODIGO_PRODUTO"), .title = tr("Produto")},
         {.fieldName = QStringLiteral("DESCRICAO"), .title = tr("Descrição")},
         {.fieldName = QStringLiteral("QUANTIDADE"), .title = tr("Quantidade")},
         {.fieldName = QStringLiteral("PERCENTUAL_FINANCEIRO"), .title = tr("%Financeiro")},
         {.fieldName = QStringLiteral("PERCENTUAL_PESO"), .title = tr("% Peso")}});
    // The join goes through PRODUTO_SUBSTITUIDO while the filter uses SEQUENCIAL_PRODUTO, so each
    // row shows the other product of the pair.
    Q_Grupo_Produto =
        Consulta(QStringLiteral("Q_Grupo_Produto"),
                 {QStringLiteral(
                      "SELECT /*PRG# 1737*/ G.*, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO"),
                  QStringLiteral("  FROM ZELTA_VEN.GRUPO_PRODUTO G"),
                  QStringLiteral("  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = "
                                 "G.PRODUTO_SUBSTITUIDO"),
                  QStringLiteral(" WHERE G.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                  QStringLiteral(" ORDER BY G.ID_GRUPO_PRODUTO")});
    DBGrid_Grupo_Produto =
        soLeitura(TS_Similares, QStringLiteral("DBGrid_Grupo_Produto"), Q_Grupo_Produto,
                  {{.fieldName = QStringLiteral("CODIGO_PRODUTO"), .title = tr("Produto")},
                   {.fieldName = QStringLiteral("DESCRICAO_PRODUTO"), .title = tr("Descrição")}});
    // The aliases ending in FILHO mark the columns as the similar product's, and the grid's field
    // names must match them. Renaming one in the SQL means renaming it below as well.
    Q_Similar_Pallet =
        Consulta(QStringLiteral("Q_Similar_Pallet"),
                 {QStringLiteral("SELECT /*PRG# 1737*/ S.*, P.CODIGO_PRODUTO CODIGO_PRODUTO_FILHO, "
                                 "P.DESCRICAO PRODUTO_FILHO"),
                  QStringLiteral("  FROM ZELTA_VEN.PRODUTO_SIMILAR_PALLET S"),
                  QStringLiteral("  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = "
                                 "S.SEQUENCIAL_PRODUTO_FILHO"),
                  QStringLiteral(" WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                  QStringLiteral(" ORDER BY S.ID_PRODUTO_SIMILAR_PALLET")});
    DBGrid_Similar_Pallet =
        soLeitura(TS_Similar_Pallet, QStringLiteral("DBGrid_Similar_Pallet"), Q_Similar_Pallet,
                  {{.fieldName = QStringLiteral("CODIGO_PRODUTO_FILHO"), .title = tr("Produto")},
                   {.fieldName = QStringLiteral("PRODUTO_FILHO"), .title = tr("Descrição")}});
    // A prescription whose crop is not registered is still listed, with a blank description,
    // because of the left join. The id is selected for ordering and identification, though the
    // grid shows only the crop.
    Q_Receituario = Consulta(
        QStringLiteral("Q_Receituario"),
        {QStringLiteral("SELECT /*PRG# 1737*/ R.ID_RECEITUARIO, C.DESCRICAO DESCRICAO_CULTURA"),
         QStringLiteral("  FROM ZELTA_AGR.RECEITUARIO R"),
         QStringLiteral("  LEFT JOIN ZELTA_AGR.CULTURA C ON C.ID_CULTURA = R.ID_CULTURA"),
         QStringLiteral(" WHERE R.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
         QStringLiteral(" ORDER BY R.ID_RECEITUARIO")});
    DBGrid_Receituario = soLeitura(
        TS_Receituario, QStringLiteral("DBGrid_Receituario"), Q_Receituario,
        {{.fieldName = QStringLiteral("DESCRICAO_CULTURA"), .title = tr("Descrição Cultura")}});
}
