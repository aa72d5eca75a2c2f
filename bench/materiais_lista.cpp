// The materials list over the generated materials (bench/gera_materiais.sh, database
// zelta_bench), driven through the library as the host drives it: DBSync on the host's
// connection, then executa_material (not modal). Each run measures, on the window's own
// widgets, until the grid has painted rows:
//   first screen        executa_material
//   Ctrl+End (counting) the last screen before the exact count has arrived
//   Ctrl+End (counted)  the same after it, from the top
//   search              "Contendo" on the name ("Material") through "Pesquisar"
//   title click         on the "Nome" title, in a fresh window
//   kind, situation     "Produtos", then "Bloqueados"
//   product by code     "Produtos" narrowed by "Código Produto" = one product's code
// and, in the same run, psql's \timing with the list connection's SET lines on the statement
// the data set reports it sent (plat::sentText): its first block (BEGIN; DECLARE ... SCROLL
// CURSOR WITH HOLD; FETCH 100), the reversed statement's first block, MOVE ABSOLUTE + FETCH
// 100 on the held result, or the whole statement (the product by code). The longest pause of
// the window's event loop while the rest of the first list arrives (a 20 ms timer), and the
// peak memory (VmHWM above the host's after DBSync with no window). Medians of the runs.
//
//   eval "$(scripts/db)"; export PGDATABASE=zelta_bench; build/bench/bench_materiais_lista [runs]
#include "bench/bench_support.h"
#include "module/suprimentos.h"
#include "platform/ListConnection.h"
#include "platform/Query.h"
#include "platform/SqlOrder.h"

#include <dlfcn.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

const char* const kConexao = "host";
QString kBusca = QStringLiteral("ROLAMENTO");

long vmHwmKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QWidget* janelaPrincipal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Material") && w->isVisible()) return w;
    return nullptr;
}

// Counts the grid's paints that show rows.
class Pinturas : public QObject {
public:
    int rows = 0;
    QTableView* grid = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && grid && grid->model() && grid->model()->rowCount() > 0)
            ++rows;
        return false;
    }
};

// Runs the events until the grid has painted rows after `acao`; the time of both.
double ateAPintura(QTableView* grid, Pinturas& p, const std::function<void()>& acao) {
    QElapsedTimer t;
    t.start();
    acao();
    // The actions read their rows before they return: an empty list will never paint one.
    if (grid->model()->rowCount() == 0) {
        std::fprintf(stderr, "the list is empty (does the search text occur in this database?)\n");
        std::exit(2);
    }
    const int antes = p.rows;
    grid->viewport()->update();
    while (p.rows == antes) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (t.elapsed() > 600000) {
            std::fprintf(stderr, "no rows painted after ten minutes\n");
            std::exit(2);
        }
    }
    return t.nsecsElapsed() / 1e6;
}

// The list's data set of a window of the library. The benchmark links the same platform
// code; the data set is reached through the window's object tree.
plat::Query* dadosDaLista(QWidget* janela) {
    return static_cast<plat::Query*>(janela->findChild<QObject*>(QStringLiteral("Q_Material")));
}

