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
//   block far down      the list on row 150,000 of "Ativos", "&Bloquear" with a reason, until
//                       the reopened list is painted with that position current (the
//                       material is put back by an unblock row afterwards)
//   a look              open, three screens (Page Down twice), close: temp_bytes and
//                       active_time of pg_stat_database, read from a session of its own
//   export              the whole list to a CSV file by the routine the menu item's dialog
//                       calls (ExportaCsv), with the grid's visible columns
// and, in the same run, psql's \timing with the list connection's SET lines on the statement
// the data set reports it sent (plat::sentText): its first block (BEGIN; DECLARE ... SCROLL
// CURSOR WITH HOLD; FETCH 100), the reversed statement's first block, MOVE ABSOLUTE + FETCH
// 100 on the held result, or the whole statement (the product by code); for the block, the
// reopening's first block + the row's key + the count of the rows before it + MOVE ABSOLUTE
// and FETCH 100; for the look, the same statistics around psql's first 300 rows; for the
// export, COPY of the same columns to a file. The longest pause of
// the window's event loop while the rest of the first list arrives (a 20 ms timer), and the
// peak memory (VmHWM above the host's after DBSync with no window). Medians of the runs.
//
//   eval "$(scripts/db)"; export PGDATABASE=zelta_bench;
//   build/bench/bench_materiais_lista [runs [text [new]]]   ("new": the last three steps only)
#include "bench/bench_support.h"
#include "framework/ExportaLista.h"
#include "module/suprimentos.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/ListConnection.h"
#include "platform/Query.h"
#include "platform/SqlOrder.h"

#include <dlfcn.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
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
    if (int(tempos.size()) < primeiro + quantos)
        std::fprintf(stderr, "psql gave %d timings, %d expected\n", int(tempos.size()),
                     primeiro + quantos);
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

// A session of its own for the server's statistics, apart from the host's and the list's.
QSqlDatabase sessaoEstatisticas() {
    const QString nome = QStringLiteral("estatisticas");
    if (!QSqlDatabase::contains(nome)) {
        QSqlDatabase c = QSqlDatabase::cloneDatabase(QLatin1String(kConexao), nome);
        c.setConnectOptions(QStringLiteral("application_name=bench_estatisticas"));
        c.open();
    }
    return QSqlDatabase::database(nome);
}

QSqlQuery roda(QSqlDatabase c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql.left(120)),
                     qPrintable(q.lastError().text()));
        std::exit(2);
    }
    return q;
}

