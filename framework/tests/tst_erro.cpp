// The error dialog as the module's exception handler, on the suite database: the message
// comes from the database's error function, the technical text goes to the clipboard,
// and an online accounting failure shows the recorded inconsistencies (and clears them)
// instead. Dialogs are real and are found and answered from a timer.
#include "framework/U_Erro.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Guard.h"
#include "platform/Language.h"
#include "platform/Query.h"

#include "tests/support/DataBase.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// What the handler opened, as the user saw it.
struct Visto {
    QStringList janelas;  // objectNames of the modal windows met, in order
    QString memo;
    // Counts the memo's text blocks, so a message with two line breaks gives 3, however the widget
    // wraps it.
    int linhasMemo = 0;
    QStringList titulosGrade;
    // Stays at -1 until a list window is met, which tells "no list" apart from a list with 0 rows.
    int linhasGrade = -1;
    QString rodape;
    QString titulo;
    bool erroVisivelComLista = false;
};

// Answers every modal window the handler opens with `resposta` (run on it, then closed
// when still open).
class Respondedor {
public:
    // Keeps only a reference to `v`, so the Visto has to outlive this object. The tests build it
    // in an inner block: the watching ends there, and the checks that follow read a record that no
    // longer changes.
    explicit Respondedor(Visto& v, std::function<void(QWidget*)> resposta = {})
        : v_(v),
          resposta_(std::move(resposta)),
          vigia_(supr::test::anyModal(), [this](QWidget* w) { responde(w); },
                 {.every = true, .whenActive = false}) {}

private:
    // Runs from the timer while the handler is still waiting on its window. The contents are
    // copied before `resposta_` is called, because the answer may close the window.
    void responde(QWidget* w) {
        v_.janelas << w->objectName();
        v_.titulo = w->windowTitle();
        if (auto* erro = qobject_cast<TF_Erro*>(w)) {
            v_.memo = erro->Memo1->toPlainText();
            v_.linhasMemo = erro->Memo1->document()->blockCount();
        }
        if (auto* lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
            v_.linhasGrade = lista->cxGrid1->model()->rowCount();
            for (int c = 0; c < lista->cxGrid1->model()->columnCount(); ++c)
                v_.titulosGrade
                    << lista->cxGrid1->model()->headerData(c, Qt::Horizontal).toString();
            v_.rodape = lista->cxGrid1->footerText();
            // Whether the error dialog is showing too (the active window can lag behind
            // on a platform without a window manager).
            for (const QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == QLatin1String("F_Erro") && t->isVisible())
                    v_.erroVisivelComLista = true;
        }
        if (resposta_) resposta_(w);
        QPointer<QWidget> ainda(w);
        if (ainda && ainda->isVisible()) ainda->close();
    }

    Visto& v_;
    std::function<void(QWidget*)> resposta_;
    // Declared last on purpose: it is built after `v_` and `resposta_` and destroyed before them,
    // so its callback cannot run against members that are not there.
    supr::test::ModalAnswer vigia_;
};

// Runs `acao` once, when the inconsistency window that the handler creates is released
// (the handler neither shows nor hands out the window when there are no rows).
class AoLiberarLista : public QObject {
public:
    // A filter on the application object sees the events of the other objects in its thread, so
    // the window can be caught without a pointer to it and without it being shown.
    explicit AoLiberarLista(std::function<void()> acao) : acao_(std::move(acao)) {
        qApp->installEventFilter(this);
    }
    ~AoLiberarLista() override { qApp->removeEventFilter(this); }
    bool executou() const { return executou_; }

protected:
    bool eventFilter(QObject* alvo, QEvent*) override {
        // The cast succeeds only once the window's own constructor is reached, since before that
        // the object still reports its base class. `ligado_` latches on the first match; without
        // it, each later event would add another connection and `acao_` would run several times.
        if (!ligado_ && qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(alvo)) {
            ligado_ = true;
            // `destroyed` is emitted from the QObject destructor, after the window's own
            // destructor has finished, so whatever the window read has been read by then. Passing
            // `this` as context drops the connection if the watcher goes first.
            connect(alvo, &QObject::destroyed, this, [this] {
                acao_();
                executou_ = true;
            });
        }
        // False lets every event go on to its target; the filter only observes.
        return false;
    }

private:
    std::function<void()> acao_;
    bool ligado_ = false;
    bool executou_ = false;
};

}  // namespace

