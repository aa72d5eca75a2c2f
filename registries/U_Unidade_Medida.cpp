/*
 * Lists units of measure with the description of the freight-document unit each is linked to.
 * Changes are cached and written by the update statements, but every post first passes through
 * Query1BeforePost, which normalises the code and refuses a link that another unit holds. A
 * refusal aborts the post, so the row stays in edit and the editor keeps what was typed.
 * FormCreate hands the query, grid and editor to the base list.
 */
#include "registries/U_Unidade_Medida.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "registries/U_Unidade_Medida_Detalhe.h"

#include <QVBoxLayout>

TF_Unidade_Medida::TF_Unidade_Medida(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Unidade_Medida"));
    setWindowTitle(tr("Unidade de Medida"));
    Query1 = new plat::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql({QStringLiteral("SELECT U.*, CT.DESCRICAO DESCRICAO_UNIDADE_CTE"),
                    QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA U"),
                    QStringLiteral("  LEFT OUTER JOIN ZELTA_FIS.V_CTE_UNIDADE_MEDIDA CT"),
                    QStringLiteral("    ON U.UNIDADE_MEDIDA_CTE = CT.CODIGO_UNIDADE_MEDIDA")});
    Query1->setCachedUpdates(true);
    UpdateSQL1.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, "
                       "FATOR, UNIDADE_MEDIDA_CTE)"),
        QStringLiteral("VALUES (:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)")};
    UpdateSQL1.modifySql = {
        QStringLiteral("UPDATE ZELTA_MAT.UNIDADE_MEDIDA SET CODIGO_UNIDADE_MEDIDA = "
                       ":CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO, FATOR = :FATOR, "
                       "UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE"),
        QStringLiteral(" WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA")};
    UpdateSQL1.deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_MAT.UNIDADE_MEDIDA"),
        QStringLiteral(" WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA")};
    Query1->setUpdateObject(&UpdateSQL1);
    Query1->afterInsert = [](plat::Query& q) {
        // A new unit starts as D, which the editor's radio group shows as Decimal.
        q.fieldByName(QStringLiteral("FATOR")).setAsString(QStringLiteral("D"));
    };
    Query1->beforePost = [this](plat::Query& q) { Query1BeforePost(q); };
    DataSource1 = new plat::DataSource(Query1, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Sigla"), 60, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 320, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(480, 420);
}

void TF_Unidade_Medida::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Query1;
    DefineGrade(DBGrid1);
    DefineEditor(CriaJanela<TF_Unidade_Medida_Detalhe>(DataSource1, this));
}

void TF_Unidade_Medida::Query1BeforePost(plat::Query& q) {
    plat::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // Done before the query below, which compares this code with stored ones: "tn" is saved and
    // compared as "TN".
    codigo.setAsString(codigo.asString().toUpper());
    const plat::Field& cte = q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE"));
    // The link is optional, and units without one do not compete with each other.
    if (cte.isNull() || cte.asString().isEmpty()) return;

    // A freight-document unit stands for one unit of measure only.
    plat::Query outra;
    // Looks for a different unit with the same link. If LT holds 04, saving CX with 04 finds LT
    // and is refused, while saving LT with 04 finds no other row.
    outra.setSql({QStringLiteral(" SELECT T.* "),
                  QStringLiteral("   FROM ZELTA_MAT.UNIDADE_MEDIDA T "),
                  QStringLiteral("  WHERE UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE "),
                  QStringLiteral("    AND CODIGO_UNIDADE_MEDIDA <> :CODIGO_UNIDADE_MEDIDA ")});
    outra.paramByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).setAsString(cte.asString());
    outra.paramByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).setAsString(codigo.asString());
    outra.open();
    if (outra.isEmpty()) return;
    plat::MessageDlg(
        QStringLiteral("Operação Não Permitida! A Unidade de Medida \"") +
            outra.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString() +
            QStringLiteral("-") + outra.fieldByName(QStringLiteral("DESCRICAO")).asString() +
            QStringLiteral("\" já está vinculada a esta Unidade de Medida CTe.\r\n"
                           "Somente é permitido vincular a Unidade de Medida de CTe a apenas "
                           "uma Unidade de Medida!"),
        plat::MsgDlgType::Warning, plat::mbOK);
    // Leaves by exception after the message, so the post does not take place.
    plat::Abort();
}
