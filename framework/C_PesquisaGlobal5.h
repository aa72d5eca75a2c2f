#pragma once
// The second generation of the field search: its own operator order, an optional ordering
// field, a hidden ROWID column, and a search with a single match chooses it at once.
#include "framework/C_PesquisaGlobal2.h"

class TF_PesquisaGlobal5 : public TF_PesquisaCampos {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // The value of column ResultField (1-based) of the chosen row, null on Cancel.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField = QString());

    void FormShow() override;

protected:
    static QStringList OperadoresGeracao5();
    TF_PesquisaGlobal5(const QString& nome, QWidget* parent);
    void AposPesquisa() override;
};
