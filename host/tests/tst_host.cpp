// The built library and host program, as a user runs them: the library's export table,
// the host's screenshot run against a clone of the demo database, and its failures.
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A run that does not end normally keeps exitCode at -1, while the host returns 1 for a failure it
// reports itself, so tests can tell the two apart by sign.
struct Run {
    int exitCode = -1;
    QString out, err;
};

Run runHost(const QStringList& args, const QMap<QString, QString>& env,
            const QStringList& unset = {}) {
    // The child starts from this process's environment, then takes the entries of env, and loses
    // the names in unset last, so a name present in both ends up removed.
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
    for (const QString& name : unset) e.remove(name);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(SUPR_HOST_PATH), args);
    // The limit is 60 seconds. After a kill the second wait lets the process really end, so that
    // exitStatus() no longer reads as a normal exit and the result becomes -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The host's own lines (Qt may add its warnings of the platform's set-up).
QStringList hostLines(const QString& err) {
    QStringList lines;
    // Only lines carrying the prefix that the host's main() prints count, so a failure message can
    // be counted exactly even when Qt writes to stderr too.
    for (const QString& l : err.split(u'\n'))
        if (l.startsWith(QLatin1String("suprimentos-host:"))) lines << l;
    return lines;
}

// The login's password from the pgpass file: it must never appear in anything printed.
QString password() {
    // With PGPASSFILE unset or unreadable the result is empty, which the callers take as nothing
    // to look for.
    QFile f(qEnvironmentVariable("PGPASSFILE"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString user = qEnvironmentVariable("PGUSER");
    for (const QByteArray& line : f.readAll().split('\n')) {
        // A pgpass line reads host:port:database:user:password, so index 3 is the user and index 4
        // the password. The first line for PGUSER wins; host and database are not compared.
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() >= 5 && QString::fromUtf8(parts[3]) == user)
            return QString::fromUtf8(parts[4]);
    }
    return {};
}

}  // namespace

// The database clone and the temporary directory belong to the test object, so the rows of both
// data-driven tests share them. Each row therefore needs file names that do not collide with
// another's.
class TestHost : public QObject {
    Q_OBJECT

    supr::test::TestDatabase db_;
    QTemporaryDir dir_;

    // Only the database name and the platform are replaced; server, port and user still come from
    // the inherited environment. Naming the offscreen platform also satisfies the host's display
    // check on a machine without a screen.
    QMap<QString, QString> cloneEnv() const {
        return {{"PGDATABASE", db_.databaseName()}, {"QT_QPA_PLATFORM", "offscreen"}};
    }

private slots:
    void exportaSoTresSimbolos() {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", QStringLiteral(SUPR_LIBRARY_PATH)});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList names;
        // The symbol name is the last field of an nm line: "0000000000001139 T DBSync" yields
        // "DBSync".
        for (const QString& line :
             QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            names << line.split(u' ', Qt::SkipEmptyParts).last();
        names.sort();
        // The comparison is exact, so one additional export fails it as surely as a missing one.
        // Sorting is by character code, which puts the capitals before "executa_material".
        QCOMPARE(names, (QStringList{"DBSync", "LibExit", "executa_material"}));
    }

    void screenshot_data() {
        QTest::addColumn<QStringList>("opcoes");
        QTest::newRow("padrão") << QStringList{};
        QTest::newRow("inglês, empresa 2") << QStringList{"--language", "3", "--company", "2"};
        QTest::newRow("modal") << QStringList{"--modal"};
    }
    // Each row writes its own PNG, named after the data tag. The host closes its window after
    // taking the picture, which ends the modal row as well, so no row waits for a user.
    void screenshot() {
        QFETCH(QStringList, opcoes);
        const QString png =
            dir_.filePath(QStringLiteral("janela-%1.png").arg(QTest::currentDataTag()));
        const Run r = runHost(QStringList{"--screenshot", png} + opcoes, cloneEnv());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(hostLines(r.err).isEmpty(), qPrintable(r.err));
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        // The size check rules out a picture of a window that came up collapsed.
        QVERIFY(image.width() > 100 && image.height() > 100);
        const QString pw = password();
        // An empty password has to be let through first, because contains() is true for an empty
        // string and the check would then fail on any output.
        QVERIFY(pw.isEmpty() || (!r.err.contains(pw) && !r.out.contains(pw)));
    }

    void falhas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<bool>("semTela");
        QTest::addColumn<QString>("mensagem");
        // An empty "banco" keeps the clone. The rows stop the host at successive stages: options,
        // display, library file, connection and loading.
        QTest::newRow("banco inexistente")
            << QStringList{"--screenshot", "x.png"} << "nao_existe_zelta" << false
            << "cannot connect to the database";
        QTest::newRow("biblioteca ausente")
            << QStringList{"--screenshot", "x.png", "--library", "/nao/existe.so"} << QString()
            << false << "library not found";
        // This path has to be an existing ordinary file, so that it passes the host's file check
        // and is refused by dlopen instead.
        QTest::newRow("biblioteca inválida")
            << QStringList{"--screenshot", "x.png", "--library", "/etc/hostname"} << QString()
            << false << "cannot load";
        // Options are parsed before the display, library and database are looked at, so the rows
        // with a wrong option need no screenshot argument.
        QTest::newRow("língua inválida")
            << QStringList{"--language", "4"} << QString() << false << "--language";
        QTest::newRow("empresa inválida")
            << QStringList{"--company", "x"} << QString() << false << "--company";
        QTest::newRow("opção desconhecida")
            << QStringList{"--senha", "x"} << QString() << false << "senha";
        QTest::newRow("sem tela") << QStringList{} << QString() << true << "no display";
    }
    void falhas() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, banco);
        QFETCH(bool, semTela);
        QFETCH(QString, mensagem);
        QMap<QString, QString> env = cloneEnv();
        if (!banco.isEmpty()) env["PGDATABASE"] = banco;
        QStringList unset;
        // All three variables the host consults must go, or a developer's desktop session would
        // give it a display and the row would open a window.
        if (semTela) {
            env.remove("QT_QPA_PLATFORM");
            unset = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        }
        // The data rows hold "x.png" as a placeholder, replaced here by a path in the temporary
        // directory whose absence can be checked after the run.
        for (QString& a : argumentos)
            if (a == "x.png") a = dir_.filePath("nao-deve-existir.png");
        const Run r = runHost(argumentos, env, unset);
        // Strictly positive: a crash or a timeout gives -1 and must not pass for a reported
        // failure.
        QVERIFY2(r.exitCode > 0, qPrintable(QString::number(r.exitCode) + r.err));
        const QStringList lines = hostLines(r.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(mensagem), qPrintable(lines.first()));
        QVERIFY(!QFile::exists(dir_.filePath("nao-deve-existir.png")));
        const QString pw = password();
        QVERIFY(pw.isEmpty() || !r.err.contains(pw));
    }
};

QTEST_MAIN(TestHost)
#include "tst_host.moc"
