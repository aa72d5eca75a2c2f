/*
 * Edits one packaging row through the data source it is given. Most boxes are bound to their
 * columns, but the plastic check box and the size buttons are plain Qt widgets, so the code copies
 * them by hand: FormShow reads the row into them, and the click handlers put the row in edit state
 * and write the fields. The plastic flag also decides whether the plastic weight can be typed, and
 * TIPO holds either a fixed word or free text.
 */
#include "registries/U_Embalagem_Detalhe.h"

#include "framework/Formulario.h"
#include "platform/Guard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

// Tells whether fields may be written now. The click handlers call edit() only when this is false,
// so a row being inserted stays an insert.
bool editando(const plat::Query* q) {
    return q->state() == plat::DataSetState::Edit || q->state() == plat::DataSetState::Insert;
}

}  // namespace

TF_Embalagem_Detalhe::TF_Embalagem_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Embalagem_Detalhe"));
    setWindowTitle(tr("Embalagem"));
    Formulario f(Conteudo(), ds);
    ID_EMBALAGEM = f.edit(QStringLiteral("ID_EMBALAGEM"), tr("Código"));
    // The number comes from the sequence; products refer to it, so it is never retyped.
    ID_EMBALAGEM->setReadOnly(true);
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
    PESO = f.numero(QStringLiteral("PESO"), tr("Peso"), 3);

    CheckBox_EmbalagemPlastica = new QCheckBox(tr("Utiliza Embalagem Plástica"), Conteudo());
    CheckBox_EmbalagemPlastica->setObjectName(QStringLiteral("CheckBox_EmbalagemPlastica"));
    f.linha(CheckBox_EmbalagemPlastica, {});
    GroupBox_EmbalagemPlastica = new QGroupBox(Conteudo());
    GroupBox_EmbalagemPlastica->setObjectName(QStringLiteral("GroupBox_EmbalagemPlastica"));
    auto* gp = new QFormLayout(GroupBox_EmbalagemPlastica);
    PESO_EMBALAGEM_PLASTICA = new plat::DBNumericEdit(GroupBox_EmbalagemPlastica);
    PESO_EMBALAGEM_PLASTICA->setObjectName(QStringLiteral("PESO_EMBALAGEM_PLASTICA"));
    PESO_EMBALAGEM_PLASTICA->setDecimals(3);
    PESO_EMBALAGEM_PLASTICA->setDataSource(ds);
    PESO_EMBALAGEM_PLASTICA->setDataField(QStringLiteral("PESO_EMBALAGEM_PLASTICA"));
    Label_PesoPlastica = new QLabel(tr("Peso"), GroupBox_EmbalagemPlastica);
    Label_PesoPlastica->setObjectName(QStringLiteral("Label_PesoPlastica"));
    gp->addRow(Label_PesoPlastica, PESO_EMBALAGEM_PLASTICA);
    f.linha(GroupBox_EmbalagemPlastica, {});

    RadioGroup_Tipo = new QGroupBox(tr("Tipo"), Conteudo());
    RadioGroup_Tipo->setObjectName(QStringLiteral("RadioGroup_Tipo"));
    auto* ht = new QHBoxLayout(RadioGroup_Tipo);
    auto* grupo = new QButtonGroup(RadioGroup_Tipo);
    Pequeno = new QRadioButton(tr("Pequeno"), RadioGroup_Tipo);
    Grande = new QRadioButton(tr("Grande"), RadioGroup_Tipo);
    Outros = new QRadioButton(tr("Outros"), RadioGroup_Tipo);
    int i = 0;
    // The button's id is its position in this list, 0, 1 or 2, and RadioGroup_TipoClick depends on
    // that order. The name is taken before i++ moves on.
    for (QRadioButton* r : {Pequeno, Grande, Outros}) {
        r->setObjectName(QStringList{"Pequeno", "Grande", "Outros"}[i]);
        grupo->addButton(r, i++);
        ht->addWidget(r);
    }
    TIPO = new plat::DBEdit(RadioGroup_Tipo);
    TIPO->setObjectName(QStringLiteral("TIPO"));
    TIPO->setCharCase(plat::CharCase::Upper);
    TIPO->setDataSource(ds);
    TIPO->setDataField(QStringLiteral("TIPO"));
    ht->addWidget(TIPO, 1);
    f.linha(RadioGroup_Tipo, {});

    // The clicked signals are not emitted by setChecked, so filling the widgets in FormShow and
    // MostraTipo does not run the handlers or put the row in edit state.
    plat::connectGuarded(CheckBox_EmbalagemPlastica, &QCheckBox::clicked, this,
                         [this](bool) { CheckBox_EmbalagemPlasticaClick(); });
    plat::connectGuarded(grupo, &QButtonGroup::idClicked, this,
                         [this](int id) { RadioGroup_TipoClick(id); });
}

