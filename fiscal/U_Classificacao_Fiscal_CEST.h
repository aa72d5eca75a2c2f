#pragma once
// "Código CEST Divergente": the classifications whose CEST does not fit their NCM, with a
// suggested CEST, and the writing of the chosen suggestions. Loaded when it opens and after
// each run, never on a mere activation, so the user's ticks and choices stay.
#include "framework/C_Form.h"

class QToolButton;
class SelecaoCorrecao;
class TDBGrid;
namespace plat {
class DataSource;
class Query;
}  // namespace plat

class TF_Classificacao_Fiscal_CEST : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Classificacao_Fiscal_CEST(QWidget* parent = nullptr);

    plat::Query* Q_CEST_NCM;
    plat::DataSource* DS_CEST_NCM;
    TDBGrid* cxGrid1;
    QToolButton* B_Aplicar;
    QToolButton* Pesquisa_CEST_Sugerido;
    SelecaoCorrecao* Selecao;
    // The list's right to alter: without it nothing is written.
    bool NO_Update = false;

    void FormShow() override;
    void Carrega();
    void B_AplicarClick();
    void Pesquisa_CEST_SugeridoClick();
};
