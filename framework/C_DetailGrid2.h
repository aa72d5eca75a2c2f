#pragma once
// The record editors: one row of a registry, shown for creation, alteration or
// consultation and saved in one database transaction. The editor does not own its data:
// the caller (a list window, or a parent editor for sub-records) hands over its own query,
// and the editor's bound controls are bound to the caller's data source.
//
// Two generations share the life cycle (TF_DetailGridBase) and differ in small points:
// TF_DetailGrid2 (most editors) and TF_DetailGrid5 (C_DetailGrid5.h).
#include "framework/C_Global_Form.h"
#include "platform/Query.h"

#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

// One state kept by the read-only switch. Entry 0 keeps the window's show handler; the
// other entries one button, menu item or grid each, by the platform's class name
// ("TSpeedButton", "TMenuItem", "TDBGrid").
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow, OnEnter, OnExit;
    std::function<void(int&)> OnKeyDown;
};

class TF_DetailGridBase : public TF_JanelaBase {
    Q_OBJECT
public:
    enum class Geracao { G2, G5 };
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
    bool SaveObjectsNow = false;
    static constexpr int MaxSavedObjects = 512;
    std::array<TSavedObject, MaxSavedObjects + 1> SavedObjects;
    int SavedObjectsCount = 0;
    // Runs inside the save (false) or delete (true) transaction, after the row was written
    // and before the commit: a failure here undoes the whole operation.
    std::function<void(bool excluindo)> OnCommit;
    std::function<void()> OnCancel;  // kept for derived editors; nothing calls it

    // Entry operations; the caller passes its own query.
    void NovoRegistro(plat::Query* MTable);
    void AlteraRegistro(plat::Query* MTable);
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
    TF_DetailGridBase(Geracao geracao, QWidget* parent);

    // Deletes the current row of MTable in a transaction of its own (or the caller's).
    void ExcluiAtual(plat::Query* MTable);
    // Runs `altera` on MainTable, applies the cache and calls OnCommit in one transaction;
    // on failure rolls back, runs `desfaz` and lets the failure go on.
    void NaTransacao(bool excluindo, const std::function<void()>& altera,
                     const std::function<void()>& desfaz);
    // Shows the window modally, then cancels a row MainTable left in insert or edit state.
    void MostraEdicao();
    // Texts of the generation's translation context.
    QString texto(const char* fonte) const;
    void retranslateUi();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void LeDireitos();
    void DesfazSomenteLeitura();
    // Gives the saved buttons, items and grids back the states they had.
    void DevolveEstados();
    Geracao geracao_;
    bool centrado_ = false;
};

class TF_DetailGrid2 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Asks "Deseja excluir registro?" first.
    void ExcluiRegistro(plat::Query* MTable);
};