plat::Query* TF_Embalagem_Detalhe::Dados() const {
    return ds_->dataSet();
}

void TF_Embalagem_Detalhe::FormShow() {
    FirstTabField = DESCRICAO;
    TF_DetailGrid2::FormShow();
    plat::Query* q = Dados();
    if (!q || !q->active()) return;
    // Any value other than 1 shows as unticked.
    CheckBox_EmbalagemPlastica->setChecked(
        q->fieldByName(QStringLiteral("UTILIZA_EMBALAGEM_PLASTICA")).asInteger() == 1);
    AplicaEmbalagemPlastica();
    MostraTipo();
}

void TF_Embalagem_Detalhe::AplicaEmbalagemPlastica() {
    plat::Query* q = Dados();
    // The widgets are left as they are while the window is hidden or there is no current row.
    if (!isVisible() || !q || !q->active() || q->recNo() < 0) return;
    const bool usa = q->fieldByName(QStringLiteral("UTILIZA_EMBALAGEM_PLASTICA")).asInteger() == 1;
    GroupBox_EmbalagemPlastica->setEnabled(usa);
    Label_PesoPlastica->setEnabled(usa);
    QPalette p = PESO_EMBALAGEM_PLASTICA->palette();
    // The box is coloured by hand to match its state: white when it can be typed in, the button
    // colour when not.
    p.setColor(QPalette::Base, usa ? QColor(Qt::white) : palette().color(QPalette::Button));
    PESO_EMBALAGEM_PLASTICA->setPalette(p);
    if (usa) return;
    plat::Field& peso = q->fieldByName(QStringLiteral("PESO_EMBALAGEM_PLASTICA"));
    // Zero is written only if the row is already being edited, so looking at a stored row does not
    // change it. Example: unticking the box on a row with weight 0.150 calls edit(), sets the flag
    // to 0 and arrives here, where 0.150 becomes 0. A null weight becomes 0 as well.
    if (editando(q) && (peso.isNull() || peso.asFloat() != 0)) peso.setAsFloat(0);
}

void TF_Embalagem_Detalhe::CheckBox_EmbalagemPlasticaClick() {
    plat::Query* q = Dados();
    if (!q || !q->active()) return;
    if (!editando(q)) q->edit();
    // The flag has to be stored before AplicaEmbalagemPlastica runs, because that method reads it
    // from the row and not from the check box.
    q->fieldByName(QStringLiteral("UTILIZA_EMBALAGEM_PLASTICA"))
        .setAsInteger(CheckBox_EmbalagemPlastica->isChecked() ? 1 : 0);
    AplicaEmbalagemPlastica();
}

// Chooses the button from the stored text. Only the exact words PEQUENO and GRANDE have their own
// button; everything else, an empty value included, is "Outros". A row with CAIXA therefore
// selects "Outros" and shows CAIXA in the TIPO box, which is hidden for the two fixed sizes.
void TF_Embalagem_Detalhe::MostraTipo() {
    plat::Query* q = Dados();
    const QString tipo = q ? q->fieldByName(QStringLiteral("TIPO")).asString() : QString();
    if (tipo == QLatin1String("PEQUENO"))
        Pequeno->setChecked(true);
    else if (tipo == QLatin1String("GRANDE"))
        Grande->setChecked(true);
    else
        Outros->setChecked(true);
    TIPO->setVisible(Outros->isChecked());
}

// The two fixed sizes write their word. "Outros" clears the column and shows the TIPO box for
// typing, since a PEQUENO left there would be read back as that size by MostraTipo.
void TF_Embalagem_Detalhe::RadioGroup_TipoClick(int indice) {
    plat::Query* q = Dados();
    if (!q || !q->active()) return;
    if (!editando(q)) q->edit();
    plat::Field& tipo = q->fieldByName(QStringLiteral("TIPO"));
    TIPO->setVisible(indice == 2);
    if (indice == 0)
        tipo.setAsString(QStringLiteral("PEQUENO"));
    else if (indice == 1)
        tipo.setAsString(QStringLiteral("GRANDE"));
    else
        tipo.clear();
}
