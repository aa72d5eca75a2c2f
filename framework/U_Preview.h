#pragma once
// "Visualização": the module's preview of its own reports, with page buttons, a page
// field that also steers the page with the keyboard, a zoom list, printing, and a status
// line. The pages are made when the page field first gets the focus, as the window opens.
#include <QDialog>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QToolButton;

namespace plat {
class NumericEdit;
class Report;
class ReportViewer;
}  // namespace plat

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QGroupBox* GroupBox_Paginacao;
    QToolButton* SpeedButton3;  // first page
    QToolButton* SpeedButton4;  // previous page
    QToolButton* SpeedButton5;  // next page
    QToolButton* SpeedButton6;  // last page
    plat::NumericEdit* NumEdit1;
    QGroupBox* GroupBox_Zoom;
    QComboBox* AdrockComboBox1;
    plat::ReportViewer* ppViewer1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* IrParaPagina1;
    QAction* Zoom1;
    QAction* Sair1;

    // Whether the pages of the report have been made since the window was last shown.
    bool bGerado = false;

    // Shows the report modally.
    void Execute(plat::Report* report);

    virtual void B_SairClick();
    virtual void B_ImprimeClick();
    virtual void AdrockComboBox1Change();
    // Goes to the page typed in NumEdit1.
    virtual void NumEdit1Exit();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void NumEdit1Enter();
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
};
