// suprimentos-host: stands in for the suite's host program. It opens the suite database
// the way the suite's hosts do, hands the session over to libsuprimentos.so and opens the
// module's main window.
//
// Connection: PostgreSQL's own environment (PGHOST, PGPORT, PGDATABASE, PGUSER; the
// password only through PGPASSFILE or PGPASSWORD, read by libpq itself). Options:
//   --library PATH     the module (default: libsuprimentos.so beside this program)
//   --company N        current company (default 1)
//   --language 1|2|3   Portuguese, Spanish, English (default 1)
//   --modal            run the main window modally (after the module's clock check)
//   --screenshot FILE  save the main window as PNG and exit
// Any failure ends with one line on stderr and a non-zero exit.
#include "../module/suprimentos.h"

#include <dlfcn.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <optional>

namespace {

const char* const kConnection = "suprimentos-host";

struct Failure {
    QString message;
};

[[noreturn]] void fail(const QString& message) {
    throw Failure{message};
}

// First non-empty line of a driver message (libpq's are multi-line).
QString firstLine(const QString& text) {
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty()) return line.trimmed();
    return QStringLiteral("unknown error");
}

struct Options {
    QString library;
    int company = 1;
    int language = 1;
    bool modal = false;
    QString screenshot;
};

Options parseOptions(const QStringList& args) {
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption library(QStringLiteral("library"), {}, QStringLiteral("path"));
    QCommandLineOption company(QStringLiteral("company"), {}, QStringLiteral("n"),
                               QStringLiteral("1"));
    QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("n"),
                                QStringLiteral("1"));
    QCommandLineOption modal(QStringLiteral("modal"));
    QCommandLineOption screenshot(QStringLiteral("screenshot"), {}, QStringLiteral("file"));
    p.addOptions({library, company, language, modal, screenshot});
    if (!p.parse(args)) fail(p.errorText());
    if (!p.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first()));
    Options o;
    o.library = p.value(library);
    bool ok = false;
    o.company = p.value(company).toInt(&ok);
    if (!ok || o.company < 1) fail(QStringLiteral("--company needs a positive company code"));
    o.language = p.value(language).toInt(&ok);
    if (!ok || o.language < 1 || o.language > 3)
        fail(QStringLiteral("--language must be 1 (Portuguese), 2 (Spanish) or 3 (English)"));
    o.modal = p.isSet(modal);
    o.screenshot = p.value(screenshot);
    if (p.isSet(screenshot) && o.screenshot.isEmpty())
        fail(QStringLiteral("--screenshot needs a file name"));
    return o;
}

bool haveDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void exec(QSqlQuery& q, const QString& sql, const QVariantList& values = {}) {
    if (!q.prepare(sql)) fail(QStringLiteral("database: %1").arg(firstLine(q.lastError().text())));
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) fail(QStringLiteral("database: %1").arg(firstLine(q.lastError().text())));
}

// Opens the connection as the suite's hosts do and leaves the module's "*BDE*" rows.
void openSession(const Options& o) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        fail(QStringLiteral("the Qt PostgreSQL driver (QPSQL) is not installed"));
    // Nothing set on the connection: libpq reads PGHOST, PGPORT, PGDATABASE, PGUSER and the
    // password (PGPASSFILE/PGPASSWORD) itself, so the password never passes through here.
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QLatin1String(kConnection));
    if (!db.open())
        fail(QStringLiteral("cannot connect to the database: %1")
                 .arg(firstLine(db.lastError().text())));

    QSqlQuery q(db);
    exec(q, QStringLiteral("select zelta.set_nls_parameters()"));
    exec(q, QStringLiteral("select \"zelta$pkg_zelta\".set_empresa(?)"), {o.company});

    exec(q, QStringLiteral("select current_database(), session_user, "
                           "coalesce(inet_server_port()::text, current_setting('port'))"));
    q.next();
    const QString database = q.value(0).toString();
    const QString user = q.value(1).toString().toUpper();
    const QString port = qEnvironmentVariableIsEmpty("PGPORT") ? q.value(2).toString()
                                                               : qEnvironmentVariable("PGPORT");
    const QString server = qEnvironmentVariable("PGHOST", QStringLiteral("localhost"));

    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("*BDE*SERVER NAME"), server},
        {QStringLiteral("*BDE*DATABASE NAME"), database},
        {QStringLiteral("*BDE*USER NAME"), user},
        {QStringLiteral("*BDE*PORT"), port},
        {QStringLiteral("*BDE*LANGUAGE"), QString::number(o.language)},
        {QStringLiteral("*BDE*DEFAULT COMPANY"), QString::number(o.company)},
    };
    int order = 0;
    for (const auto& [name, value] : rows)
        exec(q,
             QStringLiteral(
                 "insert into zelta.zelta_session (name, c_value, n_value) values (?, ?, ?)"),
             {name, value, ++order});
}

