// The materials list over the generated materials (bench/gera_materiais.sh, database
// zelta_bench), driven through the library as the host drives it: DBSync on the host's
// connection, then executa_material (not modal). Each run measures, on the window's own
// widgets:
//   first screen  executa_material until the grid has painted rows
//   search        "Contendo" on the name ("Material") through "Pesquisar"
//   title click   on the "Nome" title, in a fresh window (the whole list sorted by name)
//   Ctrl+End      on the list sorted by name, until the last rows are painted
// and, in the same run, psql's \timing of the statement the list's cursor holds (taken
// from pg_cursors of the host's session, so it is exactly what the server was given), run
// to completion with its rows discarded. Peak memory is the process's VmHWM above the
// host's after DBSync with no window open. Medians of the runs are printed.
//
//   eval "$(scripts/db)"; export PGDATABASE=zelta_bench; build/bench/bench_materiais_lista [runs]
#include "bench/bench_support.h"
#include "module/suprimentos.h"

#include <dlfcn.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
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

// The statement the list's cursor was declared for, as the server received it.
QString instrucaoDoCursor() {
    QSqlQuery q(QSqlDatabase::database(QLatin1String(kConexao)));
    if (!q.exec(QStringLiteral(
            "SELECT statement FROM pg_cursors ORDER BY creation_time DESC LIMIT 1")) ||
        !q.next())
        return {};
    QString s = q.value(0).toString();
    const qsizetype por = s.indexOf(QLatin1String(" FOR "));
    return por < 0 ? QString() : s.mid(por + 5);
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

    const char* nomes[] = {"first screen", "search \"Contendo\"", "title click \"Nome\"",
                           "Ctrl+End, last screen"};
    std::map<int, Medidas> m;
    auto anota = [&](int passo, double ms, const QString& sql) {
        m[passo].modulo.push_back(ms);
        m[passo].picoKb = std::max(m[passo].picoKb, vmHwmKb() - vazio);
        m[passo].psql.push_back(bench::tempoPsqlMs(sql));
    };
    auto fecha = [](QWidget* w) {
        w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    QString lista, busca, ordenada;
    for (int r = 0; r < rodadas; ++r) {
        // First screen, then the search in the same window.
        Pinturas p;
        QWidget* janela = nullptr;
        QTableView* grid = nullptr;
        QElapsedTimer t;
        t.start();
        executa(nullptr, 0);
        janela = janelaPrincipal();
        grid = janela ? janela->findChild<QTableView*>(QStringLiteral("DBGrid1")) : nullptr;
        if (!grid) {
            std::fprintf(stderr, "no window F_Material with a grid DBGrid1\n");
            return 1;
        }
        p.grid = grid;
        grid->viewport()->installEventFilter(&p);
        while (p.rows == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const double primeira = t.nsecsElapsed() / 1e6;
        lista = instrucaoDoCursor();
        anota(0, primeira, lista);

        auto* texto = janela->findChild<QLineEdit*>(QStringLiteral("Word_Search"));
        auto* pesquisa = janela->findChild<QAbstractButton*>(QStringLiteral("B_Pesquisa"));
        auto* campo = janela->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* operador = janela->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        if (!texto || !pesquisa || !campo || !operador) {
            std::fprintf(stderr, "search controls not found\n");
            return 1;
        }
        campo->setCurrentIndex(campo->findText(QStringLiteral("Material")));
        operador->setCurrentIndex(operador->findText(QStringLiteral("Contendo")));
        texto->setText(kBusca);
        const double tBusca = ateAPintura(grid, p, [&] { pesquisa->click(); });
        busca = instrucaoDoCursor();
        if (!busca.contains(QLatin1String(" LIKE "), Qt::CaseInsensitive)) {
            std::fprintf(stderr, "the search did not reach the list's statement\n");
            return 1;
        }
        anota(1, tBusca, busca);
        fecha(janela);

        // A fresh window: the whole list sorted by name, then to its end.
        Pinturas q;
        executa(nullptr, 0);
        janela = janelaPrincipal();
        grid = janela->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        q.grid = grid;
        grid->viewport()->installEventFilter(&q);
        while (q.rows == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QHeaderView* titulos = grid->horizontalHeader();
        int nome = -1;
        for (int s = 0; s < titulos->count(); ++s)
            if (grid->model()->headerData(s, Qt::Horizontal).toString() == QLatin1String("Nome"))
                nome = s;
        if (nome < 0) {
            std::fprintf(stderr, "no column titled \"Nome\"\n");
            return 1;
        }
        const QPoint ponto(titulos->sectionViewportPosition(nome) + titulos->sectionSize(nome) / 2,
                           titulos->height() / 2);
        const double titulo = ateAPintura(
            grid, q, [&] { QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto); });
        ordenada = instrucaoDoCursor();
        anota(2, titulo, ordenada);
        grid->setFocus();
        anota(
            3,
            ateAPintura(grid, q, [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); }),
            ordenada);
        fecha(janela);
    }

    std::printf("runs: %d, database: %s\n", rodadas,
                qPrintable(qEnvironmentVariable("PGDATABASE")));
    std::printf("list:   %s\n\nsearch: %s\n\nsorted: %s\n\n", qPrintable(lista.simplified()),
                qPrintable(busca.simplified().right(160)),
                qPrintable(ordenada.simplified().right(120)));
    std::printf("%-24s %12s %12s %7s %7s %16s\n", "step (medians)", "module ms", "psql ms", "ratio",
                "goal", "peak above empty");
    const double metas[] = {1.5, 1.5, 1.5, 2.0};
    for (int i = 0; i < 4; ++i) {
        const double a = bench::mediana(m[i].modulo), b = bench::mediana(m[i].psql);
        std::printf("%-24s %12.1f %12.1f %7.2f %7.1f %13.1f MB\n", nomes[i], a, b, a / b, metas[i],
                    m[i].picoKb / 1024.0);
    }
    std::printf("empty window (host after DBSync): VmHWM %.1f MB; goal: at most 60 MB above it\n",
                vazio / 1024.0);
    libExit();
    return 0;
}
