#pragma once
// A PIS/COFINS variation of a fiscal classification for one customer, "Variações PIS/COFINS
// por Cliente da Classificação Fiscal ": any situation, the rates, the revenue nature and the
// observation. Saved by itself, in its own transaction.
#include "fiscal/GravaSemDuplicata.h"
#include "fiscal/RegrasFiscais.h"
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"

class TF_ClassificacaoFiscalDetalheCliente : public GravaSemDuplicata<TF_DetailGrid5>,
                                             public RegrasFiscais::VariacaoClassificacao {
    Q_OBJECT
public:
    TF_ClassificacaoFiscalDetalheCliente(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_CLIENTE;
    plat::DBEdit* CODIGO_SITUACAO_PIS_COFINS;
    plat::DBNumericEdit* ALIQUOTA_PIS;
    plat::DBNumericEdit* ALIQUOTA_COFINS;
    plat::DBEdit* CODIGO_NATUREZA_RECEITA;
    QToolButton* Pesquisa_CODIGO_NATUREZA_RECEITA;
    plat::DBEdit* ID_OBSERVACAO_PIS_COFINS;

    void FormShow() override;
    void ClienteExit();
    void SituacaoExit();
    void RegraNatureza();
    void NaturezaExit();

private:
    plat::Query* Variacao() const;
    void BeforePost(plat::Query& q);
    void ConfereDuplicata(plat::Query& q) override;
    plat::DataSource* ds_;
};