// Waits until no backend but the host's and this one is left on the database: the others'
// statistics are flushed when they end.
void esperaSessoesTerminarem() {
    QSqlDatabase c = sessaoEstatisticas();
    QElapsedTimer t;
    t.start();
    for (;;) {
        QSqlQuery q =
            roda(c, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                   "current_database() AND pid <> pg_backend_pid() AND "
                                   "application_name IN ('Suprimentos lista', 'psql')"));
        if (q.next() && q.value(0).toInt() == 0) break;
        if (t.elapsed() > 30000) {
            std::fprintf(stderr, "sessions left on the database after 30 s\n");
            std::exit(2);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    // The host's connection flushes its statistics when its next statement ends.
    roda(QSqlDatabase::database(QLatin1String(kConexao)),
         QStringLiteral("SELECT pg_stat_force_next_flush()"));
    QThread::msleep(200);
}

// temp_bytes and active_time (ms) of the database now.
struct Estatisticas {
    double tempBytes = 0, ativoMs = 0;
};
Estatisticas estatisticas() {
    esperaSessoesTerminarem();
    QSqlDatabase c = sessaoEstatisticas();
    roda(c, QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    QSqlQuery q = roda(c, QStringLiteral("SELECT temp_bytes, active_time FROM "
                                         "pg_stat_database WHERE datname = current_database()"));
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}
Estatisticas delta(const Estatisticas& antes, const Estatisticas& depois) {
    return {depois.tempBytes - antes.tempBytes, depois.ativoMs - antes.ativoMs};
}

// The statement's columns by the names the server gives them, quoted as they stand.
QStringList colunasDoServidor(const QString& sql, const QList<ColunaExportada>& colunas) {
    QSqlQuery q = roda(QSqlDatabase::database(QLatin1String(kConexao)),
                       QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") x LIMIT 0"));
    const QSqlRecord r = q.record();
    QStringList nomes;
    for (const ColunaExportada& c : colunas)
        for (int i = 0; i < r.count(); ++i)
            if (r.fieldName(i).compare(c.campo, Qt::CaseInsensitive) == 0) {
                nomes << u'"' + r.fieldName(i) + u'"';
                break;
            }
    return nomes;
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
            // The reason of a block is answered by the step itself.
            if (w->objectName() == QLatin1String("F_Motivo_Bloqueio")) return;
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

    enum Passo {
        Primeira,
        FimContando,
        FimContado,
        Busca,
        Titulo,
        Tipo,
        Situacao,
        Produto,
        Bloqueio,
        Exportacao,
        N
    };
    const char* nomes[] = {"first screen",
                           "Ctrl+End, counting",
                           "Ctrl+End, counted",
                           "search \"Contendo\"",
                           "title click \"Nome\"",
                           "kind \"Produtos\"",
                           "situation \"Bloqueados\"",
                           "product by code",
                           "block on row 150,000",
                           "export of the whole list"};
    const char* contra[] = {"first block",       "reversed block", "MOVE+FETCH",  "first block",
                            "first block",       "first block",    "first block", "whole statement",
                            "reopen+count+read", "COPY to a file"};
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

    const bool soNovos = argc > 3 && qstrcmp(argv[3], "new") == 0;
    for (int r = 0; r < rodadas && !soNovos; ++r) {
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

    // The export's own data set finds the host's connection by its alias, as in the module.
    plat::Database dadosDoHost;
    dadosDoHost.setDatabaseName(QStringLiteral("Data_Base"));
    dadosDoHost.attachHandle(QLatin1String(kConexao));
    QTemporaryDir pasta;
    std::vector<double> lookTemp, lookAtivo, lookTempPsql, lookAtivoPsql, psqlContaLeitura;
    auto primeiraColuna = [](QTableView* grid) {
        return grid->currentIndex().isValid() ? grid->currentIndex().column()
                                              : grid->horizontalHeader()->logicalIndexAt(0);
    };
    for (int r = 0; r < rodadas; ++r) {
        // The block of the material on row 150,000 of "Ativos": the list reopens with that
        // position current, the row found by its key.
        {
            Pinturas p;
            QWidget* janela = nullptr;
            QTableView* grid = nullptr;
            abre(p, janela, grid);
            plat::Query* q = dadosDaLista(janela);
            const int alvo = 149999;
            if (grid->model()->rowCount() <= alvo) {
                // The demo's list is far shorter: no such row to block.
                fecha(janela);
                std::printf("block: the list has no row %d; not measured\n", alvo + 1);
            } else {
                grid->setFocus();
                ateAPintura(grid, p, [&] {
                    const QModelIndex i = grid->model()->index(alvo, primeiraColuna(grid));
                    grid->setCurrentIndex(i);
                    // Rows after it on the screen: the window finds the row that takes the
                    // blocked material's place by its key only when it has read it.
                    grid->scrollTo(i, QAbstractItemView::PositionAtCenter);
                });
                if (q->recNo() != alvo) {
                    std::fprintf(stderr, "row %d is not current (%d is)\n", alvo + 1, q->recNo());
                    return 1;
                }
                const QVariant bloqueado =
                    q->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
                const int material = q->fieldByName(QStringLiteral("CODIGO_MATERIAL")).index();
                if (q->valueAt(alvo + 1, material).isNull())
                    std::printf("block: row %d not read, the position is kept without the key\n",
                                alvo + 2);
                auto* b = janela->findChild<QAbstractButton*>(QStringLiteral("b_bloquear"));
                if (!b || !b->isEnabled()) {
                    std::fprintf(stderr, "no enabled button b_bloquear on row %d\n", alvo + 1);
                    return 1;
                }
                QElapsedTimer relogio;
                double okMs = -1;
                std::function<void()> responde = [&] {
                    QWidget* d = QApplication::activeModalWidget();
                    if (!d || d->objectName() != QLatin1String("F_Motivo_Bloqueio")) {
                        QTimer::singleShot(10, &app, responde);
                        return;
                    }
                    auto* motivo = d->findChild<QLineEdit*>(QStringLiteral("edtMotivo"));
                    auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("B_OK"));
                    if (!motivo || !ok) {
                        std::fprintf(stderr, "the reason's dialog has no edtMotivo or B_OK\n");
                        std::exit(1);
                    }
                    motivo->setFocus();
                    QTest::keyClicks(motivo, QStringLiteral("1"));
                    okMs = relogio.nsecsElapsed() / 1e6;
                    ok->click();
                };
                relogio.start();
                const double total = ateAPintura(grid, p, [&] {
                    QTimer::singleShot(0, &app, responde);
                    b->click();
                });
                if (okMs < 0 || q->recNo() != alvo) {
                    std::fprintf(stderr, "the block did not reopen on row %d (%d is current)\n",
                                 alvo + 1, q->recNo());
                    return 1;
                }
                const QString sql = plat::sentText(*q);
                const QStringList chave = {QStringLiteral("CODIGO_MATERIAL"),
                                           QStringLiteral("SEQUENCIAL_PRODUTO")};
                const plat::sql::RowPosition pos = plat::sql::rowPosition(
                    sql, q->fieldNames(), chave,
                    {q->fieldByName(chave[0]).value(), q->fieldByName(chave[1]).value()});
                QSqlQuery k = roda(QSqlDatabase::database(QLatin1String(kConexao)), pos.keyRow);
                QList<QVariant> valores;
                if (k.next())
                    for (int c = 0; c < k.record().count(); ++c) valores << k.value(c);
                const QString script =
                    QStringLiteral(
                        "BEGIN ISOLATION LEVEL REPEATABLE READ;\nDECLARE c SCROLL CURSOR "
                        "WITH HOLD FOR ") +
                    sql + QStringLiteral(";\nFETCH 100 FROM c \\g /dev/null\n") + pos.keyRow +
                    QStringLiteral(" \\g /dev/null\n") + pos.before(valores) +
                    QStringLiteral(
                        " \\g /dev/null\nMOVE ABSOLUTE %1 FROM c;\nFETCH 100 FROM c "
                        "\\g /dev/null\nROLLBACK;\n")
                        .arg(alvo - alvo % 100);
                anota(Bloqueio, total - okMs, psqlMs(script, 0, 7), sql);
                psqlContaLeitura.push_back(psqlMs(script, 3, 4));
                fecha(janela);
                // The material back among the active ones, as an unblock leaves it.
                QSqlQuery volta(QSqlDatabase::database(QLatin1String(kConexao)));
                volta.prepare(QStringLiteral(
                    "INSERT INTO zelta_mat.historico_bloqueio_material"
                    " (id_historico_bloqueio_material, codigo_material, data, motivo, tipo, "
                    "usuario,"
                    " id_motivo_bloqueio_material)"
                    " SELECT nextval('zelta_mat.sq_historico_bloqueio_material'), ?,"
                    " localtimestamp(0), m.descricao, m.tipo, current_user,"
                    " m.id_motivo_bloqueio_material FROM zelta_mat.motivo_bloqueio_material m"
                    " WHERE m.tipo = 'D' AND m.ativo = 1 ORDER BY m.id_motivo_bloqueio_material"
                    " LIMIT 1"));
                volta.addBindValue(bloqueado);
                if (!volta.exec()) {
                    std::fprintf(stderr, "material %s not unblocked: %s\n",
                                 qPrintable(bloqueado.toString()),
                                 qPrintable(volta.lastError().text()));
                    return 1;
                }
            }
        }
        // A look: open, three screens, close; what the server spent on it.
        {
            const Estatisticas antes = estatisticas();
            Pinturas p;
            QWidget* janela = nullptr;
            QTableView* grid = nullptr;
            abre(p, janela, grid);
            grid->setFocus();
            for (int tela = 0; tela < 2; ++tela)
                ateAPintura(grid, p, [&] { QTest::keyClick(grid, Qt::Key_PageDown); });
            const QString sql = plat::sentText(*dadosDaLista(janela));
            fecha(janela);
            const Estatisticas modulo = delta(antes, estatisticas());
            const Estatisticas antesPsql = estatisticas();
            psqlMs(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ;\nDECLARE c SCROLL "
                                  "CURSOR WITH HOLD FOR ") +
                       sql + QStringLiteral(";\nFETCH 300 FROM c \\g /dev/null\nROLLBACK;\n"),
                   0, 3);
            const Estatisticas psql = delta(antesPsql, estatisticas());
            lookTemp.push_back(modulo.tempBytes);
            lookAtivo.push_back(modulo.ativoMs);
            lookTempPsql.push_back(psql.tempBytes);
            lookAtivoPsql.push_back(psql.ativoMs);
        }
        // The whole list to a file, by the routine the menu item calls after its dialog.
        {
            Pinturas p;
            QWidget* janela = nullptr;
            QTableView* grid = nullptr;
            abre(p, janela, grid);
            plat::Query* q = dadosDaLista(janela);
            const QList<ColunaExportada> colunas =
                ColunasVisiveis(static_cast<const plat::Grid*>(grid));
            const QString arquivo = pasta.filePath(QStringLiteral("lista.csv"));
            QFile::remove(arquivo);
            QElapsedTimer t;
            t.start();
            // When the first rows reach the file: the export's own statement opened and counted.
            double aberta = -1;
            if (!ExportaCsv(*q, colunas, arquivo, [&](int, int) {
                    if (aberta < 0) aberta = t.nsecsElapsed() / 1e6;
                    QCoreApplication::processEvents();
                    return true;
                })) {
                std::fprintf(stderr, "the export stopped\n");
                return 1;
            }
            const double ms = t.nsecsElapsed() / 1e6;
            const QString sql = plat::sentText(*q);
            fecha(janela);
            const QString copia = pasta.filePath(QStringLiteral("copia.csv"));
            anota(Exportacao, ms,
                  psqlMs(QStringLiteral("COPY (SELECT ") +
                             colunasDoServidor(sql, colunas).join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM (") + sql.simplified() +
                             QStringLiteral(") x) TO STDOUT (FORMAT csv, HEADER, DELIMITER ';') "
                                            "\\g ") +
                             copia + u'\n',
                         0, 1),
                  sql);
            std::printf(
                "export: %d columns, %lld bytes (psql's COPY: %lld bytes); the first "
                "200 rows written after %.0f ms of %.0f\n",
                int(colunas.size()), QFileInfo(arquivo).size(), QFileInfo(copia).size(), aberta,
                ms);
            QFile::remove(arquivo);
            QFile::remove(copia);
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
    if (!psqlContaLeitura.empty())
        std::printf("block: psql's key + count + MOVE ABSOLUTE and FETCH alone %.1f ms\n",
                    bench::mediana(psqlContaLeitura));
    if (!lookTemp.empty())
        std::printf(
            "a look (open, three screens, close), medians: temp_bytes %.0f (psql %.0f), "
            "active_time %.1f ms (psql %.1f ms)\n",
            bench::mediana(lookTemp), bench::mediana(lookTempPsql), bench::mediana(lookAtivo),
            bench::mediana(lookAtivoPsql));
    if (!pausas.empty())
        std::printf(
            "longest pause of the event loop while the rest arrives: %.0f ms (goal: under 100)\n",
            bench::mediana(pausas));
    std::printf("empty window (host after DBSync): VmHWM %.1f MB; goal: at most 60 MB above it\n",
                vazio / 1024.0);
    libExit();
    return 0;
}
