/*
 * Edits one unit of measure and its optional link to a freight-document unit. The link's code can
 * be typed or picked in the search, and both ways end in UNIDADE_MEDIDA_CTEExit, which sets the
 * description or empties both fields. That step checks only that the code exists; whether another
 * unit already holds it is decided when the row is posted by the list's query.
 */
#include "registries/U_Unidade_Medida_Detalhe.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Unidade_Medida_Detalhe"));
    setWindowTitle(tr("Detalhe de Unidade de Medida"));
    Formulario f(Conteudo(), ds);
    CODIGO_UNIDADE_MEDIDA = f.edit(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Sigla"));
    CODIGO_UNIDADE_MEDIDA->setCharCase(plat::CharCase::Upper);
    DESCRICAO = f.edit(QStringLiteral("DESCRICAO"), tr("Descrição"));
    FATOR = new plat::DBRadioGroup(Conteudo());
    FATOR->setObjectName(QStringLiteral("FATOR"));
    FATOR->setTitle(tr("Fator"));
    FATOR->setItems({tr("Inteiro"), tr("Decimal")});
    FATOR->setValues({QStringLiteral("I"), QStringLiteral("D")});
    FATOR->setDataSource(ds);
    FATOR->setDataField(QStringLiteral("FATOR"));
    f.linha(FATOR, {});

    CampoCodigo* cte = f.codigo(QStringLiteral("UNIDADE_MEDIDA_CTE"),
                                QStringLiteral("DESCRICAO_UNIDADE_CTE"), tr("Unidade Medida CTe"));
    UNIDADE_MEDIDA_CTE = cte->codigo();
    UNIDADE_MEDIDA_CTE->setMaximumWidth(60);
    Pesquisa_UNIDADE_MEDIDA_CTE = cte->botao();
    DESCRICAO_UNIDADE_CTE = cte->descricao();

    cte->pesquisa([this] { Pesquisa_UNIDADE_MEDIDA_CTEClick(); })->saida([this] {
        UNIDADE_MEDIDA_CTEExit();
    });
}

void TF_Unidade_Medida_Detalhe::FormShow() {
    FirstTabField = CODIGO_UNIDADE_MEDIDA;
    TF_DetailGrid2::FormShow();
}

void TF_Unidade_Medida_Detalhe::Pesquisa_UNIDADE_MEDIDA_CTEClick() {
    // The search can be called from the keyboard as well as the button, so a missing or read-only
    // field is turned away here.
    if (!UNIDADE_MEDIDA_CTE->field() || UNIDADE_MEDIDA_CTE->isReadOnly()) return;
    UNIDADE_MEDIDA_CTE->setFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 9111*/ U.CODIGO_UNIDADE_MEDIDA \"Código\", "
                       "U.DESCRICAO \"Descrição\" FROM ZELTA_FIS.V_CTE_UNIDADE_MEDIDA U "
                       "ORDER BY U.DESCRICAO"),
        1, 2, 3, pgWordSearch);
    // A null result means that nothing was chosen, and the row is left untouched, not even put
    // into edit.
    if (valor.isNull()) return;
    UNIDADE_MEDIDA_CTE->link()->edit();
    UNIDADE_MEDIDA_CTE->field()->setValue(valor);
    UNIDADE_MEDIDA_CTE->setFocus();
    // The focus has not left the field, so its exit is run by hand to bring the description along
    // with the code.
    UNIDADE_MEDIDA_CTEExit();
}

void TF_Unidade_Medida_Detalhe::UNIDADE_MEDIDA_CTEExit() {
    plat::Field* campo = UNIDADE_MEDIDA_CTE->field();
    plat::Query* q = campo ? campo->dataSet() : nullptr;
    // Merely passing through the field of a row that is not being changed must neither query nor
    // alter it.
    if (!q || (q->state() != plat::DataSetState::Edit && q->state() != plat::DataSetState::Insert))
        return;
    plat::Field& descricao = q->fieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE"));
    if (campo->asString().trimmed().isEmpty()) {
        // A text of blanks counts as empty and becomes null, which the list's check takes as no
        // link.
        campo->clear();
        descricao.clear();
        return;
    }
    const QVariant achado = BuscaValor(
        QStringLiteral("ZELTA_FIS.V_CTE_UNIDADE_MEDIDA U"), QStringLiteral("U.DESCRICAO"),
        QStringLiteral("U.CODIGO_UNIDADE_MEDIDA"), campo->asString());
    // Null is taken as an unknown code, so the text typed is kept only when a description comes
    // back.
    if (!achado.isNull()) {
        descricao.setValue(achado);
        return;
    }
    // Both fields are emptied before the message appears, so no unknown code is left in the row
    // while it is open.
    campo->clear();
    descricao.clear();
    plat::MessageDlg(QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"),
                     plat::MsgDlgType::Warning, plat::mbOK);
}
