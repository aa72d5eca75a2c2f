/*
 * Lists the brands and keeps inserts, edits and deletes in a cached query until its update
 * statements write them. Rows are read from the view V_MARCA but written to the table MARCA. The
 * constructor builds query, data source and grid in that order, each needing the one before;
 * FormCreate then hands them to the base list together with the editor.
 */
#include "registries/U_Marca.h"

#include "registries/U_Marca_Detalhe.h"

#include <QVBoxLayout>

TF_Marca::TF_Marca(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Marca"));
    setWindowTitle(tr("Marcas"));
    Q_Marca = new plat::Query(this);
    Q_Marca->setObjectName(QStringLiteral("Q_Marca"));
    Q_Marca->setSqlText(QStringLiteral("SELECT * FROM ZELTA_MAT.V_MARCA"));
    Q_Marca->setCachedUpdates(true);
    Upd_Marca.insertSql = {QStringLiteral("INSERT INTO ZELTA_MAT.MARCA (CODIGO_MARCA, DESCRICAO)"),
                           QStringLiteral("VALUES (:CODIGO_MARCA, :DESCRICAO)")};
    Upd_Marca.modifySql = {
        QStringLiteral("UPDATE ZELTA_MAT.MARCA SET CODIGO_MARCA = :CODIGO_MARCA, "
                       "DESCRICAO = :DESCRICAO"),
        QStringLiteral(" WHERE CODIGO_MARCA = :OLD_CODIGO_MARCA")};
    Upd_Marca.deleteSql = {QStringLiteral("DELETE FROM ZELTA_MAT.MARCA"),
                           QStringLiteral(" WHERE CODIGO_MARCA = :OLD_CODIGO_MARCA")};
    Q_Marca->setUpdateObject(&Upd_Marca);
    // The next code: one above the highest.
    Q_Marca->afterInsert = [](plat::Query& q) {
        plat::Query c;
        c.setSqlText(
            QStringLiteral("SELECT NVL(MAX(CODIGO_MARCA),0) CODIGO FROM ZELTA_MAT.Marca "));
        // NVL turns the null of an empty table into 0, so the first brand gets 1; after a highest
        // code of 7 comes 8.
        c.open();
        q.fieldByName(QStringLiteral("CODIGO_MARCA"))
            .setAsFloat(c.fieldByName(QStringLiteral("CODIGO")).asFloat() + 1);
    };
    DS_Marca = new plat::DataSource(Q_Marca, this);
    DS_Marca->setObjectName(QStringLiteral("DS_Marca"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Marca);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_MARCA"), tr("Marca"), 70, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 380, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(560, 420);
}

void TF_Marca::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Marca;
    DefineGrade(DBGrid1);
    DefineEditor(CriaJanela<TF_Marca_Detalhe>(DS_Marca, this));
}
