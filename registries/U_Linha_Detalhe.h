#pragma once
// The product line editor "Detalhes Linha": the line's header, its sales agents, the
// cities and customers it is restricted to, its quota form, budget and accounting
// references and logistics rules.
//
// The agents, cities and customers of the line are kept in the editor until the line is
// saved and are written with it, in the save's transaction: a save that is refused or
// fails writes none of them, and closing without saving drops them.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

#include <functional>

class CampoCodigo;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TF_Linha_Detalhe_Representante;

class TF_Linha_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Linha_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);
    ~TF_Linha_Detalhe() override;

    // The list's setting: 1 when commitments are accounts of the unified chart.
    std::function<int()> plano_contas_unificado = [] { return 0; };

    plat::DBEdit* CODIGO_LINHA;
    plat::DBEdit* SIGLA;
    plat::DBEdit* DESCRICAO;
    plat::DBCheckBox* PERMITE_DESCONTO;
    plat::DBEdit* ORDEM_EXPEDICAO;
    plat::DBNumericEdit* DESCONTO_TROCA;
    plat::DBCheckBox* PRODUTO_TERCEIRO;
    plat::DBRadioGroup* ORIGEM;
    plat::DBCheckBox* PRODUTO_EXPORTACAO;

    QTabWidget* PageControl1;
    QWidget* TS_Representante;
    QWidget* TS_Cidade;
    QWidget* TS_Cliente;
    QWidget* TS_Cotas;
    QWidget* TS_Orcamento;
    QWidget* TS_Contabilidade;
    QWidget* TS_Logistica;

    // Agents.
    plat::Query* Q_Linha_Representante;
    plat::UpdateSql Upd_Linha_Representante;
    plat::DataSource* DS_Linha_Representante;
    TDBGrid* DBGrid_Representante;
    QToolButton* B_Adiciona_Representante;
    QToolButton* B_Modifica_Representante;
    QToolButton* B_Exclui_Representante;
    // Cities.
    plat::Query* Q_Linha_Cidade;
    plat::UpdateSql Upd_Linha_Cidade;
    plat::DataSource* DS_Linha_Cidade;
    TDBGrid* DBGrid_Cidade;
    QCheckBox* CheckBox_TodasCidades;
    QToolButton* B_Adiciona_Cidade;
    QToolButton* B_Exclui_Cidade;
    // Customers.
    plat::Query* Q_Linha_Cliente;
    plat::UpdateSql Upd_Linha_Cliente;
    plat::DataSource* DS_Linha_Cliente;
    TDBGrid* DBGrid_Cliente;
    QCheckBox* CheckBox_TodosClientes;
    QToolButton* B_Adiciona_Cliente;
    QToolButton* B_Exclui_Cliente;

    // Quotas.
    plat::DBRadioGroup* FORMA_APURACAO_COTA;
    plat::DBEdit* CODIGO_UNIDADE_QUANTIDADE;
    QToolButton* Pesquisa_CODIGO_UNIDADE_QUANTIDADE;
    plat::DBEdit* DESCRICAO_UNIDADE_QUANTIDADE;
    plat::DBEdit* CODIGO_UNIDADE_PESO;
    QToolButton* Pesquisa_CODIGO_UNIDADE_PESO;
    plat::DBEdit* DESCRICAO_UNIDADE_PESO;
    plat::DBEdit* CODIGO_MOEDA_FINANCEIRO;
    QToolButton* Pesquisa_CODIGO_MOEDA_FINANCEIRO;
    plat::DBEdit* DESCRICAO_MOEDA;
    // Budget and accounting.
    QLabel* Label_Empenho;
    QLabel* Label_Empenho_Vista;
    QLabel* Label_Empenho_Prazo;
    plat::DBEdit* CODIGO_OBJETO_CUSTO;
    QToolButton* Pesquisa_CODIGO_OBJETO_CUSTO;
    plat::DBEdit* OBJETO_CUSTO;
    plat::DBEdit* CODIGO_EMPENHO;
    QToolButton* Pesquisa_CODIGO_EMPENHO;
    plat::DBEdit* EMPENHO;
    plat::DBEdit* CODIGO_EMPENHO_VISTA;
    QToolButton* Pesquisa_CODIGO_EMPENHO_VISTA;
    plat::DBEdit* DESCRICAO_EMPENHO_VISTA;
    plat::DBEdit* CODIGO_EMPENHO_PRAZO;
    QToolButton* Pesquisa_CODIGO_EMPENHO_PRAZO;
    plat::DBEdit* DESCRICAO_EMPENHO_PRAZO;
    // Logistics.
    plat::DBCheckBox* VALIDA_PRODUCAO_EXPEDICAO;
    plat::DBCheckBox* VALIDA_PALLETIZACAO_EXPEDICAO;
    plat::DBRadioGroup* HABILITA_PEPS;
    plat::DBNumericEdit* DIAS_ALERTA_PEPS;
    plat::DBNumericEdit* DIAS_BLOQUEIO_PEPS;
    QLabel* Label_Local_Embarque;
    plat::DBRadioGroup* LOCAL_EMBARQUE;

    // The accounts of a commitment (unified chart): their ids, the cost centre and cost
    // object flags summed over them, and the cost objects allowed.
    plat::Query* Q_ContaContabil;

    TF_Linha_Detalhe_Representante* F_Linha_Detalhe_Representante;

    // Reads the accounts of the commitment, lists them in ZELTA.CLAUSULA_IN key 0 and
    // enables the cost object only when one of them has a cost centre.
    void verifica_conta_contabil(const QVariant& codigo_empenho);

    void FormShow() override;
    // Saves the line with its pending agents, cities and customers.
    void Grava() override;
    bool FormClose() override;

    void B_Adiciona_RepresentanteClick();
    void B_Modifica_RepresentanteClick();
    void B_Exclui_RepresentanteClick();
    void B_Adiciona_CidadeClick();
    void B_Exclui_CidadeClick();
    void B_Adiciona_ClienteClick();
    void B_Exclui_ClienteClick();

    void CODIGO_LINHAExit();
    void FORMA_APURACAO_COTAChange();
    void HABILITA_PEPSChange();
    void CODIGO_EMPENHOExit();

    // Lookups (button or F3 in the field).
    void Pesquisa_Unidade(plat::DBEdit* campo);
    void Pesquisa_CODIGO_MOEDA_FINANCEIROClick();
    void Pesquisa_CODIGO_OBJETO_CUSTOClick();
    void Pesquisa_Empenho(plat::DBEdit* campo);

