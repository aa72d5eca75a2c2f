#include "bench/bench_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <cstdio>

namespace bench {

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double tempoPsqlMs(const QString& sql, const QString& banco) {
    QStringList args{QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"),
                     QStringLiteral("-o"), QStringLiteral("/dev/null")};
    if (!banco.isEmpty()) args << QStringLiteral("-d") << banco;
    args << QStringLiteral("-c") << QStringLiteral("\\timing on") << QStringLiteral("-c") << sql;
    QProcess p;
    p.start(QStringLiteral("psql"), args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "psql failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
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

}  // namespace bench
