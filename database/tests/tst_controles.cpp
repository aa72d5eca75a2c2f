// HabilitaControle on every kind of control it knows (and a subclass it must leave
// alone), and HabilitaCampoDiferimento with the deferral flag read from the demo tax
// situations.
#include "database/Controles.h"
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/NumericEdit.h"
#include "platform/Query.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A window's own edit: same behaviour, another kind.
class EditProprio : public QLineEdit {};

using Fabrica = std::function<QWidget*()>;

// Asks the data-aware interface first and falls back to the widget classes only when there is
// none. The cast to QLineEdit also accepts EditProprio, so the subclass row really is checked. A
// widget of no listed kind, such as a check box without that interface, counts as writable.
bool somenteLeitura(QWidget* w) {
    if (plat::DataAware* d = plat::dataAware(w)) return d->isReadOnly();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->isReadOnly();
    return false;
}

// The colour group is named because a widget's palette otherwise follows its state, and
// habilitaControle compares colours on disabled widgets as well as enabled ones.
QColor fundo(QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// The background expected of a switched-off control, read from the application's palette at the
// time of the check, so the test holds under whatever style is running.
QColor corMenu() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

// A column of test data can hold only a type known to QMetaType; the macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fabrica)

class TestControles : public QObject {
    Q_OBJECT

    supr::test::TestDatabase db_;
    // Declared after db_, so it is destroyed first, while the connection it is attached to still
    // exists.
    plat::Database database1_;

private slots:
    void initTestCase() {
        database1_.setDatabaseName(QStringLiteral("Data_Base"));
        database1_.attachHandle(db_.connectionName());
    }

    // Rows carry a factory instead of a widget, so each run gets a fresh control with an untouched
    // palette. The helper f turns lambdas of different return types into the one type of the
    // column.
    void habilitaControle_data() {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<bool>("conhecido");
        QTest::addColumn<bool>("tabNaDesabilitacao");  // stays in the tab order
        auto f = [](auto make) { return Fabrica(make); };
        QTest::newRow("QLineEdit") << f([] { return new QLineEdit; }) << true << false;
        QTest::newRow("DBEdit") << f([] { return new plat::DBEdit; }) << true << false;
        QTest::newRow("QPlainTextEdit") << f([] { return new QPlainTextEdit; }) << true << true;
        QTest::newRow("DBMemo") << f([] { return new plat::DBMemo; }) << true << true;
        QTest::newRow("DateEdit") << f([] { return new plat::DateEdit; }) << true << false;
        QTest::newRow("DBDateEdit") << f([] { return new plat::DBDateEdit; }) << true << false;
        QTest::newRow("DBLookupComboBox")
            << f([] { return new plat::DBLookupComboBox; }) << true << false;
        QTest::newRow("DBComboBox") << f([] { return new plat::DBComboBox; }) << true << false;
        QTest::newRow("NumericEdit") << f([] { return new plat::NumericEdit; }) << true << false;
        QTest::newRow("DBNumericEdit")
            << f([] { return new plat::DBNumericEdit; }) << true << false;
        // With conhecido false the test moves on before it compares the tab order, so the last
        // column has no effect in this row or the next.
        QTest::newRow("subclass of QLineEdit")
            << f([] { return new EditProprio; }) << false << false;
        QTest::newRow("DBCheckBox") << f([] { return new plat::DBCheckBox; }) << false << false;
    }

    void habilitaControle() {
        QFETCH(Fabrica, fabrica);
        QFETCH(bool, conhecido);
        QFETCH(bool, tabNaDesabilitacao);
        std::unique_ptr<QWidget> w(fabrica());
        w->setFocusPolicy(Qt::StrongFocus);
        const QColor antes = fundo(w.get());

        // Disabling keeps the enabled state, whatever it is.
        for (bool habilitado : {true, false}) {
            w->setEnabled(habilitado);
            // Set again on each pass, because the call of the pass before may have changed the
            // policy and the check would then read a leftover.
            w->setFocusPolicy(Qt::StrongFocus);
            HabilitaControle(w.get(), false);
            QCOMPARE(w->isEnabled(), habilitado);
            if (!conhecido) {
                QCOMPARE(w->focusPolicy(), Qt::StrongFocus);
                QCOMPARE(fundo(w.get()), antes);
                QVERIFY(!somenteLeitura(w.get()));
                continue;
            }
            QVERIFY(somenteLeitura(w.get()));
            QCOMPARE(w->focusPolicy() == Qt::StrongFocus, tabNaDesabilitacao);
            QCOMPARE(fundo(w.get()), corMenu());
        }

        HabilitaControle(w.get(), true);
        // The last pass left the widget disabled, so a known kind must come back enabled here and
        // an unknown one must stay disabled.
        QCOMPARE(w->isEnabled(), conhecido);
        QCOMPARE(somenteLeitura(w.get()), false);
        QCOMPARE(w->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(fundo(w.get()), conhecido ? QColor(Qt::white) : antes);

        HabilitaControle(nullptr, true);  // nothing to do, no failure
    }

    void habilitaCampoDiferimento_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("diferimento");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("051 defers") << "051" << -1 << true;
        QTest::newRow("000 does not") << "000" << -1 << false;
        QTest::newRow("missing situation") << "999" << -1 << false;
        // The two rows with a flag pair it with a situation that answers the opposite on its own:
        // "000" alone gives false, but with 1 it gives true. That proves the flag wins; -1 leaves
        // the decision to the situation.
        QTest::newRow("flag given: 1") << "000" << 1 << true;
        QTest::newRow("flag given: 0") << "051" << 0 << false;
        QTest::newRow("no situation, flag unknown") << "" << -1 << false;
    }

    void habilitaCampoDiferimento() {
        QFETCH(QString, situacao);
        QFETCH(int, diferimento);
        QFETCH(bool, habilitado);
        plat::Query q;
        q.setSqlText(QStringLiteral("SELECT 7.5 AS icms_diferido"));
        q.open();
        plat::DataSource ds(&q);
        plat::DBNumericEdit edit;
        edit.setDataSource(&ds);
        edit.setDataField(QStringLiteral("icms_diferido"));
        // Starts in the opposite state, so the check below cannot pass unless the call really
        // changed it.
        edit.setEnabled(!habilitado);
        q.edit();

        HabilitaCampoDiferimento(situacao, &edit, diferimento);
        QCOMPARE(edit.isEnabled(), habilitado);
        QCOMPARE(fundo(&edit), habilitado ? QColor(Qt::white) : corMenu());
        QCOMPARE(q.fieldByName(QStringLiteral("icms_diferido")).asFloat(), habilitado ? 7.5 : 0.0);
        QCOMPARE(edit.value(), habilitado ? 7.5 : 0.0);

        // A browsing row is not changed behind the user's back.
        q.cancel();
        // cancel() has brought 7.5 back, so in the rows that disable the field a write by this
        // call would show up as 0 or as a state other than Browse.
        HabilitaCampoDiferimento(situacao, &edit, diferimento);
        QCOMPARE(q.state(), plat::DataSetState::Browse);
        QCOMPARE(q.fieldByName(QStringLiteral("icms_diferido")).asFloat(), 7.5);
    }
};

QTEST_MAIN(TestControles)
#include "tst_controles.moc"
