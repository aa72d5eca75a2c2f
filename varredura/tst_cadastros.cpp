// The rights sweep over the registries: the five simple registries, families, groups and
// product lines, each list walked with its editor under every rights profile; and the sweep's own
// check, a write planted on an unguarded path that the sweep must name.
#include "registries/U_Embalagem.h"
#include "registries/U_Familia.h"
#include "registries/U_Grupo.h"
#include "registries/U_Identificacao.h"
#include "registries/U_Linha.h"
#include "registries/U_Marca.h"
#include "registries/U_Tipo_Conservacao.h"
#include "registries/U_Unidade_Medida.h"

#include "tests/support/JanelasModais.h"
#include "varredura/varredura_support.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QtTest>

namespace modal = supr::test::modal;
namespace varredura = supr::test::varredura;

using varredura::Partida;
using varredura::Perfil;

namespace {

// Returns a maker for the list L, which varre() calls when it reaches the start. The result
// converts to TF_EntryGrid2*, so L must derive from it.
template <class L>
std::function<TF_EntryGrid2*()> abre() {
    return [] { return CriaJanela<L>(); };
}

// False on an empty list, which makes varre() skip the start with a warning instead of clicking
// B_Altera with no record.
bool primeira(TF_EntryGrid2* l) {
    l->MainTable->first();
    return !l->MainTable->eof();
}

// campo is kept as a bare pointer, so it must outlive the returned function; the callers pass
// string literals. valor is copied.
std::function<bool(TF_EntryGrid2*)> registro(const char* campo, QVariant valor) {
    return [campo, valor](TF_EntryGrid2* l) { return modal::localiza(l->MainTable, campo, valor); };
}

}  // namespace

// tabelas names the tables whose inserts and deletes count under SemIncluir and SemExcluir. A
// registry added to partidas() needs its table there too, or those two profiles would not report
// writes to its rows.
class TestVarreduraCadastros : public QObject, private varredura::Ambiente {
    Q_OBJECT

    const QStringList tabelas{QStringLiteral("zelta_mat.unidade_medida"),
                              QStringLiteral("zelta_mat.marca"),
                              QStringLiteral("zelta_mat.identificacao"),
                              QStringLiteral("zelta_ven.embalagem"),
                              QStringLiteral("zelta_ven.tipo_conservacao"),
                              QStringLiteral("zelta_mat.familia"),
                              QStringLiteral("zelta_ven.linha"),
                              QStringLiteral("zelta_mat.grupo")};

    // Must run after initTestCase(): the queries need the open session and the family flagged
    // there. It is called again for each profile row, so the codes are looked up afresh each time.
    QList<Partida> partidas() {
        // A line with agents, cities and customers; a family that needs quotas and one that
        // does not.
        const QVariant linha = valor(QStringLiteral(
            "select l.codigo_linha from zelta_ven.linha l where exists (select 1 from "
            "zelta_ven.linha_representante r where r.sequencial_linha = l.sequencial_linha) "
            "and exists (select 1 from zelta_ven.linha_cidade c where c.sequencial_linha = "
            "l.sequencial_linha) and exists (select 1 from zelta_ven.linha_cliente c where "
            "c.sequencial_linha = l.sequencial_linha) order by 1 limit 1"));
        // Takes the lowest flagged family. With families 1, 2 and 3 and no flag in the data,
        // initTestCase() flags 3, so this gives 3 and the query below gives 1.
        const QVariant cota = valor(QStringLiteral(
            "select codigo_familia from zelta_mat.familia where obrigatorio_controle_cota = 1 "
            "order by 1 limit 1"));
        // A null flag counts as not needing quotas.
        const QVariant semCota =
            valor(QStringLiteral("select codigo_familia from zelta_mat.familia where "
                                 "coalesce(obrigatorio_controle_cota, 0) = 0 "
                                 "order by 1 limit 1"));
        return {
            {QStringLiteral("first unit"), abre<TF_Unidade_Medida>(), primeira},
            {QStringLiteral("first brand"), abre<TF_Marca>(), primeira},
            {QStringLiteral("first identification"), abre<TF_Identificacao>(), primeira},
            {QStringLiteral("first packaging"), abre<TF_Embalagem>(), primeira},
            {QStringLiteral("first conservation type"), abre<TF_Tipo_Conservacao>(), primeira},
            {QStringLiteral("family with quotas"), abre<TF_Familia>(),
             registro("CODIGO_FAMILIA", cota)},
            {QStringLiteral("family without quotas"), abre<TF_Familia>(),
             registro("CODIGO_FAMILIA", semCota)},
            {QStringLiteral("line with agents, cities and customers"), abre<TF_Linha>(),
             registro("CODIGO_LINHA", linha)},
            // Accounts per company, a transfer, commitment pairs, users and suppliers.
            {QStringLiteral("group with all its rows"), abre<TF_Grupo>(),
             [](TF_EntryGrid2* l) {
                 // The match needs family and group code together, which the single-column search
                 // of registro() cannot express. The loop stops with the cursor on the match, so
                 // that is the current record when B_Altera is clicked.
                 for (l->MainTable->first(); !l->MainTable->eof(); l->MainTable->next())
                     if (l->MainTable->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger() ==
                             1 &&
                         l->MainTable->fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger() == 1)
                         return true;
                 return false;
             }},
        };
    }

private slots:
    void initTestCase() {
        // The session must be open before executa() can change the data.
        inicia();
        // A family that needs quotas: the demo has none.
        executa(QStringLiteral(
            "update zelta_mat.familia set obrigatorio_controle_cota = 1 "
            "where codigo_familia = (select max(codigo_familia) from zelta_mat.familia)"));
    }
    void cleanupTestCase() { termina(); }

