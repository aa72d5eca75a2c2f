#pragma once
// The company's TIPI table, "Classificação Fiscal - Tabela TIPI": the fiscal classifications
// by NCM with their tax settings, the FCP rate of a range of them, and the NCM and CEST
// corrections.
#include "framework/C_EntryGrid2.h"

class TF_Classificacao_Fiscal_Detalhe;
class TF_ClassificacaoFiscalDetalheGeracaoFCP;

class TF_Classificacao_Fiscal : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Classificacao_Fiscal(QWidget* parent = nullptr);

    plat::Query* Q_Classificacao_Fiscal;
    plat::UpdateSql Upd_Classificacao_Fiscal;
    plat::DataSource* DS_Classificacao_Fiscal;
    TDBGrid* DBGrid1;
    QToolButton* B_FCP;
    QToolButton* B_CEST;
    QToolButton* B_NCM;
    TF_ClassificacaoFiscalDetalheGeracaoFCP* F_ClassificacaoFiscalDetalheGeracaoFCP = nullptr;
    // The NCM window calls the fiscal service on opening (the rights sweep turns it off).
    bool ChamaServicoNcm = true;

    void FormCreate() override;
    TF_Classificacao_Fiscal_Detalhe* Detalhe() const;

    void B_FCPClick();
    void B_CESTClick();
    void B_NCMClick();

    // The corrections write classifications: the alter right is required, refused with the
    // list's own message.
    void ExigeAlteracao() const;
};
