// Data-aware controls over the real server: what they show, what typing does to the data
// set (Edit through autoEdit, values written before post), rebinding the data source, the
// exit handler taken off and run once, and the numeric edit's reading of numbers.
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/NumericEdit.h"
#include "platform/Query.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>
#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

// A typical test opens items() on the rows seeded by init(), binds controls to it through a
// DataSource, types or clicks, and looks at the data set's state and field before posting.
// stored() then reads the table through the host connection, which shows what was really written
// and not what the data set remembers. Errors raised inside event handlers cannot reach the test
// as exceptions, so they are collected in errors.
class TstDataControls : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    QSqlDatabase& host = sessions.host;
    Database*& db = sessions.db;
    UpdateSql upd;
    QStringList errors;  // what the exception guard reported

    // Opens an editable query over the seeded rows, owned by the caller. The order by id matters:
    // with no filter the query starts on row 1, and one next() reaches row 2. The shared update
    // object supplies the statements for writing back.
    std::unique_ptr<Query> items(const QString& where = QStringLiteral("true")) {
        auto q = std::make_unique<Query>();
        q->setSql({QStringLiteral("SELECT id, nome, valor, obs, quando FROM public.scratch_item"),
                   QStringLiteral("WHERE ") + where, QStringLiteral("ORDER BY id")});
        q->setUpdateObject(&upd);
        q->open();
        return q;
    }

    // Bypasses the data set and its cached row. Column and id are pasted into the SQL text, so
    // pass plain column names. A null column comes back as a null QVariant.
    QVariant stored(int id, const QString& column) {
        return scratch::scalar(
            host,
            QStringLiteral("SELECT %1 FROM public.scratch_item WHERE id = %2").arg(column).arg(id));
    }

    // Takes the DataAware base that the bound controls share, so one helper serves edits, memo,
    // combo boxes and the rest.
    static void bind(DataAware* c, DataSource& ds, const QString& field) {
        c->setDataSource(&ds);
        c->setDataField(field);
    }

    // A shown, active window holding the controls, so that focus moves for real.
    struct Window {
        QWidget w;
        // Declared after w because its initialiser uses w. The widget owns the layout, so nothing
        // deletes it here.
        QVBoxLayout* box = new QVBoxLayout(&w);
        template <class C>
        C* add() {
            // Parented to w, so the control dies with the Window and the returned pointer must not
            // outlive it.
            auto* c = new C(&w);
            box->addWidget(c);
            return c;
        }
        void show() {
            w.show();
            // Focus events reach the controls only in an active window, and the exit handling
            // under test depends on them.
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
        }
    };

