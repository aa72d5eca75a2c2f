#pragma once
// "Copiar Material / Produto / Serviço": a new material made from an existing one, with its
// equivalent units, stock rows, observations, its product row and the product's satellite
// rows, in one transaction that also posts the new material to the integration service.
// Several copies can be made in one opening; the dialog frees itself when closed.
#include "framework/C_Form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
namespace plat {
class NumericEdit;
class Query;
}  // namespace plat

class TF_Copiar_Materiais : public TFilter5 {
    Q_OBJECT
public:
    // nomeTela: "Material", "Produto" or "Serviço"; empty is refused.
    TF_Copiar_Materiais(QWidget* parent, const QString& nomeTela);

    // The screen name given at creation.
    QString vChamou;
    // The new material code the next copy creates.
    qint64 vSQ_Material = 0;
    // The next origin entry draws a fresh new code.
    bool geraNumero = true;

    plat::NumericEdit* edt_CodigoOrigem;
    QToolButton* Pesquisa_CodigoOrigem;
    QLineEdit* DESCRICAO;  // the origin's description
    plat::NumericEdit* edt_NovoCodigo;

    // The copy; refusals end it with their message and the silent abort, and a failure
    // once writing started rolls everything back and shows the error box.
    void SpeedButton2Click() override;
    void Pesquisa_CodigoOrigemClick();
    void edt_CodigoOrigemExit();
    void edt_NovoCodigoExit();

    // M, P or S, as the lookup and the origin's query read the screen name.
    QString LetraTipo() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    void Copia(qint64 origem);
    plat::Query* Componente(const char* nome) const;
    QString TextoSucesso() const;
    QLabel* rotuloOrigem_ = nullptr;
    QLabel* rotuloNovo_ = nullptr;
};
