/*
 * Lists conservation types through a cached query whose changes are written by separate insert,
 * update and delete statements. A new row takes its number from a database sequence as soon as it
 * is inserted. Before a row is written, the update hook asks RecusaSeUsadoEmProdutos whether
 * products still use it, and an exception there stops the write. FormCreate passes query, grid and
 * editor to the base list, and FormShow reads the rows again.
 */
#include "registries/U_Tipo_Conservacao.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "registries/U_Tipo_Conservacao_Detalhe.h"
#include "registries/UsoEmProdutos.h"

#include <QVBoxLayout>

TF_Tipo_Conservacao::TF_Tipo_Conservacao(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Tipo_Conservacao"));
    setWindowTitle(tr("Tipo Conservação"));
    Q_Tipo_Conservacao = new plat::Query(this);
    Q_Tipo_Conservacao->setObjectName(QStringLiteral("Q_Tipo_Conservacao"));
    Q_Tipo_Conservacao->setSql(
        {QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT ID_TIPO_CONSERVACAO, DESCRICAO"),
         QStringLiteral("  FROM ZELTA_VEN.TIPO_CONSERVACAO"),
         QStringLiteral(" ORDER BY ID_TIPO_CONSERVACAO"), QStringLiteral(")")});
    Q_Tipo_Conservacao->setCachedUpdates(true);
    Upd_Tipo_Conservacao.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO)"),
        QStringLiteral("VALUES (:ID_TIPO_CONSERVACAO, :DESCRICAO)")};
    // The number is not among the columns set, so an edit changes the description alone.
    Upd_Tipo_Conservacao.modifySql = {
        QStringLiteral("UPDATE ZELTA_VEN.TIPO_CONSERVACAO SET DESCRICAO = :DESCRICAO"),
        QStringLiteral(" WHERE ID_TIPO_CONSERVACAO = :OLD_ID_TIPO_CONSERVACAO")};
    Upd_Tipo_Conservacao.deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_VEN.TIPO_CONSERVACAO"),
        QStringLiteral(" WHERE ID_TIPO_CONSERVACAO = :OLD_ID_TIPO_CONSERVACAO"),
        QStringLiteral("   AND DESCRICAO = :OLD_DESCRICAO")};
    Q_Tipo_Conservacao->setUpdateObject(&Upd_Tipo_Conservacao);
    Q_Tipo_Conservacao->onUpdateRecord = [](plat::Query& q, plat::UpdateKind tipo) {
        RecusaSeUsadoEmProdutos(q, tipo, QStringLiteral("TIPO_CONSERVACAO"),
                                QStringLiteral("ID_TIPO_CONSERVACAO"),
                                QStringLiteral("FK_PRODUTO_TIPO_CONSERVACAO"));
        // Reached when the check raised nothing. It has written nothing either, so false leaves
        // the row to the update statements.
        return false;
    };
    Q_Tipo_Conservacao->afterInsert = [](plat::Query& q) {
        q.fieldByName(QStringLiteral("ID_TIPO_CONSERVACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_ID_TIPO_CONSERVACAO")));
    };
    DS_Tipo_Conservacao = new plat::DataSource(Q_Tipo_Conservacao, this);
    DS_Tipo_Conservacao->setObjectName(QStringLiteral("DS_Tipo_Conservacao"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Tipo_Conservacao);
    DBGrid1->setColumns({{QStringLiteral("ID_TIPO_CONSERVACAO"), tr("Código"), 60, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 300, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(480, 400);
}

void TF_Tipo_Conservacao::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Tipo_Conservacao;
    // With false the grid is shown but not offered for printing, so the print button stays
    // disabled.
    DefineGrade(DBGrid1, false);
    DefineEditor(CriaJanela<TF_Tipo_Conservacao_Detalhe>(DS_Tipo_Conservacao, this));
}

void TF_Tipo_Conservacao::FormShow() {
    TF_EntryGrid2::FormShow();
    CursorAmpulheta ampulheta;
    // Opening a query that is already open would not read again, hence the close first; the cursor
    // object lives until the method returns and covers the reading.
    Q_Tipo_Conservacao->close();
    Q_Tipo_Conservacao->open();
}
