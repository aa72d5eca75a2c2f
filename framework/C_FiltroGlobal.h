#pragma once
// The filter builder "Filtro" of the list windows: a condition composed from the list's
// own result columns with operator buttons (or written by hand within the grammar of
// CriterioFiltro.h), an ordering, and a check of the whole statement by the database
// before it is handed back. Typed values become literals of the field's type; the builder
// never lets a typed value change what the statement does.
#include "framework/C_Global_Form.h"
#include "platform/Query.h"

#include <QList>
#include <QVariant>
#include <array>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QPushButton;

class TF_FiltroGlobal : public TF_JanelaBase {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QToolButton* SpeedButton1;  // "&Limpar"
    QToolButton* SpeedButton2;  // "&Restaurar"
    QGroupBox* GroupBox1;
    QToolButton* SpeedButton3;   // =
    QToolButton* SpeedButton4;   // (
    QToolButton* SpeedButton5;   // )
    QToolButton* SpeedButton6;   // <>
    QToolButton* SpeedButton7;   // Iniciado por
    QToolButton* SpeedButton8;   // OU
    QToolButton* SpeedButton9;   // E
    QToolButton* SpeedButton10;  // Finalizado por
    QToolButton* SpeedButton11;  // Contendo
    QToolButton* SpeedButton12;  // Período
    QToolButton* SpeedButton13;  // <=
    QToolButton* SpeedButton14;  // <
    QToolButton* SpeedButton15;  // >=
    QToolButton* SpeedButton16;  // >
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    plat::Query* Query1;

    plat::Query* MTable = nullptr;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString StrWhere;
    QString ResultCommand;
    int ParametersCount = 0;
    // Per parameter: its value, its name, its data type (plat::FieldType as integer).
    QList<std::array<QVariant, 3>> ParametersValues;

    // Builds the statement for MainTable, shown to the user or hidden (as if OK had been
    // clicked). `result` receives the new statement, or MainTable's own on Cancel.
    void Filtro(plat::Query* MainTable, bool Oculto, QString& result);

    // The ordering list as comma-separated text, and back.
    QString OrdenacaoTexto() const;
    void DefineOrdenacao(const QString& textoVirgulas);

    // "Erro no filtro!" with the database's text `motivo`, then the silent abort: the
    // builder's refusal, and the list's when the statement fails on its rows.
    [[noreturn]] static void RecusaFiltro(const QString& motivo);

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void B_adicionaClick();
    void B_RemoveClick();

    void FormKeyPress(QChar& Key) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    // The field selected in ListFieldWhere, empty when none.
    QString CampoSelecionado() const;
    // A typed value written for SQL by the type of `campo`; raises after a message when
    // the value does not fit the type.
    QString FormataValor(const QString& campo, const QString& valor) const;
    void Comparacao(const QString& operador, const QString& titulo);
    void Padrao(const QString& titulo, bool antes, bool depois);
    void Periodo();
    void Acrescenta(const QString& texto);
    QStringList Colunas() const;
    bool oculto_ = false;
};
