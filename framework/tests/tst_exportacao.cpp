// "E&xportar" of the list windows: the CSV writer's format, field by field, and the export
// of a list as shown, through its popup item and its dialogs, with a cancel that leaves the
// file that was there.
#include "framework/EscritorCsv.h"
#include "framework/ExportaLista.h"
#include "framework/tests/ListaDeTeste.h"

#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

namespace modal = supr::test::modal;

namespace {

// A list over the session's own table, as a registry builds one; the column "OCULTA" is
// in the statement but not shown.
class Lista : public ListaDeTeste {
public:
    Lista()
        : ListaDeTeste(
              "SELECT ID, TEXTO, VALOR, DIA, QUANDO, OCULTA FROM EXPORTADA "
              "/* Clausula ORDER BY */ ORDER BY ID") {
        Q->setCachedUpdates(true);
        DBGrid1->setColumns({{"ID", "Código", 60, true, {}},
                             {"TEXTO", "Descrição; \"curta\"", 200, true, {}},
                             {"VALOR", "Valor", 80, true, {}},
                             {"DIA", "Dia", 80, true, {}},
                             {"QUANDO", "Quando", 120, true, {}},
                             {"OCULTA", "Oculta", 60, false, {}}});
    }
};

QByteArray le(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

void grava(const QString& arquivo, const QByteArray& conteudo) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

const QByteArray kBom = "\xEF\xBB\xBF";
const QByteArray kCabecalho = "Código;\"Descrição; \"\"curta\"\"\";Valor;Dia;Quando\r\n";

}  // namespace

class TestExportacao : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    QTemporaryDir dir;

    QString arquivo(const QString& nome) const { return dir.filePath(nome); }

