#pragma once
// The FCP rate of a fiscal classification in one state, "Variações Fundo Combate Pobreza da
// Classificação Fiscal ": the state, the rate, and the ICMS rate it is limited to.
#include "fiscal/GravaSemDuplicata.h"
#include "fiscal/RegrasFiscais.h"
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"

class TF_ClassificacaoFiscalDetalheFCP : public GravaSemDuplicata<TF_DetailGrid5>,
                                         public RegrasFiscais::VariacaoClassificacao {
    Q_OBJECT
public:
    TF_ClassificacaoFiscalDetalheFCP(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* UF;
    plat::DBNumericEdit* ALIQUOTA_FCP;
    plat::DBNumericEdit* ALIQUOTA_ICMS;

    void FormShow() override;

private:
    plat::Query* Variacao() const;
    void BeforePost(plat::Query& q);
    void ConfereDuplicata(plat::Query& q) override;
    plat::DataSource* ds_;
};
