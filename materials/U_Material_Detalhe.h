#pragma once
// The material editor "Detalhes Suprimento": one material of the list window's data set,
// its product rows (LinhasProduto, which the editor owns and lends to the windows that edit
// them) and its unit conversions, saved in one transaction with the posting of the material
// to the integration service.
//
// The class is implemented over several files, one concern each:
//   U_Material_Detalhe.cpp           the window: header, tabs, bound controls, lists
//   U_Material_Detalhe_Campos.cpp    lookups, field and exit steps, kind layout, show
//   U_Material_Detalhe_Gravacao.cpp  defaults, checks, the save, commit hook, delete, close
//   U_Material_Detalhe_Faturamento.cpp the billing tab's box and button
//   U_Material_Detalhe_Conversoes.cpp the conversions list
#include "framework/C_DetailGrid2.h"
#include "materials/LinhasProduto.h"
#include "platform/DataControls.h"
#include "platform/Grid.h"
#include "platform/NumericEdit.h"

#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QComboBox;
class QDateEdit;
class TF_Material_Detalhe_Conversao_Unidade;
class TF_Material_Detalhe_Unidade_Equivalente;
class TF_Detalhe_Material_Enderecamento;
class TF_Material_Detalhe_Fornecimento;
class TF_Material_Detalhe_Observacao;

