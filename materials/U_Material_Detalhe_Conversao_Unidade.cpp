/*
 * Edits one purchase-unit conversion row through controls bound to a single data source. The
 * constructor builds the fields and the unit search, and both a search pick and leaving the unit
 * code end in the same description lookup. When the form is shown, the unit and factor are locked
 * if the row belongs to the material's main unit. Saving and starting a new row both go through a
 * check against the database that the material has no other default conversion, and only then
 * reach the base class.
 */
#include "materials/U_Material_Detalhe_Conversao_Unidade.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

TF_Material_Detalhe_Conversao_Unidade::TF_Material_Detalhe_Conversao_Unidade(
    TF_Material_Detalhe* material, plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), material_(material), ds_(ds) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Conversao_Unidade"));
    auto* l = new QFormLayout(Conteudo());
    // Names the control after its field as well as binding it, so object name and column stay the
    // same string.
    auto liga = [ds](auto* c, const QString& campo) {
        c->setObjectName(campo);
        c->setDataSource(ds);
        c->setDataField(campo);
        return c;
    };
    CampoCodigo* unidade =
        CampoCodigo::Controles(Conteudo(), ds, QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"),
                               QStringLiteral("UNIDADE_MEDIDA"));
    UNIDADE_MEDIDA_CONVERSAO = unidade->codigo();
    Pesquisa_UNIDADE_MEDIDA_CONVERSAO = unidade->botao();
    UNIDADE_MEDIDA = unidade->descricao();
    auto* linha = new QHBoxLayout;
    linha->addWidget(UNIDADE_MEDIDA_CONVERSAO);
    linha->addWidget(Pesquisa_UNIDADE_MEDIDA_CONVERSAO);
    linha->addWidget(UNIDADE_MEDIDA, 1);
    l->addRow(tr("Unidade Compra"), linha);
    FATOR_CONVERSAO = liga(new plat::DBNumericEdit(Conteudo()), QStringLiteral("FATOR_CONVERSAO"));
    FATOR_CONVERSAO->setDecimals(4);
    l->addRow(tr("Fator Conversão"), FATOR_CONVERSAO);
    UNIDADE_DEFAULT = liga(new plat::DBCheckBox(Conteudo()), QStringLiteral("UNIDADE_DEFAULT"));
    UNIDADE_DEFAULT->setText(tr("Padrão"));
    // These strings must stay 1 and 0, because VerificaPadrao and the list's beforePost test the
    // field for the integer 1.
    UNIDADE_DEFAULT->valueChecked = QStringLiteral("1");
    UNIDADE_DEFAULT->valueUnchecked = QStringLiteral("0");
    l->addRow(UNIDADE_DEFAULT);

    // The search window is reached through a global pointer, so its query is closed and its SQL,
    // result column and search mode are all set on every use. The guard also stops the search
    // while FormShow has the button disabled for the main unit's row.
    auto pesquisa = [this] {
        if (!Pesquisa_UNIDADE_MEDIDA_CONVERSAO->isEnabled() || !F_PesquisaGlobal) return;
        UNIDADE_MEDIDA_CONVERSAO->setFocus();
        F_PesquisaGlobal->Query->close();
        F_PesquisaGlobal->Query->setSql(
            {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\""),
             QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO")});
        // Column 2 of the SELECT is the unit code; column 1 is only the description the user
        // reads. Reordering the columns means changing this number too.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = false;
        const QVariant v = F_PesquisaGlobal->Open();
        // Without a chosen value the row is left as it was, and is not put into edit.
        if (v.isNull() || !v.isValid()) return;
        ds_->dataSet()->edit();
        ds_->dataSet()->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).setValue(v);
        // The code was written through the dataset, not typed, so the description is refreshed
        // here explicitly.
        UnidadeExit();
    };
    unidade->pesquisa(pesquisa)->saida([this] { UnidadeExit(); });
    retranslateUi();
}

void TF_Material_Detalhe_Conversao_Unidade::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Conversão Unidade Medida"));
}

// Copies the description of the current unit code into the row. A null code clears the description
// without querying the unit table.
void TF_Material_Detalhe_Conversao_Unidade::UnidadeExit() {
    plat::Query* q = ds_->dataSet();
    const QVariant unidade = q->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).value();
    q->fieldByName(QStringLiteral("UNIDADE_MEDIDA"))
        .setValue(unidade.isNull() ? QVariant()
                                   : BuscaValor(QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"),
                                                QStringLiteral("DESCRICAO"),
                                                QStringLiteral("CODIGO_UNIDADE_MEDIDA"), unidade));
}

void TF_Material_Detalhe_Conversao_Unidade::FormShow() {
    // The main unit's row keeps its unit and factor.
    const QString principal = material_->DS_Material->dataSet()
                                  ->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))
                                  .asString();
    // With main unit UN, a row for UN is locked and a row for CX stays editable. The empty test
    // keeps a material with no main unit from matching a new row whose unit is also empty.
    const bool travada =
        !principal.isEmpty() &&
        ds_->dataSet()->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).asString() ==
            principal;
    UNIDADE_MEDIDA_CONVERSAO->setEnabled(!travada);
    Pesquisa_UNIDADE_MEDIDA_CONVERSAO->setEnabled(!travada);
    FATOR_CONVERSAO->setEnabled(!travada);
    // A locked row starts on the default box, since the unit code is disabled and could not take
    // the focus.
    FirstTabField = travada ? static_cast<QWidget*>(UNIDADE_DEFAULT)
                            : static_cast<QWidget*>(UNIDADE_MEDIDA_CONVERSAO);
    TF_DetailGrid2::FormShow();
}

// Rows not marked as default pass at once. Otherwise the stored rows are searched for a default
// under a different unit: if CX is already the default, marking KG is refused, while saving CX
// again passes because its own unit is excluded.
void TF_Material_Detalhe_Conversao_Unidade::VerificaPadrao() {
    plat::Query* q = ds_->dataSet();
    if (q->fieldByName(QStringLiteral("UNIDADE_DEFAULT")).asInteger() != 1) return;
    plat::Query outra;
    outra.setDatabaseName(plat::AliasDataBase());
    outra.setSql({QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE"),
                  QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                  QStringLiteral("   AND UNIDADE_MEDIDA_CONVERSAO <> :UNIDADE_MEDIDA_CONVERSAO"),
                  QStringLiteral("   AND UNIDADE_DEFAULT = 1")});
    outra.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(material_->DS_Material->dataSet()
                      ->fieldByName(QStringLiteral("CODIGO_MATERIAL"))
                      .value());
    outra.paramByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"))
        .setValue(q->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).value());
    outra.open();
    if (outra.isEmpty()) return;
    plat::MessageDlg(tr("Já existe uma outra unidade conversão marcada como default !"),
                     plat::MsgDlgType::Error, plat::mbOK);
    if (UNIDADE_DEFAULT->isVisible()) UNIDADE_DEFAULT->setFocus();
    // Aborting here keeps Grava and B_NovoClick from going on to their base versions.
    plat::Abort();
}

void TF_Material_Detalhe_Conversao_Unidade::Grava() {
    ExecutaOnExit();
    VerificaPadrao();
    TF_DetailGrid2::Grava();
}

void TF_Material_Detalhe_Conversao_Unidade::B_NovoClick() {
    ExecutaOnExit();
    VerificaPadrao();
    TF_DetailGrid2::B_NovoClick();
}
