// The base windows and dialogs as a user meets them: their toolbar parts, Escape through
// the window's menu item, Enter as Tab (grids and memos apart), and the modal results of
// the OK/Cancel dialogs. Windows are shown for real and driven with the keyboard.
#include "framework/C_Form.h"
#include "framework/C_Global_Form.h"
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include "tests/support/DataBase.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using supr::test::answerNextModal;
using supr::test::isWindow;

// The data tables carry these values as int, because their columns are declared with
// addColumn<int>. cria turns the number back into a window.
enum Classe { GlobalForm, SingleForm, GlobalForm5, SingleForm5, Filter, Filter5 };

// The caller owns the returned window, and the tests put it straight into a unique_ptr. The
// default branch serves Filter5, so a new enumerator without its own case would quietly build a
// TFilter5.
TF_JanelaBase* cria(int classe) {
    switch (classe) {
        case GlobalForm:
            return CriaJanela<TF_Global_Form>();
        case SingleForm:
            return CriaJanela<TF_Single_Form>();
        case GlobalForm5:
            return CriaJanela<TF_Global_Form5>();
        case SingleForm5:
            return CriaJanela<TF_Single_Form5>();
        case Filter:
            return CriaJanela<TFilter>();
        default:
            return CriaJanela<TFilter5>();
    }
}

// An edit with an Escape of its own (as an edit with a drop-down has): it claims the key
// before shortcuts are tried.
class EditComEscape : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Counts the Escape presses that reach this edit's own handler. escapeClicaSair expects 0,
    // meaning the window took the key first.
    int escapes = 0;

protected:
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it asks Qt to deliver the key
    // as an ordinary key press, so the Escape shortcut of a window's action would not fire by Qt's
    // rules alone. That makes this edit the hard case for escapeClicaSair.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) ++escapes;
        QLineEdit::keyPressEvent(e);
    }
};

// A derived window that extends the exit button, calling the base first.
template <class Base>
class ComExtensao : public Base {
public:
    QStringList passos;
    void B_SairClick() override {
        // The append comes after the base call, so an exception in the base leaves passos empty.
        // It also means the window object must outlive its own closing, which holds here because
        // the test owns it.
        Base::B_SairClick();
        passos << QStringLiteral("extensão");
    }
};

// Three controls in tab order: e1, memo, e2.
struct Controles {
    QLineEdit* e1;
    QPlainTextEdit* memo;
    QLineEdit* e2;
};
// The widgets are created without a parent and the layout reparents them to Conteudo(), so the
// window owns them, including the one passed in as primeiro. The order of the addWidget calls sets
// the tab order that the Enter tests rely on.
Controles preenche(TF_JanelaBase* j, QLineEdit* primeiro = nullptr) {
    auto* l = new QVBoxLayout(j->Conteudo());
    Controles c{primeiro ? primeiro : new QLineEdit, new QPlainTextEdit, new QLineEdit};
    // The names serve as keys: enter() finds its starting widget by name and compares the name of
    // the widget that ends up with the focus.
    c.e1->setObjectName("e1");
    c.memo->setObjectName("memo");
    c.e2->setObjectName("e2");
    l->addWidget(c.e1);
    l->addWidget(c.memo);
    l->addWidget(c.e2);
    return c;
}

