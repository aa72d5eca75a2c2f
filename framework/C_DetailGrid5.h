#pragma once
// The later generation of record editors: its questions follow the module's language,
// the exit check of the focused control runs from the buttons and the close question,
// a consultation gives the buttons back the states they had, and the title click of a
// sub-record grid re-sorts through CliqueTitulo. Novo and Grava cannot be replaced.
#include "framework/C_DetailGrid2.h"

class TF_DetailGrid5 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QAction* Template_Separator1;
    QAction* Template_Separator2;

    void Novo() final;
    void Grava() final;

    // Pergunta false: Retorno stands for the answer (plat::mrYes deletes).
    void ExcluiRegistro(plat::Query* MTable, bool Pergunta = true, int Retorno = 0);

    // Re-sorts the data set behind `grade`, ascending, by the clicked column's field.
    void CliqueTitulo(plat::Grid* grade, const QString& campo);

    // Unless the derived editor chose one, the first focus goes to the first data control
    // in tab order, as the window's design gives it.
    void FormCreate() override;
    void FormShow() override;
    // Both run the exit check of the focused control first.
    void B_NovoClick() override;
    void B_GravaClick() override;

protected:
    void retranslateUi() override;
    QString PerguntaGravar() const override;
    // The state it had before.
    bool EstadoAposConsulta(bool antes) const override { return antes; }
    void AntesDaPergunta() override;
    // The focus is cleared and given back whatever control had it.
    void SaiDeOutroControle(QWidget* foco) override;
};