class TF_Material_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `dsMaterial` is the list window's data source (DS_Material) over Q_Material.
    explicit TF_Material_Detalhe(plat::DataSource* dsMaterial, QWidget* parent = nullptr);
    ~TF_Material_Detalhe() override;

    // ---- Editor fields
    QString Tipo_Operacao = QStringLiteral("N");  // "I", "U" or "N"
    QString EnviaWebHooks = QStringLiteral("N");  // "S": post at the next commit
    // 1 while a sub-record button saves the main record on its own: the commit hook then
    // leaves the default conversion alone.
    int Tag = 0;

    plat::DataSource* DS_Material;

    // ---- Header
    plat::DBEdit* CODIGO_MATERIAL;
    plat::DBEdit* NOME;
    plat::DBEdit* CODIGO_FAMILIA;
    plat::DBEdit* FAMILIA;
    plat::DBEdit* CODIGO_GRUPO;
    plat::DBEdit* GRUPO;
    plat::DBRadioGroup* TIPO_MATERIAL;

    QTabWidget* PageControl1;
    QWidget* TS_Geral;
    QWidget* TS_Estoque;
    QWidget* TS_Compra;
    QWidget* TS_Faturamento;
    QWidget* TS_EFD;
    QWidget* TS_Produtos;
    QWidget* TS_Observacao;
    QWidget* TS_Historico;
    QWidget* TS_Bloqueio;

    // ---- "Geral"
    plat::DBMemo* OBSERVACAO;
    plat::DBEdit* CODIGO_IDENTIFICACAO;
    plat::DBEdit* DESCRICAO_IDENTIFICACAO;
    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* UNIDADE_MEDIDA;
    plat::DBEdit* CODIGO_MARCA;
    plat::DBEdit* DESCRICAO_MARCA;
    plat::DBRadioGroup* XYZ;
    plat::DBCheckBox* APLICACAO_DIRETA;
    plat::DBNumericEdit* PESO_BRUTO;
    plat::DBNumericEdit* PESO_LIQUIDO;
    QWidget* Panel_Classificacao;
    plat::DBEdit* CODIGO_CLASSIFICACAO_FISCAL;
    plat::DBEdit* DESCRICAO_CLASSIFICACAO_FISCAL;
    plat::DBEdit* CODIGO_NCM;
    QWidget* Panel_Etiqueta;
    plat::DBEdit* ID_LAYOUT_EXP;
    plat::DBEdit* DESCRICAO_LAYOUT_EXP;
    plat::DBCheckBox* UTILIZA_LOTE_VALIDADE;
    plat::DBCheckBox* DESTACA_IPI_BASE_CALCULO_ICMS;
    QWidget* Panel_CodigoBarra;
    plat::DBEdit* CODIGO_BARRA;
    plat::DBRadioGroup* PADRAO_CODIGO_BARRA;
    plat::Grid* DBGrid_Unidade_Equivalente;

    // ---- "Estoque"
    QWidget* Panel_Durabilidade;
    plat::DBNumericEdit* DURABILIDADE_EPI;
    plat::DBRadioGroup* TIPO_VALIDACAO_DURABILIDADE;
    plat::DBEdit* CODIGO_TIPO_DEVOLUCAO;
    plat::DBEdit* DESCRICAO_TIPO_DEVOLUCAO;
    plat::DBEdit* CODIGO_ALMOXARIFADO;
    plat::DBEdit* NOME_ALMOXARIFADO;
    QGroupBox* GB_Transferencia;
    plat::DBEdit* CODIGO_GRUPO_ICMS;
    plat::DBEdit* DESCRICAO;
    QLabel* L_Ultima_Entrada;
    QLabel* L_Ultima_Saida;
    QLabel* L_Estoque_Atual;
    plat::DBNumericEdit* CUSTO_MERCADO;
    plat::DBEdit* ID_GRUPO_PICKING;
    plat::DBEdit* DESCRICAO_GRUPO_PICKING;
    plat::Grid* DBGrid_Estoque;
    plat::Grid* DBGrid_Enderecamento;

    // ---- "Compra"
    plat::DBNumericEdit* LEAD_TIME;
    plat::DBRadioGroup* FORMA_COMPRA;
    plat::DBNumericEdit* LOTE_ECONOMICO;
    plat::Grid* DBGrid_Conversao_Unidade;
    QToolButton* B_Adiciona_Conversao;
    QToolButton* B_Modifica_Conversao;
    QToolButton* B_Exclui_Conversao;
    plat::Grid* DBGrid_Fornecimento;

    // ---- "Faturamento"
    plat::DBCheckBox* HABILITA_FATURAMENTO;
    plat::DBEdit* CODIGO_LINHA;  // of the product row
    plat::DBEdit* DESCRICAO_LINHA;
    plat::DBEdit* CODIGO_GRUPO_ICMS_PRODUTO;  // of the product row
    plat::DBEdit* DESCRICAO_GRUPO_ICMS_PRODUTO;
    QToolButton* B_Gerar_Produto;
    QGroupBox* GB_Faturamento_Servicos;
    plat::DBComboBox* TIPO_SERVICO;
    plat::DBComboBox* QUANTIDADE_SERVICO;
    plat::DBEdit* CODIGO_ATIVIDADE;
    plat::DBEdit* DESCRICAO_ATIVIDADE;

    // ---- "EFD"
    plat::DBEdit* CODIGO_TIPO_EFD;
    plat::DBEdit* DESC_TIPO_EFD;
    plat::DBEdit* CODIGO_GENERO;
    plat::DBEdit* DESC_GENERO;
    plat::DBEdit* CODIGO_CLASSIFICACAO;
    plat::DBEdit* DESC_CLASSIFICACAO;
    plat::DBEdit* CODIGO_EX_IPI;
    plat::DBEdit* CODIGO_LST;
    plat::DBNumericEdit* ALIQUOTA_ICMS_INTERNO;
    plat::DBEdit* CODIGO_PRODUTO_ANP;
    plat::DBNumericEdit* ANP_PERCENTUAL_MIXGN;
    plat::DBEdit* NUMERO_RECOPI;
    plat::DBCheckBox* PAPEL_IMUNE;
    plat::DBEdit* DESCRICAO_PRODUTO_ANP;

    // ---- Satellite lists
    plat::Grid* DBGrid_Produto;
    plat::Grid* DBGrid_Observacao;
    plat::Grid* DBGrid_Historico;
    plat::Grid* DBGrid_Bloqueio;

    // ---- Data sets owned by the editor
    plat::Query* Q_Conversao_Unidade;
    plat::UpdateSql Upd_Conversao_Unidade;
    plat::DataSource* DS_Conversao_Unidade;
    // The material's product rows and their rules; Q_Produto and DSQ_Produto are its data
    // set and data source, named here for the editor's own controls.
    LinhasProduto* Linhas_Produto;
    plat::Query* Q_Produto;
    plat::DataSource* DSQ_Produto;
    plat::Query* Q_Fornecimento;
    plat::Query* Q_Informativo;
    plat::Query* Q_Bloqueio;
    plat::Query* Q_Unidade_Equivalente;
    plat::Query* Q_Observacao_Material;
    plat::Query* Q_Estoque;
    plat::Query* Q_Enderecamento;
    plat::Query* Q_Historico;

    TF_Material_Detalhe_Conversao_Unidade* F_Material_Detalhe_Conversao_Unidade;

    // ---- Sub-record lists and their editors (U_Material_Detalhe_Sublistas.cpp)
    plat::UpdateSql Upd_Unidade_Equivalente;
    plat::DataSource* DS_Unidade_Equivalente = nullptr;
    plat::UpdateSql Upd_Enderecamento;
    plat::DataSource* DS_Enderecamento = nullptr;
    plat::UpdateSql Upd_Fornecimento;
    plat::DataSource* DS_Fornecimento = nullptr;
    plat::UpdateSql Upd_Observacao_Material;
    plat::DataSource* DS_Observacao_Material = nullptr;
    plat::Query* Q_Cota_Produto = nullptr;
    plat::UpdateSql Upd_Cota_Produto;
    plat::Grid* DBGrid_Cota_Produto = nullptr;
    TF_Material_Detalhe_Unidade_Equivalente* F_Material_Detalhe_Unidade_Equivalente = nullptr;
    TF_Detalhe_Material_Enderecamento* F_Detalhe_Material_Enderecamento = nullptr;
    TF_Material_Detalhe_Fornecimento* F_Material_Detalhe_Fornecimento = nullptr;
    TF_Material_Detalhe_Observacao* F_Material_Detalhe_Observacao = nullptr;
    // Buttons of a list by its name ("Unidade_Equivalente", "Enderecamento", "Fornecimento",
    // "Observacao", "Cota", "Conversao"): B_Adiciona_, B_Modifica_, B_Exclui_ + <lista>.
    QToolButton* Botao(const QString& nome) const;
    QToolButton* B_Tabela_Preco = nullptr;
    QComboBox* CB_Tabela_Historico = nullptr;
    QDateEdit* DT_Inicial_Historico = nullptr;
    QDateEdit* DT_Final_Historico = nullptr;
    QToolButton* B_Pesquisa_Historico = nullptr;
    void PesquisaHistorico();
    // The history filter as every opening starts it.
    void MostraHistoricoFiltro();
    void B_Exclui_FornecimentoClick();
    void B_Exclui_EnderecamentoClick();
    void B_Adiciona_CotaClick();
    void EscreveCotas();
    void B_Exclui_CotaClick();
    void B_Tabela_PrecoClick();
    void AjustaCotas();

    // ---- "Produtos": the product rows' buttons. The product editor sits in a layer above the
    // materials: LigaEditorProduto (set once by the module before any material editor is
    // created) plugs it in and sets AbreEditorProduto ("I" new, "U" alter, "E" delete, on
    // Q_Produto's current row). Without it the buttons stay disabled.
    std::function<void(const QString& operacao)> AbreEditorProduto;
    static inline std::function<void(TF_Material_Detalhe&)> LigaEditorProduto;
    void B_Adiciona_ProdutoClick();
    void B_Modifica_ProdutoClick();
    void B_Exclui_ProdutoClick();
    // "Adiciona" only while the material has no product row; the others on a row.
    void AjustaBotoesProduto();

    // ---- Lookup and registry buttons, by field name
    QToolButton* Pesquisa(const QString& campo) const;
    QToolButton* Cadastro(const QString& campo) const;

    // ---- Operations others call
    // Saves the main record as a sub-record button does (into edit first, save, back into
    // edit), under the given Tag.
    void GravaPrincipal(int tag);
    // Kind layout (show and a click on the kind radio).
    void AplicaLayoutTipo();
    void HabilitaFaturamentoClick();
    void B_Gerar_ProdutoClick();
    void B_Adiciona_ConversaoClick();
    void B_Modifica_ConversaoClick();
    void B_Exclui_ConversaoClick();

    void Novo() override;
    // The base save; once saved, the material keeps its kind and code.
    void Grava() override;
    void FormShow() override;
    bool FormClose() override;
    void B_NovoClick() override;

    // Run by the list window's data set (installed on it when the editor is created).
    void Q_MaterialNewRecord(plat::Query& q);
    void Q_MaterialBeforePost(plat::Query& q);
    void Q_MaterialAfterPost(plat::Query& q);
    void Q_MaterialBeforeDelete(plat::Query& q);
    void OnCommitMaterial(bool excluindo);

