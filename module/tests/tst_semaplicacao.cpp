// A host that calls the module before creating its QApplication gets an exception it can
// catch, and the module creates nothing: Qt would otherwise end the process at the first
// widget.
#include "module/Biblioteca.h"

#include <QCoreApplication>
#include <QTest>
#include <exception>

class TestSemAplicacao : public QObject {
    Q_OBJECT

    template <class Fn>
    static QString falhaDe(Fn fn) {
        // Turns the outcome of a call into text that can be compared: what() of the exception, or
        // the fixed text below when nothing was thrown, which equals none of the expected
        // messages.
        try {
            fn();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(nenhuma exceção)");
    }

private slots:
    void chamadasRecusadasSemCriarNada_data() {
        QTest::addColumn<bool>("comNucleo");
        QTest::newRow("nenhuma aplicação") << false;
        // A QCoreApplication is an application object but cannot carry widgets, so a check that
        // merely found some instance would wrongly let this row through.
        QTest::newRow("só QCoreApplication") << true;
    }

    void chamadasRecusadasSemCriarNada() {
        QFETCH(bool, comNucleo);
        // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
        // declared before nucleo and destroyed after it.
        int argc = 1;
        char nome[] = "semaplicacao";
        char* argv[] = {nome, nullptr};
        std::unique_ptr<QCoreApplication> nucleo;
        if (comNucleo) nucleo = std::make_unique<QCoreApplication>(argc, argv);

        QCOMPARE(falhaDe([] { supr::modulo::DBSync("Data_Base"); }),
                 QStringLiteral("DBSync: no QApplication in the host process"));
        QCOMPARE(falhaDe([] { supr::modulo::executa_material(true); }),
                 QStringLiteral("executa_material: no QApplication in the host process"));
        QCOMPARE(falhaDe([] { supr::modulo::executa_material(false); }),
                 QStringLiteral("executa_material: no QApplication in the host process"));
        // Checked after the three refused calls, to show that none of them left the library
        // loaded. LibExit() must then cope with having nothing loaded.
        QVERIFY(!supr::modulo::BibliotecaCarregada());
        supr::modulo::LibExit();
    }
};

// Creates no application object of its own; QTEST_MAIN would create one and defeat the first row.
QTEST_APPLESS_MAIN(TestSemAplicacao)
#include "tst_semaplicacao.moc"