// One dialog and one database serve all the tests, so what a test leaves in `F_Erro`, in the
// tables or in the database name is seen by the next one.
class TestErro : public QObject {
    Q_OBJECT
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    std::unique_ptr<TF_Erro> F_Erro;

    QSqlDatabase host() const { return tdb->connection(); }
    // Uses qFatal because QVERIFY returns without a value and cannot be used in a function that
    // returns int.
    int conta(const QString& tabela) {
        QSqlQuery q(host());
        if (!q.exec("select count(*) from " + tabela) || !q.next())
            qFatal("%s", qPrintable(q.lastError().text()));
        return q.value(0).toInt();
    }
    // A refused statement marks the running test as failed, but QVERIFY2 returns from this helper
    // only and the caller goes on.
    void executa(const QString& sql) {
        QSqlQuery q(host());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    // Calls the dialog directly, without the installed handler. A modal window opened by it must
    // be answered while the call is under way, hence the Respondedor kept alive around it.
    void traduz(const QString& texto) { F_Erro->Translate(nullptr, plat::Exception(texto)); }

private slots:
    void initTestCase() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        db = supr::test::dataBase(*tdb);
        F_Erro = std::make_unique<TF_Erro>();
        // Installed last, since the lambda uses `F_Erro` each time an exception is handed over.
        plat::setExceptionHandler(
            [this](const std::exception& e) { F_Erro->Translate(nullptr, e); });
    }

    // Takes things down in the reverse order of initTestCase: the handler goes first because it
    // refers to `F_Erro`, and the test database goes last because `db` was built on it.
    void cleanupTestCase() {
        plat::setExceptionHandler({});
        F_Erro.reset();
        db.reset();
        tdb.reset();
    }