protected:
    void retranslateUi() override;

private:
    // Layout helpers (U_Material_Detalhe.cpp)
    struct Linhas;
    plat::DBEdit* Edit(QWidget* pai, const QString& campo, bool leitura = false);
    plat::Grid* Grade(QWidget* pai, const QString& nome, plat::Query* q,
                      const QList<plat::GridColumn>& colunas);
    plat::Query* Consulta(const QString& nome, const QStringList& sql);
    void MontaCabecalho(QWidget* pai);
    void MontaGeral();
    void MontaEstoque();
    void MontaCompra();
    void MontaFaturamento();
    void MontaEFD();
    void MontaListas();
    void MontaProdutos();
    void MontaConversoes();

    // Field steps (U_Material_Detalhe_Campos.cpp)
    struct Pesquisa_;
    void LigaPesquisas();
    void NovaPesquisa(const QString& campo, plat::DBEdit* edit, std::function<QVariant()> abre,
                      std::function<void()> saida);
    void CodigoMaterialExit();
    void FamiliaExit();
    void CopiaPadroesFamilia();
    void GrupoExit();
    void AlmoxarifadoExit();
    void GrupoPickingExit();
    void LayoutExit();
    void ClassificacaoFiscalExit();
    void AtividadeExit();
    void CodigoProdutoAnpExit();
    void PapelImuneClick();
    void TabChange(int index);
    void AbreListas();
    void AbreEstoque();
    void AjustaFaturamento();
    QVariant Campo(const QString& nome) const;
    void Define(const QString& nome, const QVariant& valor);
    QString Tipo() const;
    bool Inserindo() const;
    bool Visivel() const;

    // Save steps (U_Material_Detalhe_Gravacao.cpp)
    void InstalaEventosMaterial();
    void PosicionaFoco(QWidget* tab, QWidget* campo);
    void GravaFornecedoresDoGrupo();
    void PostaIntegracao();
    bool ProdutoPrincipalSemCota();

    // Sub-record lists (U_Material_Detalhe_Sublistas.cpp)
    void MontaSublistas();
    // Buttons above the grid and a popup menu with their items; a double click modifies.
    void LigaLista(plat::Grid* grade, const QString& nome, std::function<void()> adiciona,
                   std::function<void()> modifica, std::function<void()> exclui);
    void ReabreLista(plat::Query* q);
    QHash<QString, QToolButton*> botoesListas_;

    QHash<QString, QToolButton*> pesquisas_;
    QHash<QString, QToolButton*> cadastros_;
    QVariant codigoAoMostrar_;  // the code as it was when the editor was shown
    bool mostrando_ = false;
};

class TF_Material;
// Creates the list window's single material editor (owned by the window, released with it)
// and plugs it into the window's Novo, Altera (double click) and Exclui.
TF_Material_Detalhe* LigaEditorMaterial(TF_Material& lista);
