#pragma once
// The group editor "Detalhe Grupo": the group's header, its stock account (one per group or
// one per company), how its consumption is charged, its suppliers, users and transfer
// parameters, and the posting of a new, renamed or renumbered group inside its save.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"
#include "platform/NumericEdit.h"

class QAbstractButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TF_Grupo_Detalhe_Conta;
class TF_Grupo_Detalhe_Objeto_Empenho;
class TF_Grupo_Detalhe_Transferencia;
class TF_Grupo_Detalhe_Usuario;

class TF_Grupo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Grupo_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);
    ~TF_Grupo_Detalhe() override;

    // Header.
    plat::DBEdit* CODIGO_FAMILIA;
    QToolButton* Pesquisa_CODIGO_FAMILIA;
    plat::DBEdit* NOME_FAMILIA;
    plat::DBNumericEdit* CODIGO_GRUPO;
    plat::DBEdit* NOME_GRUPO;
    plat::DBComboBox* SEMANA_COMPRA;
    QWidget* Panel_Margem_Lucro;
    plat::DBNumericEdit* MARGEM_LUCRO;
    plat::DBNumericEdit* INDICE_TOLERANCIA;
    QWidget* Panel_Margem;
    plat::DBNumericEdit* MARGEM;
    plat::DBCheckBox* ATIVO;
    plat::DBCheckBox* GERA_SOLICITACAO_AUTOMATICA;

    QTabWidget* PageControl1;
    // "Contabilidade": one stock account, or the accounts per company.
    QWidget* TS_Contabilidade;
    QWidget* Panel_Conta_Unica;
    plat::DBEdit* NUMERO_CONTA;
    QToolButton* Pesquisa_NUMERO_CONTA;
    plat::DBEdit* CONTA_DESCRICAO;
    plat::DBEdit* CODIGO_HISTORICO;
    QToolButton* Pesquisa_CODIGO_HISTORICO;
    plat::DBEdit* DESCRICAO_HISTORICO;
    QWidget* Panel_Contas;
    TDBGrid* DBGrid_GrupoConta;
    QToolButton* B_Adiciona_GrupoConta;
    QToolButton* B_Modifica_GrupoConta;
    QToolButton* B_Exclui_GrupoConta;
    plat::DBCheckBox* UTILIZA_CUSTO_VENDA_PRODUTO;
    // "Consumo" charged to commitments.
    QWidget* TS_Consumo;
    QRadioButton* RB_Todas_Contas;
    QRadioButton* RB_Empenho_Unico;
    QRadioButton* RB_Diversos;
    plat::DBEdit* CODIGO_EMPENHO;
    QToolButton* Pesquisa_CODIGO_EMPENHO;
    plat::DBEdit* DESCRICAO;
    TDBGrid* DBGrid_Objeto_Empenho;
    QToolButton* B_Adiciona_Objeto;
    QToolButton* B_Exclui_Objeto;
    QToolButton* B_Assistente;
    // "Consumo" charged to accounts of the unified chart.
    QWidget* TS_Consumo_Contabil;
    QRadioButton* RB_Todas_Contas_Contabil;
    QRadioButton* RB_Conta_Unica;
    QRadioButton* RB_Diversos_Contabil;
    plat::DBEdit* CODIGO_EMPENHO_CONTABIL;
    QToolButton* Pesquisa_CODIGO_EMPENHO_CONTABIL;
    plat::DBEdit* DESCRICAO_CONTABIL;
    TDBGrid* DBGrid_GrupoObjetoEmpenho;
    QToolButton* B_Adiciona_Conta;
    QToolButton* B_Exclui_Conta;
    QToolButton* B_Modifica_Conta;
    // "Fornecedores", "Usuários", "Transferência".
    QWidget* TS_Fornecedores;
    TDBGrid* DBGrid_Fornecedor;
    QToolButton* B_Adiciona_Fornecedor;
    QToolButton* B_Exclui_Fornecedor;
    QWidget* TS_Usuarios;
    TDBGrid* DBGrid_Usuario;
    QToolButton* B_Adiciona_Usuario;
    QToolButton* B_Modifica_Usuario;
    QToolButton* B_Exclui_Usuario;
    QWidget* TS_Transferencia;
    TDBGrid* DBGrid_Transferencia;
    QToolButton* B_Adiciona_Transferencia;
    QToolButton* B_Modifica_Transferencia;
    QToolButton* B_Exclui_Transferencia;

    plat::Query* Q_Fornecedor;
    plat::UpdateSql UPD_Fornecedor;
    plat::Query* Q_Usuario;
    plat::UpdateSql UPD_Usuario;
    plat::Query* Q_Transferencia;
    plat::UpdateSql UPS_Transferecia;
    plat::Query* Q_Objeto_Empenho;
    plat::UpdateSql UPD_Objeto_Empenho;
    plat::Query* Q_GrupoObjetoEmpenho;
    plat::UpdateSql Upd_GrupoObjetoEmpenho;
    plat::Query* Q_GrupoConta;
    plat::UpdateSql Upd_GrupoConta;
    TF_Grupo_Detalhe_Conta* F_Grupo_Detalhe_Conta = nullptr;
    TF_Grupo_Detalhe_Transferencia* F_Grupo_Detalhe_Transferencia = nullptr;
    TF_Grupo_Detalhe_Objeto_Empenho* F_Grupo_Detalhe_Objeto_Empenho = nullptr;
    TF_Grupo_Detalhe_Usuario* F_Grupo_Detalhe_Usuario = nullptr;

    // The integration markers: the operation of the row being saved ("I" insert, "U"
    // update, "N" none) and whether the next save posts it ("S") or not ("N").
    QString Tipo_Operacao = QStringLiteral("N");
    QString EnviaWebHooks = QStringLiteral("N");

    void FormShow() override;
    bool FormClose() override;
    void Novo() override;

    // The defaults of a new group and the checks before it is posted, for the list's query.
    void Q_GrupoAfterInsert(plat::Query& q);
    void Q_GrupoBeforePost(plat::Query& q);
    // The posting hook: runs inside the save's transaction.
    void PostaGrupo(bool excluindo);

    void CODIGO_FAMILIAExit();
    void INDICE_TOLERANCIAExit();
    void B_Adiciona_FornecedorClick();
    void B_Exclui_FornecedorClick();
    void B_AssistenteClick();
    // The rows of the unified chart's accounts: the account's check, and after the post the
    // row written at once and the one-default rule.
    void ContaContabilBeforePost(plat::Query& q);
    void ContaContabilAfterPost(plat::Query& q);

