/*
 * Gives the benchmarks their median, psql's time for a statement, and the Qt connection registered
 * as "host". psql runs as a separate process with a session of its own, so settings made on "host"
 * do not reach it. abreSessaoHost opens that connection through abreConexaoHost and then fills its
 * session, so it has to succeed before code that needs those rows. Failures are printed to stderr
 * and returned as a value.
 */
#include "bench/bench_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace bench {

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // An even count gives the upper middle value, not a mean: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and
    // index 2 returns 3.
    return v[v.size() / 2];
}

double tempoPsqlMs(const QString& sql, const QString& banco) {
    QStringList args{QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"),
                     QStringLiteral("-o"), QStringLiteral("/dev/null")};
    if (!banco.isEmpty()) args << QStringLiteral("-d") << banco;
    // The backslash command needs a -c of its own, ahead of the statement, because psql does not
    // mix the two in one -c string.
    args << QStringLiteral("-c") << QStringLiteral("\\timing on") << QStringLiteral("-c") << sql;
    QProcess p;
    p.start(QStringLiteral("psql"), args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "psql failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    // The -o option diverts only the rows, so the time still arrives on stdout; the first match is
    // taken.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Time: ([0-9.]+) ms"))
                                          .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

QSqlDatabase abreConexaoHost() {
    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("host"));
    host.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
    if (!host.open()) {
        std::fprintf(stderr, "cannot connect (run: eval \"$(scripts/db)\"): %s\n",
                     qPrintable(host.lastError().text()));
        return {};
    }
    return host;
}

bool abreSessaoHost() {
    QSqlDatabase db = abreConexaoHost();
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    const QStringList passos{
        QStringLiteral("select zelta.set_nls_parameters()"),
        QStringLiteral("select \"zelta$pkg_zelta\".set_empresa(1)"),
        QStringLiteral("insert into zelta.zelta_session (name, c_value, n_value) "
                       "select '*BDE*SERVER NAME', '%1', 1 union all "
                       "select '*BDE*DATABASE NAME', current_database(), 2 union all "
                       "select '*BDE*USER NAME', upper(session_user), 3 union all "
                       "select '*BDE*PORT', '%2', 4 union all "
                       "select '*BDE*LANGUAGE', '1', 5 union all "
                       "select '*BDE*DEFAULT COMPANY', '1', 6")
            .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT"))};
    // The steps run in order on one session, and the first failure stops the rest.
    for (const QString& s : passos)
        if (!q.exec(s)) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    return true;
}

}  // namespace bench
