#pragma once
// The fiscal classification editor "Detalhes Classificação Fiscal - Tabela TIPI": the NCM,
// CEST and validity of a classification, its IPI, PIS/COFINS (legal entities and final
// consumers), IBGE and DIFAL settings, and its variations by CFOP, by customer and by state.
//
// The variations are written by their own dialogs when those save, so every add or alter
// first saves the classification: a variation never points at an unsaved one.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

#include <functional>

class CampoCodigo;
class ListaSubregistros;
class QLabel;
class QTabWidget;
class QToolButton;
class TF_Classificacao_Fiscal_Detalhe_IPI_CFOP;
class TF_ClassificacaoFiscalDetalhePISCOFINSCFOP;
class TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica;
class TF_ClassificacaoFiscalDetalheCliente;
class TF_ClassificacaoFiscalDetalheFCP;

class TF_Classificacao_Fiscal_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Classificacao_Fiscal_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    // ---- Header.
    plat::DBEdit* ID_CLASSIFICACAO_FISCAL;
    plat::DBEdit* CODIGO_CLASSIFICACAO;
    plat::DBEdit* CODIGO_NCM;
    plat::DBMemo* DESCRICAO;
    plat::DBEdit* CODIGO_CEST;
    QToolButton* Pesquisa_CODIGO_CEST;
    plat::DBComboBox* UNIDADE_TRIBUTAVEL;
    plat::DBDateEdit* INICIO_VIGENCIA;
    plat::DBDateEdit* FIM_VIGENCIA;

    QTabWidget* PageControl1;
    QWidget* TS_IPI;
    QWidget* TS_PisCofins;
    QTabWidget* PageControl2;
    QWidget* TS_PessoaJuridica;
    QWidget* TS_PessoaFisica;
    QWidget* TS_Clientes;
    QWidget* TS_Apuracao;
    QWidget* TS_FCP;
    QWidget* TS_IBGE;
    QWidget* TS_DIFAL;

    // ---- IPI.
    plat::DBEdit* CODIGO_SITUACAO_IPI;
    QToolButton* Pesquisa_CODIGO_SITUACAO_IPI;
    plat::DBEdit* DESCRICAO_SITUACAO_IPI;
    plat::DBRadioGroup* CODIGO_TIPO_TRIBUTACAO;
    plat::DBNumericEdit* ALIQUOTA_IPI;
    QLabel* Label_ALIQUOTA_IPI;
    QLabel* Label_Percentual_IPI;

    // ---- PIS/COFINS, one block per kind of buyer.
    struct PisCofins {
        QChar tipo;  // 'J' legal entities, 'F' final consumers
        QString situacao, descSituacao, aliquotaPis, aliquotaCofins, idNatureza, codigoNatureza,
            descNatureza, idObservacao, descObservacao;
        QWidget* pagina = nullptr;
        CampoCodigo* campoSituacao = nullptr;
        CampoCodigo* campoNatureza = nullptr;
        CampoCodigo* campoObservacao = nullptr;
        plat::DBNumericEdit* pis = nullptr;
        plat::DBNumericEdit* cofins = nullptr;
    };
    PisCofins Juridica;
    PisCofins Fisica;

    plat::DBCheckBox* METODO_AJUSTE_PIS_COFINS_A;
    plat::DBCheckBox* METODO_AJUSTE_PIS_COFINS_B;
    plat::DBCheckBox* METODO_AJUSTE_PIS_COFINS_C;
    plat::DBEdit* CODIGO_IBGE;
    plat::DBEdit* DESCRICAO_IBGE;
    plat::DBEdit* UNIDADE_MEDIDA_IBGE;
    plat::DBCheckBox* POSSUI_EXCECAO_REGRA_DIFAL;
    plat::DBRadioGroup* FORMA_CALCULO_DIFAL;

    // ---- Variations: data sets owned here, grids and their buttons.
    plat::Query* Q_IPI_CFOP;
    plat::UpdateSql Upd_IPI_CFOP;
    plat::DataSource* DS_IPI_CFOP;
    TDBGrid* DBGrid_IPI_CFOP;
    QToolButton* B_Adiciona_IPI_CFOP;
    QToolButton* B_Modifica_IPI_CFOP;
    QToolButton* B_Exclui_IPI_CFOP;

    plat::Query* Q_ClienteSuspensao;
    plat::UpdateSql Upd_ClienteSuspensao;
    plat::DataSource* DS_ClienteSuspensao;
    TDBGrid* DBGrid_ClienteSuspensao;
    QToolButton* B_Inclui_ClienteSuspensao;
    QToolButton* B_Exclui_ClienteSuspensao;

    plat::Query* Q_CFOP_PIS_COFINS;
    plat::UpdateSql Upd_CFOP_PIS_COFINS;
    plat::DataSource* DS_CFOP_PIS_COFINS;
    TDBGrid* DBGrid_CFOP_PIS_COFINS;
    QToolButton* B_Adiciona_CFOP_PIS_COFINS;
    QToolButton* B_Modifica_CFOP_PIS_COFINS;
    QToolButton* B_Exclui_CFOP_PIS_COFINS;

    plat::Query* Q_CFOP_PIS_COFINS_FISICA;
    plat::UpdateSql Upd_CFOP_PIS_COFINS_FISICA;
    plat::DataSource* DS_CFOP_PIS_COFINS_FISICA;
    TDBGrid* DBGrid_CFOP_PIS_COFINS_FISICA;
    QToolButton* B_Adiciona_CFOP_PIS_COFINS_FISICA;
    QToolButton* B_Modifica_CFOP_PIS_COFINS_FISICA;
    QToolButton* B_Exclui_CFOP_PIS_COFINS_FISICA;

    plat::Query* Q_ClientePisCofins;
    plat::UpdateSql Upd_ClientePisCofins;
    plat::DataSource* DS_ClientePisCofins;
    TDBGrid* DBGrid_ClientePisCofins;
    QToolButton* B_Adiciona_ClientePisCofins;
    QToolButton* B_Modifica_ClientePisCofins;
    QToolButton* B_Exclui_ClientePisCofins;

    plat::Query* Q_FundoCombatePobreza;
    plat::UpdateSql Upd_FundoCombatePobreza;
    plat::DataSource* DS_FundoCombatePobreza;
    TDBGrid* DBGrid_FundoCombatePobreza;
    QToolButton* B_Adiciona_FCP;
    QToolButton* B_Modifica_FCP;
    QToolButton* B_Exclui_FCP;

    TF_Classificacao_Fiscal_Detalhe_IPI_CFOP* F_Classificacao_Fiscal_Detalhe_IPI_CFOP = nullptr;
    TF_ClassificacaoFiscalDetalhePISCOFINSCFOP* F_ClassificacaoFiscalDetalhePISCOFINSCFOP = nullptr;
    TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica*
        F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica = nullptr;
    TF_ClassificacaoFiscalDetalheCliente* F_ClassificacaoFiscalDetalheCliente = nullptr;
    TF_ClassificacaoFiscalDetalheFCP* F_ClassificacaoFiscalDetalheFCP = nullptr;

    // This window's IPI zero-rate flag: the last IPI situation it looked up.
    int TributadoAliquotaZero = 0;

    void FormCreate() override;
    void FormShow() override;
    bool FormClose() override;

    void CODIGO_SITUACAO_IPIExit();
    void CODIGO_TIPO_TRIBUTACAOChange();
    void SituacaoPisCofinsExit(PisCofins& k);
    void NaturezaReceitaExit(PisCofins& k);
    void ObservacaoExit(PisCofins& k);
    // 'J', 'F' or 'T' (both).
    void desabilitaCampos(QChar tipo);
    void POSSUI_EXCECAO_REGRA_DIFALChange();
    void Q_Classificacao_FiscalBeforePost(plat::Query& q);

    void B_Inclui_ClienteSuspensaoClick();
    void B_Exclui_ClienteSuspensaoClick();

    plat::Query* Classificacao() const;
    // The six variation lists of the classification shown.
    void AbreSubregistros();

private:
    // Saves a classification being edited or inserted and puts it back into edit.
    void GravaEContinua();
    bool EditandoClassificacao() const;
    // Add, alter and delete of one variation list through its dialog.
    void LigaVariacao(QToolButton* adiciona, QToolButton* modifica, QToolButton* exclui,
                      TDBGrid* grade, plat::Query* q, TF_DetailGridBase* dialogo,
                      std::function<void(plat::Query*)> excluir, bool gravaAoExcluir);
    plat::Query* CriaSubregistro(const char* nome, const QStringList& sql, plat::UpdateSql& upd,
                                 plat::DataSource*& ds);
    void CriaPisCofins(PisCofins& k, QWidget* pagina);

    plat::DataSource* ds_;
    QList<ListaSubregistros*> listas_;
};
