#pragma once
// The address editor "Detalhes Endereço Almoxarifado": one storage address of the warehouse
// editor's address list, with its blocked banner and its blocking history, the defaults
// of a new address and the checks before one is posted.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QGroupBox;
class QLabel;
class QToolButton;

class TF_Almoxarifado_Detalhe_Enderecamento : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `ds`: the warehouse editor's addresses; `almoxarifado`: the warehouse they belong to.
    TF_Almoxarifado_Detalhe_Enderecamento(plat::DataSource* ds, plat::DataSource* almoxarifado,
                                          QWidget* parent = nullptr);

    plat::DataSource* DS_Enderecamento;
    plat::DataSource* DS_Almoxarifado;
    QLabel* SITUACAO_CAMARA;  // the red banner "ENDEREÇO BLOQUEADO"
    plat::DBCheckBox* ATIVO;
    plat::DBEdit* BUSCA;
    plat::DBEdit* CODIGO_CAMARA;
    QToolButton* Pesquisa_CODIGO_CAMARA;
    plat::DBEdit* CAMARA;
    plat::DBEdit* DESCRICAO;
    plat::DBRadioGroup* MODO_ARMAZENAGEM;
    plat::DBRadioGroup* TIPO_ENDERECO;
    plat::DBNumericEdit* NUMERO_POSICOES;
    QLabel* Label_Modo;  // repeats the storage mode's caption after the capacity
    plat::DBEdit* ID_DESTINO_ABATE;
    QToolButton* Pesquisa_ID_DESTINO_ABATE;
    plat::DBEdit* DESCRICAO_DESTINO;
    plat::DBCheckBox* PERMITE_MISTURAR_PRODUTOS;
    QGroupBox* GroupBox_Historico;  // "Histórico de Bloqueio/Desbloqueio"
    plat::Query* Q_Historico;
    plat::DataSource* DS_Historico;
    TDBGrid* DBGrid_Historico;

    void FormShow() override;
    // A database that refuses a code another session stored meanwhile gets the same
    // message as the check before posting.
    void Grava() override;

    void Pesquisa_CODIGO_CAMARAClick();
    void Pesquisa_ID_DESTINO_ABATEClick();
    void CODIGO_CAMARAExit();
    void ID_DESTINO_ABATEExit();
    void TIPO_ENDERECOChange();
    void MODO_ARMAZENAGEMChange();

private:
    void Q_EnderecamentoAfterInsert(plat::Query& q);
    void Q_EnderecamentoBeforePost(plat::Query& q);
    void AtualizaFaixa();
    void AbreHistorico();
    // Writes `valor` into `campo` of the address when it differs (nothing while browsing).
    void Define(const QString& campo, const QVariant& valor);
    [[noreturn]] void RecusaCodigoRepetido(const QString& codigo);
    plat::Query* Enderecos() const { return DS_Enderecamento->dataSet(); }
};
