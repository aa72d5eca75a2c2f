#include "tests/support/TestDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace supr::test {

namespace {

[[noreturn]] void fail(const QString& line) {
    std::fprintf(stderr, "TestDatabase: %s\n", qPrintable(line));
    std::fflush(stderr);
    std::exit(2);
}

QString env(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        fail(QStringLiteral("%1 is not set: run eval \"$(scripts/db)\" first")
                 .arg(QLatin1String(name)));
    return value;
}

QString quoted(const QString& identifier) {
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// The DBA's session on the maintenance database, which creates and drops the clones.
class AdminSession {
public:
    AdminSession()
        : name_(QStringLiteral("supr_test_admin_%1").arg(QRandomGenerator::global()->generate())) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(env("SUPRIMENTOS_DBA_USER"));
        if (!db.open())
            fail(QStringLiteral("cannot reach the suite's cluster (%1): run scripts/db first")
                     .arg(db.lastError().text().simplified()));
    }
    ~AdminSession() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // Clones of test programs that died before their destructor (a crash, a fatal test
    // error) would pile up: drop those whose process is gone and nobody is connected to.
    void dropAbandonedClones() const {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname ~ '^zelta_t[0-9]+_'"));
        QStringList abandoned;
        while (q.next()) {
            const QString name = q.value(0).toString();
            const qint64 pid = name.section(QLatin1Char('_'), 1, 1).mid(1).toLongLong();
            if (pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH) abandoned << name;
        }
        for (const QString& name : abandoned)
            exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted(name)));
    }
    QSqlError exec(const QString& sql) const {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.exec(sql);
        return q.lastError();
    }

private:
    QString name_;
};

// Opens a session on the clone as the suite's host does: the login and the password come
// from libpq's environment (PGHOST, PGPORT, PGUSER, PGPASSFILE), only the database is ours.
QSqlDatabase openHostSession(const QString& database, const QString& connectionName) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setDatabaseName(database);
    if (!db.open())
        fail(QStringLiteral("cannot open %1 as the host user: %2")
                 .arg(database, db.lastError().text().simplified()));
    for (const QString& sql : {QStringLiteral("select zelta.set_nls_parameters()"),
                               QStringLiteral("select zelta$pkg_zelta.set_empresa(1)")}) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            fail(QStringLiteral("%1 failed: %2").arg(sql, q.lastError().text().simplified()));
    }
    return db;
}

}  // namespace

TestDatabase::TestDatabase(const QString& connectionName) : conn_(connectionName) {
    env("PGHOST");
    env("PGUSER");
    const QString templateDb = env("SUPRIMENTOS_TEMPLATE_DB");
    static QAtomicInt counter;
    db_ = QStringLiteral("zelta_t%1_%2_%3")
              .arg(QCoreApplication::applicationPid())
              .arg(counter.fetchAndAddRelaxed(1))
              .arg(QDateTime::currentMSecsSinceEpoch() % 100000000);

    // scripts/db may be swapping the template while we clone it, or another clone is being
    // made from it at this instant: both pass within seconds.
    AdminSession admin;
    admin.dropAbandonedClones();
    QSqlError err;
    for (int attempt = 0; attempt < 60; ++attempt) {
        err = admin.exec(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(quoted(db_), quoted(templateDb)));
        if (!err.isValid()) break;
        QThread::msleep(500);
    }
    if (err.isValid())
        fail(QStringLiteral("cannot clone %1: %2").arg(templateDb, err.text().simplified()));

    openHostSession(db_, conn_);
}

TestDatabase::~TestDatabase() {
    for (const QString& name : extra_ + QStringList{conn_}) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    AdminSession admin;
    const QSqlError err =
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(db_)));
    if (err.isValid())
        std::fprintf(stderr, "TestDatabase: could not drop %s: %s\n", qPrintable(db_),
                     qPrintable(err.text()));
}

QString TestDatabase::databaseName() const {
    return db_;
}

QString TestDatabase::connectionName() const {
    return conn_;
}

QSqlDatabase TestDatabase::connection() const {
    return QSqlDatabase::database(conn_, false);
}

QSqlDatabase TestDatabase::openSession(const QString& connectionName) {
    extra_ << connectionName;
    return openHostSession(db_, connectionName);
}

}  // namespace supr::test
