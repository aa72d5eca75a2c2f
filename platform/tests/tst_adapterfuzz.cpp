// Runs the adapter's fuzz entry over the module's kinds of statements and a fixed-seed
// series of mutations of them, so that every CTest run exercises it (the libFuzzer build
// of the same entry explores further). The entry aborts on a broken invariant.
#include "platform/fuzz/adapter_fuzz.cpp"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <random>

class TstAdapterFuzz : public QObject {
    Q_OBJECT

    static QList<QByteArray> corpus() {
        return {
            "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual",
            "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT from DUAL",
            "BEGIN\n  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;\n  DELETE "
            "ZELTA_FIS.X;\nEND;",
            "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;",
            "SELECT * FROM (\nSELECT /*PRG# 1731*/ M.*, 'a''b' \"NOME\" FROM t M\n) X\n/* Clausula "
            "WHERE */ where a = :a",
            "select * from (select 1 from dual), TABLE(zelta.pkg_x.f(:1)) where b = user and c = "
            "sysdate",
            "INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , "
            "ZELTA_MAT.SQ_X.NEXTVAL )",
            "UPDATE DUAL SET DUMMY = DUMMY",
            "SET ROLE ZELTA_USER IDENTIFIED BY \"pw\"",
            "update t set a = :A, b = :OLD_X::int where c = :1 -- :no\n/* /* :no */ */",
            "SELECT DECODE(I.COMPRA,1,'SIM','NÃO') FROM t I WHERE a = b (+) CONNECT BY PRIOR a = b",
        };
    }

private slots:
    void corpusAndMutations() {
        const QList<QByteArray> seeds = corpus();
        const QList<QByteArray> pieces = {"'",
                                          "\"",
                                          "--",
                                          "/*",
                                          "*/",
                                          ":",
                                          "::",
                                          ":a",
                                          "(",
                                          ")",
                                          ";",
                                          ".",
                                          "$$",
                                          "BEGIN ",
                                          " END;",
                                          " FROM DUAL ",
                                          "SET ROLE ",
                                          " IDENTIFIED BY ",
                                          "TABLE(",
                                          "x.pkg_y.z",
                                          ".NEXTVAL",
                                          " USER ",
                                          "\\",
                                          "\xc3\xa7",
                                          QByteArray(1, '\0'),
                                          "\xff",
                                          "DELETE ",
                                          "(SELECT 1 FROM t)"};
        for (const QByteArray& s : seeds)
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), size_t(s.size()));

        std::mt19937 rng(20240229);
        auto pick = [&](qsizetype n) { return qsizetype(rng() % quint32(n)); };
        QElapsedTimer clock;
        clock.start();
        int runs = 0;
        for (; runs < 300000 && clock.elapsed() < 4000; ++runs) {
            QByteArray s = seeds[pick(seeds.size())];
            for (int m = 0, count = 1 + int(rng() % 4); m < count; ++m) {
                const qsizetype at = pick(s.size() + 1);
                switch (rng() % 4) {
                    case 0:
                        s.insert(at, pieces[pick(pieces.size())]);
                        break;
                    case 1:
                        s.remove(at, pick(8) + 1);
                        break;
                    case 2:
                        if (at < s.size()) s[at] = char(rng());
                        break;
                    default:
                        s.insert(at, seeds[pick(seeds.size())].left(pick(40)));
                        break;
                }
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), size_t(s.size()));
        }
        qInfo("%d mutated inputs in %lld ms", runs, qint64(clock.elapsed()));
        QVERIFY(runs > 0);
    }

    // A long hostile text stays linear: no quadratic blow-up on every statement. Judged by how the
    // time grows with the input rather than by a fixed limit, so a loaded machine or a sanitizer
    // build (both several times slower throughout) neither fails it nor hides a quadratic pass.
    void largeInputIsLinear() {
        auto fastest = [](int repeats) {
            QByteArray big;
            for (int i = 0; i < repeats; ++i)
                big += "select (a.pkg_b.c(:p, 'x''y', \"Z\")) from (select 1 from dual) where ";
            qint64 best = std::numeric_limits<qint64>::max();
            for (int run = 0; run < 3; ++run) {
                QElapsedTimer clock;
                clock.start();
                LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(big.data()),
                                       size_t(big.size()));
                best = std::min(best, clock.nsecsElapsed());
            }
            return best;
        };
        const qint64 small = fastest(5000);
        const qint64 large = fastest(20000);
        // Four times the text: about four times the time when linear, sixteen when quadratic.
        QVERIFY2(
            large < 9 * small,
            qPrintable(
                QStringLiteral("%1 ns for 5,000 repeats, %2 ns for 20,000").arg(small).arg(large)));
    }
};

QTEST_MAIN(TstAdapterFuzz)
#include "tst_adapterfuzz.moc"
