/*
 * Edits one equivalent unit of a material and spells out the resulting proportion in a label. The
 * controls are bound to the row behind ds_, while the material's own unit is read from
 * dsMaterial_. Changes to unit, factor or method lead to AtualizaProporcao, which builds the text
 * from the row's fields. Prepara belongs to the list's query and supplies the columns this dialog
 * binds to, the statements that write them back and the values of a new row.
 */
#include "materials/U_Material_Detalhe_Unidade_Equivalente.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"
#include "platform/Guard.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

using namespace subeditor;

// Keeps both data sources as plain pointers, so they must outlive the dialog. The dataset of ds is
// used already here for the fieldChanged connection and has to be attached beforehand.
TF_Material_Detalhe_Unidade_Equivalente::TF_Material_Detalhe_Unidade_Equivalente(
    plat::DataSource* dsMaterial, plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), dsMaterial_(dsMaterial), ds_(ds) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Unidade_Equivalente"));
    QWidget* c = Conteudo();
    auto* l = new QFormLayout(c);
    CODIGO_UNIDADE_MEDIDA = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    Pesquisa_CODIGO_UNIDADE_MEDIDA = CampoCodigo::Botao(c, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // The description comes from the join in Prepara and is for display; the INSERT and UPDATE
    // there do not write it.
    DESCRICAO_UNIDADE_MEDIDA =
        CampoCodigo::Descricao(c, ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(CODIGO_UNIDADE_MEDIDA);
    linha->addWidget(Pesquisa_CODIGO_UNIDADE_MEDIDA);
    linha->addWidget(DESCRICAO_UNIDADE_MEDIDA, 1);
    l->addRow(tr("Unidade"), linha);
    FATOR_CONVERSAO = Liga(new plat::DBNumericEdit(c), ds, QStringLiteral("FATOR_CONVERSAO"));
    // Six decimals leave room for fractional factors, such as 0.083333 for one twelfth.
    FATOR_CONVERSAO->setDecimals(6);
    l->addRow(tr("Fator Conversão"), FATOR_CONVERSAO);
    METODO_CONVERSAO_UNIDADE =
        Liga(new plat::DBRadioGroup(c), ds, QStringLiteral("METODO_CONVERSAO_UNIDADE"));
    METODO_CONVERSAO_UNIDADE->setTitle(tr("Método"));
    METODO_CONVERSAO_UNIDADE->setItems({tr("Unidade Menor"), tr("Unidade Maior")});
    // Values pair with the captions by position: "Unidade Menor" stores E and "Unidade Maior"
    // stores A. AtualizaProporcao and the SQL defaults in Prepara depend on these letters, so the
    // two lists must keep the same order.
    METODO_CONVERSAO_UNIDADE->setValues({QStringLiteral("E"), QStringLiteral("A")});
    l->addRow(METODO_CONVERSAO_UNIDADE);
    L_Proporcao = new QLabel(c);
    L_Proporcao->setObjectName(QStringLiteral("L_Proporcao"));
    l->addRow(tr("Proporção"), L_Proporcao);

    // Built once and captured by copy below, because the callback lives on after the constructor
    // has returned.
    auto descreve =
        Descreve(ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"),
                 QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // The callback first refreshes the unit's description and then the proportion, which shows the
    // unit code.
    CampoCodigo::Liga(CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA, PesquisaUnidade,
                      [this, descreve] {
                          descreve();
                          AtualizaProporcao();
                      });
    FATOR_CONVERSAO->OnExit = [this] { AtualizaProporcao(); };
    METODO_CONVERSAO_UNIDADE->OnExit = [this] { AtualizaProporcao(); };
    // A click on the method is written into the row after the button's own signal: the
    // label follows the row's method, unit and factor as they change.
    connect(ds->dataSet(), &plat::Query::fieldChanged, this, [this](plat::Field* f) {
        static const QStringList campos{QStringLiteral("METODO_CONVERSAO_UNIDADE"),
                                        QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                        QStringLiteral("FATOR_CONVERSAO")};
        // Only the three fields used in the label count; a change of the description, or a signal
        // without a field, is ignored. The name is upper-cased to match the list whatever its
        // case.
        if (f && campos.contains(f->fieldName().toUpper()))
            plat::guard([this] { AtualizaProporcao(); });
    });
    retranslateUi();
}

void TF_Material_Detalhe_Unidade_Equivalente::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Unidade Equivalente"));
}

// Fills the label for the row as it stands when the dialog opens, since no field has changed yet
// to trigger it.
void TF_Material_Detalhe_Unidade_Equivalente::FormShow() {
    FirstTabField = CODIGO_UNIDADE_MEDIDA;
    AtualizaProporcao();
    TF_DetailGrid2::FormShow();
}

// Reads the row and the material, not the controls, so typed text shows up once it has reached the
// field. The method decides which unit stands on the left with the fixed 1.
void TF_Material_Detalhe_Unidade_Equivalente::AtualizaProporcao() {
    plat::Query* q = ds_->dataSet();
    // Without an open, filled dataset there is no row to describe, and the label must not keep the
    // text of an earlier one.
    if (!q->active() || q->isEmpty()) {
        L_Proporcao->clear();
        return;
    }
    const QString principal =
        dsMaterial_->dataSet()->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    const QString unidade = q->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    // The factor as typed: no trailing zeros, the locale's decimal comma.
    const QString fator =
        QLocale(QLocale::Portuguese, QLocale::Brazil)
            .toString(q->fieldByName(QStringLiteral("FATOR_CONVERSAO")).asFloat(), 'g', 15);
    // Whatever is not A counts as the smaller unit, including a row with no method yet; this
    // agrees with the 'E' that the SQL stores for a null.
    const bool maior =
        q->fieldByName(QStringLiteral("METODO_CONVERSAO_UNIDADE")).asString() == QLatin1String("A");
    // With main unit KG, unit SC, factor 60 and method A the text is "1 SC = 60 KG". With main
    // unit DZ, unit UN, factor 12 and method E it is "1 DZ = 12 UN".
    L_Proporcao->setText(maior ? QStringLiteral("1 ") + unidade + QStringLiteral(" = ") + fator +
                                     QStringLiteral(" ") + principal
                               : QStringLiteral("1 ") + principal + QStringLiteral(" = ") + fator +
                                     QStringLiteral(" ") + unidade);
}

// Only configures the query; opening it and binding CODIGO_MATERIAL are left to the caller. The
// new-row handler holds on to dsMaterial, which must therefore live as long as rows can be added.
void TF_Material_Detalhe_Unidade_Equivalente::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                                      plat::DataSource* dsMaterial) {
    // The LEFT JOIN keeps a row in the list even when its unit code finds no match; its
    // description is then null.
    q->setSql({QStringLiteral("SELECT /*PRG# 1733*/ UE.*, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA"),
               QStringLiteral("  FROM ZELTA_MAT.UNIDADE_EQUIVALENTE UE"),
               QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON "
                              "U.CODIGO_UNIDADE_MEDIDA = UE.CODIGO_UNIDADE_MEDIDA"),
               QStringLiteral(" WHERE UE.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
               QStringLiteral(" ORDER BY UE.ID_UNIDADE_EQUIVALENTE")});
    // Edits are held in the cache, and upd supplies the statements for them, which write to
    // UNIDADE_EQUIVALENTE alone although the SELECT joins two tables.
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    // A factor or method left null is stored as 0 and 'E', the same values that a new row starts
    // with.
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.UNIDADE_EQUIVALENTE"),
        QStringLiteral("  (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                       "FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE)"),
        QStringLiteral("VALUES (:ID_UNIDADE_EQUIVALENTE, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, "
                       "COALESCE(:FATOR_CONVERSAO, 0),"),
        QStringLiteral("        COALESCE(:METODO_CONVERSAO_UNIDADE, 'E'))")};
    // The row is found by the OLD_ value of its key. CODIGO_MATERIAL is not in the SET list, so an
    // edit cannot move the row to another material.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_MAT.UNIDADE_EQUIVALENTE"),
        QStringLiteral("   SET CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO = "
                       "COALESCE(:FATOR_CONVERSAO, 0),"),
        QStringLiteral(
            "       METODO_CONVERSAO_UNIDADE = COALESCE(:METODO_CONVERSAO_UNIDADE, 'E')"),
        QStringLiteral(" WHERE ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE")};
    upd->deleteSql = {
        QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.UNIDADE_EQUIVALENTE"),
        QStringLiteral(" WHERE ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE")};
    // The key is drawn from the sequence when the row is begun, not when it is written.
    q->onNewRecord = [dsMaterial](plat::Query& r) {
        r.fieldByName(QStringLiteral("ID_UNIDADE_EQUIVALENTE"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_UNIDADE_EQUIVALENTE")));
        // The material's code is read at the time of each new row, so it follows the material
        // current then, not the one present when Prepara ran.
        r.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(
                dsMaterial->dataSet()->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        r.fieldByName(QStringLiteral("FATOR_CONVERSAO")).setValue(0);
        r.fieldByName(QStringLiteral("METODO_CONVERSAO_UNIDADE")).setValue(QStringLiteral("E"));
    };
}
