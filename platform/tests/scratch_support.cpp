#include "scratch_support.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace scratch {

void exec(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

QVariant scalar(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql) || !q.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0);
}

int countItems(const QSqlDatabase& c, const QString& where) {
    return scalar(c, QStringLiteral("SELECT count(*) FROM public.scratch_item WHERE ") + where)
        .toInt();
}

void Sessions::open() {
    tdb = new supr::test::TestDatabase;
    createTables(*tdb);
    host = tdb->connection();
    other = tdb->openSession(QStringLiteral("other"));
}

void Sessions::close() {
    host = other = QSqlDatabase();
    delete tdb;
    tdb = nullptr;
}

void createTables(supr::test::TestDatabase& db) {
    const QString dba = qEnvironmentVariable("SUPRIMENTOS_DBA_USER");
    QSqlDatabase c = db.connection();
    const QString name = QStringLiteral("scratch_dba");
    if (!dba.isEmpty()) {
        c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        c.setDatabaseName(db.databaseName());
        c.setUserName(dba);
        if (!c.open()) qFatal("DBA session: %s", qPrintable(c.lastError().text()));
    }
    exec(c,
         QStringLiteral(
             "CREATE TABLE public.scratch_item (id integer PRIMARY KEY, nome varchar(40),"
             " valor numeric(12,2) CHECK (valor >= 0), obs text, dados bytea, quando timestamp)"));
    exec(c, QStringLiteral("GRANT ALL ON public.scratch_item TO PUBLIC"));
    if (!dba.isEmpty()) {
        c.close();
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

}  // namespace scratch
