#pragma once
// The lookup dialogs behind the code fields: a read-only grid over a statement written by
// the caller, a way to narrow it, and OK or Cancel. TF_PesquisaBase holds what the four
// share; TF_PesquisaGlobal is the one whose caller writes the statement and its
// parameters itself.
#include "framework/C_Global_Form.h"
#include "platform/DataSource.h"
#include "platform/Query.h"
#include "platform/WaitCursor.h"

#include <QVariant>
#include <QVariantList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

enum pgStyle { pgSingle, pgWordSearch };

// A typed text as a LIKE pattern read the way the suite's users know it: % and _ stay
// wildcards, and a backslash is an ordinary character (the server would take it as the
// escape character). The pattern is still data, bound or quoted, never SQL.
QString PadraoLike(const QString& texto);

// The hourglass while a search runs.
using CursorAmpulheta = plat::WaitCursor;

// True when the open query has exactly one row; reads no more than two rows to know it.
bool TemUmaLinha(plat::Query& q);

class TF_PesquisaBase : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaBase(QWidget* parent = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Tabela;  // kept hidden: it has no function
    plat::Query* Query;
    plat::DataSource* DataSource1;
    plat::Grid* DBGrid1;
    QAction* OK1;       // Enter: the grid's, or the window's in the field searches
    QAction* Cancela1;  // Escape

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    // A toolbar button is shown or hidden through its action.
    void MostraBotao(QToolButton* botao, bool visivel);
    // The search panel goes above the grid, in the order the derived window adds it.
    QVBoxLayout* Corpo() const { return corpo_; }
    // The value of a 1-based column of the current row (null when out of range or no row).
    QVariant ValorDaColuna(int coluna);

private:
    QVBoxLayout* corpo_;
};

class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // Set by the caller before Open.
    int ResultField = 1;
    bool WordSearch = false;
    // Every column of the row chosen by the last OK.
    QVariantList Results;

    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Word_Search;
    QToolButton* B_Pesquisar;
    QRadioButton* RB_Conteudo;
    QRadioButton* RB_Iniciado;
    QRadioButton* RB_Finalizado;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;

    // Shows the dialog: the value of column ResultField of the chosen row, null on Cancel.
    QVariant Open();
    // A 1-based column of the row chosen by the last OK.
    QVariant GetResults(int indice) const;

    // The value the statement's WordSearch parameter gets for the typed text.
    QString ValorPesquisa() const;
    void Pesquisar();

    void FormShow() override;
};

// Re-sorts a grid over a query by the column clicked, toggling the direction; the search
// condition and the parameters stay. Reports its own failure and puts the statement back.
void OrdenaConsultaPeloTitulo(plat::Grid* grade, const QString& campo);
