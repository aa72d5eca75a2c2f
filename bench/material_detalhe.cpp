// The material editor over a database of bench/gera_materiais.sh (zelta_bench: 1,000,000
// generated materials; zelta_bench_demo: the demo materials alone, with the same satellite
// rows), driven through the library as the host drives it: DBSync, executa_material, the
// "Produtos" list narrowed by a search on the product code to the material, then per run,
// on the window's own buttons:
//   opening  "&Altera" clicked until the editor is shown with all its lists read and the
//            event loop idle (every measured opening follows an unmeasured first one)
//   history  the start date of the change history a year back, then its tab entered (which
//            searches) until idle
//   save     "&Grava" with nothing changed until the editor is closed and the list idle
//   changed  the editor opened again (not measured), the observation typed, then "&Grava"
//            until the editor is closed and the list idle: the material's row is written,
//            locked and compared with the values read before, read back after
// Medians of the runs are printed with the rows the editor's lists hold and the size of the
// tables they read.
//
// The material is the newest product of maria's groups whose code is a multiple of 24 (the
// generator gives those every kind of satellite row), or the one given.
//
// With --unchecked the list's data set is told to leave the comparison with the values read
// (its "plat_changeCheck" property, as plat::setChangeCheck sets it), for the cost of the
// check on the changed save.
//
// With --explain LOG (see bench/explica_material_detalhe.sh, which turns auto_explain on for
// the database), one run is made and every statement the editor's session ran during the
// opening, the history and the save is read back from the server's log (JSON plans), with each
// sequential scan of a table of more than 10,000 rows reported.
//
//   eval "$(scripts/db)"; PGDATABASE=zelta_bench build/bench/bench_material_detalhe [runs]
//       [--material N] [--unchecked] [--explain LOG]
#include "bench/bench_support.h"
#include "module/suprimentos.h"

#include <dlfcn.h>
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

const char* const kConexao = "host";
constexpr double kTabelaGrande = 10000;

[[noreturn]] void falha(const QString& texto) {
    std::fprintf(stderr, "%s\n", qPrintable(texto));
    std::exit(2);
}

QVariant valor(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(QLatin1String(kConexao)));
    if (!q.exec(sql)) falha(q.lastError().text() + QStringLiteral("\n") + sql);
    return q.next() ? q.value(0) : QVariant();
}

QWidget* janela(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome) && w->isVisible()) return w;
    return nullptr;
}

template <class T>
T* filho(QWidget* w, const char* nome) {
    T* c = w ? w->findChild<T*>(QLatin1String(nome)) : nullptr;
    if (!c)
        falha(QStringLiteral("no %1 in %2").arg(QLatin1String(nome), w ? w->objectName() : "-"));
    return c;
}

// Runs the events until the event loop has nothing left to do and `pronto` holds.
void ateOcioso(const std::function<bool()>& pronto, int limiteMs = 600000) {
    QElapsedTimer t;
    t.start();
    QEventLoop laco;
    QTimer tique;  // wakes the loop so that `pronto` is asked again
    tique.start(5);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &laco, [&] {
                         if (pronto()) laco.quit();
                     });
    QObject::connect(&tique, &QTimer::timeout, &laco, [&] {
        if (t.elapsed() > limiteMs) falha(QStringLiteral("nothing happened for ten minutes"));
    });
    laco.exec();
}

// The list's grid shows rows and the list is idle.
bool gradeComLinhas(QTableView* grid) {
    return grid->model() && grid->model()->rowCount() > 0 && !QApplication::overrideCursor();
}

// The editor is shown with its lists read: the product rows are its last list.
bool editorPronto() {
    QWidget* ed = janela("F_Material_Detalhe");
    auto* produtos = ed ? ed->findChild<QTableView*>(QStringLiteral("DBGrid_Produto")) : nullptr;
    return produtos && produtos->model() && produtos->model()->rowCount() > 0 &&
           !QApplication::overrideCursor();
}

// Clicks "&Altera" (with `t` started) and, inside the editor's own modal loop, once it is idle
// with the editor ready, runs `noEditor`, which must close it. Returns the time from the
// click to that idle moment.
double abreEditor(QAbstractButton* altera, QElapsedTimer& t,
                  const std::function<void()>& noEditor) {
    double aberto = -1;
    bool feito = false;
    QMetaObject::Connection c;
    c = QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [&] {
                             if (aberto >= 0 || !editorPronto()) return;
                             aberto = t.nsecsElapsed() / 1e6;
                             QObject::disconnect(c);
                             QTimer::singleShot(0, [&] {
                                 noEditor();
                                 feito = true;
                             });
                         });
    t.start();
    altera->click();  // returns once the editor has closed
    QObject::disconnect(c);
    if (!feito) falha(QStringLiteral("the editor did not open"));
    return aberto;
}

