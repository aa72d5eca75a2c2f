#pragma once
// The record editors: one row of a registry, shown for creation, alteration or
// consultation and saved in one database transaction. The editor does not own its data:
// the caller (a list window, or a parent editor for sub-records) hands over its own query,
// and the editor's bound controls are bound to the caller's data source.
//
// Two generations share the life cycle (TF_DetailGridBase) and differ in small points,
// each a virtual the generation overrides: TF_DetailGrid2 (most editors, below) and
// TF_DetailGrid5 (C_DetailGrid5.h).
#include "framework/C_Global_Form.h"
#include "framework/SomenteLeitura.h"
#include "platform/Query.h"

#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

class TF_DetailGridBase : public TF_JanelaBase {
    Q_OBJECT
public:
    ~TF_DetailGridBase() override;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For the sub-record grids of derived editors; the base gives it no work.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    plat::Query* MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The next activation switches the window to read-only.
    bool SaveObjectsNow = false;
    // The read-only switch and the states it kept.
    TSomenteLeitura SavedObjects;
    // Runs inside the save (false) or delete (true) transaction, after the row was written
    // and before the commit: a failure here undoes the whole operation. A hook set before
    // the window is first shown is kept.
    std::function<void(bool excluindo)> OnCommit;
    std::function<void()> OnCancel;  // kept for derived editors; nothing calls it

    // Entry operations; the caller passes its own query.
    void NovoRegistro(plat::Query* MTable);
    void AlteraRegistro(plat::Query* MTable);
    // Shows the current row without saving: the row typed over is dropped when the window
    // closes, so the caller's query is never left in edit.
    void ConsultaRegistro(plat::Query* MTable);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    void FormCreate() override;
    void FormShow() override;
    virtual void FormActivate();
    // Unsaved changes: false keeps the window open.
    virtual bool FormClose();
    void FormKeyPress(QChar& Key) override;
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

    // The window's show handler: FormShow unless the read-only switch took it away.
    std::function<void()> OnShow;

protected:
    explicit TF_DetailGridBase(QWidget* parent);

    // ---- What each generation says for itself.
    // Sets the captions, hints and menu texts of the language in use; a derived editor
    // that overrides it calls the inherited one first.
    virtual void retranslateUi() = 0;
    // The close question.
    virtual QString PerguntaGravar() const = 0;
    // After a consultation: what a button or item that was `antes` becomes.
    virtual bool EstadoAposConsulta(bool antes) const = 0;
    // Before the close question, once it is known that the user may save.
    virtual void AntesDaPergunta() {}
    // ExecutaOnExit with the focus on a control that is not data-aware.
    virtual void SaiDeOutroControle(QWidget* foco);

    // The toolbar and menu texts, in the generation's translation context.
    struct Textos {
        QString novo, dicaNovo, grava, dicaGrava, sair, dicaSair, adiciona, modifica, exclui;
    };
    void AplicaTextos(const Textos& t);
    // FirstTabField when it is set, visible and takes the focus; else nullptr.
    QWidget* CampoInicial() const;
    // Gives the focus back to `alvo` when it can still take it.
    static void DevolveFoco(QWidget* alvo);
    static bool Editando(const plat::Query* q);

    // Deletes the current row of MTable in a transaction of its own (or the caller's).
    void ExcluiAtual(plat::Query* MTable);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void AtualizaDireitos();
    // Runs `altera` on MainTable, applies the cache and calls OnCommit in one transaction;
    // on failure rolls back, runs `desfaz` and lets the first failure go on.
    void NaTransacao(bool excluindo, const std::function<void()>& altera,
                     const std::function<void()>& desfaz);
    // Shows the window modally, then cancels a row MainTable left in insert or edit state.
    void MostraEdicao();
    bool centrado_ = false;
    bool consultando_ = false;
};

class TF_DetailGrid2 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Runs the exit check of the focused edit first.
    void Grava() override;
    void FormShow() override;

    // Asks "Deseja excluir registro?" first.
    void ExcluiRegistro(plat::Query* MTable);

protected:
    void retranslateUi() override;
    // Always the Portuguese text.
    QString PerguntaGravar() const override;
    // Everything enabled again.
    bool EstadoAposConsulta(bool) const override { return true; }
};
