// Cells edited in place in a grid over a data set with cached updates on the real server:
// typed text written to the field and, once applied, to the table; read-only grids,
// columns and sources that refuse every change; text a field cannot take refused with a
// message and kept; the read-only switch at run time; the cell cursor on screen.
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

namespace {

// Keys as a user types them: each goes to the widget that has the focus then (the first
// one opens the cell's editor, the next ones reach it).
void type(const QString& text) {
    for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

// Answers every message box while it lives, keeping what each said and what the cell's
// editor held meanwhile.
struct Boxes {
    explicit Boxes(const Grid* grid)
        : watch(supr::test::isA<QMessageBox>(),
                [this, grid](QWidget* w) {
                    texts << static_cast<QMessageBox*>(w)->text();
                    auto* line = qobject_cast<QLineEdit*>(grid->cellEditor());
                    editorTexts << (line ? line->text() : QStringLiteral("<no editor>"));
                    supr::test::press(static_cast<QMessageBox*>(w), QMessageBox::Ok);
                },
                {.every = true}) {}
    QStringList texts;
    QStringList editorTexts;
    supr::test::ModalAnswer watch;
};

enum Col { ColId, ColNome, ColValor, ColQuando, ColMarca };

}  // namespace

class TstGridEdit : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    Database*& db = sessions.db;
    UpdateSql upd;

    // The items of the scratch table in an editable grid: the key read-only, a text, a
    // number, a date-time and a check box kept in a text column.
    struct Items {
        Query q;
        DataSource ds{&q};
        Grid grid;
        explicit Items(UpdateSql* upd) {
            open(q, upd);
            dress(grid, ds);
            grid.resize(700, 250);
            grid.show();
            QApplication::setActiveWindow(&grid);
            grid.setFocus();
        }
        static void open(Query& q, UpdateSql* upd) {
            q.setSqlText(QStringLiteral(
                "SELECT id, nome, valor, quando, obs FROM public.scratch_item ORDER BY id"));
            q.setCachedUpdates(true);
            q.setUpdateObject(upd);
            q.open();
        }
        static void dress(Grid& grid, DataSource& ds) {
            grid.setDataSource(&ds);
            GridColumn id{QStringLiteral("id"), QStringLiteral("Código")};
            id.readOnly = true;
            GridColumn marca{QStringLiteral("obs"), QStringLiteral("Marca")};
            marca.checkBox = true;
            grid.setColumns({id,
                             {QStringLiteral("nome"), QStringLiteral("Nome"), 200},
                             {QStringLiteral("valor"), QStringLiteral("Valor"), -1, true,
                              QStringLiteral("#,##0.00")},
                             {QStringLiteral("quando"), QStringLiteral("Quando"), 120},
                             marca});
            grid.setEditable(true);
        }
        QModelIndex cell(int row, int col) const { return grid.gridModel()->index(row, col); }
        // Puts the cell cursor on a cell of the current row, as a click would.
        void go(int row, int col) {
            grid.setCurrentIndex(cell(row, col));
            grid.setFocus();
        }
        QVariant at(int row, const char* field) {
            return q.valueAt(row, q.fieldByName(QString::fromLatin1(field)).index());
        }
    };

