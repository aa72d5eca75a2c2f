/*
 * Builds the form that edits one observation row and configures the query behind the list that row
 * belongs to. Prepara supplies the select, the cached-update statements and the defaults of a new
 * row; the form binds its two fields to the data source it is given. FormClose reads the list
 * again once the row is settled, because the insert and update statements never write DATA or
 * USUARIO.
 */
#include "materials/U_Material_Detalhe_Observacao.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"

#include <QFormLayout>
#include <QTextCursor>

using namespace subeditor;

TF_Material_Detalhe_Observacao::TF_Material_Detalhe_Observacao(plat::DataSource* ds,
                                                               QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Observacao"));
    QWidget* c = Conteudo();
    auto* l = new QFormLayout(c);
    ID_OBSERVACAO_MATERIAL =
        CampoCodigo::Descricao(c, ds, QStringLiteral("ID_OBSERVACAO_MATERIAL"));
    l->addRow(tr("Código"), ID_OBSERVACAO_MATERIAL);
    OBSERVACAO = Liga(new plat::DBMemo(c), ds, QStringLiteral("OBSERVACAO"));
    l->addRow(tr("Observação"), OBSERVACAO);
    // The column holds 200 characters: typing or pasting stops there.
    connect(OBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = OBSERVACAO->toPlainText();
        if (texto.size() <= TamanhoMaximo) return;
        // setPlainText fires textChanged again, but the text is then exactly 200 long and the
        // nested call returns at the size test. A paste that makes 230 characters loses the last
        // 30 of the whole text, wherever it was pasted. The cursor is moved because setPlainText
        // puts it back at the start.
        OBSERVACAO->setPlainText(texto.left(TamanhoMaximo));
        OBSERVACAO->moveCursor(QTextCursor::End);
    });
    retranslateUi();
}

void TF_Material_Detalhe_Observacao::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Material Detalhe Observação"));
}

void TF_Material_Detalhe_Observacao::FormShow() {
    FirstTabField = OBSERVACAO;
    TF_DetailGrid2::FormShow();
}

bool TF_Material_Detalhe_Observacao::FormClose() {
    // The base class may refuse to close; the list is then left as it is.
    if (!TF_DetailGrid2::FormClose()) return false;
    plat::Query* q = ds_->dataSet();
    // A row still being typed is the base close's to drop; only a settled list is read again.
    if (q->state() == plat::DataSetState::Browse && !q->updatesPending()) {
        q->close();
        q->open();
    }
    return true;
}

void TF_Material_Detalhe_Observacao::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                             plat::DataSource* dsMaterial) {
    // TRUNC drops the time of day, so rows of the same day tie on the date and the higher
    // ID_OBSERVACAO_MATERIAL comes first.
    q->setSql(
        {QStringLiteral("SELECT /*PRG# 1733*/ ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, TRUNC(DATA) "
                        "DATA, USUARIO, OBSERVACAO"),
         QStringLiteral(
             "  FROM ZELTA_MAT.OBSERVACAO_MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
         QStringLiteral(" ORDER BY TRUNC(DATA) DESC, ID_OBSERVACAO_MATERIAL DESC")});
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.OBSERVACAO_MATERIAL"),
        QStringLiteral("  (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, OBSERVACAO)"),
        QStringLiteral("VALUES (:ID_OBSERVACAO_MATERIAL, :CODIGO_MATERIAL, :OBSERVACAO)")};
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_MAT.OBSERVACAO_MATERIAL"),
        QStringLiteral("   SET CODIGO_MATERIAL = :CODIGO_MATERIAL, OBSERVACAO = :OBSERVACAO"),
        QStringLiteral(" WHERE ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL")};
    upd->deleteSql = {
        QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.OBSERVACAO_MATERIAL"),
        QStringLiteral(" WHERE ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL")};
    // The key is drawn from the sequence as soon as the row begins, so a row given up leaves a gap
    // in the numbers. CODIGO_MATERIAL is copied from the material's current row, which must
    // already hold its code.
    q->onNewRecord = [dsMaterial](plat::Query& r) {
        r.fieldByName(QStringLiteral("ID_OBSERVACAO_MATERIAL"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_OBSERVACAO_MATERIAL")));
        r.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(
                dsMaterial->dataSet()->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    };
}
