#pragma once
// The wizard "Assistente": every cost object typed with every commitment typed becomes a
// pair of the group, through the database; and its choice window "Consulta CFOPs".
#include "framework/C_Global_Form.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <functional>

class QLineEdit;
class QToolButton;

class TF_Grupo_Detalhe_Assistente_Consulta : public TF_Single_Form5 {
    Q_OBJECT
public:
    enum TOperState { opEmpenho, opObjetoCusto };
    explicit TF_Grupo_Detalhe_Assistente_Consulta(TOperState estado, QWidget* parent = nullptr);

    TOperState OperState;
    plat::Query* Query;
    TDBGrid* DBGrid1;
    QToolButton* B_Selecionar_Tudo;
    QToolButton* B_Ok;
    // The codes of the rows chosen, in the order chosen, joined by ",".
    QString Seq_Consulta;

    void FormShow() override;
    void B_OkClick();
};

class TF_Grupo_Detalhe_Assistente : public TF_Single_Form {
    Q_OBJECT
public:
    // `gera` runs the generation for the group; it is called only with lists it can store.
    TF_Grupo_Detalhe_Assistente(std::function<void()> gera, QWidget* parent = nullptr);

    QLineEdit* edtObjetoCusto;
    QLineEdit* edtEmpenho;
    QToolButton* btnObjetoCusto;
    QToolButton* btnEmpenho;
    QToolButton* B_Gerar;

    void B_GerarClick();

private:
    void Escolhe(TF_Grupo_Detalhe_Assistente_Consulta::TOperState estado, QLineEdit* destino);
    std::function<void()> gera_;
};