// Rows of each list of the editor as it stands.
QString linhasDasListas(QWidget* editor) {
    QStringList r;
    for (const char* g : {"DBGrid_Produto", "DBGrid_Conversao_Unidade", "DBGrid_Fornecimento",
                          "DBGrid_Unidade_Equivalente", "DBGrid_Observacao", "DBGrid_Bloqueio",
                          "DBGrid_Cota_Produto"})
        if (auto* v = editor->findChild<QTableView*>(QLatin1String(g)))
            r << QStringLiteral("%1 %2")
                     .arg(QLatin1String(g).mid(7))
                     .arg(v->model() ? v->model()->rowCount() : -1);
    return r.join(QStringLiteral(", "));
}

// ---- EXPLAIN: the plans auto_explain wrote to the server's log for our sessions

struct Plano {
    QString texto;
    QStringList varreduras;  // "schema.table (N rows)" of each large sequential scan
};

void varre(const QJsonObject& no, QStringList& tabelas) {
    // The schema is in verbose plans only.
    if (no.value(QStringLiteral("Node Type")).toString() == QLatin1String("Seq Scan"))
        tabelas << no.value(QStringLiteral("Schema")).toString() + u'.' +
                       no.value(QStringLiteral("Relation Name")).toString();
    for (const QJsonValue& f : no.value(QStringLiteral("Plans")).toArray())
        varre(f.toObject(), tabelas);
}

std::vector<Plano> planosDoLog(const QString& caminho, qint64 desde, const QSet<QString>& pids) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falha(QStringLiteral("cannot read ") + caminho);
    f.seek(desde);
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    // An entry starts with the log line prefix ("%m [%p] "); its continuation lines with a tab.
    static const QRegularExpression inicio(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d(\.\d+)? \S+ \[(\d+)\] )"));
    std::vector<Plano> r;
    std::map<QString, double> linhasDaTabela;
    auto tamanho = [&](const QString& tabela) {
        auto it = linhasDaTabela.find(tabela);
        if (it != linhasDaTabela.end()) return it->second;
        const double n =
            valor(QStringLiteral(
                      "SELECT greatest(c.reltuples, 0) FROM pg_class c JOIN pg_namespace n "
                      "ON n.oid = c.relnamespace WHERE n.nspname || '.' || c.relname = '%1' "
                      "AND c.relkind = 'r'")
                      .arg(QString(tabela).replace(u'\'', QStringLiteral("''"))))
                .toDouble();
        return linhasDaTabela[tabela] = n;
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QRegularExpressionMatch m = inicio.match(linhas[i]);
        if (!m.hasMatch() || !pids.contains(m.captured(2)) ||
            !linhas[i].contains(QLatin1String("plan:")))
            continue;
        QString json;
        for (qsizetype j = i + 1; j < linhas.size() && linhas[j].startsWith(u'\t'); ++j)
            json += linhas[j].mid(1) + u'\n';
        const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
        if (o.isEmpty()) continue;
        Plano p;
        p.texto = o.value(QStringLiteral("Query Text")).toString().simplified();
        QStringList tabelas;
        varre(o.value(QStringLiteral("Plan")).toObject(), tabelas);
        for (const QString& t : tabelas)
            if (const double n = tamanho(t); n > kTabelaGrande)
                p.varreduras << QStringLiteral("%1 (%2 rows)").arg(t).arg(n, 0, 'f', 0);
        r.push_back(p);
    }
    return r;
}