    void dialogo() {
        QCOMPARE(F_Erro->objectName(), QStringLiteral("F_Erro"));
        QCOMPARE(F_Erro->windowTitle(), QStringLiteral("Mensagem"));
        QVERIFY(F_Erro->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(F_Erro->Memo1->isReadOnly());
        QCOMPARE(F_Erro->SpeedButton1->text(), QStringLiteral("&OK"));
        // Compares the whole action list, so an extra item or a different order fails too.
        QCOMPARE(F_Erro->PopupMenu1->actions(),
                 (QList<QAction*>{F_Erro->Copiarinformaestcnicas1, F_Erro->Fechar1}));
        QCOMPARE(F_Erro->Copiarinformaestcnicas1->text(),
                 QStringLiteral("Copiar informações técnicas"));
        QCOMPARE(F_Erro->Fechar1->text(), QStringLiteral("Fechar"));
        QCOMPARE(F_Erro->Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    }

    void caminhoOrdinario_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("linhas");
        QTest::newRow("database error translated")
            << "duplicate key value violates unique constraint \"pk_marca\" [SQLSTATE 23505]"
            << "Registro duplicado! Já existe um registro com esta chave (restrição PK_MARCA)."
            << 1;
        QTest::newRow("message of several lines")
            << "Primeira linha\nSegunda linha\nTerceira linha"
            << "Primeira linha\nSegunda linha\nTerceira linha" << 3;
        // The accounting path is chosen by the marker in capitals, CTB_ONLINE; in lower case the
        // text takes the ordinary path and is shown unchanged.
        QTest::newRow("marker in lower case") << "falha ctb_online na contabilização"
                                              << "falha ctb_online na contabilização" << 1;
    }
    void caminhoOrdinario() {
        QFETCH(QString, texto);
        QFETCH(QString, memo);
        QFETCH(int, linhas);
        Visto v;
        {
            Respondedor r(v);
            traduz(texto);
        }
        QCOMPARE(v.janelas, QStringList{"F_Erro"});
        QCOMPARE(v.memo, memo);
        QCOMPARE(v.linhasMemo, linhas);
        // The technical text stays as it was raised, even where the memo shows a translation.
        QCOMPARE(F_Erro->sMensagemTecnica, texto);
        QVERIFY(!F_Erro->isVisible());
    }

    // A statement the server refuses, run by a handler through the exception guard.
    void erroRealDoBanco() {
        Visto v;
        // Starts as true so that the check for false below passes only if the guard itself
        // reported the failure.
        bool terminou = true;
        {
            Respondedor r(v);
            // The guard catches the exception, passes it to the handler installed in initTestCase
            // and returns false. The insert depends on the suite data already holding the unit KG.
            terminou = plat::guard([] {
                plat::Query q;
                q.setSqlText(
                    "insert into zelta_mat.unidade_medida (codigo_unidade_medida, descricao) "
                    "values ('KG', 'Quilo de novo')");
                q.execSql();
            });
        }
        QVERIFY(!terminou);
        QCOMPARE(v.janelas, QStringList{"F_Erro"});
        QCOMPARE(v.memo, QStringLiteral("Registro duplicado! Já existe um registro com esta chave "
                                        "(restrição PK_UNIDADE_MEDIDA)."));
        QVERIFY(F_Erro->sMensagemTecnica.contains("[SQLSTATE 23505]"));
    }

    void fechaPorOkOuEnter_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("&OK") << false;
        QTest::newRow("Enter (Fechar)") << true;
    }
    void fechaPorOkOuEnter() {
        QFETCH(bool, enter);
        // Taken inside the answer, because Respondedor closes whatever is still open afterwards
        // and a check made later would pass even if the button or key did nothing.
        bool fechouAntesDoTeste = false;
        Visto v;
        {
            Respondedor r(v, [&](QWidget* w) {
                // The key reaches the shortcut only in an active window. If the wait fails,
                // QVERIFY leaves just the lambda, and the flag, still false, fails the test as
                // well.
                QVERIFY(QTest::qWaitForWindowActive(w));
                if (enter)
                    QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
                else
                    F_Erro->SpeedButton1->click();
                fechouAntesDoTeste = !w->isVisible();
            });
            traduz("qualquer erro");
        }
        QVERIFY(fechouAntesDoTeste);
        // Both ways out must end with the same dialog result.
        QCOMPARE(F_Erro->result(), 1);
    }

