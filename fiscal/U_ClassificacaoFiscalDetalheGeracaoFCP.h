#pragma once
// The FCP rate of one state added to a whole range of fiscal classifications, "Variações Fundo
// Combate Pobreza da Classificação Fiscal ": every classification of the range that has no
// rate for the state yet gets one, all in one transaction or none.
#include "framework/C_DetailGrid5.h"

class QLabel;
class QLineEdit;
namespace plat {
class Database;
class NumericEdit;
}  // namespace plat

class TF_ClassificacaoFiscalDetalheGeracaoFCP : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ClassificacaoFiscalDetalheGeracaoFCP(QWidget* parent = nullptr);

    QLineEdit* CODIGO_CLASSIFICACAO_INICIAL;
    QToolButton* Pesquisa_CODIGO_CLASSIFICACAO_INICIAL;
    QLabel* Label_Classificacao_Inicial;
    QLineEdit* CODIGO_CLASSIFICACAO_FINAL;
    QToolButton* Pesquisa_CODIGO_CLASSIFICACAO_FINAL;
    QLabel* Label_Classificacao_Final;
    QLineEdit* UF;
    QToolButton* Pesquisa_UF;
    QLabel* Label_Estado;
    plat::NumericEdit* ALIQUOTA_FCP;
    plat::NumericEdit* ALIQUOTA_ICMS;

    // The database of the list's query, where the rows are written.
    plat::Database* Banco = nullptr;

    void FormShow() override;
    // Runs the generation.
    void B_GravaClick() override;

private:
    void ClassificacaoExit(QLineEdit* campo, QLabel* descricao);
    void UFExit();
    void Gera();
};
