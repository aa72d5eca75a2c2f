#pragma once
// The editors of a group's rows kept by the group editor: transfer parameters per receiving
// company "Transferências  Detalhe", cost object and commitment pairs "Detalhe
// Contabilidade", and users with their flags "Detalhe Grupo Usuário".
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"

class QToolButton;

class TF_Grupo_Detalhe_Transferencia : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Grupo_Detalhe_Transferencia(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_EMPRESA;
    QToolButton* Pesquisa_CODIGO_EMPRESA;
    plat::DBEdit* CATEGORIA_SAIDA;
    QToolButton* Pesquisa_CATEGORIA_SAIDA;
    plat::DBEdit* SEQUENCIAL_TRANSPORTADORA;
    QToolButton* Pesquisa_SEQUENCIAL_TRANSPORTADORA;

    // The carrier's entity must be active: on exit of its field and before a row whose
    // carrier is set is posted.
    void TransportadoraAtiva(plat::Query& q);

private:
    plat::DataSource* ds_;
};

class TF_Grupo_Detalhe_Objeto_Empenho : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Grupo_Detalhe_Objeto_Empenho(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* CODIGO_OBJETO_CUSTO;
    plat::DBEdit* CODIGO_EMPENHO;

    void FormShow() override;
};

class TF_Grupo_Detalhe_Usuario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Grupo_Detalhe_Usuario(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* USUARIO;
    QToolButton* Pesquisa_USUARIO;
    QList<plat::DBCheckBox*> Opcoes;

    void FormShow() override;

private:
    plat::DataSource* ds_;
};
