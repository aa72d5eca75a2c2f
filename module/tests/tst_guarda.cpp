// The exception boundary of the module's windows: what reaches the handler, what is
// swallowed, and what happens before a handler is installed.
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

// init() and cleanup() run around each test slot, so every test starts with an empty recebidas_
// and a handler that appends to it.
class TestGuarda : public QObject {
    Q_OBJECT

    QStringList recebidas_;

private slots:
    void init() {
        recebidas_.clear();
        // The handler captures this, which is why cleanup() takes it out again. The pointer form
        // of dynamic_cast gives null for a foreign exception, and what() is then used in place of
        // message().
        plat::setExceptionHandler([this](const std::exception& e) {
            const auto* pe = dynamic_cast<const plat::Exception*>(&e);
            recebidas_ << (pe ? pe->message() : QString::fromUtf8(e.what()));
        });
    }
    void cleanup() { plat::setExceptionHandler({}); }

    // guard() returns true when the callable completes and false when it swallowed an exception.
    // The final list has two entries for three failures, in the order thrown.
    void excecoes() {
        QVERIFY(plat::guard([] {}));
        QVERIFY(!plat::guard([] { plat::Abort(); }));
        QVERIFY(recebidas_.isEmpty());  // the silent abort stays silent
        QVERIFY(!plat::guard([] { throw plat::EDatabaseError("erro do servidor", "23505"); }));
        QVERIFY(!plat::guard([] { throw std::runtime_error("runtime"); }));
        QCOMPARE(recebidas_, (QStringList{"erro do servidor", "runtime"}));
    }

    void sinalEConexao() {
        QPushButton botao;
        int chamadas = 0;
        plat::connectGuarded(&botao, &QPushButton::clicked, this, [&chamadas](bool) {
            ++chamadas;
            throw plat::Exception(QStringLiteral("Código não cadastrado!"));
        });
        botao.click();  // the exception does not reach Qt's event delivery
        botao.click();
        // Two calls show that the connection survives the first throw.
        QCOMPARE(chamadas, 2);
        QCOMPARE(recebidas_, (QStringList{"Código não cadastrado!", "Código não cadastrado!"}));
    }

    void temporizador() {
        plat::singleShotGuarded(0, this,
                                [] { throw plat::Exception(QStringLiteral("no temporizador")); });
        // Even a delay of 0 needs the event loop, so the comparison is retried while events are
        // processed, until it holds or times out.
        QTRY_COMPARE(recebidas_, QStringList{"no temporizador"});
    }

    // Undoes what init() installed. With no handler an ordinary exception passes through guard()
    // to its caller, but Abort is still swallowed and reported as false.
    void semTratador() {
        plat::setExceptionHandler({});
        QVERIFY(!plat::hasExceptionHandler());
        QVERIFY_THROWS_EXCEPTION(plat::Exception,
                                 plat::guard([] { throw plat::Exception("para o host"); }));
        QVERIFY(!plat::guard([] { plat::Abort(); }));
    }
};

QTEST_MAIN(TestGuarda)
#include "tst_guarda.moc"
