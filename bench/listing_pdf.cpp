// A listing of 10,000 rows written as PDF: the time from the grid to the file (query read,
// pages laid out, PDF written), beside psql's own time for the same statement. Medians of
// several runs. Connection from the PG* environment (see bench/README.md).
#include "bench/bench_support.h"
#include "framework/U_Listagem.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 10000;
constexpr int kRuns = 5;
// The series end is written out here and has to agree with kRows, which the row check and the rate
// use. Row 150, for example, has valor 1.5 and data 2024-01-01 02:30.
const char* kStatement =
    "SELECT g AS codigo, 'MATERIAL DE TESTE ' || g AS descricao, g / 100.0 AS valor, "
    "timestamp '2024-01-01' + g * interval '1 minute' AS data FROM generate_series(1, 10000) g "
    "ORDER BY g";

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt picks its platform plugin; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSqlDatabase host = bench::abreConexaoHost();
    if (!host.isOpen()) return 1;
    // The false makes the setting last for the session instead of ending with the transaction.
    QSqlQuery(host).exec(QStringLiteral("SELECT set_config('zelta.empresa', '1', false)"));
    QTemporaryDir dir;
    std::vector<double> total, layout, pdf, psql;
    int pages = 0;
    try {
        plat::Database db;
        db.setDatabaseName(plat::AliasDataBase());
        db.attachHandle(QStringLiteral("host"));
        for (int run = 0; run < kRuns; ++run) {
            // Query, source and grid are new in each run and are destroyed in reverse order, so
            // the grid goes before the source and query it points to.
            plat::Query q;
            q.setSqlText(QString::fromLatin1(kStatement));
            plat::DataSource ds(&q);
            plat::Grid grid;
            grid.setDataSource(&ds);
            grid.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100},
                             {QStringLiteral("DATA"), QStringLiteral("Data"), 150}});
            QElapsedTimer t;
            // Building the grid and its columns stays outside the measured time.
            t.start();
            q.open();
            TF_Listagem l;
            l.CriaRelatorio(&grid);
            l.QRLabel1->setText(QStringLiteral("Listagem Benchmark"));
            const QList<plat::ReportPage> paginas = l.generate();
            const double feito = t.nsecsElapsed() / 1e6;
            plat::savePdf(dir.filePath(QStringLiteral("listagem.pdf")), paginas);
            // The clock is not restarted, so this reading includes the layout: with feito 300 and
            // fim 420, writing the PDF took 120 ms.
            const double fim = t.nsecsElapsed() / 1e6;
            if (q.recordCount() != kRows) std::fprintf(stderr, "unexpected row count\n");
            pages = int(paginas.size());
            layout.push_back(feito);
            pdf.push_back(fim - feito);
            total.push_back(fim);
            // Run after the last clock reading, so psql's work does not count towards the listing.
            psql.push_back(bench::tempoPsqlMs(QString::fromLatin1(kStatement)));
        }
    } catch (const plat::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Each median is taken on its own, so the layout and PDF figures need not add up to the total.
    const double m = bench::mediana(total);
    std::printf("listing of %d rows (%d pages) to PDF, median of %d runs:\n", kRows, pages, kRuns);
    std::printf("  open + read + lay out pages: %8.1f ms\n", bench::mediana(layout));
    std::printf("  write PDF:                   %8.1f ms\n", bench::mediana(pdf));
    // The median is in milliseconds: 4000 ms for 10,000 rows prints 2500 rows/s.
    std::printf("  total:                       %8.1f ms  = %.0f rows/s (goal: 2000 rows/s)\n", m,
                kRows / (m / 1000.0));
    std::printf("  psql, same statement:        %8.1f ms (\\timing)\n", bench::mediana(psql));
    return 0;
}
