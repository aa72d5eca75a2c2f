#pragma once
// The list window of every registry: the rows of one query in a grid, its record editor
// for a new, the current or a deleted row, the filter builder, title-click sorting and
// the listing. A derived window gives its query (MainTable), its grid (DefineGrade), its
// editor (DefineEditor) and its own rules; everything else is here.
//
// The user's rights for the program are read on every show and enforced here, once, before
// a derived window's Novo/Exclui handler runs: B_NovoClick and B_ExcluiClick check them
// and then call the virtual Novo()/Exclui(). Disabled buttons and their shortcuts stay
// silent; a call that still reaches a forbidden action gets a message and the silent
// abort. A user without alter rights still opens the editor, read-only ("&Visualiza").
#include "framework/C_DetailGrid2.h"
#include "framework/C_Global_Form.h"
#include "platform/DataSource.h"
#include "platform/GridViews.h"
#include "platform/Query.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QToolButton;

// The ascending-only sort by a column of an editor's grid, by the field, quoted; a data set
// holding rows not yet written keeps its order. Only the grid's data set is used.
void OrdenaPeloTitulo(plat::Grid* grade, const QString& campo);

class TF_EntryGrid2 : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QAction* Permisses1;

    plat::Query* MainTable = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // What B_PrintClick prints, in this order of preference (set by the derived window
    // before printing): a classic grid, else a table view, else a banded view.
    plat::Grid* Grid = nullptr;
    plat::TableView* cxGridTV = nullptr;
    plat::BandedTableView* cxGridBandTV = nullptr;

    plat::Query* MaintableFiltro() const { return MainTableFiltro; }
    void SetMaintableFiltro(plat::Query* Query) { MainTableFiltro = Query; }
    QString SQLPrincipal() const { return SQL_INICIAL_Filtro; }
    QString CriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }

    // The window's grid: title clicks sort it, a double click alters, and unless `imprime`
    // is false it becomes the printed Grid and "&Imprime" is enabled.
    void DefineGrade(plat::Grid* grade, bool imprime = true);
    plat::Grid* Grade() const { return grade_; }
    // The registry's editor, owned by the window from now on and released with it.
    void DefineEditor(TF_DetailGrid2* editor);
    TF_DetailGrid2* Editor() const { return editor_; }

    // Re-applies the stored criterion and ordering with an extra condition, without showing
    // the builder. A criterion the builder refuses shows its message and ends with the
    // silent abort; the list keeps its rows.
    void AplicaFiltro(const QString& Condicao);
    // Reloads the current row of MainTable from the database (key column pChaveUnica).
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title click on the column of `campo` in `grade`: toggles the order by that field.
    void OnCliqueTitulo(plat::Grid* grade, const QString& campo);

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyPress(QChar& Key) override;

    // Entry points of the buttons: rights first, then the window's own handler.
    void B_NovoClick();
    void B_ExcluiClick();
    virtual void B_AlteraClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();

protected:
    // What "&Novo" and "&Exclui" do once the rights allowed them: the editor's
    // NovoRegistro / ExcluiRegistro on MainTable unless a window does more.
    virtual void Novo();
    virtual void Exclui();
    // Runs the builder (shown or hidden) and applies the statement it hands back.
    void ExecutaFiltro(bool oculto, const QString& condicaoExtra);
    void changeEvent(QEvent* e) override;

    plat::Query* MainTableFiltro = nullptr;

private:
    void retranslateUi();
    void AplicaDireitos();
    QPointer<plat::Grid> grade_;
    TF_DetailGrid2* editor_ = nullptr;
};
