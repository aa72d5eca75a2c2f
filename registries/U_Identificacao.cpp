/*
 * Lists the identifications in a grid and keeps changes in a cached query that writes them back
 * with its own insert, update and delete statements. The query adds two SIM or NÃO texts to the
 * table's columns for the grid to show, and they are worked out again before each post. FormCreate
 * hands the query, the grid and the detail window to the base form; the detail window shares the
 * data source, so it edits the row selected in the grid.
 */
#include "registries/U_Identificacao.h"

#include "registries/U_Identificacao_Detalhe.h"

#include <QVBoxLayout>

namespace {

// The text shown for a flag; other values leave the text alone.
void SimNao(plat::Query& q, const char* flag, const char* texto) {
    // The texts come from the SELECT and do not follow an edited flag by themselves. When COMPRA
    // goes from 0 to 1, this turns EFETUAR_COMPRA from NÃO to SIM without reading the table again.
    const plat::Field& f = q.fieldByName(QLatin1String(flag));
    if (f.isNull()) return;
    const double v = f.asFloat();
    if (v == 0)
        q.fieldByName(QLatin1String(texto)).setAsString(QStringLiteral("NÃO"));
    else if (v == 1)
        q.fieldByName(QLatin1String(texto)).setAsString(QStringLiteral("SIM"));
}

}  // namespace

TF_Identificacao::TF_Identificacao(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Identificacao"));
    setWindowTitle(tr("Identificação"));
    Q_Identificacao = new plat::Query(this);
    Q_Identificacao->setObjectName(QStringLiteral("Q_Identificacao"));
    Q_Identificacao->setSql(
        {QStringLiteral("SELECT I.*,"),
         QStringLiteral("       DECODE(I.COMPRA,1,'SIM','NÃO') EFETUAR_COMPRA,"),
         QStringLiteral("       DECODE(I.CONFIRMA,1,'SIM','NÃO') CONFIRMAR_USUARIO"),
         QStringLiteral("  FROM ZELTA_MAT.IDENTIFICACAO I")});
    Q_Identificacao->setCachedUpdates(true);
    // The statements name only real columns of the table; the two DECODE texts exist just in the
    // query and must stay out of them.
    Upd_Identificacao.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_MAT.IDENTIFICACAO (CODIGO_IDENTIFICACAO, DESCRICAO, "
                       "COMPRA, CONFIRMA, GERA_SOLICITACAO_AUTOMATICA)"),
        QStringLiteral("VALUES (:CODIGO_IDENTIFICACAO, :DESCRICAO, :COMPRA, :CONFIRMA, "
                       ":GERA_SOLICITACAO_AUTOMATICA)")};
    // The code itself can be changed, so the row is found by the value it had before the edit, in
    // OLD_CODIGO_IDENTIFICACAO.
    Upd_Identificacao.modifySql = {
        QStringLiteral("UPDATE ZELTA_MAT.IDENTIFICACAO SET CODIGO_IDENTIFICACAO = "
                       ":CODIGO_IDENTIFICACAO, DESCRICAO = :DESCRICAO, COMPRA = :COMPRA, "
                       "CONFIRMA = :CONFIRMA, GERA_SOLICITACAO_AUTOMATICA = "
                       ":GERA_SOLICITACAO_AUTOMATICA"),
        QStringLiteral(" WHERE CODIGO_IDENTIFICACAO = :OLD_CODIGO_IDENTIFICACAO")};
    Upd_Identificacao.deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_MAT.IDENTIFICACAO"),
        QStringLiteral(" WHERE CODIGO_IDENTIFICACAO = :OLD_CODIGO_IDENTIFICACAO")};
    Q_Identificacao->setUpdateObject(&Upd_Identificacao);
    // A new row takes its code from the database function exactly as returned, with nothing added
    // here. The flags start at 0 rather than null, since SimNao skips nulls and the texts would
    // stay blank in the grid.
    Q_Identificacao->afterInsert = [](plat::Query& q) {
        plat::Query c;
        c.setSqlText(QStringLiteral(" select (ZELTA_MAT.ULTIMA_IDENTIFICACAO) result from dual "));
        c.open();
        if (!c.isEmpty())
            q.fieldByName(QStringLiteral("CODIGO_IDENTIFICACAO"))
                .setValue(c.fieldByName(QStringLiteral("result")).value());
        for (const char* f : {"COMPRA", "CONFIRMA", "GERA_SOLICITACAO_AUTOMATICA"})
            q.fieldByName(QLatin1String(f)).setAsInteger(0);
    };
    Q_Identificacao->beforePost = [](plat::Query& q) {
        SimNao(q, "COMPRA", "EFETUAR_COMPRA");
        SimNao(q, "CONFIRMA", "CONFIRMAR_USUARIO");
    };
    DS_Identificacao = new plat::DataSource(Q_Identificacao, this);
    DS_Identificacao->setObjectName(QStringLiteral("DS_Identificacao"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Identificacao);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_IDENTIFICACAO"), tr("Código"), 60, true, {}},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 260, true, {}},
                         {QStringLiteral("EFETUAR_COMPRA"), tr("Efetuar Compra"), 100, true, {}},
                         {QStringLiteral("CONFIRMAR_USUARIO"),
                          tr("Necessita Aprovação Solicitação Compra"),
                          230,
                          true,
                          {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(720, 420);
}

void TF_Identificacao::FormCreate() {
    TF_EntryGrid2::FormCreate();
    // The constructor has already made the query, grid and data source, so they can be handed over
    // here, after the base has done its own setup.
    MainTable = Q_Identificacao;
    DefineGrade(DBGrid1);
    DefineEditor(CriaJanela<TF_Identificacao_Detalhe>(DS_Identificacao, this));
}
