#pragma once
// A suite database of the test program's own, cloned from the template that scripts/db
// builds, so that test programs can run in parallel and each starts from the demo data.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace supr::test {

class TestDatabase {
public:
    // Creates the clone and opens a Qt SQL connection to it named connectionName, as the
    // host opens its connection (login user from PGUSER, password through libpq's
    // PGPASSFILE/PGPASSWORD). Fails the test program with a clear message when the
    // cluster is not reachable.
    explicit TestDatabase(const QString& connectionName = QStringLiteral("host"));
    ~TestDatabase();  // closes every connection it opened and drops the clone

    QString databaseName() const;
    QString connectionName() const;
    QSqlDatabase connection() const;
    // Another login session to the same database (e.g. to watch what a second session sees).
    QSqlDatabase openSession(const QString& connectionName);

private:
    QString db_;
    QString conn_;
    QStringList extra_;
};

}  // namespace supr::test