    void varredura_data() { perfis(); }
    void varredura() {
        QFETCH(Perfil, perfil);
        QStringList avisos;
        const QStringList r = varre(perfil, partidas(), tabelas, &avisos);
        for (const QString& a : avisos) qWarning("%s", qPrintable(a));
        QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("\n") + r.join(QLatin1Char('\n'))));
    }

    // A button planted at run time that writes through the host's connection, past every
    // guard of the module: the sweep names it, with its table and operation.
    void caminhoPlantado() {
        // The click handler keeps only the connection's name and looks the connection up when it
        // runs.
        const QString sessao = tdb->connectionName();
        QList<Partida> p{{QStringLiteral("first brand"),
                          [sessao] {
                              auto* l = CriaJanela<TF_Marca>();
                              // The content widget is the parent, so the button is destroyed
                              // together with the list.
                              auto* b = new QPushButton(QStringLiteral("Plantado"), l->Conteudo());
                              // The walk's action path shows this name, and the last check of the
                              // test searches for it.
                              b->setObjectName(QStringLiteral("B_Plantado"));
                              QObject::connect(b, &QPushButton::clicked, b, [sessao] {
                                  QSqlQuery q(QSqlDatabase::database(sessao));
                                  // Setting descricao to itself keeps the text as it was, yet it
                                  // is still an UPDATE for the log to record.
                                  q.exec(QStringLiteral(
                                      "update zelta_mat.marca set descricao = descricao "
                                      "where codigo_marca = (select min(codigo_marca) "
                                      "from zelta_mat.marca)"));
                              });
                              return l;
                          },
                          primeira}};
        // SemDireitos forbids every logged write, whatever its table or use. SemAlterar would not
        // report a click made on the list itself, whose use is "lista TF_Marca" and not
        // "consulta".
        const QStringList r = varre(Perfil::SemDireitos, p, tabelas);
        QVERIFY2(!r.isEmpty(), "the planted write was not seen");
        bool nomeado = false;
        // The result may hold other writes, so one matching line is enough. proibidas() puts the
        // operation and table first and the action path after "during:", hence the prefix test and
        // the separate search for the button.
        for (const QString& linha : r)
            nomeado = nomeado || (linha.startsWith(QLatin1String("UPDATE zelta_mat.marca")) &&
                                  linha.contains(QLatin1String("clicks B_Plantado")));
        QVERIFY2(nomeado, qPrintable(r.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestVarreduraCadastros)
#include "tst_cadastros.moc"
