#pragma once
// The product lines list "Linhas": a line's discount rules, origin, quota form, budget and
// accounting references and logistics rules, checked before each save.
#include "framework/C_EntryGrid2.h"

class TF_Linha_Detalhe;

class TF_Linha : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Linha(QWidget* parent = nullptr);

    plat::Query* Q_Linha;
    plat::UpdateSql Upd_Linha;
    plat::DataSource* DS_Linha;
    TDBGrid* DBGrid1;
    // 1: commitments are accounts of the unified chart of accounts. Read on each show.
    int plano_contas_unificado = 0;

    void FormCreate() override;
    void FormShow() override;
    TF_Linha_Detalhe* Detalhe() const;

private:
    void Q_LinhaAfterInsert(plat::Query& q);
    void Q_LinhaBeforePost(plat::Query& q);
    // Refuses the save with `mensagem` (an error box, then the silent abort).
    [[noreturn]] void Recusa(const QString& mensagem, QWidget* foco = nullptr);
    // The commitment is active and, under the unified chart, the number of a detail account.
    bool EmpenhoValido(const QVariant& codigoEmpenho) const;
};
