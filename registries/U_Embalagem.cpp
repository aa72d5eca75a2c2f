/*
 * Lists the rows of ZELTA_VEN.EMBALAGEM in a grid and leaves their editing to
 * TF_Embalagem_Detalhe. The constructor builds the query, its write statements, its hooks and the
 * grid; FormCreate then hands these to the base form and creates the editor on the same data
 * source. Changes are cached in the query, and UpdateSQL1 holds the statements that write them.
 */
#include "registries/U_Embalagem.h"

#include "database/Rotinas.h"
#include "registries/U_Embalagem_Detalhe.h"
#include "registries/UsoEmProdutos.h"

#include <QVBoxLayout>

TF_Embalagem::TF_Embalagem(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Embalagem"));
    setWindowTitle(tr("Embalagem"));
    Query1 = new plat::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSqlText(QStringLiteral("SELECT /*PRG #1617*/ * FROM ZELTA_VEN.EMBALAGEM"));
    Query1->setCachedUpdates(true);
    UpdateSQL1.insertSql = {
        QStringLiteral("INSERT /*PRG #1617*/ INTO ZELTA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, "
                       "PESO, UTILIZA_EMBALAGEM_PLASTICA, PESO_EMBALAGEM_PLASTICA, TIPO)"),
        QStringLiteral("VALUES (:ID_EMBALAGEM, :DESCRICAO, :PESO, :UTILIZA_EMBALAGEM_PLASTICA, "
                       ":PESO_EMBALAGEM_PLASTICA, :TIPO)")};
    // The row is found by OLD_ID_EMBALAGEM, the key before the edit, because the key is itself
    // among the columns assigned.
    UpdateSQL1.modifySql = {
        QStringLiteral("UPDATE /*PRG #1617*/ ZELTA_VEN.EMBALAGEM SET ID_EMBALAGEM = :ID_EMBALAGEM, "
                       "DESCRICAO = :DESCRICAO, PESO = :PESO, UTILIZA_EMBALAGEM_PLASTICA = "
                       ":UTILIZA_EMBALAGEM_PLASTICA, PESO_EMBALAGEM_PLASTICA = "
                       ":PESO_EMBALAGEM_PLASTICA, TIPO = :TIPO"),
        QStringLiteral(" WHERE ID_EMBALAGEM = :OLD_ID_EMBALAGEM")};
    UpdateSQL1.deleteSql = {QStringLiteral("DELETE /*PRG #1617*/ FROM ZELTA_VEN.EMBALAGEM"),
                            QStringLiteral(" WHERE ID_EMBALAGEM = :OLD_ID_EMBALAGEM")};
    Query1->setUpdateObject(&UpdateSQL1);
    // The kind of update is passed on, so the check can tell a delete from an insert or a change.
    Query1->onUpdateRecord = [](plat::Query& q, plat::UpdateKind tipo) {
        RecusaSeUsadoEmProdutos(q, tipo, QStringLiteral("EMBALAGEM"),
                                QStringLiteral("ID_EMBALAGEM"),
                                QStringLiteral("FK_PRODUTO_EMBALAGEM"));
        return false;
    };
    // The key is requested as soon as the row is inserted, not on save. The zeros give the weights
    // and the plastic flag a value from the start; TIPO is left unset, which the editor shows as
    // "Outros".
    Query1->afterInsert = [](plat::Query& q) {
        q.fieldByName(QStringLiteral("ID_EMBALAGEM"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_EMBALAGEM")));
        for (const char* f : {"PESO", "UTILIZA_EMBALAGEM_PLASTICA", "PESO_EMBALAGEM_PLASTICA"})
            q.fieldByName(QLatin1String(f)).setAsInteger(0);
    };
    DataSource1 = new plat::DataSource(Query1, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    // Rows change only through the editor.
    DataSource1->setAutoEdit(false);

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    // The weight mask shows three decimals, as many as the editor's PESO box accepts.
    DBGrid1->setColumns({{QStringLiteral("ID_EMBALAGEM"), tr("Código"), 60, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 300, true, {}},
                         {QStringLiteral("PESO"), tr("Peso"), 90, true, QStringLiteral(",0.000")}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(560, 420);
}

void TF_Embalagem::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Query1;
    DefineGrade(DBGrid1);
    // The editor works on DataSource1, so it edits the list's current row and loads nothing
    // itself.
    DefineEditor(CriaJanela<TF_Embalagem_Detalhe>(DataSource1, this));
}