void closeSession() {
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(kConnection), false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
}

// The loaded module; LibExit runs before dlclose on every path once it is resolved.
class Module {
public:
    explicit Module(const QString& path) {
        handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            fail(QStringLiteral("cannot load %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(handle_, "DBSync"));
        executaMaterial = reinterpret_cast<ExecutaMaterialFn>(dlsym(handle_, "executa_material"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(handle_, "LibExit"));
        if (!dbSync || !executaMaterial || !libExit) {
            QString missing = !dbSync            ? "DBSync"
                              : !executaMaterial ? "executa_material"
                                                 : "LibExit";
            unload();
            fail(QStringLiteral("%1 does not export %2").arg(path, missing));
        }
    }
    ~Module() { unload(); }

    DBSyncFn dbSync = nullptr;
    ExecutaMaterialFn executaMaterial = nullptr;
    LibExitFn libExit = nullptr;

private:
    void unload() {
        if (libExit) libExit();
        libExit = nullptr;
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
    }
    void* handle_ = nullptr;
};

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Material") && w->isVisible()) return w;
    return nullptr;
}

int run(QApplication& app, const Options& o) {
    const QString library = o.library.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                      QStringLiteral("/libsuprimentos.so")
                                                : o.library;
    if (!QFileInfo(library).isFile()) fail(QStringLiteral("library not found: %1").arg(library));

    openSession(o);
    Module module(library);

    try {
        module.dbSync(nullptr, const_cast<char*>(kConnection), nullptr);
    } catch (const std::exception& e) {
        fail(QStringLiteral("DBSync failed: %1").arg(QString::fromUtf8(e.what())));
    }

    std::optional<QString> shotError;
    if (!o.screenshot.isEmpty()) {
        // Armed before the window opens: it fires inside the modal loop as well.
        QTimer::singleShot(300, &app, [&] {
            QWidget* w = mainWindow();
            if (!w)
                shotError = QStringLiteral("the main window F_Material did not appear");
            else if (!w->grab().save(o.screenshot, "PNG"))
                shotError = QStringLiteral("cannot write %1").arg(o.screenshot);
            if (w)
                w->close();
            else
                app.quit();
        });
    }

    try {
        module.executaMaterial(nullptr, o.modal ? 1 : 0);
    } catch (const std::exception& e) {
        fail(QStringLiteral("executa_material failed: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!o.modal && mainWindow()) app.exec();
    if (shotError) fail(*shotError);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    try {
        const Options o = parseOptions(args);
        if (!haveDisplay()) {
            if (o.screenshot.isEmpty())
                fail(QStringLiteral(
                    "no display: set DISPLAY (or WAYLAND_DISPLAY), or use --screenshot FILE"));
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QApplication app(argc, argv);
        int rc = 1;
        try {
            rc = run(app, o);
        } catch (...) {
            closeSession();
            throw;
        }
        closeSession();
        return rc;
    } catch (const Failure& f) {
        std::fprintf(stderr, "suprimentos-host: %s\n", qPrintable(f.message));
        return 1;
    }
}