private:
    plat::Query* Linha() const;
    bool Inserindo() const;
    QList<plat::Query*> SubListas() const;
    bool SubListasPendentes() const;
    // The three sub-lists for the line shown.
    void AbreSubListas();
    // Before an agent is added or changed: the line is saved and goes on being edited.
    void GravaEContinua();
    // Quota form: enables the fields of the choice; with `limpa` clears the others.
    void AplicaFormaApuracao(bool limpa);
    void AplicaPeps();
    void AtualizaTodos();
    // A new row of a sub-list from the code picked in the lookup.
    void AdicionaCidade(const QVariant& codigo);
    void AdicionaCliente(const QVariant& codigo);
    void ExcluiDaLista(plat::Query* q);
    // A code field with its lookup button and its read-only description, on one line.
    QWidget* LinhaCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo,
                         const QString& descricao, plat::DBEdit*& edit, QToolButton*& botao,
                         plat::DBEdit*& desc);
    // The grid's menu and keys: Insert adds, Alt+Enter modifies, Ctrl+Delete deletes.
    void MenuDaGrade(TDBGrid* grade, QToolButton* adiciona, QToolButton* modifica,
                     QToolButton* exclui);
    void OrdenaSubLista(TDBGrid* grade, const QString& campo);

    plat::DataSource* ds_;
    QHash<plat::DBEdit*, CampoCodigo*> campos_;
    bool aplicando_ = false;
};
