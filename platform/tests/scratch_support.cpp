/*
 * Builds and tears down the scratch tables and sessions of the platform tests. Sessions::open
 * creates the database first, then the tables, then the second login and, on request, the
 * component; close undoes this in reverse. The SQL helpers end the whole process through qFatal on
 * an error, so callers get no failure to handle.
 */
#include "platform/tests/scratch_support.h"

#include "tests/support/DataBase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace supr::test::scratch {

void exec(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

QVariant scalar(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    // A query without rows is fatal too, while a NULL in the first column comes back as a null
    // QVariant.
    if (!q.exec(sql) || !q.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0);
}

int countItems(const QSqlDatabase& c, const QString& where) {
    // The condition is pasted in as SQL, so an empty one leaves a bare WHERE, a syntax error that
    // ends the run.
    return scalar(c, QStringLiteral("SELECT count(*) FROM public.scratch_item WHERE ") + where)
        .toInt();
}

void Sessions::open(bool withDataBase) {
    tdb = new supr::test::TestDatabase;
    createTables(*tdb);
    host = tdb->connection();
    other = tdb->openSession(QStringLiteral("other"));
    // The raw pointer takes over ownership here; close deletes it.
    if (withDataBase) db = dataBase(*tdb).release();
}

void Sessions::close() {
    delete db;
    db = nullptr;
    // Drops the handles before the database they came from is deleted.
    host = other = QSqlDatabase();
    delete tdb;
    tdb = nullptr;
}

void createTables(supr::test::TestDatabase& db) {
    const QString dba = qEnvironmentVariable("SUPRIMENTOS_DBA_USER");
    QSqlDatabase c = db.connection();
    const QString name = QStringLiteral("scratch_dba");
    if (!dba.isEmpty()) {
        // The explicit name keeps Qt's default connection from being replaced.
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
    // A record with the kinds of columns the server stores otherwise than they were written
    // (padded text, rounded numbers, whole-second timestamps) and an audit column a trigger
    // fills on every update.
    exec(c,
         QStringLiteral("CREATE TABLE public.scratch_ficha (id integer PRIMARY KEY, codigo char(6),"
                        " nome varchar(40), valor numeric(12,2), dia date, quando timestamp(0),"
                        " obs varchar(40), extra varchar(20), usuario_alteracao varchar(60))"));
    // clock_timestamp() advances within a transaction, unlike now(), so repeated updates in one
    // transaction get fresh values.
    exec(c, QStringLiteral(
                "CREATE FUNCTION public.scratch_ficha_auditoria() RETURNS trigger LANGUAGE plpgsql"
                " AS $$ BEGIN NEW.usuario_alteracao := session_user || clock_timestamp();"
                " RETURN NEW; END $$"));
    exec(c, QStringLiteral("CREATE TRIGGER tg_scratch_ficha BEFORE UPDATE ON public.scratch_ficha"
                           " FOR EACH ROW EXECUTE FUNCTION public.scratch_ficha_auditoria()"));
    exec(c, QStringLiteral("GRANT ALL ON public.scratch_ficha TO PUBLIC"));
    if (!dba.isEmpty()) {
        c.close();
        // removeDatabase warns that the connection is still in use while a copy of its handle
        // exists.
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

}  // namespace supr::test::scratch