private slots:
    void initTestCase() {
        sessions.open();
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, obs, quando)"),
            QStringLiteral("VALUES (:ID, :NOME, :VALOR, :OBS, :QUANDO)")};
        // The id is not in the SET list, so posting an edit leaves the key alone. The upper-case
        // parameter names stand for the lower-case columns selected in items().
        upd.modifySql = QStringList{
            QStringLiteral("UPDATE public.scratch_item"),
            QStringLiteral("   SET nome = :NOME, valor = :VALOR, obs = :OBS, quando = :QUANDO"),
            QStringLiteral(" WHERE id = :OLD_ID")};
        upd.deleteSql =
            QStringList{QStringLiteral("DELETE public.scratch_item WHERE id = :OLD_ID")};
        // The handler captures this, so cleanupTestCase() replaces it with an empty one before the
        // test object goes away.
        setExceptionHandler(
            [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }

    void cleanupTestCase() {
        setExceptionHandler({});
        sessions.close();
    }

    void init() {
        // Starts each test with no errors, so that counts such as errors.size() == 1 concern that
        // test alone.
        errors.clear();
        scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_item"));
        // Row 1 has a value in every column, and row 2 has only a name, which gives the null
        // cases. The tests quote these values, for example 10.5 shown as "10,50" and the time
        // 08:30 that a date change must keep.
        scratch::exec(
            host,
            QStringLiteral("INSERT INTO public.scratch_item (id, nome, valor, obs, quando) VALUES"
                           " (1, 'um', 10.5, 'primeira', '2024-03-05 08:30'),"
                           " (2, 'dois', NULL, NULL, NULL)"));
    }

    void editShowsRowTypingEditsAndPosts() {
        auto q = items();
        DataSource ds(q.get());
        Window win;
        auto* edit = win.add<DBEdit>();
        auto* other = win.add<DBEdit>();
        bind(edit, ds, QStringLiteral("NOME"));  // any case
        win.show();

        QCOMPARE(edit->text(), QStringLiteral("um"));
        // The cast asks the line edit itself whether it accepts typing.
        QVERIFY(!static_cast<QLineEdit*>(edit)->isReadOnly());
        // The column is varchar(40): the edit takes no more than the table keeps.
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).size(), 40);
        QCOMPARE(edit->maxLength(), 40);
        q->next();
        QCOMPARE(edit->text(), QStringLiteral("dois"));

        edit->setFocus();
        // Taking the focus alone must not start an edit; the first key typed does, through
        // autoEdit.
        QCOMPARE(q->state(), DataSetState::Browse);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("duas"));
        QCOMPARE(q->state(), DataSetState::Edit);
        // The field already holds the typed text although the focus has not left the control.
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("duas"));
        // Posted while the focus is still in the edit: nothing typed is left behind.
        q->post();
        QCOMPARE(stored(2, QStringLiteral("nome")).toString(), QStringLiteral("duas"));

        // A cancel shows the row's value again.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        q->cancel();
        // The value to return to is the posted "duas", not the "dois" that init() stored.
        QCOMPARE(edit->text(), QStringLiteral("duas"));

        // Upper case as typed.
        edit->setCharCase(CharCase::Upper);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        // The conversion happens before the field is written, so control and field agree on "ABC".
        QCOMPARE(edit->text(), QStringLiteral("ABC"));
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("ABC"));
        q->cancel();

        // Leaving the edit runs nothing unwanted and keeps the row where it was.
        other->setFocus();
        // recNo() counts from zero: one next() from the first row gave 1, and neither the post nor
        // the cancels moved it.
        QCOMPARE(q->recNo(), 1);
        QVERIFY(errors.isEmpty());
    }

    void readOnlyWhenTheDataSetCannotBeEdited() {
        auto q = items();
        DataSource ds(q.get());
        DBEdit edit;
        bind(&edit, ds, QStringLiteral("nome"));
        auto widgetReadOnly = [&] { return static_cast<QLineEdit&>(edit).isReadOnly(); };
        QVERIFY(!widgetReadOnly());

        // Without autoEdit, typing may not start an edit, so the control opens up only while the
        // data set has been put in Edit by an explicit edit() and locks again on cancel().
        ds.setAutoEdit(false);
        QVERIFY(widgetReadOnly() || !edit.link()->canModify());
        QVERIFY(!edit.link()->canModify());
        q->edit();
        QVERIFY(edit.link()->canModify());
        QVERIFY(!widgetReadOnly());
        q->cancel();
        QVERIFY(widgetReadOnly());
        ds.setAutoEdit(true);

        // The control's own read-only setting wins even when the data set is being edited.
        edit.setReadOnly(true);
        q->edit();
        QVERIFY(widgetReadOnly());
        q->cancel();
        edit.setReadOnly(false);

        // A disabled source cuts the control off from an open data set: it goes empty and
        // read-only. Enabling it brings the current row back without reopening the query.
        ds.setEnabled(false);
        QVERIFY(widgetReadOnly());
        QCOMPARE(edit.text(), QString());
        ds.setEnabled(true);
        QCOMPARE(edit.text(), QStringLiteral("um"));

        q->close();
        QVERIFY(widgetReadOnly());
        QCOMPARE(edit.text(), QString());

        // A field the data set does not have: nothing to show or write.
        q->open();
        // An unknown field name is accepted without an exception; the control just becomes
        // read-only.
        edit.setDataField(QStringLiteral("sem_campo"));
        QVERIFY(widgetReadOnly());
    }

    void rebindingFollowsTheNewDataSet() {
        auto first = items(QStringLiteral("id = 1"));
        auto second = items(QStringLiteral("id = 2"));
        DataSource ds(first.get());
        DBEdit edit;
        DBNumericEdit valor;
        bind(&edit, ds, QStringLiteral("nome"));
        bind(&valor, ds, QStringLiteral("valor"));
        QCOMPARE(edit.text(), QStringLiteral("um"));
        QCOMPARE(valor.value(), 10.5);

        // The swap must be announced exactly once, and both controls must show the new row without
        // being bound again.
        QSignalSpy replaced(&ds, &DataSource::dataSetReplaced);
        ds.setDataSet(second.get());
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(edit.text(), QStringLiteral("dois"));
        QVERIFY(valor.text().isEmpty());  // null

        // Edits now reach the second data set only.
        edit.setText(QStringLiteral("segunda"));
        emit edit.textEdited(edit.text());
        QCOMPARE(second->state(), DataSetState::Edit);
        QCOMPARE(first->state(), DataSetState::Browse);
        second->post();
        QCOMPARE(stored(2, QStringLiteral("nome")).toString(), QStringLiteral("segunda"));
        QCOMPARE(stored(1, QStringLiteral("nome")).toString(), QStringLiteral("um"));

        // Moving the first data set no longer touches the controls.
        first->close();
        QCOMPARE(edit.text(), QStringLiteral("segunda"));

        // A data set freed under the source leaves the controls empty, not dangling.
        second.reset();
        QCOMPARE(ds.dataSet(), nullptr);
        QCOMPARE(edit.text(), QString());
    }

    // Several controls take turns on the field nome of one row. The cancel() after each trial
    // brings "um" back, which the starting checks of the next control rely on.
    void eachControlWritesItsField() {
        auto q = items(QStringLiteral("id = 1"));
        DataSource ds(q.get());
        // A separate query supplies the choices of the lookup combo at the end; it is only read,
        // so it gets no update object.
        Query units;
        units.setSqlText(QStringLiteral(
            "SELECT codigo_unidade_medida, descricao FROM zelta_mat.unidade_medida ORDER BY 1"));
        units.open();
        DataSource unitsDs(&units);

        DBMemo memo;
        bind(&memo, ds, QStringLiteral("obs"));
        QCOMPARE(memo.toPlainText(), QStringLiteral("primeira"));
        // Setting the memo's text reaches the field at once, with no signal emitted by hand as the
        // line edit needs. The line break must survive both the field and the table.
        memo.setPlainText(QStringLiteral("linha 1\nlinha 2"));
        QCOMPARE(q->fieldByName(QStringLiteral("obs")).asString(),
                 QStringLiteral("linha 1\nlinha 2"));
        q->post();
        QCOMPARE(stored(1, QStringLiteral("obs")).toString(), QStringLiteral("linha 1\nlinha 2"));

        DBCheckBox check;
        check.valueChecked = QStringLiteral("S");
        check.valueUnchecked = QStringLiteral("N");
        bind(&check, ds, QStringLiteral("nome"));
        QVERIFY(!check.isChecked());  // "um" is neither
        // From the undetermined "um", the first click writes the checked value "S" and the second
        // the unchecked value "N".
        check.click();
        QVERIFY(check.isChecked());
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("S"));
        check.click();
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("N"));
        q->cancel();
        // A click on a read-only box must neither tick it nor put the data set in Edit.
        check.setReadOnly(true);
        check.click();
        QVERIFY(!check.isChecked());
        QCOMPARE(q->state(), DataSetState::Browse);

        DBComboBox combo;
        combo.addItems({QStringLiteral("zero"), QStringLiteral("um"), QStringLiteral("dois")});
        bind(&combo, ds, QStringLiteral("nome"));
        QCOMPARE(combo.currentIndex(), 1);
        // Changing the index in code is not a user's choice. Qt emits activated for the latter
        // only, so the test emits it to have the value written.
        combo.setCurrentIndex(2);
        emit combo.activated(2);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
        q->cancel();
        QCOMPARE(combo.currentIndex(), 1);
        DBComboBox byIndex;
        // In this mode the field holds the position, not the text: choosing entry 1 stores 1.0.
        byIndex.store = DBComboBox::Store::Index;
        byIndex.addItems({QStringLiteral("a"), QStringLiteral("b")});
        bind(&byIndex, ds, QStringLiteral("valor"));
        QCOMPARE(byIndex.currentIndex(), -1);  // 10.5 is no index
        byIndex.setCurrentIndex(1);
        emit byIndex.activated(1);
        QCOMPARE(q->fieldByName(QStringLiteral("valor")).asFloat(), 1.0);
        q->cancel();

        DBRadioGroup radio;
        radio.setItems({QStringLiteral("Um"), QStringLiteral("Dois")});
        // Captions and stored values are separate lists matched by position: the field's "um"
        // selects button 0, captioned "Um", and clicking button 1 stores "dois", not "Dois".
        radio.setValues({QStringLiteral("um"), QStringLiteral("dois")});
        bind(&radio, ds, QStringLiteral("nome"));
        QCOMPARE(radio.itemIndex(), 0);
        radio.button(1)->click();
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
        q->cancel();
        QCOMPARE(radio.itemIndex(), 0);

        DBDateEdit date;
        bind(&date, ds, QStringLiteral("quando"));
        QCOMPARE(date.value(), QDate(2024, 3, 5));
        date.setFocus();
        // The control edits the date part alone, so the 08:30 already in the field has to be kept.
        date.setDate(QDate(2025, 12, 31));
        QCOMPARE(q->fieldByName(QStringLiteral("quando")).asDateTime(),
                 QDateTime(QDate(2025, 12, 31), QTime(8, 30)));
        date.selectAll();
        // Deleting the whole text means null, not some earliest date, and the null must reach the
        // table.
        QTest::keyClick(&date, Qt::Key_Delete);
        QVERIFY(date.isNull());
        QVERIFY(q->fieldByName(QStringLiteral("quando")).isNull());
        q->post();
        QVERIFY(stored(1, QStringLiteral("quando")).isNull());

        DBLookupComboBox lookup;
        // The key field is what gets stored and the list field is what the user sees.
        lookup.keyField = QStringLiteral("codigo_unidade_medida");
        lookup.listField = QStringLiteral("descricao");
        lookup.setListSource(&unitsDs);
        bind(&lookup, ds, QStringLiteral("nome"));
        QCOMPARE(lookup.count(), 8);
        QCOMPARE(lookup.currentIndex(), -1);  // "um" is no unit
        // Looked up by text so that the test does not depend on the unit's place in the list.
        // Choosing "Quilograma" stores its key "KG".
        const int kg = lookup.findText(QStringLiteral("Quilograma"));
        QVERIFY(kg >= 0);
        lookup.setCurrentIndex(kg);
        emit lookup.activated(kg);
        QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("KG"));
        q->post();
        QCOMPARE(stored(1, QStringLiteral("nome")).toString(), QStringLiteral("KG"));
        // Going back to the row makes the combo translate the stored key into the description
        // again.
        q->first();
        QCOMPARE(lookup.currentText(), QStringLiteral("Quilograma"));
        QVERIFY(errors.isEmpty());
    }

    // Text the field cannot take stays pending: the exit shows the error and keeps the
    // focus, updateRecord() raises it before a post.
    void pendingTextRefusedByTheField() {
        auto q = items(QStringLiteral("id = 1"));
        DataSource ds(q.get());
        Window win;
        auto* edit = win.add<DBEdit>();
        auto* next = win.add<QLineEdit>();
        bind(edit, ds, QStringLiteral("valor"));
        win.show();
        edit->setFocus();
        edit->selectAll();
        // "12x" starts an edit but is no number, so the text waits in the control, marked pending,
        // and does not reach the field valor.
        QTest::keyClicks(edit, QStringLiteral("12x"));
        QCOMPARE(q->state(), DataSetState::Edit);
        QVERIFY(edit->link()->pending);
        QVERIFY_THROWS_EXCEPTION(Exception, ds.updateRecord());
        // A post with refused text pending is refused too, and the row stays in edit.
        QVERIFY_THROWS_EXCEPTION(Exception, q->post());
        QCOMPARE(q->state(), DataSetState::Edit);

        // Leaving the edit tries the write again. The error is raised inside an event handler, so
        // it shows up in errors instead of as an exception here.
        next->setFocus();
        QCOMPARE(errors.size(), 1);
        // Waits, because the focus may return only once the event loop runs.
        QTRY_VERIFY(edit->hasFocus());

        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12.25"));
        // With valid text the same call passes, and the post stores 12.25.
        ds.updateRecord();
        q->post();
        QCOMPARE(stored(1, QStringLiteral("valor")).toDouble(), 12.25);
    }

    void exitHandlerOffOnceAndBack() {
        QStringList seen;  // the field's value each time the handler ran
        bool refuse = false;
        auto q = items(QStringLiteral("id = 1"));
        DataSource ds(q.get());
        Window win;
        auto* edit = win.add<DBEdit>();
        auto* next = win.add<QLineEdit>();
        bind(edit, ds, QStringLiteral("nome"));
        // Recording the field's value shows that the typed text was written before the handler
        // ran. The value is noted before the abort, so refused runs count too.
        edit->OnExit = [&] {
            seen << q->fieldByName(QStringLiteral("nome")).asString();
            if (refuse) Abort();
        };
        win.show();

        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("A"));
        next->setFocus();
        QCOMPARE(seen, QStringList{QStringLiteral("A")});

        // What a save does first: handler off, focus cleared, handler run once by hand.
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("B"));
        {
            // Takes the handler out of the edit for this scope and keeps it, so that clearing the
            // focus does not run it.
            ExitHandlerOff off(*edit);
            QVERIFY(off.hasHandler());
            QVERIFY(!edit->OnExit);
            // The typed text is still written to the field, "AB", although seen stays at one
            // entry.
            edit->clearFocus();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("AB"));
            // Runs the kept handler by hand, which brings seen to two. The end of the scope then
            // puts it back on the edit.
            off.runOnce();
            QCOMPARE(seen.size(), 2);
        }
        QVERIFY(edit->OnExit);

        // Put back also when the handler refused.
        refuse = true;
        try {
            ExitHandlerOff off(*edit);
            // The abort passes out of runOnce(), and unwinding the scope still restores the
            // handler. The run is recorded as the third.
            off.runOnce();
            QFAIL("the handler should have aborted");
        } catch (const EAbort&) {
        }
        QVERIFY(edit->OnExit);
        QCOMPARE(seen.size(), 3);

        // A refusing handler keeps the focus in the edit.
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        next->setFocus();
        // The handler ran a fourth time, on the real focus change, and its abort sends the focus
        // back.
        QCOMPARE(seen.size(), 4);
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(errors.isEmpty());  // the silent abort shows nothing
        // dataAware() finds the data-aware side of a plain widget pointer and gives null for
        // widgets without one, such as the QLineEdit.
        QCOMPARE(dataAware(edit), static_cast<DataAware*>(edit));
        QCOMPARE(dataAware(next), nullptr);
    }

    void numericParse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // When both separators occur, the last one marks the decimals and the other groups
        // thousands, so this row and the English one below both give 1234.56.
        QTest::newRow("brazilian") << "1.234,56" << 2 << true << 1234.56;
        QTest::newRow("dot decimal") << "1234.56" << 2 << true << 1234.56;
        QTest::newRow("comma decimal") << "1234,5" << 2 << true << 1234.5;
        QTest::newRow("negative fraction") << "-0,5" << 2 << true << -0.5;
        QTest::newRow("english grouping") << "1,234.56" << 2 << true << 1234.56;
        // A separator that occurs more than once can only be grouping, and it counts as such
        // because groups of three digits follow it.
        QTest::newRow("grouped millions") << "1.234.567" << 0 << true << 1234567.0;
        QTest::newRow("integer") << "42" << 2 << true << 42.0;
        QTest::newRow("leading comma") << ",75" << 2 << true << 0.75;
        QTest::newRow("rounds half up") << "2,345" << 2 << true << 2.35;
        QTest::newRow("rounds to integer") << "2,5" << 0 << true << 3.0;
        // Three decimals are asked for and four are given, so 0,1235 rounds to 0.124.
        QTest::newRow("three decimals kept") << "0,1235" << 3 << true << 0.124;
        QTest::newRow("negative zero") << "-0,001" << 2 << true << 0.0;
        // In the refused rows the last column is a filler that numericParse() does not compare.
        QTest::newRow("letters") << "12a" << 2 << false << 0.0;
        QTest::newRow("words") << "abc" << 2 << false << 0.0;
        QTest::newRow("empty") << "" << 2 << false << 0.0;
        QTest::newRow("sign only") << "-" << 2 << false << 0.0;
        QTest::newRow("sign inside") << "12-3" << 2 << false << 0.0;
        // Repeated commas would mean grouping, but the groups are one digit long. The next row
        // fails likewise: the dot would have to group thousands, yet two digits stand between it
        // and the comma.
        QTest::newRow("two decimal commas") << "1,2,3,4" << 2 << false << 0.0;
        QTest::newRow("bad grouping") << "12.34,5" << 2 << false << 0.0;
        QTest::newRow("separator only") << "," << 2 << false << 0.0;
        // Ordinary number conversion would take this as 100000; here the letter makes it invalid.
        QTest::newRow("exponent") << "1e5" << 2 << false << 0.0;
    }

    void numericParse() {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const std::optional<double> v = NumericEdit::parse(text, decimals);
        // Has to come before the value check: a mismatch leaves the test here, so an empty
        // optional is never dereferenced.
        QCOMPARE(v.has_value(), ok);
        if (ok) QCOMPARE(*v, value);
    }

    void numericTyping_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dot becomes comma") << "1234.5" << 2 << "1234,5";
        QTest::newRow("comma") << "-0,5" << 2 << "-0,5";
        QTest::newRow("letters refused") << "1a2b" << 2 << "12";
        // Digits beyond the limit are ignored as they are typed, not rounded in.
        QTest::newRow("decimals limited") << "1,23456" << 2 << "1,23";
        // The second separator is dropped but the digit after it is kept, so 1,2.3 ends as 1,23.
        QTest::newRow("second separator ignored") << "1,2.3" << 3 << "1,23";
        // With no decimals the comma itself is refused, so the digits close up to 75.
        QTest::newRow("no decimals") << "7,5" << 0 << "75";
        QTest::newRow("minus only first") << "5-1" << 2 << "51";
    }

    void numericTyping() {
        QFETCH(QString, keys);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        Window win;
        auto* edit = win.add<NumericEdit>();
        win.add<QLineEdit>();
        edit->setDecimals(decimals);
        win.show();
        edit->setFocus();
        // Keys arrive one at a time, so each is judged against the text entered so far, unlike
        // parse(), which sees the whole text.
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown);
    }

    void numericSeparatorsOnlyWithoutFocus() {
        Window win;
        auto* edit = win.add<NumericEdit>();
        auto* other = win.add<QLineEdit>();
        QCOMPARE(edit->decimals(), 2);
        QVERIFY(edit->alignment() & Qt::AlignRight);
        win.show();
        // Moves the focus away first, because the grouped form is shown only while the edit does
        // not have it.
        other->setFocus();

        edit->setValue(1234567.891);
        QCOMPARE(edit->text(), QStringLiteral("1.234.567,89"));
        // The value is rounded to the shown decimals as well, so the third decimal of 1234567.891
        // is gone from value() too.
        QCOMPARE(edit->value(), 1234567.89);
        edit->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("1234567,89"));
        edit->selectAll();
        // The typed dot is taken as the decimal comma. On leaving, the text is regrouped and
        // filled up to two decimals, which gives "-9.876,50".
        QTest::keyClicks(edit, QStringLiteral("-9876.5"));
        other->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("-9.876,50"));
        QCOMPARE(edit->value(), -9876.5);

        // A separator typed before the comma jumps to the decimals.
        edit->setFocus();
        edit->setText(QStringLiteral("12,"));
        // With the caret at the start, the dot does not insert a second separator but moves past
        // the comma already there, so the 5 lands behind it: "12,5".
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral(".5"));
        QCOMPARE(edit->text(), QStringLiteral("12,5"));
        // Brings back the number that the next checks start from.
        edit->setValue(-9876.5);
        other->setFocus();

        edit->setShowSeparator(false);
        QCOMPARE(edit->text(), QStringLiteral("-9876,50"));
        edit->setShowSeparator(true);

        // With no decimals every "." shown is a thousands separator.
        edit->setDecimals(0);
        // Changing the decimals rounds the number at once, with the half going away from zero:
        // -9876.5 becomes -9877. Reading the text back must not take its dot for a decimal point,
        // which would give -9.877.
        QCOMPARE(edit->text(), QStringLiteral("-9.877"));
        QCOMPARE(edit->value(), -9877.0);

        // Pasting takes any of the accepted forms and nothing else.
        edit->setDecimals(2);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
        // The pasted text is read as a whole, so its thousands dot is understood and the value is
        // 1234.56, not 1.23.
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->value(), 1234.56);
        QApplication::clipboard()->setText(QStringLiteral("doze"));
        QTest::keySequence(edit, QKeySequence::Paste);
        // A refused paste leaves the previous number in place.
        QCOMPARE(edit->value(), 1234.56);
    }

    void numericEditBound() {
        auto q = items(QStringLiteral("id = 1"));
        DataSource ds(q.get());
        Window win;
        auto* edit = win.add<DBNumericEdit>();
        auto* other = win.add<QLineEdit>();
        bind(edit, ds, QStringLiteral("valor"));
        win.show();
        other->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("10,50"));

        edit->setFocus();
        edit->selectAll();
        // The third decimal is refused while typing, so the result is 2500,75 and not the 2500,76
        // that rounding would give.
        QTest::keyClicks(edit, QStringLiteral("2500.758"));
        QCOMPARE(q->state(), DataSetState::Edit);
        other->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("2.500,75"));
        q->post();
        QCOMPARE(stored(1, QStringLiteral("valor")).toDouble(), 2500.75);

        // Emptied: the field becomes null.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // The field turns null at once, without waiting for the focus to leave.
        QVERIFY(q->fieldByName(QStringLiteral("valor")).isNull());
        q->cancel();
        // The cancel returns to the posted 2500.75, not to the seeded 10.5.
        QCOMPARE(edit->value(), 2500.75);
    }
};

QTEST_MAIN(TstDataControls)
#include "tst_datacontrols.moc"