    void copiaInformacoesTecnicasDoUltimoErro() {
        Visto v;
        {
            Respondedor r(v);
            traduz("primeiro erro");
            traduz("duplicate key value violates unique constraint \"pk_grupo\" [SQLSTATE 23505]");
        }
        QCOMPARE(v.janelas.size(), 2);
        // Triggered with the dialog already closed: the copy works from what the last error left
        // behind, so nothing of "primeiro erro" may appear in it.
        F_Erro->Copiarinformaestcnicas1->trigger();
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral(
                "****** Mensagem Exibida ******\n"
                "Registro duplicado! Já existe um registro com esta chave (restrição PK_GRUPO).\n"
                "\n"
                "****** Mensagem Técnica ******\n"
                "duplicate key value violates unique constraint \"pk_grupo\" [SQLSTATE 23505]"));
    }

    void traducaoQueFalhaSegueAdiante() {
        // With the database under another name the translation itself throws. That exception must
        // reach the caller, with no dialog shown, so no Respondedor is needed here.
        db->setDatabaseName(QStringLiteral("Outro"));
        // Restores the name on every way out, including a failed check; otherwise the later tests
        // would run with the renamed database.
        auto volta = qScopeGuard([this] { db->setDatabaseName(QStringLiteral("Data_Base")); });
        QVERIFY_THROWS_EXCEPTION(std::exception, traduz("erro"));
        QVERIFY(!F_Erro->isVisible());
    }

    void contabilComInconsistencias() {
        // The rows go in out of order, to be listed as K3 (1 March, CTE), K1 (1 March, NFS), K2 (2
        // March). K1's description is 26 characters repeated 40 times, 1040 in all, well past the
        // 250 the grid column holds.
        executa(
            "insert into zelta_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, "
            "documento, "
            "descricao_erro) values "
            "(1, timestamp '2026-03-02 00:00:00', 'K2', 'NFE', '1002', 'Conta contábil não "
            "encontrada'), "
            "(1, timestamp '2026-03-01 00:00:00', 'K1', 'NFS', '1001', repeat('Centro de custo "
            "inválido. ', 40)), "
            "(2, timestamp '2026-03-01 00:00:00', 'K3', 'CTE', '1003', 'Histórico padrão "
            "ausente')");
        // A sentinel: the accounting path must leave the technical text of the previous error
        // alone.
        F_Erro->sMensagemTecnica = QStringLiteral("anterior");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("relatorio.pdf");
        Visto v;
        {
            // The list, its query and its report are checked in here because the window exists
            // only while the handler is showing it.
            Respondedor r(v, [&](QWidget* w) {
                auto* lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
                QVERIFY(lista);
                QCOMPARE(lista->B_Imprime->text(), QStringLiteral("&Imprime"));
                QCOMPARE(lista->B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
                QVERIFY(!lista->sEmpresaContabil.isEmpty());
                QVERIFY(lista->sPeriodoContabil.contains(" a "));
                // Ordered by date, then kind; the description column holds the first 250
                // characters, the report the whole text.
                plat::Query& q = *lista->Q_Inconsistencia;
                q.first();
                QCOMPARE(q.fieldByName("CHAVE").asString(), QStringLiteral("K3"));
                q.next();
                QCOMPARE(q.fieldByName("CHAVE").asString(), QStringLiteral("K1"));
                QCOMPARE(q.fieldByName("DESCRICAO").asString().size(), 250);
                const QList<LinhaInconsistencia> linhas = lista->LinhasRelatorio();
                QCOMPARE(linhas.size(), 3);
                QCOMPARE(linhas[1].descricao.size(), 1040);
                // Set before the click, so that printing writes this PDF, which is opened further
                // down.
                lista->Relatorio->ArquivoSaida = pdf;
                lista->B_Imprime->click();
                QCOMPARE(lista->Relatorio->DeviceType, QStringLiteral("Printer"));
                QCOMPARE(lista->Relatorio->pplbEmpresa, lista->sEmpresaContabil);
                QCOMPARE(lista->Relatorio->pplbPeriodo, lista->sPeriodoContabil);
                // Escape leaves through Sair1 and B_Sair.
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTest::keyClick(lista->cxGrid1, Qt::Key_Escape);
                // Checked before Respondedor gets to close the window, so it is Escape that closed
                // it.
                QVERIFY(!w->isVisible());
            });
            traduz("ORA-20001: CTB_ONLINE: falha na contabilização do documento");
        }
        QCOMPARE(v.janelas, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
        QCOMPARE(v.titulo, QStringLiteral("Inconsistências Contábeis"));
        QCOMPARE(v.linhasGrade, 3);
        QCOMPARE(v.titulosGrade,
                 (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
        QCOMPARE(v.rodape, QStringLiteral("Total:3"));
        QVERIFY(!v.erroVisivelComLista);
        QCOMPARE(F_Erro->sMensagemTecnica, QStringLiteral("anterior"));
        QCOMPARE(conta("zelta_fis.inconsistencia_contabilizacao"), 0);
        QCOMPARE(conta("zelta_fis.inconsistencia_pendente"), 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5).startsWith("%PDF"));
        // The window was released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletions normally wait for the event loop, which is why they were delivered by
        // hand before looking.
        QVERIFY(!qApp->findChild<TF_ProcessarContabilizacaoInconsistencia*>());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w));
    }

    // No rows: nothing is shown, and the clean-up still runs. An empty table cannot tell
    // that, so a row arrives once the list has been read (as its window is released):
    // only the clean-up can remove it.
    void contabilSemInconsistencias() {
        AoLiberarLista chegaDepois([this] {
            executa(
                "insert into zelta_fis.inconsistencia_contabilizacao (codigo_empresa, chave, "
                "especie, documento, descricao_erro) values (1, 'TARDE', 'NFE', '2001', "
                "'Registrada depois da leitura')");
        });
        Visto v;
        {
            Respondedor r(v);
            traduz("CTB_ONLINE");
            // Gives the timer a chance to meet a window that would open late, so the empty list
            // below means something.
            QTest::qWait(50);
        }
        QVERIFY(v.janelas.isEmpty());
        QVERIFY(chegaDepois.executou());
        // Zero proves the order: list read, window destroyed (the row TARDE arrives), then the
        // clean-up. Had the clean-up run before the release, one row would remain.
        QCOMPARE(conta("zelta_fis.inconsistencia_contabilizacao"), 0);
    }

    // Pages of the report: the header on each, a long description growing over several
    // lines and on to the next page whole, the page number in each footer.
    void relatorioPaginas() {
        TRelatorioInconsistencia rel;
        QCOMPARE(rel.objectName(), QStringLiteral("Relatorio"));
        QCOMPARE(rel.DeviceType, QStringLiteral("Screen"));
        rel.pplbEmpresa = QStringLiteral("LATICÍNIOS SERRA AZUL LTDA");
        rel.pplbPeriodo = QStringLiteral("01/03/2026 a 01/03/2026");
        QList<LinhaInconsistencia> linhas;
        for (int i = 0; i < 80; ++i)
            linhas.append({"1", "NFE", "01/03/2026", QString("K%1").arg(i),
                           QString::number(1000 + i), "Curta"});
        QString longa;
        for (int i = 0; i < 400; ++i) longa += QString("palavra%1 ").arg(i);
        // Placed after 40 short rows, so the long one starts in the middle of the report and has
        // short rows on both sides; 81 rows in total.
        linhas.insert(40, {"2", "CTE", "02/03/2026", "LONGA", "9999", longa.trimmed()});

        // The issue date is passed in, so the "Emissão: 05/03/2026" expected on each page does not
        // depend on the clock.
        const QList<plat::ReportPage> paginas = rel.Paginas(linhas, QDate(2026, 3, 5));
        QVERIFY(paginas.size() >= 3);
        const QRectF folha(QPointF(0, 0), TRelatorioInconsistencia::tamanhoPagina());
        QString memo;
        for (int i = 0; i < paginas.size(); ++i) {
            const QStringList t = paginas[i].allTexts();
            for (const char* fixo :
                 {"Relação Inconsistências Contabilização", "Empresa:", "Período:", "Empresa",
                  "Espécie", "Documento", "Descrição", "Data", "Chave",
                  "Zelta - Sistemas Corporativos - RB", "Emissão: 05/03/2026"})
                QVERIFY2(t.contains(fixo), fixo);
            QVERIFY(t.contains(rel.pplbEmpresa));
            QVERIFY(t.contains(rel.pplbPeriodo));
            QVERIFY(t.contains(QString("Pag.: %1").arg(i + 1)));
            for (const plat::ReportPage::Text& x : paginas[i].texts) {
                // Each text must lie wholly within the sheet, so a row that runs past the bottom
                // edge fails here.
                QVERIFY2(folha.contains(x.area), qPrintable(x.text));
                // Lines break between words, so each printed line of the long description begins
                // with "palavra". Collecting them in page order rebuilds the text.
                if (x.text.startsWith("palavra")) memo += x.text + ' ';
            }
        }
        // Equality shows that no word was lost, repeated or moved across a line or page break;
        // simplified() evens out the spaces added when joining.
        QCOMPARE(memo.simplified(), longa.simplified());
        int linhasDoMemo = 0;
        for (const plat::ReportPage& p : paginas)
            for (const plat::ReportPage::Text& x : p.texts)
                linhasDoMemo += x.text.startsWith("palavra");
        // More than 50 lines for 400 words means fewer than 8 words a line on average, so the text
        // really did wrap.
        QVERIFY(linhasDoMemo > 50);
        // Every row appears once.
        int chaves = 0;
        for (const plat::ReportPage& p : paginas)
            for (const plat::ReportPage::Text& x : p.texts)
                chaves += x.text.startsWith('K') || x.text == QLatin1String("LONGA");
        // 80 keys from K0 to K79, plus LONGA.
        QCOMPARE(chaves, 81);
    }
};

// Supplies a main() with a QApplication, needed by the widgets and the clipboard. The .moc include
// follows because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestErro)
#include "tst_erro.moc"