qint64 tamanhoDoArquivo(const QString& caminho) {
    return caminho.isEmpty() ? 0 : QFile(caminho).size();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rodadas = 5;
    QString material, log;
    bool semVerificacao = false;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--material") && i + 1 < args.size())
            material = args[++i];
        else if (args[i] == QLatin1String("--explain") && i + 1 < args.size())
            log = args[++i];
        else if (args[i] == QLatin1String("--unchecked"))
            semVerificacao = true;
        else if (args[i].toInt() > 0)
            rodadas = args[i].toInt();
        else
            falha(
                QStringLiteral("usage: bench_material_detalhe [runs] [--material N] [--unchecked] "
                               "[--explain LOG]"));
    }
    if (!log.isEmpty()) rodadas = 1;
    if (!bench::abreSessaoHost()) return 1;

    if (material.isEmpty())
        material =
            valor(QStringLiteral(
                      "SELECT max(m.codigo_material) FROM zelta_mat.material m "
                      "WHERE m.tipo_material = 'P' AND m.situacao = 'D' AND "
                      "mod(m.codigo_material, 24) = 0 AND EXISTS (SELECT 1 FROM "
                      "zelta_mat.grupo_usuario g WHERE g.usuario = 'MARIA' AND "
                      "g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo) "
                      "AND (SELECT count(*) FROM zelta_ven.produto p WHERE p.codigo_material "
                      "= m.codigo_material) > 1"))
                .toString();
    if (material.isEmpty())
        falha(QStringLiteral("no product with satellite rows: run bench/gera_materiais.sh"));
    std::printf("database %s, material %s, runs %d\n",
                qPrintable(qEnvironmentVariable("PGDATABASE")), qPrintable(material), rodadas);
    for (const char* t :
         {"zelta_mat.material", "zelta_ven.produto", "zelta_mat.conversao_unidade",
          "zelta_mat.estoque", "zelta_mat.conta_corrente_estoque", "zelta_mat.material_fornecedor",
          "zelta_mat.unidade_equivalente", "zelta_mat.observacao_material",
          "zelta_mat.historico_bloqueio_material", "zelta_ven.cota_venda_produto",
          "zelta.parametro_log", "\"dalvessa$aud\".log_auditoria"})
        std::printf(
            "  %-40s %12.0f rows\n", t,
            valor(QStringLiteral("SELECT reltuples FROM pg_class WHERE oid = '%1'::regclass")
                      .arg(QLatin1String(t)))
                .toDouble());

    // A box nobody expects would stop the run: say what it says and stop.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            falha(QStringLiteral("unexpected box: ") + box->text());
    });
    vigia.start(200);

    const QString caminho = QCoreApplication::applicationDirPath() + "/../libsuprimentos.so";
    void* lib = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        falha(QStringLiteral("cannot load %1: %2").arg(caminho, QString::fromLocal8Bit(dlerror())));
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto executa = reinterpret_cast<ExecutaMaterialFn>(dlsym(lib, "executa_material"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    dbSync(nullptr, const_cast<char*>(kConexao), nullptr);
    QCoreApplication::processEvents();

    // The list of products narrowed to the material (not measured: on the generated data the
    // whole list takes its half minute, twice).
    QElapsedTimer preparo;
    preparo.start();
    executa(nullptr, 0);
    QWidget* lista = janela("F_Material");
    if (!lista) falha(QStringLiteral("no window F_Material"));
    auto* grid = filho<QTableView>(lista, "DBGrid1");
    ateOcioso([&] { return gradeComLinhas(grid); });
    filho<QRadioButton>(lista, "RadioButton2")->click();
    ateOcioso([&] { return gradeComLinhas(grid); });
    auto* campo = filho<QComboBox>(lista, "ComboBox1");
    auto* operador = filho<QComboBox>(lista, "ComboBox2");
    campo->setCurrentIndex(campo->findText(QStringLiteral("Código Produto")));
    operador->setCurrentIndex(operador->findText(QStringLiteral("=")));
    filho<QLineEdit>(lista, "Word_Search")->setText(material);
    filho<QAbstractButton>(lista, "B_Pesquisa")->click();
    ateOcioso([&] { return gradeComLinhas(grid) && grid->model()->rowCount() == 1; });
    std::printf("list narrowed to the material in %.1f s (not measured)\n",
                preparo.elapsed() / 1e3);
    auto* altera = filho<QAbstractButton>(lista, "B_Altera");
    if (semVerificacao) filho<QObject>(lista, "Q_Material")->setProperty("plat_changeCheck", false);

    // The first opening, not measured; it tells what the lists hold.
    QString listas;
    QElapsedTimer t;
    abreEditor(altera, t, [&] {
        QWidget* ed = janela("F_Material_Detalhe");
        listas = linhasDasListas(ed);
        filho<QAbstractButton>(ed, "B_Sair")->click();
    });
    ateOcioso([] { return !QApplication::overrideCursor(); });
    std::printf("editor lists: %s\n", qPrintable(listas));

    const QSet<QString> pids{valor(QStringLiteral("SELECT pg_backend_pid()")).toString()};
    const qint64 inicioLog = tamanhoDoArquivo(log);
    std::vector<double> aberturas, historicos, gravacoes, alteradas;
    for (int r = 0; r < rodadas; ++r) {
        double inicioGrava = -1;
        aberturas.push_back(abreEditor(altera, t, [&] {
            QWidget* ed = janela("F_Material_Detalhe");
            // The change history of the last year, as the user asks for it: the start date,
            // then the tab (entering it searches).
            auto* abas = filho<QTabWidget>(ed, "PageControl1");
            filho<QDateEdit>(ed, "DT_Inicial_Historico")
                ->setDate(QDate::currentDate().addYears(-1));
            QElapsedTimer h;
            h.start();
            abas->setCurrentWidget(filho<QWidget>(ed, "TS_Historico"));
            ateOcioso([] { return !QApplication::overrideCursor(); });
            historicos.push_back(h.nsecsElapsed() / 1e6);
            if (r == 0)
                std::printf("history rows: %d\n",
                            filho<QTableView>(ed, "DBGrid_Historico")->model()->rowCount());
            inicioGrava = t.nsecsElapsed() / 1e6;
            filho<QAbstractButton>(ed, "B_Grava")->click();
            if (janela("F_Material_Detalhe"))
                falha(QStringLiteral("the save did not close the editor"));
        }));
        // Back in the list's loop with the editor closed: the save ends when the list is idle.
        ateOcioso([] { return !QApplication::overrideCursor(); });
        gravacoes.push_back(t.nsecsElapsed() / 1e6 - inicioGrava);
        std::printf("run %d: opening %.1f ms, history %.1f ms, save %.1f ms\n", r + 1,
                    aberturas.back(), historicos.back(), gravacoes.back());
        if (!log.isEmpty()) continue;
        double inicioAltera = -1;
        abreEditor(altera, t, [&] {
            QWidget* ed = janela("F_Material_Detalhe");
            filho<QPlainTextEdit>(ed, "OBSERVACAO")
                ->setPlainText(
                    QStringLiteral("BENCH %1 %2").arg(r).arg(QDateTime::currentMSecsSinceEpoch()));
            inicioAltera = t.nsecsElapsed() / 1e6;
            filho<QAbstractButton>(ed, "B_Grava")->click();
            if (janela("F_Material_Detalhe"))
                falha(QStringLiteral("the changed save did not close the editor"));
        });
        ateOcioso([] { return !QApplication::overrideCursor(); });
        alteradas.push_back(t.nsecsElapsed() / 1e6 - inicioAltera);
        std::printf("run %d: changed save %.1f ms\n", r + 1, alteradas.back());
    }
    std::printf("\n%-40s %12s\n", "step (medians)", "ms");
    std::printf("%-40s %12.1f\n", "opening (\"&Altera\" to idle)", bench::mediana(aberturas));
    std::printf("%-40s %12.1f\n", "history tab (last year)", bench::mediana(historicos));
    std::printf("%-40s %12.1f\n", "save (\"&Grava\" unchanged, to idle)",
                bench::mediana(gravacoes));
    if (!alteradas.empty())
        std::printf("%-40s %12.1f\n",
                    semVerificacao ? "changed save, unchecked (to idle)" : "changed save (to idle)",
                    bench::mediana(alteradas));

    if (!log.isEmpty()) {
        // auto_explain writes a cursor's plan when the cursor closes: give the log a moment.
        QElapsedTimer espera;
        espera.start();
        ateOcioso([&] { return espera.elapsed() > 1000; });
        const std::vector<Plano> planos = planosDoLog(log, inicioLog, pids);
        int grandes = 0;
        std::printf("\nstatements of the opening, the history and the save (session %s): %zu\n",
                    qPrintable(QStringList(pids.begin(), pids.end()).join(u',')), planos.size());
        for (const Plano& p : planos) {
            std::printf("%s %s\n", p.varreduras.isEmpty() ? "  " : "!!",
                        qPrintable(p.texto.left(150)));
            for (const QString& v : p.varreduras) {
                std::printf("     Seq Scan on %s\n", qPrintable(v));
                ++grandes;
            }
        }
        std::printf("sequential scans of tables over %.0f rows: %d\n", kTabelaGrande, grandes);
    }
    libExit();
    return 0;
}
