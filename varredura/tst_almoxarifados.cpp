// The rights sweep over the warehouses: the list with its editor, the storage addresses and
// their blocking, under every rights profile.
#include "warehouses/U_Almoxarifado.h"

#include "tests/support/JanelasModais.h"
#include "varredura/varredura_support.h"

#include <QtTest>

namespace modal = supr::test::modal;
namespace varredura = supr::test::varredura;

using varredura::Partida;
using varredura::Perfil;

// Both starts use the same list class, so varre() walks the whole list window once, from the first
// start it can position; the other start adds only the path through B_Altera.
class TestVarreduraAlmoxarifados : public QObject, private varredura::Ambiente {
    Q_OBJECT

    QList<Partida> partidas() {
        auto abre = [] { return static_cast<TF_EntryGrid2*>(CriaJanela<TF_Almoxarifado>()); };
        // The code is captured by value because the returned function runs inside varre(), after
        // partidas() has returned and its locals are gone.
        auto almoxarifado = [](QVariant codigo) {
            return [codigo](TF_EntryGrid2* l) {
                return modal::localiza(l->MainTable, "CODIGO_ALMOXARIFADO", codigo);
            };
        };
        // A warehouse with storage addresses and one without.
        const QVariant com = valor(QStringLiteral(
            "select a.codigo_almoxarifado from zelta_mat.almoxarifado a where a.codigo_empresa = 1 "
            "and exists (select 1 from zelta_mat.endereco_almoxarifado e where "
            "e.codigo_almoxarifado = a.codigo_almoxarifado) order by 1 limit 1"));
        // Ordering with a limit of one takes the lowest matching code, so the same data gives the
        // same warehouse on each run.
        const QVariant sem = valor(QStringLiteral(
            "select a.codigo_almoxarifado from zelta_mat.almoxarifado a where a.codigo_empresa = 1 "
            "and not exists (select 1 from zelta_mat.endereco_almoxarifado e where "
            "e.codigo_almoxarifado = a.codigo_almoxarifado) order by 1 limit 1"));
        return {{QStringLiteral("warehouse with addresses"), abre, almoxarifado(com)},
                {QStringLiteral("warehouse without addresses"), abre, almoxarifado(sem)}};
    }

private slots:
    void initTestCase() { inicia(); }
    void cleanupTestCase() { termina(); }

    // Qt Test pairs this with varredura() by its _data suffix and runs that slot once per row, so
    // each profile passes or fails separately.
    void varredura_data() { perfis(); }
    void varredura() {
        QFETCH(Perfil, perfil);
        QStringList avisos;
        const QStringList r =
            varre(perfil, partidas(), {QStringLiteral("zelta_mat.almoxarifado")}, &avisos);
        // The walk's warnings are only printed; they do not fail the test.
        for (const QString& a : avisos) qWarning("%s", qPrintable(a));
        QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("\n") + r.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestVarreduraAlmoxarifados)
#include "tst_almoxarifados.moc"
