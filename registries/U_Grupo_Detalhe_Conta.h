#pragma once
// The accounts of a group in one company "Grupo Conta Contábil": the company, twelve kinds
// of account each with its history, and the cost object of the reception adjustment. It
// edits the group editor's rows of ZELTA_MAT.GRUPO_CONTA_CONTABIL.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

#include <QHash>

class QToolButton;

class TF_Grupo_Detalhe_Conta : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Grupo_Detalhe_Conta(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_EMPRESA;
    QToolButton* Pesquisa_CODIGO_EMPRESA;
    plat::DBEdit* RAZAO_SOCIAL;
    plat::DBEdit* CODIGO_OBJ_CUSTO_AJUSTE_SAIDA;
    QToolButton* Pesquisa_CODIGO_OBJ_CUSTO_AJUSTE_SAIDA;
    plat::DBEdit* DESCRICAO_OBJ_AJUSTE;
    // The number and history code edits of each kind, by field name.
    QHash<QString, plat::DBEdit*> Campos;

    void FormShow() override;

    // Defaults of a new row and the checks before it is posted, for the group editor's query.
    void Q_GrupoContaAfterInsert(plat::Query& q, plat::Query& grupo);
    void Q_GrupoContaBeforePost(plat::Query& q);

    void CODIGO_EMPRESAExit();
    void ContaExit(const QString& numero, bool despesa, bool opcional);
    void CODIGO_OBJ_CUSTO_AJUSTE_SAIDAExit();

private:
    plat::Query* Conta() const;
    bool EmEdicao() const;
    // The row's company, or the message and nothing when it has none.
    std::optional<double> Empresa() const;
    QVariant PesquisaConta(bool despesa) const;
    plat::DataSource* ds_;
};
