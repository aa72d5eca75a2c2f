// Storing the fiscal service's NCM table: 15,000 new NCM objects, then the same objects with
// a newer change date (every row updated), each timed from the answer in hand to the last
// commit, beside psql's COPY of the same rows into an empty copy of ZELTA_FIS.NCM_WS in the
// same run. Five runs; the medians are printed. Connection from the PG* environment.
#include "bench/bench_support.h"
#include "fiscal/AtualizacaoNcm.h"
#include "platform/Database.h"
#include "platform/Nomes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const int kNcms = 15000;

QByteArray resposta(const QString& alteracao) {
    QByteArray r = "{\"result\":[[";
    for (int i = 0; i < kNcms; ++i) {
        if (i) r += ',';
        const QString ncm = QString::number(20000000 + i);
        r += QStringLiteral(
                 "{\"ncm\":\"%1\",\"ncm_formatado\":\"%2.%3.%4\",\"descricao\":\"NCM de "
                 "teste %1, descrição um pouco longa como as do serviço\","
                 "\"inicio_vigencia\":\"2024-01-01 00:00:00\",\"fim_vigencia\":\"null\","
                 "\"codigo_situacao_pc_fisica\":\"01\",\"aliquota_pis_fisica\":\"1.65\","
                 "\"aliquota_cofins_fisica\":\"7.6\",\"data_ultima_atualizacao\":\"%5\"}")
                 .arg(ncm, ncm.left(4), ncm.mid(4, 2), ncm.mid(6), alteracao)
                 .toUtf8();
    }
    return r + "]]}";
}

// The same rows as text for COPY.
QByteArray copia() {
    QByteArray r;
    for (int i = 0; i < kNcms; ++i) {
        const QString ncm = QString::number(20000000 + i);
        r += QStringLiteral(
                 "%1\t%2.%3.%4\tNCM de teste %1, descrição um pouco longa como as do "
                 "serviço\t2024-01-01 00:00:00\t\\N\t01\t1.65\t7.6\t2024-03-01 "
                 "10:00:00\n")
                 .arg(ncm, ncm.left(4), ncm.mid(4, 2), ncm.mid(6))
                 .toUtf8();
    }
    return r;
}

// psql's \timing of the COPY (\copy, from the client's file) into an empty table made like
// the NCM table in the same session.
double tempoCopyMs(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-c"),
             QStringLiteral("CREATE TEMP TABLE ncm_copia (LIKE zelta_fis.ncm_ws INCLUDING ALL)"),
             QStringLiteral("-c"), QStringLiteral("\\timing on"), QStringLiteral("-c"),
             QStringLiteral("\\copy ncm_copia FROM '%1'").arg(arquivo)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "psql failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    const auto m = QRegularExpression(QStringLiteral("Time: ([0-9.]+) ms"))
                       .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

double armazena(const QByteArray& corpo) {
    QElapsedTimer t;
    t.start();
    const AtualizacaoNcm::Leitura l = AtualizacaoNcm::LeResposta(corpo, {}, 0);
    // NCM_DETALHE set: how much of it is reading the answer.
    if (qEnvironmentVariableIsSet("NCM_DETALHE")) std::printf("  read %lld ms\n", t.elapsed());
    bool falhou = false;
    // NCM_LOTE: another chunk size, to compare.
    const int lote = qEnvironmentVariableIntValue("NCM_LOTE");
    const int n = AtualizacaoNcm::Grava(l.ncms, falhou, lote > 0 ? lote : 1000);
    const double ms = t.nsecsElapsed() / 1e6;
    if (falhou || n != kNcms) std::fprintf(stderr, "stored %d of %d\n", n, kNcms);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QSqlDatabase host = bench::abreConexaoHost();
    if (!host.isOpen()) return 1;
    plat::Database db;
    db.setDatabaseName(plat::AliasDataBase());
    db.attachHandle(QStringLiteral("host"));
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("ncm.tsv"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(copia());
    f.close();
    const QByteArray novos = resposta(QStringLiteral("2024-03-01 10:00:00"));
    const QByteArray atualizados = resposta(QStringLiteral("2024-04-01 10:00:00"));
    const QString limpa = QStringLiteral("DELETE FROM zelta_fis.ncm_ws WHERE ncm >= '20000000'");
    std::vector<double> insercao, atualizacao, copy;
    for (int run = 0; run < 5; ++run) {
        QSqlQuery(host).exec(limpa);
        insercao.push_back(armazena(novos));
        atualizacao.push_back(armazena(atualizados));
        copy.push_back(tempoCopyMs(arquivo));
        std::printf("run %d: new %.0f ms, newer %.0f ms, COPY %.0f ms\n", run + 1, insercao.back(),
                    atualizacao.back(), copy.back());
        std::fflush(stdout);
    }
    QSqlQuery(host).exec(limpa);
    const double c = bench::mediana(copy);
    std::printf("median of 5: new %.0f ms (%.1fx COPY), newer %.0f ms (%.1fx COPY), COPY %.0f ms\n",
                bench::mediana(insercao), bench::mediana(insercao) / c, bench::mediana(atualizacao),
                bench::mediana(atualizacao) / c, c);
    return 0;
}
