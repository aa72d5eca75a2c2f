#pragma once
// The look and the keyboard shared by the windows that are neither list windows nor record
// editors: a white toolbar strip across the top (Panel_ToolBar with Panel_TopToolBar,
// ToolBar1 and the line Bevel_Panel under it) and the window's own controls below, in
// Conteudo().
//
// Handlers are virtual and carry the names the windows' code uses (B_SairClick,
// FormCreate, FormKeyPress, ...); a derived window overrides one by calling the base's
// first and adding its own steps. Every handler runs through the exception guard.
//
// Life of a window: CriaJanela<T>() builds it and runs FormCreate at once, as a window
// built by its caller expects; a window built with plain `new` gets FormCreate on its
// first show. FormShow runs on every show. FormDestroy runs when the window is released
// through LiberaJanela (or a JanelaPtr); the window's own destructor frees its objects.
#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

// The classic data grid: one row per record, one column per field. Enter walks its
// columns; in every other grid Enter moves the focus on.
class TDBGrid : public plat::Grid {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
};

// The toolbar strip, the modal result and the key preview of every base window.
class TF_JanelaBase : public QDialog {
    Q_OBJECT
public:
    explicit TF_JanelaBase(QWidget* parent = nullptr);
    ~TF_JanelaBase() override;

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;

    // Where derived windows put their controls (no layout of its own until they set one).
    QWidget* Conteudo() const { return conteudo_; }

    // Platform modal results (plat::mrOk 1, plat::mrCancel 2, ...). Setting one other than
    // mrNone closes the window, as for a modal window of the platform.
    int ModalResult() const { return result(); }
    void setModalResult(int resultado);
    // Shows the window modally and returns its modal result.
    int ShowModal();

    // Closing without a result answers Cancel, as the platform's modal windows do.
    void reject() override;

    // Runs FormCreate once, through the guard.
    void ExecutaFormCreate();

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // Sees every key typed in the window before its controls when the key preview is on.
    // Setting Key to a null character swallows the key.
    virtual void FormKeyPress(QChar& Key);

protected:
    // The window sees the keys of its controls first (FormKeyPress).
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }
    // Fixed single border: the window keeps the size its contents ask for.
    void setBordaFixa(bool fixa);

    // Enter as Tab. A classic grid walks to its next column and keeps the key; a memo keeps
    // the key when memoRecebeEnter; else the key is swallowed and the focus moves on.
    struct OpcoesEnter {
        bool memoRecebeEnter = false;
        bool soComFoco = false;    // nothing when no control has the focus
        bool ignoraFalha = false;  // a failure while moving the focus is not reported
    };
    void TrataEnter(QChar& Key, const OpcoesEnter& opcoes);

    // The focus leaves the focused control, so that its exit check runs now. A data-aware
    // control's failure (its value or its OnExit) goes on to the caller and the control
    // keeps the focus; any other control that takes the focus back at once raises the
    // silent abort.
    void LimpaControleAtivo();

    // A toolbar button with caption (with & mnemonic) and hint, at the end of ToolBar1 or
    // before the button `antes`.
    QToolButton* NovoBotao(const QString& nome, const QString& titulo, const QString& dica,
                           QToolButton* antes = nullptr);
    // B_Sair and the window's popup menu PopupMenu3 with Sair1 on Escape, wired to the
    // handlers given. The shortcut is the window's: it wins over the keys of the focused
    // control.
    void CriaSair(QToolButton*& botao, QMenu*& menu, QAction*& item, const QString& dica,
                  const QString& tituloItem, std::function<void()> botaoClick,
                  std::function<void()> itemClick);

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QWidget* conteudo_;
    bool keyPreview_ = false;
    bool criado_ = false;
    bool centrado_ = false;
};

// Builds a window and runs its FormCreate, as the platform does when a window is created.
template <typename T, typename... Args>
T* CriaJanela(Args&&... args) {
    auto* janela = new T(std::forward<Args>(args)...);
    janela->ExecutaFormCreate();
    return janela;
}

// Runs the window's FormDestroy through the guard and frees it.
struct LiberaJanela {
    void operator()(TF_JanelaBase* janela) const;
};
template <typename T>
using JanelaPtr = std::unique_ptr<T, LiberaJanela>;

class TF_Global_Form : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    virtual void B_SairClick();
};

// A closable window: B_Sair, and Escape anywhere through PopupMenu3's Sair1.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void Sair1Click();
    void FormCreate() override;
    // Enter leaves a memo too in this generation.
    void FormKeyPress(QChar& Key) override;
};

class TF_Global_Form5 : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_Separator_1;

    virtual void B_SairClick();
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void Sair1Click();
    void FormCreate() override;
    // A memo keeps its Enter for a new line.
    void FormKeyPress(QChar& Key) override;
};
