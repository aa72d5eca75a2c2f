#pragma once
// A PIS/COFINS variation by CFOP of a fiscal classification, for legal-entity buyers
// ("Variações PIS/COFINS por CFOP da Classificação Fiscal") and, in its twin, for final
// consumers: the CFOP, a situation of the CFOP's operation, the rates, the revenue nature
// and the observation. Saved by itself, in its own transaction.
#include "fiscal/GravaSemDuplicata.h"
#include "fiscal/RegrasFiscais.h"
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class CampoCodigo;

class TF_ClassificacaoFiscalDetalhePISCOFINSCFOP : public GravaSemDuplicata<TF_DetailGrid2>,
                                                   public RegrasFiscais::VariacaoClassificacao {
    Q_OBJECT
public:
    TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_NATUREZA_OPERACAO;
    plat::DBEdit* CODIGO_SITUACAO_PIS_COFINS;
    plat::DBNumericEdit* ALIQUOTA_PIS;
    plat::DBNumericEdit* ALIQUOTA_COFINS;
    plat::DBEdit* CODIGO_NATUREZA_RECEITA;
    QToolButton* Pesquisa_CODIGO_NATUREZA_RECEITA;
    plat::DBEdit* ID_OBSERVACAO_PIS_COFINS;

    void FormShow() override;
    void SituacaoExit();
    void RegraNatureza();
    void NaturezaExit();

protected:
    // The twin's table: its key and sequence.
    TF_ClassificacaoFiscalDetalhePISCOFINSCFOP(plat::DataSource* ds, QWidget* parent,
                                               const QString& tabela, const QString& chave,
                                               const QString& sequencia);

private:
    plat::Query* Variacao() const;
    void BeforePost(plat::Query& q);
    void ConfereDuplicata(plat::Query& q) override;
    plat::DataSource* ds_;
    QString tabela_, chave_;
};

class TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica
    : public TF_ClassificacaoFiscalDetalhePISCOFINSCFOP {
    Q_OBJECT
public:
    TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica(plat::DataSource* ds,
                                                     QWidget* parent = nullptr);
};