// psql's times (ms) of the statements of `script` after the list connection's own SET lines,
// summed from the `primeiro`-th \timing line on (0-based) for `quantos` lines.
double psqlMs(const QString& script, int primeiro, int quantos) {
    const QString completo = QStringLiteral(
                                 "SET jit = off;\nSET cursor_tuple_fraction = 1;\n"
                                 "SET work_mem = '64MB';\nSET join_collapse_limit = 16;\n"
                                 "SET from_collapse_limit = 16;\n\\timing on\n") +
                             script;
    QProcess p;
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"),
                                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")});
    p.write(completo.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(900000) || p.exitCode() != 0) {
        std::fprintf(stderr, "psql failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    const QString saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    std::vector<double> tempos;
    auto it = QRegularExpression(QStringLiteral("Time: ([0-9.]+) ms")).globalMatch(saida);
    while (it.hasNext()) tempos.push_back(it.next().captured(1).toDouble());
    double soma = 0;
    for (int i = primeiro; i < primeiro + quantos && i < int(tempos.size()); ++i)
        soma += tempos[size_t(i)];
    return soma;
}

// From BEGIN to the end of the first FETCH 100.
double primeiroBloco(const QString& sql) {
    return psqlMs(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ;\nDECLARE c SCROLL CURSOR "
                                 "WITH HOLD FOR ") +
                      sql + QStringLiteral(";\nFETCH 100 FROM c \\g /dev/null\nROLLBACK;\n"),
                  0, 3);
}

// MOVE ABSOLUTE to the last screen and its FETCH 100 on the held, counted result.
double ultimaTelaContada(const QString& sql, int linhas) {
    return psqlMs(QStringLiteral("BEGIN;\nDECLARE c SCROLL CURSOR WITH HOLD FOR ") + sql +
                      QStringLiteral(";\nCOMMIT;\nMOVE ABSOLUTE %1 FROM c;\nFETCH 100 FROM c "
                                     "\\g /dev/null\nCLOSE c;\n")
                          .arg(std::max(0, linhas - 100)),
                  3, 2);
}

double inteira(const QString& sql) {
    return psqlMs(sql + QStringLiteral(" \\g /dev/null\n"), 0, 1);
}

struct Medidas {
    std::vector<double> modulo, psql;
    long picoKb = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    if (argc > 2) kBusca = QString::fromLocal8Bit(argv[2]);
    if (!bench::abreSessaoHost()) return 1;
    // A dialog nobody answers would stop the run: say what it says and stop.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            const auto* box = qobject_cast<QMessageBox*>(w);
            std::fprintf(stderr, "unexpected dialog %s: %s\n", w->metaObject()->className(),
                         qPrintable(box ? box->text() : w->windowTitle()));
            std::exit(2);
        }
    });
    vigia.start(1000);

    const QString caminho = QCoreApplication::applicationDirPath() + "/../libsuprimentos.so";
    void* lib = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(caminho), dlerror());
        return 1;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto executa = reinterpret_cast<ExecutaMaterialFn>(dlsym(lib, "executa_material"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    dbSync(nullptr, const_cast<char*>(kConexao), nullptr);
    QCoreApplication::processEvents();
    const long vazio = vmHwmKb();

    QString codigoProduto;
    {
        QSqlQuery c(QSqlDatabase::database(QLatin1String(kConexao)));
        if (c.exec(QStringLiteral(
                "SELECT p.codigo_produto FROM zelta_ven.produto p"
                " JOIN zelta_mat.material m ON m.codigo_material = p.codigo_material"
                " JOIN zelta_mat.grupo_usuario gu ON gu.codigo_familia = m.codigo_familia"
                " AND gu.codigo_grupo = m.codigo_grupo AND gu.usuario = upper(session_user)"
                " AND gu.manutencao = 1 WHERE m.tipo_material = 'P' AND m.situacao = 'D'"
                " AND p.codigo_produto = m.codigo_material::text"
                " ORDER BY m.codigo_material DESC LIMIT 1")) &&
            c.next())
            codigoProduto = c.value(0).toString();
    }

    enum Passo { Primeira, FimContando, FimContado, Busca, Titulo, Tipo, Situacao, Produto, N };
    const char* nomes[] = {"first screen",
                           "Ctrl+End, counting",
                           "Ctrl+End, counted",
                           "search \"Contendo\"",
                           "title click \"Nome\"",
                           "kind \"Produtos\"",
                           "situation \"Bloqueados\"",
                           "product by code"};
    const char* contra[] = {"first block", "reversed block", "MOVE+FETCH",  "first block",
                            "first block", "first block",    "first block", "whole statement"};
    std::map<int, Medidas> m;
    std::vector<double> pausas;
    std::map<int, QString> enviados;
    auto anota = [&](int passo, double ms, double psql, const QString& sql) {
        m[passo].modulo.push_back(ms);
        m[passo].picoKb = std::max(m[passo].picoKb, vmHwmKb() - vazio);
        m[passo].psql.push_back(psql);
        enviados[passo] = sql;
    };
    auto fecha = [](QWidget* w) {
        w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A fresh window, until its grid has painted rows; the time from executa_material.
    auto abre = [&](Pinturas& p, QWidget*& janela, QTableView*& grid) {
        QElapsedTimer t;
        t.start();
        executa(nullptr, 0);
        janela = janelaPrincipal();
        grid = janela ? janela->findChild<QTableView*>(QStringLiteral("DBGrid1")) : nullptr;
        if (!grid) {
            std::fprintf(stderr, "no window F_Material with a grid DBGrid1\n");
            std::exit(1);
        }
        p.grid = grid;
        grid->viewport()->installEventFilter(&p);
        while (p.rows == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return t.nsecsElapsed() / 1e6;
    };
    auto clica = [&](QWidget* janela, const char* nome) {
        auto* b = janela->findChild<QAbstractButton*>(QLatin1String(nome));
        if (!b) {
            std::fprintf(stderr, "no button %s\n", nome);
            std::exit(1);
        }
        b->click();
    };
    auto pesquisa = [&](QWidget* janela, const QString& campo, const QString& operador,
                        const QString& texto) {
        auto* t = janela->findChild<QLineEdit*>(QStringLiteral("Word_Search"));
        auto* c = janela->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* o = janela->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        if (!t || !c || !o) {
            std::fprintf(stderr, "search controls not found\n");
            std::exit(1);
        }
        c->setCurrentIndex(c->findText(campo));
        o->setCurrentIndex(o->findText(operador));
        t->setText(texto);
        clica(janela, "B_Pesquisa");
    };

    for (int r = 0; r < rodadas; ++r) {
        // First screen; the event loop watched while the rest arrives; Ctrl+End before the
        // count, then after it.
        {
            Pinturas p;
            QWidget* janela = nullptr;
            QTableView* grid = nullptr;
            const double primeira = abre(p, janela, grid);
            plat::Query* q = dadosDaLista(janela);
            const QString sql = plat::sentText(*q);
            QTimer tique;
            QElapsedTimer relogio;
            qint64 ultimo = 0, pior = 0;
            QObject::connect(&tique, &QTimer::timeout, [&] {
                const qint64 n = relogio.elapsed();
                pior = std::max(pior, n - ultimo);
                ultimo = n;
            });
            grid->setFocus();
            const double fim = ateAPintura(
                grid, p, [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); });
            const bool contando = plat::countPending(*q);
            relogio.start();
            tique.start(20);
            while (plat::countPending(*q))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            tique.stop();
            pausas.push_back(double(pior));
            QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
            const double contado = ateAPintura(
                grid, p, [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); });
            anota(Primeira, primeira, primeiroBloco(sql), sql);
            if (contando)
                anota(FimContando, fim, primeiroBloco(plat::sql::reversedOrder(sql)),
                      plat::sql::reversedOrder(sql));
            anota(FimContado, contado, ultimaTelaContada(sql, q->recordCount()), sql);

            const double tBusca = ateAPintura(grid, p, [&] {
                pesquisa(janela, QStringLiteral("Material"), QStringLiteral("Contendo"), kBusca);
            });
            anota(Busca, tBusca, primeiroBloco(plat::sentText(*q)), plat::sentText(*q));
            fecha(janela);
        }
        // A fresh window: the title click, then the kind and the situation.
        {
            Pinturas p;
            QWidget* janela = nullptr;
            QTableView* grid = nullptr;
            abre(p, janela, grid);
            plat::Query* q = dadosDaLista(janela);
            QHeaderView* titulos = grid->horizontalHeader();
            int nome = -1;
            for (int s = 0; s < titulos->count(); ++s)
                if (grid->model()->headerData(s, Qt::Horizontal).toString() ==
                    QLatin1String("Nome"))
                    nome = s;
            if (nome < 0) {
                std::fprintf(stderr, "no column titled \"Nome\"\n");
                return 1;
            }
            const QPoint ponto(
                titulos->sectionViewportPosition(nome) + titulos->sectionSize(nome) / 2,
                titulos->height() / 2);
            const double titulo = ateAPintura(grid, p, [&] {
                QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto);
            });
            anota(Titulo, titulo, primeiroBloco(plat::sentText(*q)), plat::sentText(*q));
            const double tipo = ateAPintura(grid, p, [&] { clica(janela, "RadioButton2"); });
            anota(Tipo, tipo, primeiroBloco(plat::sentText(*q)), plat::sentText(*q));
            const double situacao = ateAPintura(grid, p, [&] { clica(janela, "rbBloqueados"); });
            anota(Situacao, situacao, primeiroBloco(plat::sentText(*q)), plat::sentText(*q));
            clica(janela, "rbAtivos");
            if (!codigoProduto.isEmpty()) {
                const double produto = ateAPintura(grid, p, [&] {
                    pesquisa(janela, QStringLiteral("Código Produto"), QStringLiteral("="),
                             codigoProduto);
                });
                anota(Produto, produto, inteira(plat::sentText(*q)), plat::sentText(*q));
            }
            fecha(janela);
        }
    }

    std::printf("runs: %d, database: %s\n", rodadas,
                qPrintable(qEnvironmentVariable("PGDATABASE")));
    for (const auto& [passo, sql] : enviados)
        std::printf("%s: %s\n", nomes[passo], qPrintable(sql.simplified().right(200)));
    std::printf("\n%-26s %11s %11s %7s  %-16s %16s\n", "step (medians)", "module ms", "psql ms",
                "ratio", "psql measures", "peak above empty");
    for (int i = 0; i < N; ++i) {
        if (m[i].modulo.empty()) continue;
        const double a = bench::mediana(m[i].modulo), b = bench::mediana(m[i].psql);
        std::printf("%-26s %11.1f %11.1f %7.2f  %-16s %13.1f MB\n", nomes[i], a, b, a / b,
                    contra[i], m[i].picoKb / 1024.0);
    }
    std::printf(
        "longest pause of the event loop while the rest arrives: %.0f ms (goal: under 100)\n",
        bench::mediana(pausas));
    std::printf("empty window (host after DBSync): VmHWM %.1f MB; goal: at most 60 MB above it\n",
                vazio / 1024.0);
    libExit();
    return 0;
}