// Focus and key events need an active window, so this waits for activation and returns false on a
// timeout. Callers wrap it in QVERIFY to stop there instead of failing later on a focus check.
bool mostra(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace

// The database is set up once and shared by the slots, while each test builds its own windows.
class TestJanelas : public QObject {
    Q_OBJECT
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;

private slots:
    void initTestCase() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        db = supr::test::dataBase(*tdb);
        // A failure that escapes a handler must show up here, not vanish.
        plat::setExceptionHandler([](const std::exception& e) { QFAIL(e.what()); });
    }

    // Tears down in reverse order: db was built over *tdb, so it must go before the test database
    // it depends on.
    void cleanupTestCase() {
        plat::setExceptionHandler({});
        db.reset();
        tdb.reset();
    }

    // An item is always four fields, and the trailing bars matter because partes() indexes up to
    // p[3]. "B_Sair|&Sair|Fechar a tela|" splits into name, text, tooltip and an empty shortcut,
    // while "Panel_Separator_1|||" asks only that the object exists.
    void partes_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("redimensiona");
        // objectName -> text | tooltip | shortcut
        QTest::addColumn<QStringList>("itens");
        QTest::newRow("TF_Global_Form")
            << int(GlobalForm) << "<Inserir um Título>" << false << QStringList{};
        QTest::newRow("TF_Single_Form")
            << int(SingleForm) << "<Inserir um Título>" << true
            << QStringList{"B_Sair|&Sair|Cerra la pantalla|", "Sair1|&Salir||Esc"};
        QTest::newRow("TF_Global_Form5") << int(GlobalForm5) << "<Inserir um Título>" << false
                                         << QStringList{"Panel_Separator_1|||"};
        QTest::newRow("TF_Single_Form5")
            << int(SingleForm5) << "<Inserir um Título>" << true
            << QStringList{"Panel_Separator_1|||", "B_Sair|&Sair|Fechar a tela|",
                           "Sair1|&Sair||Esc"};
        QTest::newRow("TFilter") << int(Filter) << "Filter" << false
                                 << QStringList{"B_OK|&OK||", "B_Cancela|&Cancela||"};
        QTest::newRow("TFilter5") << int(Filter5) << "Filter5" << true
                                  << QStringList{"SpeedButton2|&OK||", "SpeedButton1|&Cancela||"};
    }
    void partes() {
        QFETCH(int, classe);
        QFETCH(QString, titulo);
        QFETCH(bool, redimensiona);
        QFETCH(QStringList, itens);
        std::unique_ptr<TF_JanelaBase> j(cria(classe));
        QCOMPARE(j->windowTitle(), titulo);
        for (const char* nome : {"Panel_ToolBar", "Bevel_Panel", "Panel_TopToolBar", "ToolBar1"})
            QVERIFY2(j->findChild<QWidget*>(nome), nome);
        QVERIFY(j->Panel_TopToolBar->parentWidget() == j->Panel_ToolBar);
        QVERIFY(j->ToolBar1->parentWidget() == j->Panel_ToolBar);
        QVERIFY(j->Bevel_Panel->parentWidget() == j->Panel_ToolBar);
        for (const QString& item : itens) {
            const QStringList p = item.split('|');
            // The lookup goes through QObject because an item may be a button, an action or a
            // plain panel. The casts below then pick the checks: tooltip and toolbar for a button,
            // shortcut and popup menu for an action, and existence alone for anything else.
            QObject* o = j->findChild<QObject*>(p[0]);
            QVERIFY2(o, qPrintable(p[0]));
            if (auto* b = qobject_cast<QToolButton*>(o)) {
                QCOMPARE(b->text(), p[1]);
                QCOMPARE(b->toolTip(), p[2]);
                QVERIFY(b->parentWidget() == j->ToolBar1);
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                QCOMPARE(a->text(), p[1]);
                QCOMPARE(a->shortcut().toString(), p[3]);
                auto* menu = j->findChild<QMenu*>("PopupMenu3");
                QVERIFY(menu && menu->actions().contains(a));
            }
        }
        j->Conteudo()->setMinimumSize(200, 100);
        QVERIFY(mostra(j.get()));
        // The size is read after the window is shown, since showing can still adjust it. The
        // window is then asked to grow by 120 by 80; a fixed-size window keeps its old size, so
        // "size changed" must equal redimensiona.
        const QSize antes = j->size();
        j->resize(antes + QSize(120, 80));
        QTest::qWait(20);
        QCOMPARE(j->size() != antes, redimensiona);
    }

    void escapeClicaSair_data() {
        QTest::addColumn<int>("classe");
        QTest::newRow("TF_Single_Form") << int(SingleForm);
        QTest::newRow("TF_Single_Form5") << int(SingleForm5);
    }
    void escapeClicaSair() {
        QFETCH(int, classe);
        // passos belongs to the derived template and cannot be reached through TF_JanelaBase. Its
        // address is therefore taken while the exact type is still known, before the window moves
        // into the base pointer.
        std::unique_ptr<TF_JanelaBase> j;
        QStringList* passos = nullptr;
        if (classe == SingleForm) {
            auto* w = CriaJanela<ComExtensao<TF_Single_Form>>();
            passos = &w->passos;
            j.reset(w);
        } else {
            auto* w = CriaJanela<ComExtensao<TF_Single_Form5>>();
            passos = &w->passos;
            j.reset(w);
        }
        auto* edit = new EditComEscape;
        preenche(j.get(), edit);
        QVERIFY(mostra(j.get()));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Escape);
        // Exactly one entry shows two things: the key went through the virtual B_SairClick, so the
        // derived override ran, and it was not handled twice.
        QCOMPARE(*passos, QStringList{"extensão"});
        QCOMPARE(edit->escapes, 0);
        QVERIFY(!j->isVisible());
    }

    // inicio is where Enter is pressed, foco where the focus must end, and memo the text left in
    // the memo. From the memo of TF_Single_Form the focus goes to e2 and the text stays empty; in
    // TF_Single_Form5 the focus stays and the memo holds "\n".
    void enter_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("memo");
        QTest::newRow("TF_Single_Form, edit") << int(SingleForm) << "e1"
                                              << "memo"
                                              << "";
        QTest::newRow("TF_Single_Form, memo") << int(SingleForm) << "memo"
                                              << "e2"
                                              << "";
        QTest::newRow("TF_Single_Form5, memo") << int(SingleForm5) << "memo"
                                               << "memo"
                                               << "\n";
        QTest::newRow("TFilter, edit") << int(Filter) << "e1"
                                       << "memo"
                                       << "";
        QTest::newRow("TFilter, memo") << int(Filter) << "memo"
                                       << "memo"
                                       << "\n";
        QTest::newRow("TFilter5, memo") << int(Filter5) << "memo"
                                        << "e2"
                                        << "";
        // The counter-example: in this window Enter stays with the edit, so the focus does not
        // leave e1.
        QTest::newRow("TF_Global_Form, no key preview") << int(GlobalForm) << "e1"
                                                        << "e1"
                                                        << "";
    }
    void enter() {
        QFETCH(int, classe);
        QFETCH(QString, inicio);
        QFETCH(QString, foco);
        QFETCH(QString, memo);
        std::unique_ptr<TF_JanelaBase> j(cria(classe));
        Controles c = preenche(j.get());
        QVERIFY(mostra(j.get()));
        auto* w = j->findChild<QWidget*>(inicio);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key_Return);
        // There is no waiting here, so the focus must have moved by the time the key event has
        // been handled. The memo check after it catches an Enter that both moves the focus and
        // inserts a line break.
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(c.memo->toPlainText(), memo);
    }

    void enterNaGrade_data() {
        QTest::addColumn<bool>("classica");
        QTest::addColumn<bool>("editando");
        QTest::newRow("classic grid: next column, wrapping") << true << false;
        QTest::newRow("other grid: focus moves on") << false << false;
        QTest::newRow("classic grid, cell being edited: written, next column") << true << true;
        QTest::newRow("other grid, cell being edited: written, focus moves on") << false << true;
    }
    void enterNaGrade() {
        QFETCH(bool, classica);
        QFETCH(bool, editando);
        // The query and data source are declared before the window, so the window and its grid are
        // destroyed first and do not outlive the data they show.
        plat::Query q;
        q.setSqlText("select 1 a, 2 b, 3 c from dual union all select 4, 5, 6 from dual");
        q.open();
        plat::DataSource ds(&q);
        std::unique_ptr<TF_Single_Form> j(CriaJanela<TF_Single_Form>());
        plat::Grid* grade = classica ? new TDBGrid : new plat::Grid;
        grade->setDataSource(&ds);
        auto* depois = new QLineEdit;
        auto* l = new QVBoxLayout(j->Conteudo());
        l->addWidget(grade);
        l->addWidget(depois);
        QVERIFY(mostra(j.get()));
        grade->setFocus();
        QTRY_VERIFY(grade->hasFocus());
        // Starts on the second row, middle column. The first Enter must reach column 2 and the
        // second must wrap to column 0 of the same row, which is also the last one.
        grade->setCurrentIndex(grade->model()->index(1, 1));
        if (editando) {
            grade->setEditable(true);
            // The first character has to open the editor and also be kept by it. The "7" then goes
            // to the widget that now has the focus, so the field reads 97; losing the opening key
            // would give 7.
            QTest::keyClicks(grade, "9");
            QVERIFY(grade->cellEditor());
            QTest::keyClicks(QApplication::focusWidget(), "7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!grade->cellEditor());
            QCOMPARE(q.fieldByName("b").asInteger(), 97);
        } else {
            QTest::keyClick(grade, Qt::Key_Return);
        }
        // In a plain plat::Grid, Enter leaves the grid for the next control, with or without an
        // open editor, so the column checks below apply to the classic grid alone.
        if (!classica) {
            QVERIFY(depois->hasFocus());
            return;
        }
        QVERIFY(grade->hasFocus());
        QCOMPARE(grade->currentIndex().column(), 2);
        QTest::keyClick(grade, Qt::Key_Return);
        QCOMPARE(grade->currentIndex().row(), 1);
        QCOMPARE(grade->currentIndex().column(), 0);
    }

    void filter5ResultadoModal_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("resultado");
        QTest::newRow("OK") << "SpeedButton2" << int(plat::mrOk);
        QTest::newRow("Cancela") << "SpeedButton1" << int(plat::mrCancel);
    }
    void filter5ResultadoModal() {
        QFETCH(QString, botao);
        QFETCH(int, resultado);
        std::unique_ptr<TFilter5> f(CriaJanela<TFilter5>());
        // The answer must be registered before ShowModal, which blocks until the dialog closes.
        // The lambda runs inside that call, so capturing locals by reference is valid.
        answerNextModal(isWindow(f.get()),
                        [&](QWidget*) { f->findChild<QToolButton*>(botao)->click(); });
        QCOMPARE(f->ShowModal(), resultado);
        QCOMPARE(f->ModalResult(), resultado);
    }

    // OK leaves the focused edit first: its exit check runs, and while it refuses the
    // dialog stays open without a result.
    void filter5VerificaSaidaAntesDoOk() {
        std::unique_ptr<TFilter5> f(CriaJanela<TFilter5>());
        auto* edit = new plat::DBEdit;
        auto* outro = new QLineEdit;
        auto* l = new QVBoxLayout(f->Conteudo());
        l->addWidget(edit);
        l->addWidget(outro);
        // The first click on OK runs the exit check and is refused; after aceita turns true the
        // second click runs it again and passes. That is why the final count must be 2.
        int verificacoes = 0;
        bool aceita = false;
        edit->OnExit = [&] {
            ++verificacoes;
            if (!aceita) plat::Abort();
        };
        // Recorded inside the callback and checked after ShowModal returns. It starts as false, so
        // a callback that did not get that far cannot pass as an open dialog.
        bool abertoAposRecusa = false;
        int resultadoAposRecusa = -1;
        answerNextModal(isWindow(f.get()), [&](QWidget*) {
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            f->SpeedButton2->click();
            abertoAposRecusa = f->isVisible();
            resultadoAposRecusa = f->ModalResult();
            QVERIFY(edit->hasFocus());
            aceita = true;
            f->SpeedButton2->click();
        });
        QCOMPARE(f->ShowModal(), int(plat::mrOk));
        QVERIFY(abertoAposRecusa);
        QCOMPARE(resultadoAposRecusa, int(plat::mrNone));
        QCOMPARE(verificacoes, 2);
    }

    // TFilter's buttons only close (Cancel, as any close); a derived dialog's OK checks,
    // calls the base, then answers OK itself.
    void filterOkDerivado() {
        struct Dialogo : TFilter {
            bool valido = false;
            void B_OKClick() override {
                // Abort leaves by exception before the base call, so the dialog stays open. The
                // result is set after the base call so that mrOk is what ShowModal returns, and
                // not the Cancel that a plain close gives.
                if (!valido) plat::Abort();
                TFilter::B_OKClick();
                setModalResult(plat::mrOk);
            }
        };
        std::unique_ptr<Dialogo> d(CriaJanela<Dialogo>());
        bool ficouAberto = false;
        answerNextModal(isWindow(d.get()), [&](QWidget*) {
            d->B_OK->click();
            ficouAberto = d->isVisible();
            d->valido = true;
            d->B_OK->click();
        });
        QCOMPARE(d->ShowModal(), int(plat::mrOk));
        QVERIFY(ficouAberto);

        // The same dialog is shown a second time after having ended with OK. Cancel must give
        // mrCancel, so the earlier mrOk must not carry over.
        answerNextModal(isWindow(d.get()), [&](QWidget*) { d->B_Cancela->click(); });
        QCOMPARE(d->ShowModal(), int(plat::mrCancel));
    }

    // FormCreate once, at creation (or at the first show for a window built with new);
    // FormShow at every show; FormDestroy when the window is released.
    void cicloDeVida() {
        // Static because a local struct cannot use the automatic variables of the enclosing
        // function. It also outlives the windows, so FormDestroy can still append to it, and it
        // must be cleared before each scenario.
        static QStringList eventos;
        struct Janela : TF_Single_Form5 {
            void FormCreate() override {
                TF_Single_Form5::FormCreate();
                eventos << "create";
            }
            void FormShow() override {
                TF_Single_Form5::FormShow();
                eventos << "show";
            }
            void FormDestroy() override {
                TF_Single_Form5::FormDestroy();
                eventos << "destroy";
            }
        };
        eventos.clear();
        {
            // The inner block makes JanelaPtr release the window before the list is compared, so
            // "destroy" is already recorded. B_Sair in between merely closes the window: the
            // second showing adds "show" but no second "create".
            JanelaPtr<Janela> j(CriaJanela<Janela>());
            QCOMPARE(eventos, QStringList{"create"});
            QVERIFY(mostra(j.get()));
            j->B_Sair->click();
            QVERIFY(mostra(j.get()));
        }
        QCOMPARE(eventos, (QStringList{"create", "show", "show", "destroy"}));

        eventos.clear();
        // Built with plain new, so nothing is recorded until the first show, which then has to run
        // FormCreate before FormShow.
        std::unique_ptr<Janela> direta(new Janela);
        QVERIFY(eventos.isEmpty());
        QVERIFY(mostra(direta.get()));
        QCOMPARE(eventos, (QStringList{"create", "show"}));
    }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include has to follow
// the class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestJanelas)
#include "tst_janelas.moc"
