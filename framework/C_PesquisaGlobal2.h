#pragma once
// Lookup dialogs whose caller hands over a statement and lets the user narrow it by a
// field, an operator, a value and a case option. TF_PesquisaCampos holds that search;
// TF_PesquisaGlobal2 is its first generation.
#include "framework/C_PesquisaGlobal.h"

#include <QStringList>

class QComboBox;

class TF_PesquisaCampos : public TF_PesquisaBase {
    Q_OBJECT
public:
    TF_PesquisaCampos(const QStringList& operadores, const QString& tituloPesquisa,
                      QWidget* parent = nullptr);

    QFrame* Panel_Pesquisa;
    QComboBox* ComboBox_Campo;
    QComboBox* ComboBox_Operador;
    QLineEdit* Edit_Pesquisa;
    QRadioButton* RB_Maiusculas;
    QRadioButton* RB_Minusculas;
    QRadioButton* RB_Identico;
    QToolButton* B_Pesquisar;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;  // F3
    QMenu* PopupMenu2;    // the search panel's own menu
    QAction* Localizar2;  // Enter in the search panel

    // The operator and value part of a search condition. The value is trimmed and becomes
    // a literal (quotes doubled); in a LIKE its % and _ are wildcards (PadraoLike).
    QString Predicado(const QString& operador, const QString& valor) const;

    // Replaces the previous search condition by the one on the panel and reopens.
    virtual void Pesquisar();
    // Sorts by the column clicked, ascending; the search condition stays.
    void OrdenaPeloTitulo(const QString& campo);

protected:
    // Statement lines around the caller's statement, opened; the panel filled per style.
    void PreparaConsulta(const QStringList& linhas, int DefaultField, int DefaultOperator,
                         pgStyle Style);
    // Names offered in the field list, in the query's order.
    virtual QStringList CamposPesquisaveis() const;
    // Runs after the search condition is in place, before the query opens.
    virtual void CompletaSql() {}
    // Runs after a search opened the query.
    virtual void AposPesquisa() {}
    // Drops the previous search condition: the lines between the two markers.
    virtual void RemoveCondicao();
    pgStyle estilo_ = pgSingle;

private:
    QString ExpressaoDoCampo(const QString& campo) const;
};

class TF_PesquisaGlobal2 : public TF_PesquisaCampos {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // The value of column ResultField (1-based) of the chosen row, null on Cancel.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

    void FormShow() override;
};