    QVariant stored(int id, const char* column) {
        return scratch::scalar(sessions.other,
                               QStringLiteral("SELECT %1 FROM public.scratch_item WHERE id = %2")
                                   .arg(QString::fromLatin1(column))
                                   .arg(id));
    }

private slots:
    void initTestCase() {
        sessions.open();
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, quando, obs)"),
            QStringLiteral("VALUES (:ID, :NOME, :VALOR, :QUANDO, :OBS)")};
        upd.modifySql = QStringList{
            QStringLiteral("UPDATE public.scratch_item SET nome = :NOME, valor = :VALOR,"),
            QStringLiteral("       quando = :QUANDO, obs = :OBS WHERE id = :OLD_ID")};
    }

    void cleanupTestCase() { sessions.close(); }

    void init() {
        scratch::exec(sessions.host, QStringLiteral("DELETE FROM public.scratch_item"));
        scratch::exec(
            sessions.host,
            QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, quando, obs)"
                           " VALUES (1, 'um', 10, '2024-03-01 08:30', '0'),"
                           " (2, 'dois', 20, NULL, '1')"));
    }

    // Typing into cells, Enter and Tab write the fields; moving to another row posts it;
    // applying the cache writes the table.
    void typedCellsWrittenBack() {
        Items it(&upd);
        Boxes boxes(&it.grid);
        it.go(0, ColNome);
        type(QStringLiteral("novo nome"));
        QVERIFY(it.grid.cellEditor());
        QCOMPARE(it.q.state(), DataSetState::Edit);  // the first key, as a data-aware edit
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("um"));  // not before Enter
        key(Qt::Key_Return);
        QVERIFY(!it.grid.cellEditor());
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("novo nome"));
        QVERIFY(it.grid.hasFocus());

        // A number in the Brazilian format; Tab writes it and opens the next cell.
        it.go(0, ColValor);
        type(QStringLiteral("1234,5"));
        key(Qt::Key_Tab);
        QCOMPARE(it.at(0, "valor").toDouble(), 1234.5);
        QCOMPARE(it.grid.currentIndex().column(), int(ColQuando));
        auto* date = qobject_cast<DateEdit*>(it.grid.cellEditor());
        QVERIFY(date);
        QCOMPARE(date->value(), QDate(2024, 3, 1));
        // The day typed over the day; the time of day stays.
        type(QStringLiteral("15"));
        key(Qt::Key_Return);
        QCOMPARE(it.at(0, "quando").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(8, 30)));

        // The check box: Space toggles it, written as the column's values.
        it.go(0, ColMarca);
        key(Qt::Key_Space);
        QCOMPARE(it.at(0, "obs").toString(), QStringLiteral("1"));
        QCOMPARE(it.grid.gridModel()->data(it.cell(0, ColMarca), Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));

        // Another row posts this one; a click on the second row's box toggles it there.
        QCOMPARE(it.q.state(), DataSetState::Edit);
        const QRect box = it.grid.visualRect(it.cell(1, ColMarca));
        QTest::mouseClick(it.grid.viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(it.q.recNo(), 1);
        QCOMPARE(it.q.updateStatusAt(0), UpdateStatus::Modified);
        QCOMPARE(it.at(1, "obs").toString(), QStringLiteral("0"));
        key(Qt::Key_Up);
        QCOMPARE(it.q.recNo(), 0);
        QCOMPARE(it.q.updateStatusAt(1), UpdateStatus::Modified);

        {
            Transaction t(db);
            it.q.applyUpdates();
            t.commit();
        }
        it.q.commitUpdates();
        QCOMPARE(stored(1, "nome").toString(), QStringLiteral("novo nome"));
        QCOMPARE(stored(1, "valor").toDouble(), 1234.5);
        QCOMPARE(stored(1, "quando").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(8, 30)));
        QCOMPARE(stored(1, "obs").toString(), QStringLiteral("1"));
        QCOMPARE(stored(2, "obs").toString(), QStringLiteral("0"));
        QCOMPARE(stored(2, "nome").toString(), QStringLiteral("dois"));
        QCOMPARE(boxes.texts, QStringList());
    }

    // Nothing a user does changes the data set: no editor opens, no box toggles, no paste
    // lands, whether the grid, the column or the data source says no.
    void editsRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only grid") << "grid";
        QTest::newRow("read-only grid over a row in edit") << "grid, editing";
        QTest::newRow("read-only columns") << "columns";
        QTest::newRow("grid not asked to be editable") << "not editable";
        QTest::newRow("source without autoEdit") << "no autoEdit";
    }
    void editsRefused() {
        QFETCH(QString, how);
        Items it(&upd);
        if (how.startsWith(QLatin1String("grid"))) it.grid.setReadOnly(true);
        if (how == QLatin1String("grid, editing")) it.q.edit();
        if (how == QLatin1String("not editable")) it.grid.setEditable(false);
        if (how == QLatin1String("no autoEdit")) it.ds.setAutoEdit(false);
        if (how == QLatin1String("columns")) {
            QList<GridColumn> cols = it.grid.gridModel()->columns();
            for (GridColumn& c : cols) c.readOnly = true;
            it.grid.setColumns(cols);
        }
        const DataSetState before = it.q.state();
        QGuiApplication::clipboard()->setText(QStringLiteral("colado"));

        it.go(0, ColNome);
        type(QStringLiteral("abc"));
        key(Qt::Key_F2);
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        QVERIFY(!it.grid.cellEditor());
        const QRect nome = it.grid.visualRect(it.cell(0, ColNome));
        QTest::mouseClick(it.grid.viewport(), Qt::LeftButton, {}, nome.center());
        QTest::mouseDClick(it.grid.viewport(), Qt::LeftButton, {}, nome.center());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!it.grid.cellEditor());
        QVERIFY(!it.grid.canEditCell(it.cell(0, ColNome)));

        it.go(0, ColMarca);
        key(Qt::Key_Space);
        const QRect box = it.grid.visualRect(it.cell(0, ColMarca));
        QTest::mouseClick(it.grid.viewport(), Qt::LeftButton, {}, box.center());

        QCOMPARE(it.q.state(), before);
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("um"));
        QCOMPARE(it.at(0, "obs").toString(), QStringLiteral("0"));
        if (it.q.state() == DataSetState::Edit) it.q.post();
        QVERIFY(!it.q.updatesPending());
    }

    // Text the field cannot take: a message, and the text stays in the cell, whether the
    // user presses Enter, moves to another row, or a save posts the row.
    void refusedValueKeepsTheText() {
        Items it(&upd);
        Boxes boxes(&it.grid);
        const QString message =
            QStringLiteral("\"-\" não é um valor válido para o campo \"Valor\".");
        it.go(0, ColValor);
        type(QStringLiteral("-"));
        key(Qt::Key_Return);
        QTRY_COMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.editorTexts, QStringList{QStringLiteral("-")});
        auto* editor = qobject_cast<QLineEdit*>(it.grid.cellEditor());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("-"));
        QCOMPARE(it.at(0, "valor").toDouble(), 10.0);
        QTRY_VERIFY(editor->hasFocus());

        // Another row: refused the same way; the cell keeps its editor, the row stays.
        key(Qt::Key_Down);
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(it.q.recNo(), 0);
        QCOMPARE(it.grid.currentIndex(), it.cell(0, ColValor));
        QCOMPARE(it.grid.cellEditor(), editor);
        QCOMPARE(editor->text(), QStringLiteral("-"));

        // A save posting the row: the same message, the post refused silently.
        QTRY_VERIFY(editor->hasFocus());
        QVERIFY_THROWS_EXCEPTION(EAbort, it.q.post());
        QCOMPARE(boxes.texts.size(), 3);
        QCOMPARE(boxes.texts.last(), message);
        QCOMPARE(it.q.state(), DataSetState::Edit);
        QCOMPARE(editor->text(), QStringLiteral("-"));

        // Mended, it goes in.
        QTRY_VERIFY(editor->hasFocus());
        type(QStringLiteral("7"));
        key(Qt::Key_Return);
        QCOMPARE(it.at(0, "valor").toDouble(), -7.0);
        QVERIFY(!it.grid.cellEditor());
        QCOMPARE(boxes.texts.size(), 3);
    }

    // Switched read-only while a cell is being edited: what was typed is written and the
    // editor closes; switched back, cells are edited again.
    void readOnlyAtRunTime() {
        Items it(&upd);
        it.go(0, ColNome);
        type(QStringLiteral("abc"));
        QVERIFY(it.grid.cellEditor());
        it.grid.setReadOnly(true);
        QVERIFY(!it.grid.cellEditor());
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("abc"));
        it.grid.setFocus();
        type(QStringLiteral("x"));
        QVERIFY(!it.grid.cellEditor());
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("abc"));

        it.grid.setReadOnly(false);
        type(QStringLiteral("z"));
        QVERIFY(it.grid.cellEditor());
        key(Qt::Key_Return);
        QCOMPARE(it.at(0, "nome").toString(), QStringLiteral("z"));
    }

    // A grid destroyed with a cell in edit, alone or with the window holding it: the editor
    // goes with the grid and hears nothing more. What was typed is dropped without a word
    // (a window asks to save before it closes); what Enter wrote stays.
    void destroyedWithCellInEdit_data() {
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("valor");
        const QString none;
        const QString novo = QStringLiteral("novo");
        const QString um = QStringLiteral("um");
        for (const bool inWindow : {false, true}) {
            const char* what = inWindow ? "window" : "grid";
            QTest::addRow("%s, editor just opened", what)
                << inWindow << int(ColNome) << none << false << um << 10.0;
            QTest::addRow("%s, text typed", what)
                << inWindow << int(ColNome) << novo << false << um << 10.0;
            QTest::addRow("%s, text the field refuses", what)
                << inWindow << int(ColValor) << QStringLiteral("-") << false << um << 10.0;
            QTest::addRow("%s, date typed", what)
                << inWindow << int(ColQuando) << QStringLiteral("15") << false << um << 10.0;
            QTest::addRow("%s, editor closed by Enter, not yet deleted", what)
                << inWindow << int(ColNome) << novo << true << novo << 10.0;
        }
    }
    void destroyedWithCellInEdit() {
        QFETCH(bool, inWindow);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, nome);
        QFETCH(double, valor);
        Query q;
        Items::open(q, &upd);
        DataSource ds(&q);
        auto* grid = new Grid;
        Items::dress(*grid, ds);
        Boxes boxes(grid);
        QWidget* top = grid;
        if (inWindow) {
            top = new QWidget;
            auto* layout = new QVBoxLayout(top);
            layout->addWidget(new QLineEdit);
            layout->addWidget(grid);
        }
        top->resize(700, 300);
        top->show();
        QApplication::setActiveWindow(top);
        QVERIFY(QTest::qWaitForWindowActive(top));
        grid->setCurrentIndex(grid->gridModel()->index(0, col));
        grid->setFocus();
        key(Qt::Key_F2);
        const QPointer<QWidget> editor = grid->cellEditor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        type(typed);
        if (enter) {
            key(Qt::Key_Return);
            QVERIFY(!grid->cellEditor());
            QVERIFY(editor);  // deleted later
        }

        delete top;
        QVERIFY(!editor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(q.fieldByName(QStringLiteral("nome")).asString(), nome);
        QCOMPARE(q.fieldByName(QStringLiteral("valor")).asFloat(), valor);
        QCOMPARE(q.fieldByName(QStringLiteral("quando")).asDateTime(),
                 QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
    }

    // The current cell is drawn apart from the rest of its highlighted row, and the mark
    // follows the cell cursor from column to column.
    void cellCursorOnScreen() {
        Items it(&upd);
        it.grid.setEditable(false);
        QVERIFY(QTest::qWaitForWindowExposed(&it.grid));
        // Right inside a cell, clear of its text and of the cursor's frame.
        const auto colour = [&](int col) {
            const QImage shot = it.grid.viewport()->grab().toImage();
            const QRect r = it.grid.visualRect(it.cell(0, col));
            return shot.pixelColor(r.right() - 6, r.center().y());
        };
        it.go(0, ColNome);
        const QColor current = colour(ColNome);
        const QColor rowMate = colour(ColQuando);
        QVERIFY2(current != rowMate, "the current cell looks like the rest of its row");
        it.go(0, ColQuando);
        QCOMPARE(colour(ColQuando), current);
        QCOMPARE(colour(ColNome), rowMate);
    }
};

QTEST_MAIN(TstGridEdit)
#include "tst_gridedit.moc"
