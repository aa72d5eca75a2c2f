// Opening a query over 1,000,000 rows: time to the first 100 rows and peak memory of the
// module's data set, beside psql's time for the same statement on the same data.
// Connection from the PG* environment (see bench/README.md).
#include "bench/bench_support.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Both readers get this one text, so their times can be compared. The order on id puts id 100 in
// the hundredth row, which main checks.
const char* kStatement = "SELECT id, nome, valor, quando FROM public.bench_million ORDER BY id";

// ru_maxrss is the high-water mark of the process and never falls, so each reading includes all
// that ran before it. Linux gives it in kilobytes.
long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Prints the database's message on failure, so ensureTable can chain its statements with && and
// stop at the first one that fails.
bool run(QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (q.exec(sql)) return true;
    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return false;
}

// The demo users may not create tables: the DBA does when the environment names one.
bool ensureTable(QSqlDatabase& host) {
    QSqlQuery q(host);
    // to_regclass gives null for a missing table instead of an error, so the first run simply gets
    // false here.
    if (q.exec(QStringLiteral("SELECT to_regclass('public.bench_million') IS NOT NULL")) &&
        q.next() && q.value(0).toBool())
        return true;
    // Copies of a QSqlDatabase share one connection: with no DBA named, the statements below run
    // on the host's own.
    QSqlDatabase c = host;
    const QString dba = qEnvironmentVariable("SUPRIMENTOS_DBA_USER");
    if (!dba.isEmpty()) {
        c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_dba"));
        // Only the database and user are set; libpq takes host, port and password from the PG*
        // environment.
        c.setDatabaseName(host.databaseName());
        c.setUserName(dba);
        if (!c.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError().text()));
            return false;
        }
    }
    std::printf("creating public.bench_million (1,000,000 rows)...\n");
    // Without the flush, redirected output would show this line only after the long insert.
    std::fflush(stdout);
    // ANALYZE follows the insert so that the planner's statistics count the rows. Row g = 100
    // becomes 'material 100', 1.00, 2024-01-01 01:40.
    return run(c, QStringLiteral(
                      "CREATE TABLE public.bench_million (id integer PRIMARY KEY, nome varchar(40),"
                      " valor numeric(12,2), quando timestamp)")) &&
           run(c, QStringLiteral(
                      "INSERT INTO public.bench_million SELECT g, 'material ' || g, g / 100.0,"
                      " timestamp '2024-01-01' + g * interval '1 minute' FROM generate_series(1, "
                      "1000000) g")) &&
           run(c, QStringLiteral("ANALYZE public.bench_million")) &&
           run(c, QStringLiteral("GRANT SELECT ON public.bench_million TO PUBLIC"));
}

// psql's own \timing for the statement, rows discarded; and the wall time of the process.
void timePsql() {
    QProcess p;
    p.setProgram(QStringLiteral("psql"));
    // -X skips the user's psqlrc. \timing has its own -c because one -c cannot mix a backslash
    // command with SQL; its line still arrives on standard output, not in the -o file.
    p.setArguments({QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-o"),
                    QStringLiteral("/dev/null"), QStringLiteral("-c"),
                    QStringLiteral("\\timing on"), QStringLiteral("-c"),
                    QString::fromLatin1(kStatement)});
    QElapsedTimer t;
    t.start();
    p.start();
    // Waits at most 600000 ms, ten minutes; the result is also false when psql cannot be started.
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "psql failed: %s\n", p.readAllStandardError().constData());
        return;
    }
    // Wall time also covers starting psql and connecting, which \timing leaves out.
    const qint64 wall = t.elapsed();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Time: ([0-9.]+) ms")).match(out);
    std::printf("psql, whole result:           %8s ms (\\timing)  %6lld ms (process)\n",
                m.hasMatch() ? qPrintable(m.captured(1)) : "?", static_cast<long long>(wall));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before it loads SQL driver plugins.
    QCoreApplication app(argc, argv);
    QSqlDatabase host = bench::abreConexaoHost();
    if (!host.isOpen()) return 1;
    if (!ensureTable(host)) return 1;
    run(host,
        QStringLiteral("SELECT count(*) FROM public.bench_million"));  // same cache state for both

    try {
        plat::Database db;
        db.setDatabaseName(plat::AliasDataBase());
        db.attachHandle(QStringLiteral("host"));
        plat::Query q;
        q.setSqlText(QString::fromLatin1(kStatement));

        const long before = peakKb();
        QElapsedTimer t;
        t.start();
        q.open();
        // Positions count from zero, so 99 is the hundredth row.
        q.moveTo(99);
        const qint64 first = t.elapsed();
        const long afterFirst = peakKb();
        const int read = q.fetchedCount();
        if (q.fieldByName(QStringLiteral("id")).asInteger() != 100)
            std::fprintf(stderr, "unexpected row at position 100\n");

        std::printf("statement: %s\n", kStatement);
        std::printf("Query, open + first 100 rows: %8lld ms  (%d rows read)\n",
                    static_cast<long long>(first), read);
        std::printf(
            "peak memory (ru_maxrss):      %8ld KB before open, %ld KB after the first 100 rows\n",
            before, afterFirst);
        // psql is a child process, so its memory stays out of peakKb, which asks for RUSAGE_SELF.
        timePsql();

        // The restarted clock times only the move from the hundredth row to the last.
        t.restart();
        q.last();
        std::printf("Query, reading all rows:      %8lld ms  (%d rows), peak memory %ld KB\n",
                    static_cast<long long>(t.elapsed()), q.fetchedCount(), peakKb());
        q.close();
    } catch (const plat::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
