#pragma once
// The module's main window "Suprimentos": the materials, products or services the user may
// maintain, active or blocked; the quick search; block and unblock with a reason; and the
// entry to the material editor and the copy dialog. The window owns the material data set
// that the editor edits in place.
#include "framework/C_EntryGrid2.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <QString>
#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TF_Material : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Material(QWidget* parent = nullptr);
    ~TF_Material() override;

    plat::Query* Q_Material;
    plat::UpdateSql Upd_Material;
    plat::DataSource* DS_Material;
    plat::Query* Q_Bloquear;
    plat::Query* Q_VerificaEstoqueAlmoxarifado;
    plat::Query* TB_Unidade_Medida;
    plat::DataSource* DS_Unidade_Medida;
    TDBGrid* DBGrid1;

    QToolButton* b_bloquear;
    QToolButton* SpeedButton1;  // "&Copiar"
    QAction* Bloquear1;         // Ctrl+B
    QAction* Copiar1;           // Ctrl+C
    QAction* AlterarFoco1;      // Ctrl+Tab, not in the menu

    QRadioButton* RadioButton1;  // "Materiais"
    QRadioButton* RadioButton2;  // "Produtos"
    QRadioButton* RadioButton3;  // "Serviços"
    QGroupBox* rgAtivosBloqueados;
    QRadioButton* rbAtivos;      // value D
    QRadioButton* rbBloqueados;  // value B

    QComboBox* ComboBox1;  // "&Campo"
    QComboBox* ComboBox2;  // "&Operador"
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QPushButton* B_Pesquisa;

    // False when the configuration forbids this registry: the window closes itself and
    // skips its show and destroy work.
    bool vAtivaCadProdutoSuprimento = true;
    // Line of business of the current company, read on show ("FRIG": meat plant).
    QString v_RamoAtividade;
    // Scratch flag of the editor's after-save step.
    bool existeAlmoxarifadoEstoque = false;

    // Where the material editor and the copy dialog plug in. Unset, the editor's buttons
    // do nothing and "&Copiar" opens TF_Copiar_Materiais. AbreEditor gets the operation
    // ("I" new, "U" change, "E" delete) and the data set to work on; AbreCopia the screen
    // name ("Material", "Produto", "Serviço").
    std::function<void(const QString& operacao, plat::Query* dados)> AbreEditor;
    std::function<void(const QString& nomeTela)> AbreCopia;

    // The kind letter of the list (M, P, S) and its situation (D, B), as Q_Material has them.
    QString TipoAtual() const;
    QString SituacaoAtual() const;
    // The situation chosen in rgAtivosBloqueados.
    QString SituacaoEscolhida() const;

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

    void B_AlteraClick() override;
    void B_PrintClick() override;
    void b_bloquearClick();
    void SpeedButton1Click();
    void B_PesquisaClick();
    // Chooses a kind as its radio does: first column, list, field combo, audit columns.
    void EscolheTipo(const QString& tipo);
    void rgAtivosBloqueadosClick();
    // "Des&bloquear" on a blocked row, "&Bloquear" otherwise.
    void AtualizaBotaoBloquear();

protected:
    void Novo() override;
    void Exclui() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    // Whether a material's situation still matches the list's, so that its rows are listed.
    bool AindaListado(const QVariant& codigo);
    void ReabreMateriais(const QString& tipo, const QString& situacao);
    // The grid's columns for a kind, with the visibility of the two sets of audit columns.
    void MontaColunas(const QString& tipo, bool colunasMaterial, bool colunasProduto);
    void PreencheCampos();
    QString ColunaPesquisa() const;
    bool TemLinha() const;
};
