#pragma once
// "Códigos NCM Divergentes": the fiscal service's NCM table fetched into ZELTA_FIS.NCM_WS,
// the NCM codes missing from the classifications or whose validity differs (first page),
// and the materials and products whose classification's NCM has expired, each with a valid
// classification the user picks for it (second page). Loaded when it opens and after each
// run, never on a mere activation, so the user's ticks and choices stay.
#include "framework/C_Form.h"

#include <functional>

class QTabWidget;
class QToolButton;
class SelecaoCorrecao;
class TDBGrid;
namespace plat {
class DataSource;
class Query;
}  // namespace plat

class TF_Classificacao_Fiscal_Atualiza_NCM : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Classificacao_Fiscal_Atualiza_NCM(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TS_Divergentes;
    QWidget* TS_Expirados;
    plat::Query* Q_NCM_Divergente;
    plat::DataSource* DS_NCM_Divergente;
    TDBGrid* cxGridDivergente;
    plat::Query* Q_NCM_Expirado;
    plat::DataSource* DS_NCM_Expirado;
    TDBGrid* cxGridExpirado;
    QToolButton* B_Aplicar;
    QToolButton* Pesquisa_Classificacao_Sugerida;
    SelecaoCorrecao* Selecao;
    // The list's rights: 'Incluir' rows need the insert right, every other write the alter one.
    bool NO_Insert = false;
    bool NO_Update = false;
    // False: the service is not called on opening (the lists are read from the local table).
    bool ChamaServicoAoAbrir = true;

    void FormShow() override;
    void SpeedButton1Click() override;
    // Both lists read again.
    void Carrega();
    void B_AplicarClick();
    void Pesquisa_Classificacao_SugeridaClick();

private:
    plat::Query* Ativa() const;
    // Runs `linha` on every row from the first with the progress bar; then the message of
    // success or failure, and the lists read again whatever happened.
    void Percorre(plat::Query* q, const std::function<void()>& linha);
    void AplicaDivergentes();
    void AplicaExpirados();
    void AtualizaBotao();
    // The row takes the classification `id` with its description and NCM (id 0 and empty
    // texts when there is none), in edit.
    void Sugere(const QVariant& id);
    void Q_NCM_ExpiradoBeforePost(plat::Query& q);
};