private:
    plat::Query* Grupo() const;
    bool EmEdicao() const;
    // Saves a group not yet stored (or being edited, when `tambemEditando`) and puts it back
    // into edit, so that rows written at once name a group the database holds.
    void GravaAntes(bool tambemEditando);
    // The three buttons of a page's list, the page's grid, and what they open.
    void LigaLista(QWidget* pagina, TDBGrid* grade, const char* sufixo, QToolButton*& adiciona,
                   QToolButton*& modifica, QToolButton*& exclui, TF_DetailGridBase* editor,
                   plat::Query* dados);
    // (Re)opens the group's rows for its current codes.
    void AbreDetalhes();
    // The group's codes into a new row of its own.
    void CopiaGrupo(plat::Query& q);
    void Rele(plat::Query* dados);
    // Writes the pending change of `q` at once, outside the group's save; a failure drops it.
    void GravaJa(plat::Query* q);
    // The proposed code of a new group of `familia`.
    double ProximoGrupo(const QVariant& familia) const;
    // The three buttons of a consumption page, kept exclusive by hand: checking one from
    // code runs its handler.
    void Modo(QRadioButton* botao);
    void ModoClick(QRadioButton* botao, bool marcado);
    void AplicaModos();
    void AcessoConsumo(bool diversos, bool unico);
    plat::DataSource* ds_;
    plat::DataSource* DS_Fornecedor;
    plat::DataSource* DS_Usuario;
    plat::DataSource* DS_Transferencia;
    plat::DataSource* DS_Objeto_Empenho;
    plat::DataSource* DS_GrupoObjetoEmpenho;
    plat::DataSource* DS_GrupoConta;
    bool aplicandoModo_ = false;
};
