// A filter with a "Contendo" criterion over 100,000 brands: the time from AplicaFiltro to the
// list's first screen (builder check, statement rewrite, first rows read), beside psql's own
// time for the whole filtered statement. Medians of several runs; a database of its own is
// cloned from the template (connection from the PG* environment, see bench/README.md).
#include "bench/bench_support.h"
#include "framework/C_EntryGrid2.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "registries/U_Marca.h"

#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kLinhas = 100000;
const int kRodadas = 7;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    supr::test::TestDatabase tdb;
    QSqlQuery s(tdb.connection());
    // Families and materials carry brands: the table is emptied as a new installation has it.
    if (!s.exec(QStringLiteral("UPDATE zelta_mat.familia SET codigo_marca = NULL")) ||
        !s.exec(QStringLiteral("UPDATE zelta_mat.material SET codigo_marca = NULL")) ||
        !s.exec(QStringLiteral("DELETE FROM zelta_mat.marca")) ||
        !s.exec(QStringLiteral("INSERT INTO zelta_mat.marca (codigo_marca, descricao) "
                               "SELECT g, 'Marca ' || g FROM generate_series(1, %1) g")
                    .arg(kLinhas))) {
        std::fprintf(stderr, "%s\n", qPrintable(s.lastError().text()));
        return 1;
    }
    s.exec(QStringLiteral("ANALYZE zelta_mat.marca"));

    try {
        plat::Database db;
        db.setDatabaseName(plat::AliasDataBase());
        db.attachHandle(tdb.connectionName());
        JanelaPtr<TF_Marca> lista(CriaJanela<TF_Marca>());
        lista->show();
        QCoreApplication::processEvents();
        const QString inicial = lista->SQLPrincipal();
        const QString condicao = QStringLiteral("\"DESCRICAO\" like '%1234%'");

        std::vector<double> modulo, psql;
        QString filtrado;
        for (int i = 0; i < kRodadas; ++i) {
            lista->Q_Marca->close();
            lista->Q_Marca->setSqlText(inicial);
            lista->Q_Marca->open();
            lista->ULTIMO_CRITERIO_Filtro = condicao;
            QElapsedTimer t;
            t.start();
            lista->AplicaFiltro({});
            QCoreApplication::processEvents();  // the grid paints its first screen
            modulo.push_back(t.nsecsElapsed() / 1e6);
            filtrado = lista->Q_Marca->sqlText();
            // psql gets the statement as the server receives it.
            const QStringList adaptado =
                db.prepare(filtrado, [](const QString&) { return std::optional<QVariant>(); });
            psql.push_back(
                bench::tempoPsqlMs(adaptado.join(QStringLiteral(";\n")), tdb.databaseName()));
        }
        std::printf("rows: %d, runs: %d\nstatement: %s\n", kLinhas, kRodadas, qPrintable(filtrado));
        std::printf("list, AplicaFiltro to first screen: %8.2f ms (median)\n",
                    bench::mediana(modulo));
        std::printf("psql, whole statement (\\timing):    %8.2f ms (median)\n",
                    bench::mediana(psql));
        std::printf("ratio: %.2f (goal: at most 1.5)\n",
                    bench::mediana(modulo) / bench::mediana(psql));
    } catch (const plat::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
