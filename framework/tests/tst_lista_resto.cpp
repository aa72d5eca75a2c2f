// A list window reading on a connection of its own while the rest of its result is still
// being computed: a filter whose rows fail past the first screen puts the list back as it
// was with "Erro no filtro!", and a title click or a search meanwhile cancels the rest, whose
// stale result never lands on the new statement.
#include "framework/tests/ListaDeTeste.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"

#include "tests/support/ConfiguracaoExtra.h"
#include "tests/support/DataBase.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

// 300 rows in their physical order: names 1 to 200 read as numbers, the others do not; the
// 250th row takes 3 s.
const QString kSql = QStringLiteral(
    "SELECT CODIGO, NOME, CASE WHEN CODIGO = 250 THEN PG_SLEEP(3) END PAUSA"
    " FROM PUBLIC.SCRATCH_RESTO");
const int kLinhas = 300;

class Lista : public ListaDeTeste {
public:
    Lista() : ListaDeTeste(kSql) {
        Q->setWindowed(true);
        plat::setOwnConnection(*Q, true);
    }
};

using ListaPtr = JanelaPtr<Lista>;

}  // namespace

class TestListaResto : public QObject {
    Q_OBJECT
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    supr::test::ConfiguracaoExtra configuracao;
    QStringList erros;

    ListaPtr abre() {
        ListaPtr l(CriaJanela<Lista>());
        l->show();
        l->Q->open();
        QTest::qWait(0);
        return l;
    }

    int sessoesAtivas() {
        QSqlQuery c(QSqlDatabase::database("outra"));
        if (!c.exec("SELECT count(*) FROM pg_stat_activity WHERE application_name ="
                    " 'Suprimentos lista' AND datname = current_database() AND state = 'active'") ||
            !c.next())
            qFatal("%s", qPrintable(c.lastError().text()));
        return c.value(0).toInt();
    }

private slots:
    void initTestCase() {
        // The list's transaction commits, and the rest is computed, 0.2 s after a read.
        configuracao.usa(QStringLiteral("[list]\nidle_ms=200"));
        tdb = std::make_unique<supr::test::TestDatabase>();
        tdb->openSession("outra");
        QSqlDatabase dba = tdb->openSession("dba_resto");
        dba.close();
        dba.setUserName(qEnvironmentVariable("SUPRIMENTOS_DBA_USER"));
        QVERIFY(dba.open());
        for (const char* sql :
             {"CREATE TABLE public.scratch_resto (codigo integer, nome text)",
              "INSERT INTO public.scratch_resto SELECT g, CASE WHEN g <= 200 THEN g::text"
              " ELSE 'nome ' || g END FROM generate_series(1, 300) g",
              "GRANT SELECT ON public.scratch_resto TO PUBLIC"}) {
            QSqlQuery c(dba);
            QVERIFY2(c.exec(sql), qPrintable(c.lastError().text()));
        }
        db = supr::test::dataBase(*tdb);
        plat::setExceptionHandler([this](const std::exception& e) {
            const auto* pe = dynamic_cast<const plat::Exception*>(&e);
            erros << (pe ? pe->message() : QString::fromUtf8(e.what()));
        });
    }
    void cleanupTestCase() {
        plat::setExceptionHandler({});
        db.reset();
        plat::joinListReaders();
        tdb.reset();
        configuracao.restaura();
    }
    void init() { erros.clear(); }
    void cleanup() {
        QVERIFY2(erros.isEmpty() || QTest::currentTestFailed(), qPrintable(erros.join('\n')));
    }

    // The first screen of the filter opens; the rest meets a name that is no number, on its
    // own or under a navigation that needs it: the list comes back as it was.
    void filtroFalhaNoResto_data() {
        QTest::addColumn<bool>("navegando");
        QTest::newRow("sozinho") << false;
        QTest::newRow("navegando") << true;
    }
    void filtroFalhaNoResto() {
        QFETCH(bool, navegando);
        ListaPtr l = abre();
        QTRY_VERIFY_WITH_TIMEOUT(!plat::countPending(*l->Q), 10000);
        QString msg;
        supr::test::answerNextBox(QMessageBox::Ok, &msg);
        l->AplicaFiltro("NOME > 0");
        QVERIFY(l->Q->sqlText().contains("NOME > 0"));
        QCOMPARE(l->Q->valueAt(99, 0).toInt(), 100);
        if (navegando) QVERIFY(!plat::guard([&] { l->Q->last(); }));
        QTRY_VERIFY_WITH_TIMEOUT(!msg.isEmpty(), 10000);
        QVERIFY2(msg.startsWith("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                                "erros.\r"),
                 qPrintable(msg));
        QVERIFY2(msg.contains("22P02"), qPrintable(msg));
        QCOMPARE(l->Q->sqlText(), kSql);
        QCOMPARE(l->ULTIMA_CONDICAO_EXTRA, QString());
        QVERIFY(l->Q->active());
        QCOMPARE(l->Q->recordCount(), kLinhas);
    }

    // A search and a title click while the rest runs: the rest is cancelled at once, and
    // neither its count nor its rows reach the new statement.
    void novaOrdemEnquantoCalcula_data() {
        QTest::addColumn<bool>("titulo");
        QTest::newRow("pesquisa") << false;
        QTest::newRow("clique no título") << true;
    }
    void novaOrdemEnquantoCalcula() {
        QFETCH(bool, titulo);
        ListaPtr l = abre();
        QTRY_COMPARE_WITH_TIMEOUT(sessoesAtivas(), 1, 5000);
        QElapsedTimer t;
        t.start();
        if (titulo) {
            QHeaderView* h = l->DBGrid1->horizontalHeader();
            const int s = l->DBGrid1->gridModel()->columnOf("NOME");
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(s) + 5, h->height() / 2));
            QVERIFY(l->Q->sqlText().contains("ORDER BY \"NOME\""));
        } else {
            l->AplicaFiltro("CODIGO > 250");
        }
        // The old rest had 3 s to run; the sorted statement computes the slow row itself
        // before its first screen.
        QVERIFY2(t.elapsed() < (titulo ? 5000 : 2000), "the rest was not cancelled");
        // The second row: by name "10", else the first of the search.
        const int segundo = titulo ? 10 : 252;
        const int total = titulo ? kLinhas : kLinhas - 250;
        QCOMPARE(l->Q->valueAt(1, 0).toInt(), segundo);
        QTest::qWait(3500);
        QTRY_VERIFY_WITH_TIMEOUT(!plat::countPending(*l->Q), 10000);
        QCOMPARE(l->Q->recordCount(), total);
        QCOMPARE(l->Q->valueAt(1, 0).toInt(), segundo);
        QCOMPARE(l->DBGrid1->model()->rowCount(), total);
    }
};

QTEST_MAIN(TestListaResto)
#include "tst_lista_resto.moc"
