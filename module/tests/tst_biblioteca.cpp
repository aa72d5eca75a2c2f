// The module's life against a clone of the demo database: the shared objects of the load,
// DBSync's hand-over of the host's session, executa_material's clock check, LibExit.
#include "database/Rotinas.h"
#include "framework/U_Erro.h"
#include "materials/U_Material.h"
#include "module/Biblioteca.h"
#include "module/DialogosCompartilhados.h"
#include "module/U_Datamodule_Library.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Language.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Linhas = QList<QStringList>;  // name, value, order

namespace {

struct SessionRow {
    QString name, value;
    int order;
};

// What a modal run met: the main window, a message box, or nothing.
struct ModalSeen {
    bool janela = false;
    bool caixa = false;
    bool erro = false;  // the error dialog F_Erro, rather than a message box
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    // Whether the main window was already on screen when a box appeared; the clock warning has to
    // come before the window is shown.
    bool janelaVisivelComCaixa = false;
    // A QPointer, so it turns null when the window is freed and can be checked after the modal
    // call has returned.
    QPointer<QWidget> janelaVista;
};

// Answers what the module shows modally while the watch lives, and records it.
supr::test::ModalAnswer watchModal(ModalSeen& seen) {
    // The handler keeps a reference to seen, so seen must outlive the returned watch. The tests
    // declare it first, which makes it the last of the two to be destroyed.
    return supr::test::ModalAnswer(supr::test::anyModal(),
                                   [&seen](QWidget* w) {
                                       if (auto* box = qobject_cast<QMessageBox*>(w)) {
                                           const supr::test::BoxSeen b = supr::test::readBox(box);
                                           seen.caixa = true;
                                           seen.texto = b.text;
                                           seen.icone = b.icon;
                                           seen.botoes << b.buttonTexts;
                                           // The main window is created before the clock check, so
                                           // it already exists, still hidden, when the warning is
                                           // up.
                                           seen.janelaVista = F_Material.data();
                                           seen.janelaVisivelComCaixa =
                                               F_Material && F_Material->isVisible();
                                           // The call under test waits in the box's own event
                                           // loop; without this press it would not return to the
                                           // test.
                                           supr::test::press(box, QMessageBox::Ok);
                                       } else if (auto* dlg = qobject_cast<TF_Erro*>(w)) {
                                           seen.erro = true;
                                           seen.texto = dlg->Memo1->toPlainText();
                                           dlg->SpeedButton1->click();
                                       } else if (w->objectName() == QLatin1String("F_Material")) {
                                           // Recognised by the object name that TF_Material's
                                           // constructor sets. Closing it ends the modal run.
                                           seen.janela = true;
                                           seen.janelaVista = w;
                                           w->close();
                                       }
                                   },
                                   {.every = true, .whenActive = false});
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and they share one loaded module
// and one host connection. initTestCase loads the objects, most later tests call sync to attach
// Database1 to the host's connection, and libExit frees everything, so a new test belongs before
// it. A test that leaves Database1 elsewhere, or the server's clock shifted, disturbs the ones
// after it.
class TestBiblioteca : public QObject {
    Q_OBJECT

    supr::test::TestDatabase db_;

    // Ends the whole run on an SQL error. A QVERIFY here would only return from this helper and
    // let the calling test go on.
    void run(const QString& sql) {
        QSqlQuery q(db_.connection());
        if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }
    // The asterisks are literal in LIKE; only the final % is a wildcard, so this counts names that
    // begin with the marker.
    int bdeRows() {
        QSqlQuery q(db_.connection());
        q.exec("select count(*) from zelta.zelta_session where name like '*BDE*%'");
        q.next();
        return q.value(0).toInt();
    }
    // Each row is name, value and order as text; the order is converted to an integer for n_value.
    void writeRows(const Linhas& rows) {
        QSqlQuery q(db_.connection());
        for (const QStringList& r : rows) {
            q.prepare("insert into zelta.zelta_session (name, c_value, n_value) values (?, ?, ?)");
            q.addBindValue(r[0]);
            q.addBindValue(r[1]);
            q.addBindValue(r[2].toInt());
            if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
        }
    }
    // The temporary byte array lives until the full expression ends, so the pointer stays valid
    // for the whole DBSync call.
    void sync() { supr::modulo::DBSync(db_.connectionName().toUtf8().constData()); }
    plat::Database* database1() { return DataModule_Library->Database1; }

private slots:
    void initTestCase() {
        // Only meaningful before the first sync, because DBSync installs the handler and loading
        // alone does not.
        QVERIFY(!plat::hasExceptionHandler());
        supr::modulo::CarregaBiblioteca();
        // The data module's constructor has registered the resource by now. Checking here makes a
        // build without translations fail with its cause instead of later with a wrong window
        // title.
        QVERIFY2(
            QFile::exists(":/i18n/suprimentos_en.qm") && QFile::exists(":/i18n/suprimentos_es.qm"),
            "the translations are not built into supr_module (module/translations.cmake not "
            "included)");
        const QList<std::pair<QObject*, const char*>> objetos = {
            {F_PesquisaGlobal, "TF_PesquisaGlobal"},
            {F_PesquisaGlobal2, "TF_PesquisaGlobal2"},
            {F_PesquisaGlobal5, "TF_PesquisaGlobal5"},
            {F_PesquisaGlobal5Report, "TF_PesquisaGlobal5Report"},
            {F_Erro, "TF_Erro"},
            {DataModule_Library, "TDataModule_Library"}};
        for (const auto& [objeto, classe] : objetos) {
            QVERIFY(objeto);
            QCOMPARE(objeto->metaObject()->className(), classe);
            // Object names are the class names without the leading T, such as F_Erro for TF_Erro.
            QCOMPARE("T" + objeto->objectName(), QString::fromLatin1(classe));
        }
        QCOMPARE(database1()->databaseName().toLower(), QStringLiteral("data_base"));
        QCOMPARE(plat::Database::findByAlias("DATA_BASE"), database1());
        QCOMPARE(plat::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
        // Loading twice creates nothing new.
        QObject* antes = DataModule_Library;
        supr::modulo::CarregaBiblioteca();
        QCOMPARE(DataModule_Library, antes);
        // No handler until DBSync: the host's own mechanism sees the exception.
        QVERIFY_THROWS_EXCEPTION(plat::Exception, plat::guard([] { throw plat::Exception("x"); }));
        // An abort is a silent cancel: guard returns false for it even with no handler set,
        // whereas the ordinary exception above comes out again.
        QVERIFY(!plat::guard([] { plat::Abort(); }));
    }

    void dbsync_data() {
        QTest::addColumn<Linhas>("linhas");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        // N_VALUE 1, 2, 3 puts DEFAULT COMPANY first, then SERVER NAME and LANGUAGE, unlike the
        // order of insertion. OUTRO has order 0 and would lead the list if it were read, but its
        // name lacks the marker.
        QTest::newRow("parâmetros na ordem de N_VALUE, inglês")
            << Linhas{{"*BDE*SERVER NAME", "srv", "2"},
                      {"*BDE*LANGUAGE", "3", "3"},
                      {"*BDE*DEFAULT COMPANY", "2", "1"},
                      {"OUTRO", "fica", "0"}}
            << QStringList{"DEFAULT COMPANY=2", "SERVER NAME=srv", "LANGUAGE=3"} << 3 << "Supplies";
        QTest::newRow("espanhol") << Linhas{{"*BDE*LANGUAGE", "2", "1"}}
                                  << QStringList{"LANGUAGE=2"} << 2 << "Suministros";
        QTest::newRow("sem linhas") << Linhas{} << QStringList{} << 1 << "Suprimentos";
        // The text is kept as a parameter, but toInt fails on it and DBSync falls back to language
        // 1.
        QTest::newRow("língua não numérica") << Linhas{{"*BDE*LANGUAGE", "três", "1"}}
                                             << QStringList{"LANGUAGE=três"} << 1 << "Suprimentos";
        QTest::newRow("sem língua") << Linhas{{"*BDE*USER NAME", "MARIA", "1"}}
                                    << QStringList{"USER NAME=MARIA"} << 1 << "Suprimentos";
        // Here toInt succeeds and DBSync passes 7 on; the dispatcher, which knows three languages,
        // must end at 1.
        QTest::newRow("língua fora da lista") << Linhas{{"*BDE*LANGUAGE", "7", "1"}}
                                              << QStringList{"LANGUAGE=7"} << 1 << "Suprimentos";
        // Every occurrence of the marker is removed, not just the leading one, so the name becomes
        // AB; an empty value still yields an entry.
        QTest::newRow("marcador repetido, valor vazio")
            << Linhas{{"*BDE*A*BDE*B", "", "1"}} << QStringList{"AB="} << 1 << "Suprimentos";
    }
    void dbsync() {
        QFETCH(Linhas, linhas);
        QFETCH(QStringList, parametros);
        QFETCH(int, idioma);
        QFETCH(QString, titulo);

        TF_Material janela;  // a translated window already open
        // Rows left in the table would add to the expected parameter list.
        run("delete from zelta.zelta_session");
        writeRows(linhas);
        sync();

        QVERIFY(plat::hasExceptionHandler());
        QCOMPARE(database1()->params(), parametros);
        QCOMPARE(database1()->handle(), db_.connectionName());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), idioma);
        // The window was built before the sync, while Portuguese was active. In the Spanish and
        // English rows the new title therefore shows that LanguageChange reached it and
        // retranslateUi ran again.
        QCOMPARE(janela.windowTitle(), titulo);
        QCOMPARE(bdeRows(), 0);
        // The host's other rows stay, and the attached connection is the host's session.
        QSqlQuery q(db_.connection());
        q.exec("select count(*) from zelta.zelta_session where name = 'OUTRO'");
        q.next();
        // Only the first data row writes OUTRO, so one row is expected there and none elsewhere.
        QCOMPARE(q.value(0).toInt(), linhas.contains(QStringList{"OUTRO", "fica", "0"}) ? 1 : 0);
        run("delete from zelta.zelta_session");

        // The rows were consumed: a second DBSync reads nothing.
        sync();
        // The parameters of the first sync are replaced, not kept, and the language returns to 1.
        // That also makes the next data row start from Portuguese.
        QCOMPARE(database1()->params(), QStringList{});
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Suprimentos"));
    }

    // Each side sets the company and the other reads it: the host sets 2 and the module sees 2,
    // then the module sets 1 and the host sees 1. Two separate sessions would not share the value.
    void dbsyncAnexaAoHost() {
        sync();
        run("select \"zelta$pkg_zelta\".set_empresa(2)");
        QCOMPARE(EmpresaAtual().toInt(), 2);  // same session as the host
        DataModule_Library->SetEmpresa(1);
        QSqlQuery q(db_.connection());
        QVERIFY(q.exec("select \"zelta$pkg_zelta\".get_empresa()") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    // Null is refused before Database1 is touched, but with an unknown name DBSync has already
    // closed it when the attach fails. The final sync attaches it again for the tests that follow.
    void dbsyncHandleInvalido() {
        QVERIFY_THROWS_EXCEPTION(std::exception, supr::modulo::DBSync("nenhuma-conexao"));
        QVERIFY_THROWS_EXCEPTION(std::exception, supr::modulo::DBSync(nullptr));
        sync();
    }

    // The sync installs the module's handler. As F_Erro exists, the handler goes through its
    // Translate, and the plain message box is left for failures of that dialog.
    void excecaoMostradaNoDialogoDeErro() {
        sync();
        ModalSeen seen;
        const auto vigia = watchModal(seen);
        QVERIFY(!plat::guard([] { throw plat::Exception(QStringLiteral("Falhou a gravação")); }));
        // After DBSync an escaped exception reaches the error dialog, which shows the
        // database's translation of it (an unknown text passes through unchanged).
        QVERIFY(seen.erro);
        QVERIFY(!seen.caixa);
        QCOMPARE(seen.texto, QStringLiteral("Falhou a gravação"));

        ModalSeen nada;
        const auto vigiaNada = watchModal(nada);
        QVERIFY(!plat::guard([] { plat::Abort(); }));
        // Lets events run for 60 ms, so a window opened late would still be recorded before the
        // flags are read.
        QTest::qWait(60);
        QVERIFY(!nada.caixa && !nada.erro);
    }

    void database1AfterConnect_data() {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("esperada");
        QTest::newRow("empresa 2") << "2" << 2;
        QTest::newRow("não numérica") << "dois" << 1;
        // A null string means the parameter is left out altogether, which is not the same as an
        // empty value.
        QTest::newRow("ausente") << QString() << 1;
    }
    // Opens a connection of Database1's own to the test server, instead of attaching to the
    // host's, because only that runs Database1AfterConnect. The results are gathered while it is
    // open.
    void database1AfterConnect() {
        QFETCH(QString, empresa);
        QFETCH(int, esperada);
        plat::Database* d = database1();
        d->close();
        QStringList params{"SERVER NAME=" + qEnvironmentVariable("PGHOST"),
                           "PORT=" + qEnvironmentVariable("PGPORT"),
                           "DATABASE NAME=" + db_.databaseName(),
                           "USER NAME=" + qEnvironmentVariable("PGUSER")};
        if (!empresa.isNull()) params << "DEFAULT COMPANY=" + empresa;
        d->setParams(params);
        d->open();
        const int atual = EmpresaAtual().toInt();
        QSqlQuery q(d->connection());
        QVERIFY(q.exec("select current_user, current_setting('datestyle')"));
        QVERIFY(q.next());
        const QString papel = q.value(0).toString();
        const QString datas = q.value(1).toString();
        // Closing and syncing come before the comparisons: a failed QCOMPARE returns at once and
        // would leave Database1 off the host's connection for later tests.
        d->close();
        sync();
        QCOMPARE(atual, esperada);
        QCOMPARE(papel.toLower(), QStringLiteral("zelta_user"));
        // Day-first dates show that the formats statement took effect on the new session.
        QVERIFY2(datas.contains("DMY"), qPrintable(datas));
    }

    // The offsets are in seconds: 0.125 day is 3 * 60 * 60 = 10800, which still passes, and 10801
    // is refused on either side.
    void relogio_data() {
        QTest::addColumn<int>("deslocamento");
        QTest::addColumn<bool>("abre");
        QTest::newRow("igual") << 0 << true;
        QTest::newRow("0,125 dia adiante") << 10800 << true;
        QTest::newRow("0,125 dia atrás") << -10800 << true;
        QTest::newRow("um segundo além, adiante") << 10801 << false;
        QTest::newRow("um segundo além, atrás") << -10801 << false;
    }
    void relogio() {
        QFETCH(int, deslocamento);
        QFETCH(bool, abre);
        sync();  // language 1
        // Set on the host's connection, yet it shifts the clock the module reads, because sync
        // made both use one session.
        run(QStringLiteral("set zelta.clock_offset = '%1'").arg(deslocamento));
        ModalSeen seen;
        const auto vigia = watchModal(seen);
        supr::modulo::executa_material(true);
        // Put back before the checks, since a failing one would return and leave the clock
        // shifted.
        run("set zelta.clock_offset = '0'");

        // Exactly one of the two must have been met: the window when the clocks agree, the warning
        // when they don't.
        QCOMPARE(seen.janela, abre);
        QCOMPARE(seen.caixa, !abre);
        if (!abre) {
            QCOMPARE(
                seen.texto,
                QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            QCOMPARE(seen.icone, QMessageBox::Warning);
            QCOMPARE(seen.botoes.size(), 1);
            QVERIFY(!seen.janelaVisivelComCaixa);
        }
        // A pointer that was never set would be null as well, but the checks above have already
        // shown that something was met.
        QVERIFY(seen.janelaVista.isNull());  // freed before returning
        QVERIFY(!F_Material);
    }

    void relogioRegra() {
        // The 900 ms are dropped when times are cut to seconds, so this counts as 12:00:00. A
        // server at 15:00:00, less three hours, is not later than that and passes; 15:00:01 is
        // refused.
        const QDateTime local(QDate(2026, 3, 1), QTime(12, 0, 0, 900));
        QVERIFY(supr::modulo::RelogiosConferem(local.addSecs(10800), local, local));
        QVERIFY(supr::modulo::RelogiosConferem(local.addSecs(-10800), local, local));
        QVERIFY(!supr::modulo::RelogiosConferem(local.addSecs(10801), local, local));
        QVERIFY(!supr::modulo::RelogiosConferem(local.addSecs(-10801), local, local));
        // The server's reading falls anywhere between the two local readings.
        QVERIFY(supr::modulo::RelogiosConferem(local.addSecs(10802), local, local.addSecs(2)));
        // A slow server is measured from the first reading: -10800 + 10800 = 0 is not before 0. A
        // fast one, in the line above, is measured from the last: 10802 - 10800 = 2 is not past 2.
        QVERIFY(supr::modulo::RelogiosConferem(local.addSecs(-10800), local, local.addSecs(2)));
    }

    void naoModalNaoConfereRelogio() {
        sync();
        // More than 27 hours, far beyond the limit, so a clock check would certainly bring up the
        // warning.
        run("set zelta.clock_offset = '100000'");
        ModalSeen seen;
        const auto vigia = watchModal(seen);
        supr::modulo::executa_material(false);
        QTest::qWait(100);
        run("set zelta.clock_offset = '0'");
        QVERIFY(!seen.caixa);
        QVERIFY(F_Material);
        QVERIFY(F_Material->isVisible());
        QCOMPARE(F_Material->windowTitle(), QStringLiteral("Suprimentos"));
        QPointer<TF_Material> janela = F_Material;
        janela->close();
        // WA_DeleteOnClose frees the window through a deferred delete, so the check has to keep
        // events running until that happens.
        QTRY_VERIFY(janela.isNull());  // freed once closed
        QVERIFY(!F_Material);
    }

    void traducaoDoToolkit() {
        QTemporaryDir dir;
        const QString dois = dir.filePath("dois.ini");
        const QString um = dir.filePath("um.ini");
        auto escreve = [](const QString& caminho, const QByteArray& texto) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texto);
        };
        // Index 1 picks the second section, Spanish, so OK must become Aceptar and not Confirma.
        escreve(dois, "[Portuguese]\nOK=Confirma\n[Spanish]\nOK=Aceptar\n&Yes=&Sí\n");
        escreve(um, "[Portuguese]\nOK=Confirma\n");
        auto* loc = DataModule_Library->cxLocalizer;

        DataModule_Library->CarregaTraducaoToolkit(dir.filePath("nao-existe.ini"));
        // The missing file returns early. This also relies on no translation file lying beside the
        // test program, since the data module's constructor would have loaded it.
        QVERIFY(!loc->active());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));

        DataModule_Library->CarregaTraducaoToolkit(dois);
        QVERIFY(loc->active());
        QCOMPARE(loc->languageIndex(), 1);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("Aceptar"));
        // Built after the localizer was switched on, so that its standard button takes the
        // translated text.
        QMessageBox box(QMessageBox::Information, "t", "x", QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
        // The same bare text in a window of the host or of the module is not the toolkit's.
        QCOMPARE(QCoreApplication::translate("JanelaDoHost", "OK"), QStringLiteral("OK"));
        QCOMPARE(QCoreApplication::translate("TF_DetailGrid2", "OK"), QStringLiteral("OK"));
        QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "&Yes"), QStringLiteral("&Sí"));

        DataModule_Library->CarregaTraducaoToolkit(um);  // one language: the index is clamped
        QCOMPARE(loc->languageIndex(), 0);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("Confirma"));
        // Turned off again so that the next test runs with the toolkit's own texts.
        loc->setActive(false);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    }

    // Last: frees what the other tests use.
    void libExit() {
        sync();
        supr::modulo::executa_material(false);  // a main window still open
        QPointer<TF_Material> janela = F_Material;
        QVERIFY(janela);

        // One freed object: its name, and whether its module variable was already null at that
        // moment.
        struct Liberado {
            QString nome;
            bool variavelVazia;
        };
        QList<Liberado> liberados;
        // QObject emits destroyed from its destructor, so vazia looks at the variable while the
        // object is being deleted. Clearing the variable only after the delete would record false.
        // The slot appends to liberados by reference, which holds because the objects die in the
        // LibExit call below.
        auto vigia = [&liberados](QObject* o, QString nome, std::function<bool()> vazia) {
            QObject::connect(o, &QObject::destroyed, [&liberados, nome, vazia] {
                liberados.append({nome, vazia()});
            });
        };
        vigia(F_PesquisaGlobal, "F_PesquisaGlobal", [] { return F_PesquisaGlobal == nullptr; });
        vigia(F_PesquisaGlobal2, "F_PesquisaGlobal2", [] { return F_PesquisaGlobal2 == nullptr; });
        vigia(F_PesquisaGlobal5, "F_PesquisaGlobal5", [] { return F_PesquisaGlobal5 == nullptr; });
        vigia(F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report",
              [] { return F_PesquisaGlobal5Report == nullptr; });
        vigia(F_Erro, "F_Erro", [] { return F_Erro == nullptr; });
        vigia(DataModule_Library, "DataModule_Library",
              [] { return DataModule_Library == nullptr; });

        supr::modulo::LibExit();

        QStringList ordem;
        for (const Liberado& l : liberados) {
            ordem << l.nome;
            QVERIFY2(l.variavelVazia, qPrintable(l.nome));
        }
        // The order of release equals the order of creation, so the data module, with its database
        // component, outlives the dialogs.
        QCOMPARE(ordem, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                     "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 &&
                !F_PesquisaGlobal5Report);
        QVERIFY(!F_Erro && !DataModule_Library);
        // LibExit deletes the open window directly, so no event loop is needed before this check,
        // unlike after a close.
        QVERIFY(janela.isNull());
        QVERIFY(!plat::hasExceptionHandler());
        QVERIFY(!plat::Database::findByAlias("Data_Base"));
        // The host's connection is the host's: still open and usable.
        QVERIFY(db_.connection().isOpen());
        QSqlQuery q(db_.connection());
        QVERIFY(q.exec("select 1"));
        // Nothing left to free twice.
        supr::modulo::LibExit();
        // The second call finds null variables and an empty window list, and deleting null does
        // nothing, so the count stays at six.
        QCOMPARE(liberados.size(), 6);
    }
};

// Provides the QApplication that DBSync and executa_material insist on; a plain QCoreApplication
// would be refused.
QTEST_MAIN(TestBiblioteca)
#include "tst_biblioteca.moc"
