// The installation settings file: read from $SUPRIMENTOS_SETTINGS, cached until reload(),
// defaults when the file or a key is missing.
#include "platform/Settings.h"

#include <QTemporaryDir>
#include <QTest>

namespace settings = plat::settings;

// Checks the settings functions against small INI files written into a temporary directory. A test
// writes a file, points SUPRIMENTOS_SETTINGS at it through use(), which also reloads, and compares
// what value() and integrationTimeoutMs() give back. The variable stays set after a test ends, so
// a test that reads keys has to call use() first.
class TstSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Opening WriteOnly truncates, so writing the same name again replaces the file. f closes on
    // return, which flushes the content before a caller reads it.
    QString write(const QString& name, const QByteArray& content) {
        const QString file = dir_.filePath(name);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
        f.write(content);
        return file;
    }
    void use(const QString& file) {
        qputenv("SUPRIMENTOS_SETTINGS", file.toUtf8());
        settings::reload();
    }

private slots:
    void defaultPath() {
        qunsetenv("SUPRIMENTOS_SETTINGS");
        QCOMPARE(settings::path(), "/etc/suprimentos/suprimentos.ini");
        // A variable that is set but empty counts as not set.
        qputenv("SUPRIMENTOS_SETTINGS", "");
        QCOMPARE(settings::path(), "/etc/suprimentos/suprimentos.ini");
    }

    void readsKeysInAnyCase() {
        use(write(
            "a.ini",
            "[database]\npassword=p1\nrole_password=\"x,y;z\"\n[Integration]\ntimeout_ms=1500\n"));
        QCOMPARE(settings::value("database/password").toString(), "p1");
        // The quotes in the file matter: unquoted, QSettings would split the value at the comma
        // and start a comment at the semicolon.
        QCOMPARE(settings::value("DATABASE/Role_Password").toString(), "x,y;z");
        QCOMPARE(settings::integrationTimeoutMs(), 1500);
        QCOMPARE(settings::value("database/missing", "d").toString(), "d");
    }

    void cachedUntilReload() {
        const QString file = write("b.ini", "[database]\npassword=old\n");
        use(file);
        QCOMPARE(settings::value("database/password").toString(), "old");
        write("b.ini",
              "[database]\npassword=newer\n");  // another size: QSettings trusts size and time
        QCOMPARE(settings::value("database/password").toString(), "old");
        settings::reload();
        QCOMPARE(settings::value("database/password").toString(), "newer");
    }

    void missingFileOrBadValuesGiveDefaults() {
        use(dir_.filePath("absent.ini"));
        QVERIFY(!settings::value("database/password").isValid());
        QCOMPARE(settings::integrationTimeoutMs(), 30000);
        // -5 is a number but no usable timeout, and "soon" below is no number; both end at 30000.
        use(write("c.ini", "[integration]\ntimeout_ms=-5\n"));
        QCOMPARE(settings::integrationTimeoutMs(), 30000);
        use(write("d.ini", "[integration]\ntimeout_ms=soon\n"));
        QCOMPARE(settings::integrationTimeoutMs(), 30000);
    }

    void neverWritesTheFile() {
        const QByteArray content = "[database]\npassword = p1\n; a comment\n";
        const QString file = write("e.ini", content);
        use(file);
        QCOMPARE(settings::value("database/password").toString(), "p1");
        settings::reload();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A byte comparison, because QSettings rewriting the file would lose the comment line and
        // the blanks around the equals sign.
        QCOMPARE(f.readAll(), content);
    }
};

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
