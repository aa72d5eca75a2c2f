#pragma once
// The reason dialog of blocking or unblocking one storage address: the reason (of the
// action's kind) and an observation, recorded as a row of the address's history, which
// the database turns into the address's new situation.
#include "framework/C_DetailGrid5.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TF_CamaraDetalheBloqueioDesbloqueio : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CamaraDetalheBloqueioDesbloqueio(QWidget* parent = nullptr);

    // Set by the caller before ShowModal, cleared when the dialog closes: the action
    // ("B" block, "D" unblock) and the address.
    QString V_Situacao;
    double V_IdEnderecoAlmoxarifado = 0;

    QLineEdit* ID_MOTIVO_BLOQUEIO_ENDERECO;  // "Motivo"
    QToolButton* Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECO;
    QLabel* DESCRICAO_MOTIVO;
    QPlainTextEdit* OBSERVACAO;  // "Observação", at most 100 characters

    static constexpr int TamanhoObservacao = 100;

    void FormShow() override;
    bool FormClose() override;
    // "&OK": checks the reason and the observation, then records the history row.
    void B_GravaClick() override;
    void Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECOClick();
    // The reason typed, checked against the reasons of the action; refused when none.
    void ID_MOTIVO_BLOQUEIO_ENDERECOExit();

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    // The action as the statements use it: "B" or "D", nothing else.
    QString Acao() const;
    int CodigoMotivo() const;
    // Looks the reason up: its description, or a warning, the label emptied and the
    // silent abort.
    void ConfereMotivo();
    void GravaHistorico();
};
