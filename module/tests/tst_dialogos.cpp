// The standard boxes: the buttons offered, the answer numbers and the icons, as the
// windows rely on them. Each box is found and answered from a timer, as a user would.
#include "platform/Dialogs.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

using supr::test::BoxSeen;

// Presses `press` on the next message box (Escape when it is NoButton) and records it.
int answer(BoxSeen& seen, QMessageBox::StandardButton press, const std::function<int()>& show) {
    // What answerBox returns is held in a named local, so it is destroyed only after show() has
    // returned; a discarded temporary would be gone before the box opens. The answer has to be
    // arranged first because show() does not return until the box is closed.
    const auto resposta = supr::test::answerBox(press, &seen);
    return show();
}

// Takes the list by value, so sorting leaves the caller's list alone. It lets the rows below list
// buttons in reading order; seen.buttons is compared as recorded, so it has to arrive in ascending
// enum order.
QList<QMessageBox::StandardButton> sorted(QList<QMessageBox::StandardButton> l) {
    std::sort(l.begin(), l.end());
    return l;
}

}  // namespace

using Buttons = QList<QMessageBox::StandardButton>;

// Qt Test runs each private slot as a test, and calls a slot with the suffix _data first to get
// the rows its namesake is then run with, once per row.
class TestDialogos : public QObject {
    Q_OBJECT

private slots:
    // Values are streamed in the order of the columns and must match their types, hence the int()
    // and unsigned() casts on the enums; a plain literal is accepted for a QString column.
    void messageDlg_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<unsigned>("botoes");
        QTest::addColumn<int>("pressiona");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("icone");
        QTest::addColumn<Buttons>("oferecidos");
        // This row and the next show the same box and differ only in the button pressed: Yes gives
        // 6 and No gives 7.
        QTest::newRow("confirmação, sim")
            << int(plat::MsgDlgType::Confirmation) << unsigned(plat::mbYesNo)
            << int(QMessageBox::Yes) << 6 << "Confirmação" << int(QMessageBox::Question)
            << Buttons{QMessageBox::Yes, QMessageBox::No};
        QTest::newRow("confirmação, não")
            << int(plat::MsgDlgType::Confirmation) << unsigned(plat::mbYesNo)
            << int(QMessageBox::No) << 7 << "Confirmação" << int(QMessageBox::Question)
            << Buttons{QMessageBox::Yes, QMessageBox::No};
        QTest::newRow("aviso, ok")
            << int(plat::MsgDlgType::Warning) << unsigned(plat::mbOK) << int(QMessageBox::Ok) << 1
            << "Aviso" << int(QMessageBox::Warning) << Buttons{QMessageBox::Ok};
        // NoButton makes answer() press Escape. With OK and Cancel offered the result is 2, the
        // same number that pressing Cancel gives in the next row.
        QTest::newRow("erro, fechado com Esc")
            << int(plat::MsgDlgType::Error) << unsigned(plat::mbOKCancel)
            << int(QMessageBox::NoButton) << 2 << "Erro" << int(QMessageBox::Critical)
            << Buttons{QMessageBox::Ok, QMessageBox::Cancel};
        QTest::newRow("informação, cancelar")
            << int(plat::MsgDlgType::Information) << unsigned(plat::mbYesNoCancel)
            << int(QMessageBox::Cancel) << 2 << "Informação" << int(QMessageBox::Information)
            << Buttons{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    void messageDlg() {
        QFETCH(int, tipo);
        QFETCH(unsigned, botoes);
        QFETCH(int, pressiona);
        QFETCH(int, resultado);
        QFETCH(QString, titulo);
        QFETCH(int, icone);
        QFETCH(Buttons, oferecidos);
        BoxSeen seen;
        // The lambda runs inside answer(), after the press has been arranged. seen is filled while
        // the box is up, so it is read only once this call has returned.
        const int r = answer(seen, QMessageBox::StandardButton(pressiona), [&] {
            return plat::MessageDlg("texto", plat::MsgDlgType(tipo), botoes);
        });
        // A failed QCOMPARE leaves the function, so a wrong result hides the title, icon and
        // button checks for that row.
        QCOMPARE(r, resultado);
        QCOMPARE(seen.title, titulo);
        QCOMPARE(int(seen.icon), icone);
        QCOMPARE(seen.buttons, sorted(oferecidos));
    }

    void messageBox_data() {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("pressiona");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("padrao");
        QTest::newRow("ok, aviso")
            << unsigned(plat::MB_OK | plat::MB_ICONWARNING) << int(QMessageBox::Ok) << 1
            << int(QMessageBox::Warning) << int(QMessageBox::Ok);
        // The second button, No, is expected as the default because of MB_DEFBUTTON2. The default
        // is checked through what was recorded from the box, apart from the 7 that pressing No
        // returns.
        QTest::newRow("sim/não, segundo padrão")
            << unsigned(plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2)
            << int(QMessageBox::No) << 7 << int(QMessageBox::Question) << int(QMessageBox::No);
        // Without a default flag the first button, Yes, is the default, yet Escape still answers 2
        // for Cancel: the default button and the escape button are separate matters.
        QTest::newRow("sim/não/cancelar, Esc")
            << unsigned(plat::MB_YESNOCANCEL | plat::MB_ICONERROR) << int(QMessageBox::NoButton)
            << 2 << int(QMessageBox::Critical) << int(QMessageBox::Yes);
        QTest::newRow("repetir/cancelar")
            << unsigned(plat::MB_RETRYCANCEL | plat::MB_ICONINFORMATION) << int(QMessageBox::Retry)
            << 4 << int(QMessageBox::Information) << int(QMessageBox::Retry);
    }
    // Here the caller supplies the title and it must come through unchanged, whereas MessageDlg is
    // given none and its title follows from the type.
    void messageBox() {
        QFETCH(unsigned, flags);
        QFETCH(int, pressiona);
        QFETCH(int, resultado);
        QFETCH(int, icone);
        QFETCH(int, padrao);
        BoxSeen seen;
        const int r = answer(seen, QMessageBox::StandardButton(pressiona), [&] {
            return plat::MessageBox("texto", ".:: Advertência ::.", flags);
        });
        QCOMPARE(r, resultado);
        QCOMPARE(seen.title, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(int(seen.icon), icone);
        QCOMPARE(int(seen.defaultButton), padrao);
    }

    void inputBox() {
        // Arranges the answer to one dialog, so it is called again before each InputBox. aceita is
        // captured by value because the handler runs after this lambda has returned.
        auto responde = [](bool aceita) {
            supr::test::answerNextModal(supr::test::anyModal(), [aceita](QWidget* w) {
                auto* dlg = qobject_cast<QInputDialog*>(w);
                // Leaves the handler only, not the test slot, and keeps a null dlg from being used
                // below.
                QVERIFY(dlg);
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Título"));
                QCOMPARE(dlg->labelText(), QStringLiteral("Motivo:"));
                // typeText returns a callable, which is applied to the dialog at once; aceita
                // decides whether the typed text is accepted or the dialog cancelled.
                supr::test::typeText(QStringLiteral("digitado"), aceita)(w);
            });
        };
        responde(true);
        QCOMPARE(plat::InputBox("Título", "Motivo:", "padrão"), QStringLiteral("digitado"));
        // The same text is typed as before, but the cancelled dialog must give back the default
        // passed in, not the typed text and not an empty string.
        responde(false);
        QCOMPARE(plat::InputBox("Título", "Motivo:", "padrão"), QStringLiteral("padrão"));
    }

    void showModal() {
        QWidget janela;
        bool modal = false;
        // The timer is set before ShowModal because that call blocks; it fires in the event loop
        // running inside it. Modality can only be observed at that moment, and close() is what
        // lets ShowModal return. The captured locals outlive the call.
        QTimer::singleShot(50, [&] {
            modal = QApplication::activeModalWidget() == &janela;
            janela.close();
        });
        plat::ShowModal(&janela);
        QVERIFY(modal);
        QVERIFY(!janela.isVisible());
    }
};

// Creates the QApplication that the widgets in these tests need before any slot runs.
QTEST_MAIN(TestDialogos)
#include "tst_dialogos.moc"
