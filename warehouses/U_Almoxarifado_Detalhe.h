#pragma once
// The warehouse editor "Detalhes do Almoxarifado": the warehouse row of the list's data
// source, and below it the warehouse's storage addresses with their own editor and the
// blocking of an address.
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QToolButton;
class TF_Almoxarifado_Detalhe_Enderecamento;

class TF_Almoxarifado_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Almoxarifado_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);
    ~TF_Almoxarifado_Detalhe() override;

    plat::DataSource* DS_Almoxarifado;  // the list's
    plat::DBEdit* CODIGO_ALMOXARIFADO;
    plat::DBEdit* NOME;
    plat::DBEdit* LOCAL;
    plat::DBEdit* CODIGO_EMPRESA;
    QToolButton* Pesquisa_CODIGO_EMPRESA;
    plat::DBEdit* RAZAO_SOCIAL_EMPRESA;
    plat::DBEdit* NUMERO_CONTA_CONTABIL;
    QToolButton* Pesquisa_NUMERO_CONTA_CONTABIL;
    plat::DBEdit* DESCRICAO_CONTA_CONTABIL;
    plat::DBEdit* CODIGO_OBJETO_CUSTO;
    QToolButton* Pesquisa_CODIGO_OBJETO_CUSTO;
    plat::DBEdit* DESCRICAO_OBJETO_CUSTO;
    plat::DBCheckBox* CENTRAL;
    plat::DBCheckBox* VALORIZA_ESTOQUE;
    plat::DBCheckBox* DEVOLUCAO;
    plat::DBCheckBox* ATIVO;
    plat::DBRadioGroup* TERCEIROS;  // "Tipo Estoque"
    plat::DBEdit* CODIGO_ENTIDADE;
    QToolButton* Pesquisa_CODIGO_ENTIDADE;
    plat::DBEdit* NOME_ENTIDADE;

    QGroupBox* GroupBox_Enderecos;  // "Endereços"
    QGroupBox* RG_Situacao;         // "Situação" of the addresses listed
    QRadioButton* RB_Ativos;
    QRadioButton* RB_Inativos;
    TDBGrid* DBGrid_Enderecamento;
    QToolButton* B_Adiciona = nullptr;
    QToolButton* B_Modifica = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Bloqueio = nullptr;  // "&Bloquear" / "&Desbloquear"
    plat::Query* Q_Enderecamento = nullptr;
    plat::UpdateSql Upd_Enderecamento;
    plat::DataSource* DS_Enderecamento;
    TF_Almoxarifado_Detalhe_Enderecamento* F_Almoxarifado_Detalhe_Enderecamento = nullptr;

    void FormCreate() override;
    void FormShow() override;
    bool FormClose() override;
    void FormDestroy() override;

    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();
    void B_BloqueioClick();
    // Reads the addresses of the warehouse in the situation chosen, back on `id` when given.
    void AbreEnderecos(const QString& id = {});
    // The "Situação" chosen for the addresses: "1" active, "0" inactive.
    QString SituacaoEnderecos() const;

    void Pesquisa_CODIGO_EMPRESAClick();
    void Pesquisa_NUMERO_CONTA_CONTABILClick();
    void Pesquisa_CODIGO_OBJETO_CUSTOClick();
    void Pesquisa_CODIGO_ENTIDADEClick();
    void CODIGO_EMPRESAExit();
    void NUMERO_CONTA_CONTABILExit();
    void CODIGO_OBJETO_CUSTOExit();
    void CODIGO_ENTIDADEExit();
    void TERCEIROSChange();

protected:
    void retranslateUi() override;

private:
    // Before an address is touched: a new warehouse is saved (so that its addresses refer
    // to a stored row), one being edited is posted into the list's pending changes.
    void PreparaAlmoxarifado();
    // Deactivates the addresses of a warehouse saved inactive, inside the save.
    void DesativaEnderecos(bool excluindo);
    void HabilitaEntidade(bool habilita);
    void AtualizaBotaoBloqueio();
    // The window is read-only for this use (the user may look but not alter).
    bool SomenteLeitura() const;
    bool EditandoAlmoxarifado() const;
    plat::Field& Campo(const QString& nome) const;
    QButtonGroup* situacoes_;
};
