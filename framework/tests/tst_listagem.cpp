// Listings built at run time from a grid and the previews, on the suite database: the page
// frame and the columns as the PDF holds them (read back with poppler's tools), landscape
// when the columns do not fit, columns left out, empty data sets, the company's logo, and
// the preview windows driven as a user would.
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/Database.h"
#include "platform/GridViews.h"
#include "platform/NumericEdit.h"
#include "platform/Query.h"
#include "platform/ReportPreview.h"

#include "tests/support/DataBase.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Runs `acao` once on the next modal window other than `exceto`; a failed check that
// leaves the window open closes it, so the test goes on.
void aoAbrir(std::function<void(QWidget*)> acao, QWidget* exceto = nullptr) {
    supr::test::answerNextModal([exceto](QWidget* w) { return w != exceto; },
                                [acao](QWidget* w) {
                                    QPointer<QWidget> ainda(w);
                                    acao(w);
                                    if (ainda && ainda->isVisible()) ainda->close();
                                },
                                {.whenActive = false});
}

QString roda(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(programa), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, in reading order, and its page count and first page size.
struct Pdf {
    QString texto;
    int paginas = 0;
    QSizeF tamanho;  // points
    explicit Pdf(const QString& arquivo) {
        texto = roda(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        const QString info = roda(QStringLiteral("pdfinfo"), {arquivo});
        static const QRegularExpression pag(QStringLiteral("Pages:\\s+(\\d+)"));
        static const QRegularExpression tam(
            QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        if (auto m = pag.match(info); m.hasMatch()) paginas = m.captured(1).toInt();
        if (auto m = tam.match(info); m.hasMatch())
            tamanho = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    bool paisagem() const { return tamanho.width() > tamanho.height(); }
};

// The titles placed in a listing's column header, left to right, with their positions.
struct Coluna {
    QString titulo;
    double esquerda, largura;
    Qt::Alignment alinhamentoTitulo, alinhamentoTexto;
    QString campo;
};
QList<Coluna> colunas(plat::ReportBand* cabecalho, plat::ReportBand* detalhe) {
    QList<Coluna> r;
    const QList<plat::ReportItem*> titulos = cabecalho->items();
    const QList<plat::ReportItem*> textos = detalhe->items();
    for (int i = 0; i < titulos.size() && i < textos.size(); ++i) {
        auto* l = qobject_cast<plat::ReportLabel*>(titulos[i]);
        auto* t = qobject_cast<plat::ReportDBText*>(textos[i]);
        r.append({l->text(), l->Left, l->Width, l->Alignment, t->Alignment, t->DataField});
    }
    return r;
}
QStringList titulos(const QList<Coluna>& c) {
    QStringList r;
    for (const Coluna& x : c) r << x.titulo;
    return r;
}

// A report of `n` pages, each one tall text block so that a page scrolls in the viewer.
class RelatorioTeste : public plat::Report {
public:
    int n = 5;
    int geracoes = 0;
    QList<plat::ReportPage> generate(const plat::PageProgress& progress) override {
        ++geracoes;
        QList<plat::ReportPage> r;
        for (int i = 1; i <= n; ++i) {
            plat::ReportPage p;
            p.size = QSizeF(595.28, 841.89);
            p.texts.append({QRectF(40, 40, 300, 20), QStringLiteral("Folha %1").arg(i),
                            plat::reportFont(QStringLiteral("Arial"), 12)});
            r.append(p);
            if (progress) progress(i, 0);
        }
        return r;
    }
};

}  // namespace

class TstListagem : public QObject {
    Q_OBJECT

    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    QTemporaryDir dir;

    void executa(const QString& sql) {
        QSqlQuery q(tdb->connection());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // A grid over the rows of the test table with these columns (title, field, width).
    template <typename G>
    std::unique_ptr<G> grade(plat::Query& q, plat::DataSource& ds,
                             const QList<plat::GridColumn>& cols, const QString& onde = {}) {
        q.setSql({QStringLiteral("SELECT CODIGO, DESCRICAO, VALOR, DATA, DIA, OBS"),
                  QStringLiteral("  FROM LISTAGEM_TESTE"), onde,
                  QStringLiteral(" ORDER BY CODIGO")});
        q.open();
        ds.setDataSet(&q);
        auto g = std::make_unique<G>();
        g->setDataSource(&ds);
        g->setColumns(cols);
        g->resize(900, 400);
        return g;
    }

    static QList<plat::GridColumn> cols(const QList<std::pair<QString, int>>& campos) {
        QList<plat::GridColumn> r;
        for (const auto& [campo, largura] : campos) {
            plat::GridColumn c;
            c.fieldName = campo;
            c.title = QStringLiteral("Título ") + campo;
            c.width = largura;
            r << c;
        }
        return r;
    }

    QString pdfDe(plat::Report& r, const QString& nome) {
        const QString arquivo = dir.filePath(nome);
        plat::savePdf(arquivo, r.generate());
        return arquivo;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        tdb = std::make_unique<supr::test::TestDatabase>();
        db = supr::test::dataBase(*tdb);
        executa(QStringLiteral("SELECT set_config('zelta.empresa', '1', false)"));
        // Text, number, date-time, date and a long text; 200 rows fill a few pages.
        executa(QStringLiteral(
            "CREATE TEMP TABLE listagem_teste AS SELECT g AS codigo, "
            "('MATERIAL ' || g)::varchar(40) AS descricao, (g * 1.5)::numeric(12,2) AS valor, "
            "(timestamp '2026-01-01 08:30:00' + g * interval '1 day')::timestamp(0) AS data, "
            "(date '2026-01-01' + g)::pg_catalog.date AS dia, repeat('obs ', 3)::text AS obs "
            "FROM generate_series(1, 200) g"));
    }
    void cleanupTestCase() {
        db.reset();
        tdb.reset();
    }

    // The frame and the columns that fit a portrait page, as the PDF holds them.
    void classica_retrato() {
        plat::Query q;
        plat::DataSource ds;
        auto g =
            grade<plat::Grid>(q, ds, cols({{"CODIGO", 60}, {"DESCRICAO", 200}, {"VALOR", 90}}));
        g->gridModel()->setColumns([&] {
            auto c = g->gridModel()->columns();
            c[2].titleAlignment = Qt::AlignRight;
            c[2].displayFormat = QStringLiteral("#,##0.00");
            return c;
        }());
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        l.QRLabel1->setText(QStringLiteral("Listagem Unidades de Teste"));
        const QList<Coluna> c = colunas(l.ColumnHeaderBand1, l.DetailBand1);
        QCOMPARE(titulos(c), (QStringList{"Título CODIGO", "Título DESCRICAO", "Título VALOR"}));
        // Placed one after the other, 10 pixels apart, the first at 1.
        QCOMPARE(c[0].esquerda, 1.0);
        QCOMPARE(c[1].esquerda, 71.0);
        QCOMPARE(c[2].esquerda, 281.0);
        QCOMPARE(c[2].largura, 90.0);
        // The title's alignment and the column's (a number to the right).
        QCOMPARE(c[0].alinhamentoTitulo, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(c[2].alinhamentoTitulo, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(c[1].alinhamentoTexto, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(c[2].alinhamentoTexto, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(l.Orientation, QPageLayout::Portrait);
        QVERIFY(!l.findChild<plat::ReportShape*>("QRShape1")->Enabled);
        QVERIFY(!l.findChild<plat::ReportShape*>("QRShape2")->Enabled);

        const QList<plat::ReportPage> paginas = l.generate();
        QVERIFY(paginas.size() >= 3);
        // The company's logo at the top left of every page.
        for (const plat::ReportPage& p : paginas) {
            QCOMPARE(p.pictures.size(), 1);
            QCOMPARE(p.pictures[0].image.size(), QSize(32, 32));
        }
        QCOMPARE(l.QRImage1->Tag, 1);

        const Pdf pdf(pdfDe(l, "retrato.pdf"));
        QCOMPARE(pdf.paginas, int(paginas.size()));
        QVERIFY(!pdf.paisagem());
        QCOMPARE(qRound(pdf.tamanho.width()), 595);
        for (const char* t : {"Listagem Unidades de Teste", "Emissão:", "Página:",
                              "ZELTA - Sistemas Corporativos", "Título CODIGO", "Título DESCRICAO",
                              "Título VALOR", "MATERIAL 1 ", "MATERIAL 130", "195,00"})
            QVERIFY2(pdf.texto.contains(QString::fromUtf8(t)), t);
        QCOMPARE(pdf.texto.count(QStringLiteral("Listagem Unidades de Teste")), pdf.paginas);
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QVERIFY(pdf.texto.contains(hoje));
        static const QRegularExpression ultima(QStringLiteral("Página:\\s+%1\\b").arg(pdf.paginas));
        QVERIFY(pdf.texto.contains(ultima));
    }

    // Wider than portrait: landscape once, the footer's right-hand items moved along; a
    // column that does not fit even then is left out, and a narrower one after it prints.
    void classica_paisagem() {
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::Grid>(q, ds,
                                   cols({{"CODIGO", 300},
                                         {"DESCRICAO", 300},
                                         {"VALOR", 300},
                                         {"DATA", 200},
                                         {"DIA", 100}}));
        TF_Listagem l;
        const double rodape[] = {l.QRLabel5->Left, l.QRSysData1->Left, l.QRLabel6->Left,
                                 l.QRSysData2->Left};
        l.CriaRelatorio(g.get());
        l.QRLabel1->setText(QStringLiteral("Listagem Larga"));
        QCOMPARE(l.Orientation, QPageLayout::Landscape);
        const QList<Coluna> c = colunas(l.ColumnHeaderBand1, l.DetailBand1);
        QCOMPARE(titulos(c),
                 (QStringList{"Título CODIGO", "Título DESCRICAO", "Título VALOR", "Título DIA"}));
        QCOMPARE(c[3].esquerda, 931.0);
        QCOMPARE(l.QRLabel5->Left, rodape[0] + 328);
        QCOMPARE(l.QRSysData1->Left, rodape[1] + 328);
        QCOMPARE(l.QRLabel6->Left, rodape[2] + 328);
        QCOMPARE(l.QRSysData2->Left, rodape[3] + 328);

        const Pdf pdf(pdfDe(l, "paisagem.pdf"));
        QVERIFY(pdf.paisagem());
        QCOMPARE(qRound(pdf.tamanho.width()), 842);
        for (const char* t : {"Listagem Larga", "Emissão:", "Página:", "Título CODIGO",
                              "Título VALOR", "Título DIA"})
            QVERIFY2(pdf.texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!pdf.texto.contains(QStringLiteral("Título DATA")));
        // The title stays against the wider band's right edge.
        const QList<plat::ReportPage> paginas = l.generate();
        for (const plat::ReportPage::Text& t : paginas[0].texts)
            if (t.text == QLatin1String("Listagem Larga")) QVERIFY(t.area.right() > 595);
    }

    // What each kind of grid gives its listing: the classic grid and the banded view their
    // visible columns, the table view every column.
    void colunasPorTipoDeGrade_data() {
        QTest::addColumn<int>("tipo");  // 0 classic, 1 table view, 2 banded view
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("clássica") << 0 << QStringList{"Título CODIGO", "Título VALOR"};
        QTest::newRow("tabela") << 1
                                << QStringList{"Título CODIGO", "Título DESCRICAO", "Título VALOR"};
        QTest::newRow("bandas") << 2 << QStringList{"Título VALOR", "Título CODIGO"};
    }
    void colunasPorTipoDeGrade() {
        QFETCH(int, tipo);
        QFETCH(QStringList, esperado);
        plat::Query q;
        plat::DataSource ds;
        const auto c = cols({{"CODIGO", 60}, {"DESCRICAO", 200}, {"VALOR", 90}, {"DATA", 100}});
        QStringList obtido;
        if (tipo == 0) {
            auto g = grade<plat::Grid>(q, ds, c);
            g->setColumnVisible("DESCRICAO", false);
            g->setColumnVisible("DATA", false);
            TF_Listagem l;
            l.CriaRelatorio(g.get());
            obtido = titulos(colunas(l.ColumnHeaderBand1, l.DetailBand1));
        } else if (tipo == 1) {
            auto g = grade<plat::TableView>(q, ds, c.mid(0, 3));
            g->setColumnVisible("DESCRICAO", false);
            TF_Listagem5 l;
            l.CriaRelatorio(g.get());
            const QList<Coluna> x = colunas(l.ColumnHeaderBand1, l.DetailBand1);
            obtido = titulos(x);
            // The hidden column keeps its configured width.
            QCOMPARE(x[1].largura, 200.0);
            // Text, numbers and date-times to the right.
            for (const Coluna& k : x) QCOMPARE(k.alinhamentoTexto, Qt::Alignment(Qt::AlignRight));
        } else {
            auto g = grade<plat::BandedTableView>(q, ds, c);
            // Bands in their own order; a hidden column and a hidden band stay out.
            g->setBands({{"Valores", {"VALOR", "DESCRICAO"}, true},
                         {"Chave", {"CODIGO"}, true},
                         {"Datas", {"DATA"}, false}});
            g->setColumnHidden(g->gridModel()->columnOf("DESCRICAO"), true);
            TF_Listagem5 l;
            l.CriaRelatorio(g.get());
            obtido = titulos(colunas(l.ColumnHeaderBand1, l.DetailBand1));
        }
        QCOMPARE(obtido, esperado);
    }

    // Second generation: a date (not a date-time) and a memo go to the left.
    void listagem5_alinhamento() {
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::TableView>(q, ds, cols({{"DIA", 80}, {"OBS", 100}, {"DATA", 120}}));
        TF_Listagem5 l;
        l.CriaRelatorio(g.get());
        const QList<Coluna> c = colunas(l.ColumnHeaderBand1, l.DetailBand1);
        QCOMPARE(c[0].alinhamentoTexto, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(c[0].alinhamentoTitulo, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(c[1].alinhamentoTexto, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(c[2].alinhamentoTexto, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(c[2].alinhamentoTitulo, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(l.title, QStringLiteral("Visualização"));
    }

    // Empty data sets: the classic listing prints nothing, the second-generation one the
    // frame; a grid without a data set gives the frame without columns.
    void vazios() {
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::Grid>(q, ds, cols({{"CODIGO", 60}, {"DESCRICAO", 200}}),
                                   QStringLiteral(" WHERE CODIGO < 0"));
        TF_Listagem classica;
        classica.CriaRelatorio(g.get());
        QVERIFY(classica.generate().isEmpty());

        auto v = grade<plat::TableView>(q, ds, cols({{"CODIGO", 60}, {"DESCRICAO", 200}}),
                                        QStringLiteral(" WHERE CODIGO < 0"));
        TF_Listagem5 nova;
        nova.CriaRelatorio(v.get());
        nova.QRLabel1->setText(QStringLiteral("Listagem Vazia"));
        const Pdf pdf(pdfDe(nova, "vazia5.pdf"));
        QCOMPARE(pdf.paginas, 1);
        for (const char* t : {"Listagem Vazia", "Emissão:", "Página:", "Título CODIGO",
                              " ZELTA - Sistemas Corporativos"})
            QVERIFY2(pdf.texto.contains(QString::fromUtf8(t).trimmed()), t);
        QVERIFY(!pdf.texto.contains(QStringLiteral("MATERIAL")));

        plat::Grid semDados;
        TF_Listagem5 quadro;
        quadro.CriaRelatorio(static_cast<plat::TableView*>(nullptr));
        TF_Listagem quadroClassico;
        quadroClassico.CriaRelatorio(&semDados);
        QVERIFY(quadroClassico.ColumnHeaderBand1->items().isEmpty());
        const QList<plat::ReportPage> p = quadroClassico.generate();
        QCOMPARE(p.size(), 1);
        QVERIFY(p[0].allTexts().contains(QStringLiteral("Página:")));

        // The preview of an empty classic listing has nothing to print or save.
        bool salvar = true;
        QString status;
        aoAbrir([&](QWidget* w) {
            auto* previa = qobject_cast<plat::ReportPreview*>(w);
            QVERIFY(previa);
            QTRY_VERIFY(previa->generated());
            salvar = previa->action("Salvar")->isEnabled();
            status = previa->viewer()->status();
            previa->close();
        });
        classica.Preview();
        QVERIFY(!salvar);
        QCOMPARE(status, QStringLiteral("Nenhuma página"));
    }

    // A company without a logo prints the frame with the logo area empty.
    void semLogotipo() {
        executa(QStringLiteral(
            "UPDATE zelta_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 2"));
        executa(QStringLiteral("SELECT set_config('zelta.empresa', '2', false)"));
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::TableView>(q, ds, cols({{"CODIGO", 60}}));
        TF_Listagem5 l;
        l.CriaRelatorio(g.get());
        const QList<plat::ReportPage> p = l.generate();
        executa(QStringLiteral("SELECT set_config('zelta.empresa', '1', false)"));
        QVERIFY(!p.isEmpty());
        for (const plat::ReportPage& x : p) QVERIFY(x.pictures.isEmpty());
        QVERIFY(p[0].allTexts().contains(QStringLiteral("Página:")));
    }

    // The standard preview: maximized, whole page, each page reported as it is made, PDF
    // chosen beforehand when saving.
    void previaPadrao_salvaPdf() {
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::Grid>(q, ds, cols({{"CODIGO", 60}, {"DESCRICAO", 200}}));
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        l.QRLabel1->setText(QStringLiteral("Listagem Prévia"));
        const QString arquivo = dir.filePath("previa");  // the suffix comes from the filter
        bool maximizada = false, paginaInteira = false;
        int paginas = 0;
        QString filtro;
        QStringList progresso;
        aoAbrir([&](QWidget* w) {
            auto* previa = qobject_cast<plat::ReportPreview*>(w);
            QVERIFY(previa);
            QTRY_VERIFY(previa->generated());
            maximizada = previa->isMaximized();
            paginaInteira = previa->viewer()->zoomSetting() == plat::ReportViewer::WholePage;
            paginas = previa->viewer()->pageCount();
            aoAbrir(
                [&](QWidget* d) {
                    auto* salvar = qobject_cast<QFileDialog*>(d);
                    QVERIFY(salvar);
                    filtro = salvar->selectedNameFilter();
                    salvar->selectFile(arquivo);
                    QMetaObject::invokeMethod(salvar, "accept");
                },
                previa);
            connect(previa->viewer(), &plat::ReportViewer::statusChanged, previa,
                    [&](const QString& s) { progresso << s; });
            previa->action("Salvar")->trigger();
            previa->close();
        });
        l.Preview();
        QVERIFY(maximizada);
        QVERIFY(paginaInteira);
        QVERIFY(paginas >= 3);
        QCOMPARE(filtro, QStringLiteral("Documento PDF (*.pdf)"));
        // Saving tells each page as it goes.
        for (int i = 1; i <= paginas; ++i)
            QVERIFY(
                progresso.contains(QStringLiteral("Gravando página %1 de %2").arg(i).arg(paginas)));
        const Pdf pdf(arquivo + ".pdf");
        QCOMPARE(pdf.paginas, paginas);
        QVERIFY(pdf.texto.contains(QStringLiteral("Listagem Prévia")));
        QVERIFY(pdf.texto.contains(QStringLiteral("MATERIAL 77")));
    }

    // Generating a listing of many pages reports each page as it is made.
    void progressoPorPagina() {
        plat::Query q;
        plat::DataSource ds;
        auto g = grade<plat::TableView>(q, ds, cols({{"CODIGO", 60}}));
        TF_Listagem5 l;
        l.CriaRelatorio(g.get());
        plat::ReportViewer v;
        QStringList status;
        v.setReport(&l);
        connect(&v, &plat::ReportViewer::statusChanged, &v, [&](const QString& s) { status << s; });
        v.generate();
        QVERIFY(v.pageCount() >= 3);
        QStringList esperado;
        for (int i = 1; i <= v.pageCount(); ++i)
            esperado << QStringLiteral("Gerando página %1").arg(i);
        QCOMPARE(status.mid(0, v.pageCount()), esperado);
        QCOMPARE(v.status(), QStringLiteral("Página 1 de %1").arg(v.pageCount()));
    }

    // "Visualização": pages made as the page field gets the focus, page buttons, the page
    // field, its keys, the zoom list and the window's keys.
    void visualizacao_navegacao() {
        RelatorioTeste r;
        TF_Preview f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Visualização"));
        aoAbrir([&](QWidget* w) {
            QCOMPARE(w, &f);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_VERIFY(f.bGerado);
            QVERIFY(f.isMaximized());
            QCOMPARE(r.geracoes, 1);
            QCOMPARE(f.ppViewer1->pageCount(), 5);
            QCOMPARE(f.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
            QCOMPARE(f.ppViewer1->zoomSetting(), plat::ReportViewer::PageWidth);
            QCOMPARE(f.ppViewer1->deadSpace(), 30);
            QCOMPARE(f.NumEdit1->value(), 1.0);
            QCOMPARE(f.NumEdit1->alignment(), Qt::AlignCenter);

            auto pagina = [&] { return f.ppViewer1->currentPage(); };
            auto campo = [&] { return int(f.NumEdit1->value()); };
            // Buttons.
            f.SpeedButton5->click();
            QCOMPARE(pagina(), 2);
            QCOMPARE(campo(), 2);
            f.SpeedButton6->click();
            QCOMPARE(pagina(), 5);
            QCOMPARE(campo(), 5);
            f.SpeedButton4->click();
            QCOMPARE(pagina(), 4);
            f.SpeedButton3->click();
            QCOMPARE(pagina(), 1);
            f.SpeedButton4->click();
            QCOMPARE(pagina(), 1);
            // The page typed, with Enter; focus changes make no new pages.
            f.NumEdit1->setFocus();
            f.NumEdit1->selectAll();
            QTest::keyClicks(f.NumEdit1, "3");
            QTest::keyClick(f.NumEdit1, Qt::Key_Return);
            QCOMPARE(pagina(), 3);
            QCOMPARE(r.geracoes, 1);

            // Keys of the page field, at 150 percent so that the page scrolls both ways.
            f.AdrockComboBox1->setCurrentText(QStringLiteral("150%"));
            f.AdrockComboBox1Change();
            QVERIFY(f.NumEdit1->hasFocus());
            QScrollBar* v = f.ppViewer1->verticalScrollBar();
            QScrollBar* h = f.ppViewer1->horizontalScrollBar();
            QVERIFY(v->maximum() > 10 * v->singleStep());
            QVERIFY(h->maximum() > 0);
            QCOMPARE(v->value(), 0);
            QTest::keyClick(f.NumEdit1, Qt::Key_PageDown);
            QCOMPARE(v->value(), 10 * v->singleStep());
            QCOMPARE(pagina(), 3);
            QTest::keyClick(f.NumEdit1, Qt::Key_Down);
            QCOMPARE(v->value(), 11 * v->singleStep());
            QTest::keyClick(f.NumEdit1, Qt::Key_Up);
            QCOMPARE(v->value(), 10 * v->singleStep());
            QTest::keyClick(f.NumEdit1, Qt::Key_Right);
            QCOMPARE(h->value(), h->singleStep());
            QTest::keyClick(f.NumEdit1, Qt::Key_Left);
            QCOMPARE(h->value(), 0);
            QTest::keyClick(f.NumEdit1, Qt::Key_End);
            QCOMPARE(v->value(), v->maximum());
            QCOMPARE(pagina(), 3);
            QTest::keyClick(f.NumEdit1, Qt::Key_PageDown);  // at the bottom: next page, top
            QCOMPARE(pagina(), 4);
            QCOMPARE(campo(), 4);
            QCOMPARE(v->value(), 0);
            QTest::keyClick(f.NumEdit1, Qt::Key_PageUp);  // at the top: previous page, bottom
            QCOMPARE(pagina(), 3);
            QCOMPARE(v->value(), v->maximum());
            QTest::keyClick(f.NumEdit1, Qt::Key_Home);
            QCOMPARE(v->value(), 0);
            QCOMPARE(pagina(), 3);
            QTest::keyClick(f.NumEdit1, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(pagina(), 5);
            QTest::keyClick(f.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(pagina(), 1);
            // Ctrl with another modifier is not Ctrl: End scrolls only.
            QTest::keyClick(f.NumEdit1, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(pagina(), 1);
            QCOMPARE(v->value(), v->maximum());

            // Zoom list: "Tamanho Normal" and "100%" alike, whole page smaller than width.
            const auto zoom = [&](const QString& item) {
                f.AdrockComboBox1->setCurrentText(item);
                f.AdrockComboBox1Change();
                return f.ppViewer1->zoomPercentage();
            };
            const double normal = zoom(QStringLiteral("Tamanho Normal"));
            QCOMPARE(qRound(normal), 100);
            QCOMPARE(zoom(QStringLiteral("100%")), normal);
            QCOMPARE(qRound(zoom(QStringLiteral("50%"))), 50);
            const double largura = zoom(QStringLiteral("Largura da Página"));
            const double inteira = zoom(QStringLiteral("Página Inteira"));
            QVERIFY(inteira < largura);
            QCOMPARE(f.ppViewer1->zoomSetting(), plat::ReportViewer::WholePage);

            // Window keys: Ctrl+Z to the zoom list, Ctrl+G back to the page field.
            QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(f.AdrockComboBox1->hasFocus());
            QTest::keyClick(f.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
            QVERIFY(f.NumEdit1->hasFocus());
            // A page beyond the last: the last, shown in the field when it is left.
            f.NumEdit1->selectAll();
            QTest::keyClicks(f.NumEdit1, "99");
            f.AdrockComboBox1->setFocus();
            QCOMPARE(pagina(), 5);
            QCOMPARE(campo(), 5);
            QCOMPARE(f.L_Status->text(), QStringLiteral("Página 5 de 5"));
            // Escape leaves.
            QTest::keyClick(f.NumEdit1, Qt::Key_Escape);
        });
        f.Execute(&r);
        QVERIFY(!f.isVisible());
        // Shown again: the pages are made again.
        aoAbrir([&](QWidget*) {
            QTRY_VERIFY(f.bGerado);
            f.B_Sair->click();
        });
        f.Execute(&r);
        QCOMPARE(r.geracoes, 2);
    }

    // Printing goes through the platform's print dialog, in the listing's own orientation;
    // cancelled, nothing is printed.
    void visualizacao_imprime() {
        plat::Query q;
        plat::DataSource ds;
        auto g =
            grade<plat::Grid>(q, ds, cols({{"CODIGO", 300}, {"DESCRICAO", 300}, {"VALOR", 300}}));
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        TF_Preview f;
        QString dialogo;
        QPageLayout::Orientation orientacao = QPageLayout::Portrait;
        QString status;
        aoAbrir([&](QWidget*) {
            QTRY_VERIFY(f.bGerado);
            aoAbrir(
                [&](QWidget* d) {
                    dialogo = d->metaObject()->className();
                    if (auto* p = qobject_cast<QPrintDialog*>(d))
                        orientacao = p->printer()->pageLayout().orientation();
                    d->close();
                },
                &f);
            QTest::keyClick(f.NumEdit1, Qt::Key_P, Qt::ControlModifier);
            status = f.L_Status->text();
            f.close();
        });
        f.Execute(&l);
        QCOMPARE(dialogo, QStringLiteral("QPrintDialog"));
        QCOMPARE(orientacao, QPageLayout::Landscape);
        QVERIFY(status.startsWith(QStringLiteral("Página 1 de")));
    }
};

QTEST_MAIN(TstListagem)
#include "tst_listagem.moc"
