#pragma once
// The packaging editor "Embalagem": weights, the plastic packaging and the size class.
#include "framework/C_DetailGrid2.h"
#include "platform/DataControls.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class TF_Embalagem_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Embalagem_Detalhe(plat::DataSource* ds, QWidget* parent = nullptr);

    plat::DBEdit* ID_EMBALAGEM;
    plat::DBEdit* DESCRICAO;
    plat::DBNumericEdit* PESO;
    QCheckBox* CheckBox_EmbalagemPlastica;
    QGroupBox* GroupBox_EmbalagemPlastica;
    QLabel* Label_PesoPlastica;
    plat::DBNumericEdit* PESO_EMBALAGEM_PLASTICA;
    QGroupBox* RadioGroup_Tipo;
    QRadioButton* Pequeno;
    QRadioButton* Grande;
    QRadioButton* Outros;
    plat::DBEdit* TIPO;

    void FormShow() override;
    void CheckBox_EmbalagemPlasticaClick();
    // Index 0 "Pequeno", 1 "Grande", 2 "Outros".
    void RadioGroup_TipoClick(int indice);

private:
    plat::Query* Dados() const;
    // The plastic packaging group follows UTILIZA_EMBALAGEM_PLASTICA.
    void AplicaEmbalagemPlastica();
    void MostraTipo();
    plat::DataSource* ds_;
};
