#pragma once
// The family editor "Detalhes Família": the family's purchasing defaults for its new
// materials and products, the lookups of its code fields, and the posting of a new or
// renamed family to the integration service inside the save.
#include "framework/C_DetailGrid2.h"
#include "framework/Formulario.h"
#include "platform/DataControls.h"

class QGroupBox;
class QTabWidget;
class QToolButton;

class TF_Familia_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Familia_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_FAMILIA;
    plat::DBEdit* NOME;
    QTabWidget* PageControl1;
    QWidget* TS_Geral;
    QWidget* TS_Informacoes_Iniciais;
    plat::DBCheckBox* IMPRIME_INVENTARIO;
    plat::DBCheckBox* LOTE_VALIDADE_COMPRA;
    QGroupBox* GB_Dados_Basicos;
    plat::DBEdit* CODIGO_IDENTIFICACAO;
    QToolButton* Pesquisa_CODIGO_IDENTIFICACAO;
    plat::DBEdit* DESCRICAO_IDENTIFICACAO;
    plat::DBEdit* CODIGO_ALMOXARIFADO;
    QToolButton* Pesquisa_CODIGO_ALMOXARIFADO;
    plat::DBEdit* NOME_ALMOXARIFADO;
    plat::DBEdit* CODIGO_UNIDADE_MEDIDA;
    QToolButton* Pesquisa_CODIGO_UNIDADE_MEDIDA;
    plat::DBEdit* DESCRICAO_UNIDADE_MEDIDA;
    plat::DBEdit* CODIGO_MARCA;
    QToolButton* Pesquisa_CODIGO_MARCA;
    plat::DBEdit* DESCRICAO_MARCA;
    plat::DBEdit* CODIGO_TIPO_EFD;
    QToolButton* Pesquisa_CODIGO_TIPO_EFD;
    plat::DBEdit* DESCRICAO_TIPO_ITEM_EFD;
    plat::DBNumericEdit* LEAD_TIME;
    plat::DBRadioGroup* FORMA_COMPRA;
    plat::DBRadioGroup* CLASSIFICACAO_XYZ;
    plat::DBCheckBox* APLICACAO_DIRETA;
    QGroupBox* GB_Dados_Basicos_Produto;
    plat::DBEdit* CODIGO_LINHA;
    QToolButton* Pesquisa_CODIGO_LINHA;
    plat::DBEdit* DESCRICAO_LINHA;
    plat::DBEdit* CODIGO_GRUPO_ICMS;
    QToolButton* Pesquisa_CODIGO_GRUPO_ICMS;
    plat::DBEdit* DESCRICAO_GRUPO_ICMS;
    plat::DBEdit* ESPECIE_VOLUME;

    // The integration markers: the operation of the row being saved ("I" insert, "U"
    // update, "N" none) and whether the next save posts it ("S") or not ("N").
    QString Tipo_Operacao = QStringLiteral("N");
    QString EnviaWebHooks = QStringLiteral("N");

    void FormShow() override;
    void Novo() override;

    // The defaults of a new family and the checks before it is posted, for the list's query.
    void Q_FamiliaAfterInsert(plat::Query& q);
    void Q_FamiliaBeforePost(plat::Query& q);
    // The posting hook: runs inside the save's transaction.
    void PostaFamilia(bool excluindo);

    // Exit steps of the code fields.
    void CODIGO_IDENTIFICACAOExit();
    void CODIGO_ALMOXARIFADOExit();
    void CODIGO_UNIDADE_MEDIDAExit();
    void CODIGO_MARCAExit();
    void CODIGO_TIPO_EFDExit();
    void CODIGO_GRUPO_ICMSExit();
    void CODIGO_LINHAExit();

    // Lookup buttons.
    void Pesquisa_CODIGO_IDENTIFICACAOClick();
    void Pesquisa_CODIGO_ALMOXARIFADOClick();
    void Pesquisa_CODIGO_UNIDADE_MEDIDAClick();
    void Pesquisa_CODIGO_MARCAClick();
    void Pesquisa_CODIGO_TIPO_EFDClick();
    void Pesquisa_CODIGO_GRUPO_ICMSClick();
    void Pesquisa_CODIGO_LINHAClick();

protected:
private:
    void Liga(CampoCodigo* c, plat::DBEdit*& codigo, QToolButton*& botao, plat::DBEdit*& descricao,
              void (TF_Familia_Detalhe::*saida)(), void (TF_Familia_Detalhe::*clique)());
    // Runs the lookup `sql` (result column 2) and, when a row was chosen, writes its code
    // into `campo` and runs the field's exit step.
    void PesquisaCodigo(plat::DBEdit* campo, const QStringList& sql, bool wordSearch,
                        void (TF_Familia_Detalhe::*saida)());
    plat::Query* Dados() const;
    // The exit step of a code stored by another number (EFD type, ICMS group): the number
    // `id` and the description read by the code from `tabela`, or the message `mensagem`,
    // both cleared and the exit refused when no row has the code.
    void ResolveCodigo(plat::DBEdit* controle, const QString& tabela, const QString& colunaId,
                       const char* id, const char* descricao, const QString& mensagem);
    plat::DataSource* ds_;
};
