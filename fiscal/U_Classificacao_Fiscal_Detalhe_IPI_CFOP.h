#pragma once
// An IPI variation by CFOP of a fiscal classification, "Variações IPI por CFOP da
// Classificação Fiscal - Tabela TIPI": the CFOP, the IPI situation, the taxation type and
// rate, and an observation. Saved by itself, in its own transaction.
#include "fiscal/GravaSemDuplicata.h"
#include "fiscal/RegrasFiscais.h"
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class CampoCodigo;
class QLabel;

class TF_Classificacao_Fiscal_Detalhe_IPI_CFOP : public GravaSemDuplicata<TF_DetailGrid2>,
                                                 public RegrasFiscais::VariacaoClassificacao {
    Q_OBJECT
public:
    TF_Classificacao_Fiscal_Detalhe_IPI_CFOP(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_NATUREZA_OPERACAO;
    plat::DBEdit* CODIGO_SITUACAO_IPI;
    plat::DBRadioGroup* TIPO_TRIBUTACAO_IPI;
    plat::DBNumericEdit* ALIQUOTA_IPI;
    QLabel* Label_ALIQUOTA_IPI;
    QLabel* Label_Percentual_IPI;
    plat::DBMemo* OBSERVACAO;

    // This window's IPI zero-rate flag: the last IPI situation it looked up.
    int TributadoAliquotaZero = 0;

    void FormShow() override;
    void CODIGO_SITUACAO_IPIExit();
    void TIPO_TRIBUTACAO_IPIChange();

private:
    plat::Query* Variacao() const;
    void BeforePost(plat::Query& q);
    void ConfereDuplicata(plat::Query& q) override;
    plat::DataSource* ds_;
};
