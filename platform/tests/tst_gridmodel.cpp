// The grid over a data set on the real server: rows read on demand as the view scrolls,
// the view's row and the data set's row in step both ways, title clicks and double
// clicks, configured columns, row colours from the update status, rebinding, footer.
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/Guard.h"
#include "platform/Query.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

namespace {
const int kRows = 3000;
}

class TstGridModel : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    Database*& db = sessions.db;

    // A few thousand rows without a table of their own.
    std::unique_ptr<Query> series() {
        auto q = std::make_unique<Query>();
        q->setSqlText(
            QStringLiteral("SELECT g AS id, 'linha ' || g AS nome, g * 1.5 AS valor,"
                           " date '2024-01-01' + g AS dia FROM generate_series(1, %1) g ORDER BY g")
                .arg(kRows));
        q->open();
        return q;
    }

    // Two rows of a table of their own, with cached updates.
    void openTwoItems(Query& items) {
        scratch::exec(sessions.host, QStringLiteral("DELETE FROM public.scratch_item"));
        scratch::exec(
            sessions.host,
            QStringLiteral("INSERT INTO public.scratch_item (id, nome) VALUES (1, 'a'), (2, 'b')"));
        items.setSqlText(QStringLiteral("SELECT id, nome FROM public.scratch_item ORDER BY id"));
        items.setCachedUpdates(true);
        items.open();
    }

    struct Shown {
        Grid grid;
        explicit Shown(DataSource* ds) {
            grid.resize(500, 300);
            grid.setDataSource(ds);
            grid.show();
            QApplication::setActiveWindow(&grid);
        }
    };

