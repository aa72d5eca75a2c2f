#pragma once
// The product editor "Detalhes Produto": one product row of the material editor's Q_Produto
// (its data controls bound to DSQ_Produto) and the lists that hang from it. The row's
// defaults, checks and what follows its post are the product rows' own (LinhasProduto); this
// window adds its pages, lookups, the bar-code generation and its closing.
//
// Implemented over several files, one concern each:
//   U_Material_Detalhe_Produto.cpp         the window: header, pages, bound controls, lists
//   U_Material_Detalhe_Produto_Regras.cpp  show, exits, bar code, save and close
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/Grid.h"
#include "platform/NumericEdit.h"

#include <QLabel>
#include <QTabWidget>

class QGroupBox;
class QToolButton;
class TF_Material_Detalhe;
class LinhasProduto;
class ListaSubregistros;
class TF_ProdutoDetalheGuiaEan13;
class TF_Produto_Detalhe_Descricao;
class TF_Material_Detalhe_Produto_Template;

class TF_Material_Detalhe_Produto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Material_Detalhe_Produto(TF_Material_Detalhe* material);
    ~TF_Material_Detalhe_Produto() override;

    TF_Material_Detalhe* F_Material_Detalhe;
    plat::DataSource* DSQ_Produto;

    // ---- Fields of the window
    QVariant v_codigo_produto;  // the product code when the window was shown
    int V_PERMITE_ALTERAR_TARA_PRODUTO = 0;

    // ---- Header
    plat::DBEdit* CODIGO_PRODUTO;
    plat::DBEdit* DESCRICAO_PRODUTO;
    plat::DBEdit* DESCRICAO_FATURAMENTO;
    plat::DBEdit* DESCRICAO_EXPORTACAO;

    QTabWidget* PageControl1;
    QWidget* TS_Geral;
    QWidget* TS_Composicao;
    QWidget* TS_Similares;
    QWidget* TS_Idiomas;
    QWidget* TS_Informacoes;
    QWidget* TS_Certificado;
    QWidget* TS_Tabela_Nutricional;
    QWidget* TS_GTIN;
    QWidget* TS_Receituario;
    QWidget* TS_INDEA;
    QWidget* TS_Similar_Pallet;
    QWidget* TS_Template;

    // ---- "Geral"
    plat::DBEdit* CODIGO_LINHA;
    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* CODIGO_UNIDADE_PESO;
    plat::DBEdit* EMBALAGEM;
    plat::DBEdit* CODIGO_BARRA;
    plat::DBEdit* CODIGO_FICHA_TECNICA;
    QLabel* L_Documento;
    QToolButton* B_Documento_Mais;
    QToolButton* B_Documento_Menos;
    plat::DBEdit* OBSERVACAO;
    plat::DBRadioGroup* NATUREZA;
    QTabWidget* PC_Geral;
    QGroupBox* GB_Expedicao;
    QGroupBox* GB_Fiscal;
    plat::DBEdit* ESPECIE_VOLUME;
    plat::DBNumericEdit* QUANTIDADE_EMBALAGEM;
    plat::DBNumericEdit* PESO_BRUTO;
    plat::DBNumericEdit* PESO_LIQUIDO;
    plat::DBEdit* ID_EMBALAGEM;
    plat::DBCheckBox* ROMANEIO_COMPOSICAO;
    plat::DBEdit* CODIGO_CLASSIFICACAO_FISCAL;
    plat::DBCheckBox* DESTACA_IPI_BASE_CALCULO_ICMS;
    plat::DBEdit* CODIGO_GRUPO_ICMS;
    plat::DBCheckBox* SUBSTITUICAO_RETENCAO;
    plat::DBNumericEdit* VALOR_UNITARIO_RETENCAO;
    plat::DBNumericEdit* ALIQUOTA_RETENCAO;

    // ---- "Informações Complementares"
    QTabWidget* PC_Informacoes;
    QWidget* TS_Faturamento;
    QWidget* TS_Producao;
    QWidget* TS_Rendimento;
    QWidget* TS_Recepcao;
    plat::DBNumericEdit* EMBALAGEM_COLETIVA;
    plat::DBNumericEdit* EMBALAGEM_INDIVIDUAL;
    plat::DBCheckBox* UTILIZA_GANCHEIRA;
    plat::DBNumericEdit* TARA_GANCHEIRA;
    plat::DBNumericEdit* TARA_CARRETILHA;
    plat::DBLookupComboBox* ID_TIPO_CONSERVACAO;
    plat::DBNumericEdit* DIAS_VALIDADE;
    plat::DBRadioGroup* MOVIMENTACAO_PRODUCAO;
    plat::DBRadioGroup* FORMA_MOVIMENTACAO;
    plat::DBRadioGroup* APURACAO_QUANTIDADE_EXPEDIDA;
    plat::DBEdit* CODIGO_GRUPO_RENDIMENTO;

    // ---- "INDEA"
    plat::DBEdit* REGISTRO_MINISTERIO;
    plat::DBEdit* CODIGO_EMBALAGEM_INDEA;
    plat::DBEdit* CODIGO_TIPO_EMBALAGEM;
    plat::DBEdit* UNIDADE_MEDIDA_INDEA;

    // ---- Child lists, opened on show for the product's SEQUENCIAL_PRODUTO
    plat::Query* Q_Descricao;
    plat::UpdateSql Upd_Descricao;
    plat::DataSource* DS_Descricao;
    plat::Grid* DBGrid_Descricao;
    plat::Query* Q_EAN13;
    plat::UpdateSql Upd_EAN13;
    plat::DataSource* DS_EAN13;
    plat::Grid* DBGrid_EAN13;
    plat::Query* Q_Composicao;
    plat::Grid* DBGrid_Composicao;
    plat::Query* Q_Grupo_Produto;
    plat::Grid* DBGrid_Grupo_Produto;
    plat::Query* Q_Receituario;
    plat::Grid* DBGrid_Receituario;
    plat::Query* Q_Similar_Pallet;
    plat::Grid* DBGrid_Similar_Pallet;
    plat::Query* Q_Tipo_Conservacao;
    plat::Query* qryTemplate;
    plat::UpdateSql updTemplate;
    plat::DataSource* DS_Template;
    plat::Grid* DBGrid_Template;
    QToolButton* B_Modifica_Template;
    QToolButton* B_Exclui_Template;

    QToolButton* B_Adiciona_Descricao;
    QToolButton* B_Modifica_Descricao;
    QToolButton* B_Exclui_Descricao;
    QToolButton* B_Adiciona_EAN13;
    QToolButton* B_Modifica_EAN13;
    QToolButton* B_Exclui_EAN13;

    TF_ProdutoDetalheGuiaEan13* F_ProdutoDetalheGuiaEan13;
    TF_Produto_Detalhe_Descricao* F_Produto_Detalhe_Descricao;
    TF_Material_Detalhe_Produto_Template* F_Material_Detalhe_Produto_Template;

    // Registry buttons of windows of a layer still to come stay disabled, by field name.
    QToolButton* Cadastro(const QString& campo) const;
    QToolButton* Pesquisa(const QString& campo) const;

    // ---- Operations (U_Material_Detalhe_Produto_Regras.cpp)
    // "Novo" is disabled here and does nothing: a product row is added from the material.
    void B_NovoClick() override;
    void Novo1Click() override;
    void Grava() override;
    void FormShow() override;
    bool FormClose() override;
    // Exit of the product code: a new product's code must be free; then the bar code.
    void CodigoProdutoExit();
    // The product's EAN-13 from its EAN contract, when the configuration asks for it.
    void GeraCodigoBarra();
    // The first required child page among the tabs whose list is empty (LinhasProduto's).
    int PaginaFilhaVazia();
    void MostraPaginaFilha(int pagina);
    // A child button's save of the product: saved and put back into edit while it is being
    // inserted or edited; `filhas` false leaves the child lists unasked for that save.
    void GravaParaFilho(bool filhas);

    // ---- Document of the technical sheet and the enabling rules (..._Documento.cpp)
    // "+": a PDF chosen in a file dialog becomes the sheet's document.
    void DocumentoMaisClick();
    void DocumentoMenosClick();
    // A click on the label: "+" while it reads "Nenhum" (only while "+" is enabled), else the
    // document copied into the private folder and opened.
    void DocumentoClick();
    // The file a user may attach: a local path or file: URL of a regular file, else empty.
    static QString ArquivoLocal(const QString& caminhoOuUrl);
    void RomaneioComposicaoClick();
    void ApuracaoClick();
    void MovimentacaoClick();
    bool eventFilter(QObject* alvo, QEvent* e) override;

protected:
    void retranslateUi() override;

private:
    void MontaCabecalho(QWidget* pai);
    void MontaGeral();
    void MontaInformacoes();
    void MontaIndea();
    void MontaListas();
    plat::Query* Consulta(const QString& nome, const QStringList& sql);
    plat::Grid* Grade(QWidget* pai, const QString& nome, plat::Query* q,
                      const QList<plat::GridColumn>& colunas);
    void AbreFilhos();
    void ReabreFilho(plat::Query* q);
    bool Inserindo() const;
    bool Editando() const;
    QVariant Campo(const QString& nome) const;
    void Define(const QString& nome, const QVariant& valor);
    LinhasProduto* Linhas() const;
    void AplicaRetencao();
    void ClassificacaoExit();

    QHash<QString, QToolButton*> pesquisas_;
    QHash<QString, QToolButton*> cadastros_;
    ListaSubregistros* listaDescricao_ = nullptr;
    ListaSubregistros* listaEan_ = nullptr;
};

// Plugs the product editor into a material editor (its "Produtos" tab and the child-list
// checks of its product rows); the module sets it as TF_Material_Detalhe::LigaEditorProduto.
void LigaEditorProduto(TF_Material_Detalhe& material);