    // The list's popup item is there; the export runs as the item runs it, past its file
    // dialog.
    void exportaPeloMenu(Lista* l, const QString& destino) {
        auto* item = l->findChild<QAction*>("Exporta1");
        QVERIFY(item);
        QVERIFY(l->PopupMenu1->actions().contains(item));
        QCOMPARE(item->text(), QString("E&xportar"));
        QVERIFY(ExportaCsv(*l->MainTable, ColunasVisiveis(l->Grade()), destino));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        inicia();
        naSessao(
            "create temp table exportada (id integer primary key, texto varchar(60), "
            "valor numeric(12,3), dia date, quando timestamp(0), oculta varchar(10))");
        naSessao(
            "insert into exportada values "
            "(1, 'Simples', 1234.5, date '2024-02-29', timestamp '2024-02-29 13:05:09', 'x'),"
            "(2, 'Meio;termo', -0.125, null, timestamp '2024-03-01 00:00:00', 'x'),"
            "(3, 'Diz \"oi\"', 0, date '2023-12-31', null, 'x'),"
            "(4, E'Duas\\r\\nlinhas', null, null, null, 'x'),"
            "(5, 'Ação à vista', 1000000, null, null, 'x'),"
            "(6, '=1+1', 2.75, null, null, 'x'),"
            "(7, '@soma', null, null, null, 'x')");
    }
    void cleanupTestCase() { termina(); }
    void init() { erros.clear(); }
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    // One field of the file from one value of a field of the given type.
    void campo_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        const int texto = int(plat::FieldType::String);
        const int inteiro = int(plat::FieldType::Integer);
        const int decimal = int(plat::FieldType::Numeric);
        const int real = int(plat::FieldType::Float);
        const int data = int(plat::FieldType::Date);
        const int dataHora = int(plat::FieldType::DateTime);
        QTest::newRow("texto") << QVariant("abc") << texto << "abc";
        QTest::newRow("acentos") << QVariant("Ação à vista") << texto << "Ação à vista";
        QTest::newRow("ponto e vírgula") << QVariant("a;b") << texto << "\"a;b\"";
        QTest::newRow("aspas") << QVariant("diz \"oi\"") << texto << "\"diz \"\"oi\"\"\"";
        QTest::newRow("quebra de linha") << QVariant("a\nb") << texto << "\"a\nb\"";
        QTest::newRow("CR LF") << QVariant("a\r\nb") << texto << "\"a\r\nb\"";
        QTest::newRow("= no início") << QVariant("=1+1") << texto << "'=1+1";
        QTest::newRow("+ no início") << QVariant("+55") << texto << "'+55";
        QTest::newRow("- no início") << QVariant("-x") << texto << "'-x";
        QTest::newRow("@ no início") << QVariant("@soma") << texto << "'@soma";
        QTest::newRow("= no meio") << QVariant("a=b") << texto << "a=b";
        QTest::newRow("= e ;") << QVariant("=a;b") << texto << "\"'=a;b\"";
        QTest::newRow("texto nulo") << QVariant() << texto << "";
        QTest::newRow("inteiro") << QVariant(1234567) << inteiro << "1234567";
        QTest::newRow("inteiro negativo") << QVariant(-12) << inteiro << "-12";
        QTest::newRow("numeric do servidor") << QVariant("1234.500") << decimal << "1234,500";
        QTest::newRow("numeric negativo") << QVariant("-0.125") << decimal << "-0,125";
        QTest::newRow("double") << QVariant(1234567.125) << real << "1234567,125";
        QTest::newRow("double curto") << QVariant(0.1) << real << "0,1";
        QTest::newRow("double pequeno") << QVariant(0.00001) << real << "0,00001";
        QTest::newRow("double grande") << QVariant(12345678.123) << real << "12345678,123";
        QTest::newRow("número nulo") << QVariant() << decimal << "";
        QTest::newRow("data") << QVariant(QDate(2024, 2, 29)) << data << "29/02/2024";
        QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)))
                                     << dataHora << "29/02/2024 13:05:09";
        QTest::newRow("data à meia-noite")
            << QVariant(QDateTime(QDate(2024, 3, 1), QTime(0, 0))) << dataHora << "01/03/2024";
        QTest::newRow("data nula") << QVariant() << data << "";
    }
    void campo() {
        QFETCH(QVariant, valor);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        QCOMPARE(csv::Campo(valor, plat::FieldType(tipo)), esperado);
    }

    // The list as shown: visible columns under their titles, in the grid's order and the
    // list's, numbers and dates as the format asks, the hidden column left out.
    void exportaALista() {
        JanelaPtr<Lista> l(CriaJanela<Lista>());
        l->show();
        QTest::qWait(0);
        const QString destino = arquivo("lista.csv");
        exportaPeloMenu(l.get(), destino);
        QCOMPARE(le(destino), kBom + kCabecalho +
                                  "1;Simples;1234,5;29/02/2024;29/02/2024 13:05:09\r\n"
                                  "2;\"Meio;termo\";-0,125;;01/03/2024\r\n"
                                  "3;\"Diz \"\"oi\"\"\";0;31/12/2023;\r\n"
                                  "4;\"Duas\r\nlinhas\";;;\r\n"
                                  "5;Ação à vista;1000000;;\r\n"
                                  "6;'=1+1;2,75;;\r\n"
                                  "7;'@soma;;;\r\n");

        // The order the title click gave, and the columns in the order the user dragged them.
        l->OnCliqueTitulo(l->DBGrid1, "VALOR");
        l->DBGrid1->horizontalHeader()->moveSection(1, 0);
        exportaPeloMenu(l.get(), destino);
        const QList<QByteArray> linhas = le(destino).mid(kBom.size()).split('\n');
        QCOMPARE(linhas.value(0),
                 QByteArray("\"Descrição; \"\"curta\"\"\";Código;Valor;Dia;Quando\r"));
        QCOMPARE(linhas.value(1), QByteArray("\"Meio;termo\";2;-0,125;;01/03/2024\r"));
        QCOMPARE(linhas.value(2), QByteArray("\"Diz \"\"oi\"\"\";3;0;31/12/2023;\r"));
    }

    // What the database holds is exported: a change still in the list's cache is not.
    void soOsRegistrosGravados() {
        JanelaPtr<Lista> l(CriaJanela<Lista>());
        l->show();
        QTest::qWait(0);
        QVERIFY(modal::localiza(l->Q, "ID", 1));
        l->Q->edit();
        l->Q->fieldByName("TEXTO").setAsString("Não gravado");
        l->Q->post();
        const QString destino = arquivo("gravados.csv");
        exportaPeloMenu(l.get(), destino);
        QVERIFY(le(destino).contains("1;Simples;"));
        QVERIFY(!le(destino).contains("Não gravado"));
        QCOMPARE(l->Q->fieldByName("TEXTO").asString(), QString("Não gravado"));
        l->Q->cancelUpdates();
    }

    // An export cancelled at its first report (in the middle of a long list, or at the end of
    // a short one) leaves the old file and nothing beside it.
    void cancelada_data() {
        QTest::addColumn<int>("linhas");
        QTest::newRow("no meio") << 5000;
        QTest::newRow("no fim") << 7;
    }
    void cancelada() {
        QFETCH(int, linhas);
        naSessao(
            "create temp table longa as select g id, 'linha ' || g texto, g * 1.5 valor, "
            "current_date dia, localtimestamp(0) quando, 'x' oculta "
            "from generate_series(1, " +
            QString::number(linhas) + ") g");
        auto apaga = qScopeGuard([this] { naSessao("drop table longa"); });
        plat::Query q;
        q.setSqlText("SELECT * FROM LONGA ORDER BY ID");
        q.open();
        const QString destino = arquivo("cancelada.csv");
        grava(destino, "antigo");
        int relatos = 0;
        const bool concluiu =
            ExportaCsv(q, {{"ID", "Código"}, {"TEXTO", "Texto"}}, destino, [&](int, int) {
                ++relatos;
                return false;
            });
        QVERIFY(!concluiu);
        QCOMPARE(relatos, 1);
        QCOMPARE(le(destino), QByteArray("antigo"));
        QCOMPARE(QDir(dir.path()).entryList({"cancelada*"}, QDir::Files),
                 QStringList{"cancelada.csv"});
    }
};

QTEST_MAIN(TestExportacao)
#include "tst_exportacao.moc"