private slots:
    void initTestCase() { sessions.open(); }

    void cleanupTestCase() { sessions.close(); }

    void readsOnDemandAsTheViewScrolls() {
        auto q = series();
        DataSource ds(q.get());
        Shown s(&ds);
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        GridModel* m = s.grid.gridModel();
        const int first = m->rowCount();
        QVERIFY(first > 0);
        QVERIFY(first < kRows);
        QCOMPARE(first, q->fetchedCount());
        QVERIFY(m->canFetchMore({}));

        QScrollBar* bar = s.grid.verticalScrollBar();
        for (int i = 0; i < 5; ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        QVERIFY(m->rowCount() > first);
        QCOMPARE(m->rowCount(), q->fetchedCount());
        QVERIFY(m->rowCount() < kRows);  // only what was scrolled to
        QCOMPARE(m->data(m->index(m->rowCount() - 1, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("linha %1").arg(m->rowCount()));

        // Going to the end through the data set reads the rest; the model follows.
        q->last();
        QCOMPARE(m->rowCount(), kRows);
        QVERIFY(!m->canFetchMore({}));
        QCOMPARE(s.grid.currentIndex().row(), kRows - 1);
    }

    // Over a windowed data set the grid knows every row from the start and reads only what
    // it shows: Ctrl+End, a scroll-bar drag and the way back hold a window of rows.
    void windowedDataSetReadByPosition() {
        const int total = 200000;
        Query q;
        q.setSqlText(QStringLiteral("SELECT g AS id, 'linha ' || g AS nome FROM generate_series(1, "
                                    "%1) g ORDER BY g")
                         .arg(total));
        q.setWindowed(true);
        q.setWindowRows(300);
        q.open();
        DataSource ds(&q);
        Shown s(&ds);
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        GridModel* m = s.grid.gridModel();
        QCOMPARE(m->rowCount(), total);
        QVERIFY(!m->canFetchMore({}));
        auto shownFirst = [&] {
            QCoreApplication::processEvents();
            return m->data(s.grid.indexAt(QPoint(2, 2)), Qt::DisplayRole).toString();
        };
        QCOMPARE(shownFirst(), QStringLiteral("1"));

        s.grid.setFocus();
        QTest::keyClick(&s.grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(q.recNo(), total - 1);
        QCOMPARE(q.fieldByName(QStringLiteral("nome")).asString(),
                 QStringLiteral("linha %1").arg(total));
        QCOMPARE(s.grid.currentIndex().row(), total - 1);
        QVERIFY(s.grid.visualRect(s.grid.currentIndex()).isValid());
        shownFirst();
        QVERIFY(q.rowsHeld() <= 300);

        // Dragging the bar to the middle shows the rows there; the current row stays.
        QScrollBar* bar = s.grid.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int top = shownFirst().toInt();
        QVERIFY(top > total / 4 && top < total * 3 / 4);
        QCOMPARE(m->data(m->index(top, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("linha %1").arg(top + 1));
        QCOMPARE(q.recNo(), total - 1);
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), total);
        QVERIFY(q.rowsHeld() <= 300);

        // And back to the top with the keyboard.
        QTest::keyClick(&s.grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(q.recNo(), 0);
        QCOMPARE(shownFirst(), QStringLiteral("1"));
        QTest::keyClick(&s.grid, Qt::Key_PageDown);
        QVERIFY(q.recNo() > 1);
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), q.recNo() + 1);
        QVERIFY(q.rowsHeld() <= 300);

        // A row added shows at once, the count follows.
        q.setCachedUpdates(true);
        q.insert();
        q.fieldByName(QStringLiteral("id")).setAsInteger(-1);
        q.post();
        QCOMPARE(m->rowCount(), total + 1);
        QCOMPARE(m->data(m->index(q.recNo(), 0), Qt::DisplayRole).toString(), QStringLiteral("-1"));
    }

    void currentRowInStepBothWays() {
        auto q = series();
        DataSource ds(q.get());
        Shown s(&ds);
        GridModel* m = s.grid.gridModel();

        s.grid.setCurrentIndex(m->index(5, 1));
        QCOMPARE(q->recNo(), 5);
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 6);

        q->moveTo(20);
        QCOMPARE(s.grid.currentIndex().row(), 20);
        QCOMPARE(s.grid.currentIndex().column(), 1);  // the column is kept

        // A row not read yet: the data set reads on, the grid shows it.
        const int beyond = q->fetchedCount() + 250;
        q->moveTo(beyond);
        QCOMPARE(q->recNo(), beyond);
        QCOMPARE(m->rowCount(), q->fetchedCount());
        QCOMPARE(s.grid.currentIndex().row(), beyond);

        // Keyboard moves in the grid move the data set.
        s.grid.setFocus();
        QTest::keyClick(&s.grid, Qt::Key_Up);
        QCOMPARE(q->recNo(), beyond - 1);

        // Double click reports the row, with the data set on it.
        QSignalSpy dbl(&s.grid, &Grid::rowDoubleClicked);
        s.grid.scrollTo(m->index(3, 0));
        const QRect cell = s.grid.visualRect(m->index(3, 0));
        // As a user does it: the press of the first click, then the double click.
        QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(s.grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(dbl.first().first().toInt(), 3);
        QCOMPARE(q->recNo(), 3);

        // A refused post keeps both where they were.
        q->edit();
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("alterada"));
        q->beforePost = [](Query&) { plat::Abort(); };
        s.grid.setCurrentIndex(m->index(7, 0));
        QCOMPARE(q->recNo(), 3);
        QCOMPARE(s.grid.currentIndex().row(), 3);
        q->beforePost = nullptr;
        q->cancel();
    }

    void titleClickGivesTheFieldName() {
        auto q = series();
        DataSource ds(q.get());
        Shown s(&ds);
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        // Titles are the field names as the original server reports them, set or not.
        QCOMPARE(s.grid.gridModel()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("DIA"));
        s.grid.setColumns({{QStringLiteral("nome"), QStringLiteral("Nome"), 200, true, {}},
                           {QStringLiteral("id"), QStringLiteral("Código"), -1, false, {}},
                           {QStringLiteral("valor"), QStringLiteral("Valor"), -1, true,
                            QStringLiteral("#,##0.00")},
                           {QStringLiteral("dia"), {}, -1, true, QStringLiteral("dd/mm/yyyy")}});
        GridModel* m = s.grid.gridModel();
        QCOMPARE(m->columnCount(), 4);
        QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Nome"));
        QCOMPARE(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("DIA"));
        QVERIFY(s.grid.isColumnHidden(1));
        QVERIFY(!s.grid.isColumnVisible(QStringLiteral("ID")));
        QCOMPARE(s.grid.columnWidth(0), 200);

        q->moveTo(999);
        QCOMPARE(m->data(m->index(999, 2), Qt::DisplayRole).toString(), QStringLiteral("1.500,00"));
        QCOMPARE(m->data(m->index(999, 3), Qt::DisplayRole).toString(),
                 QStringLiteral("27/09/2026"));
        QCOMPARE(m->data(m->index(999, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                 int(Qt::AlignRight));

        QSignalSpy titles(&s.grid, &Grid::titleClicked);
        QHeaderView* header = s.grid.horizontalHeader();
        const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.first().at(0).toString(), QStringLiteral("valor"));
        QCOMPARE(titles.first().at(1).toInt(), 2);

        s.grid.setColumnVisible(QStringLiteral("id"), true);
        QVERIFY(!s.grid.isColumnHidden(1));
        s.grid.setColumnVisible(QStringLiteral("nome"), false);
        QVERIFY(s.grid.isColumnHidden(0));

        // Columns taken from the fields when none are configured.
        s.grid.setColumns({});
        QCOMPARE(m->columnCount(), 4);
        QCOMPARE(m->fieldName(3), QStringLiteral("DIA"));
        QCOMPARE(m->data(m->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("1,5"));
    }

    // Column titles and the row header stay beside the rows, with or without a footer, and
    // the footer sits below the last row shown.
    void headersAndFooterKeepTheirPlaces() {
        // Every row read at once: no later fetch lays the view out again.
        Query q;
        q.setSqlText(
            QStringLiteral("SELECT g AS id, 'linha ' || g AS nome FROM "
                           "generate_series(1, 5) g ORDER BY g"));
        q.open();
        DataSource ds(&q);
        // Inside a window's layout, as every list shows it.
        QWidget janela;
        auto* l = new QVBoxLayout(&janela);
        struct {
            Grid& grid;
        } s{*new Grid(&janela)};
        l->addWidget(&s.grid);
        s.grid.setDataSource(&ds);
        janela.resize(500, 300);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto confere = [&](const char* quando) {
            QCoreApplication::processEvents();
            const QRect vp = s.grid.viewport()->geometry();
            const QRect titulos = s.grid.horizontalHeader()->geometry();
            const QRect linhas = s.grid.verticalHeader()->geometry();
            QVERIFY2(titulos.height() > 0 && titulos.top() >= 0 && vp.top() > titulos.bottom(),
                     quando);
            QVERIFY2(linhas.width() > 0 && linhas.left() >= 0 && vp.left() > linhas.right(),
                     quando);
            if (!s.grid.footerText().isEmpty()) {
                QWidget* rodape = nullptr;
                for (auto* w : s.grid.findChildren<QLabel*>())
                    if (w->text() == s.grid.footerText()) rodape = w;
                QVERIFY2(rodape && rodape->geometry().top() > vp.bottom(), quando);
            }
        };
        confere("sem rodapé");
        janela.resize(550, 320);
        confere("sem rodapé, redimensionada");
        s.grid.setFooter([](Query&) { return QStringLiteral("Total"); });
        confere("com rodapé");
        janela.resize(600, 350);
        confere("redimensionada");
    }

    // The row header marks only the current row, after what the data set does there.
    void rowHeaderMarksTheCurrentRow() {
        Query items;
        openTwoItems(items);
        DataSource ds(&items);
        Shown s(&ds);
        GridModel* m = s.grid.gridModel();
        QSignalSpy mudou(m, &QAbstractItemModel::headerDataChanged);
        auto marcas = [m] {
            QStringList r;
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->headerData(i, Qt::Vertical, Qt::DisplayRole).toString();
            return r;
        };
        const QString seta = QStringLiteral("\u25B6");
        QCOMPARE(marcas(), (QStringList{seta, QString()}));
        items.next();
        QCOMPARE(marcas(), (QStringList{QString(), seta}));
        QVERIFY(!mudou.isEmpty());
        items.edit();
        QCOMPARE(marcas(), (QStringList{QString(), QStringLiteral("I")}));
        items.cancel();
        items.append();
        QCOMPARE(marcas(), (QStringList{QString(), QString(), QStringLiteral("*")}));
        items.cancel();
        QCOMPARE(marcas(), (QStringList{QString(), seta}));
        items.cancelUpdates();
    }

    void rowColoursRebindingAndFooter() {
        Query items;
        openTwoItems(items);
        DataSource ds(&items);
        Shown s(&ds);
        GridModel* m = s.grid.gridModel();
        s.grid.setRowColor([m](int row) {
            return m->updateStatus(row) == UpdateStatus::Modified ? QColor(Qt::yellow) : QColor();
        });
        s.grid.setRowTextColor([](int row) { return row == 0 ? QColor(Qt::red) : QColor(); });
        s.grid.setFooter([](Query& q) { return QStringLiteral("Total: %1").arg(q.recordCount()); });
        QCOMPARE(s.grid.footerText(), QStringLiteral("Total: 2"));

        items.moveTo(1);
        items.edit();
        items.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("bb"));
        QCOMPARE(m->data(m->index(1, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("bb"));  // edit buffer shown
        items.post();
        QCOMPARE(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(!m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
        QCOMPARE(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!m->data(m->index(1, 1), Qt::ForegroundRole).isValid());
        QCOMPARE(m->data(m->index(1, 0), GridModel::UpdateStatusRole).toInt(),
                 int(UpdateStatus::Modified));

        items.append();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(s.grid.currentIndex().row(), 2);
        items.fieldByName(QStringLiteral("id")).setAsInteger(3);
        items.post();
        QCOMPARE(s.grid.footerText(), QStringLiteral("Total: 3"));
        items.cancelUpdates();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->data(m->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("b"));

        // Rebinding the source shows the other data set.
        auto other = series();
        ds.setDataSet(other.get());
        QCOMPARE(m->rowCount(), other->fetchedCount());
        QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("linha 1"));
        QCOMPARE(s.grid.currentIndex().row(), 0);
        other->close();
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(m->columnCount(), 0);
        ds.setEnabled(false);
        other->open();
        QCOMPARE(m->rowCount(), 0);
        ds.setEnabled(true);
        QVERIFY(m->rowCount() > 0);
    }
};

QTEST_MAIN(TstGridModel)
#include "tst_gridmodel.moc"
