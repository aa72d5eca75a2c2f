// Posting families, groups and materials to the integration service: a real suite
// database (the log written through the module's second session) and a real HTTP server
// on 127.0.0.1 standing in for the service.
#include "integration/WebhooksApiConn.h"
#include "integration/WebhooksApiFamilia.h"
#include "integration/WebhooksApiGrupo.h"
#include "integration/WebhooksApiProdutos.h"
#include "platform/Database.h"
#include "platform/Settings.h"
#include "tests/support/DataBase.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

// pointAt() stores both credentials with blanks around them, and the Authorization check expects
// them without. cleanup() splices Senha into a LIKE pattern, so it must stay free of %, _ and
// quotes to be matched as plain text.
const QString Usuario = QStringLiteral("integrador");
const QString Senha = QStringLiteral("S3nh@-Nunca-Registrada");
const QString ForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Dalvessa ERP! Campos esperados: status e message, "
    "por favor verifique!");

// One row of zelta_mat.integracao_log as logRows() reads it. The time stamp stays text because the
// cases check its written form, and idResolve stays a QVariant so that a null pointer can be told
// from a number.
struct LogRow {
    qint64 id = 0;
    qint64 recurso = 0;
    QString timestamp, identificador, chave, situacao, envio, retorno, mensagem;
    // 1 marks a row still pending and 0 a settled one. The start value is neither, so a row that
    // was not filled from the table matches no expectation.
    int resolve = -1;
    QVariant idResolve;
};

// The error object the module is expected to log or return. errorCode is 404 whatever the HTTP
// status was: an empty 403 answer gives errorCode "404" with the message "403 : Permissão negada".
// The message goes in unescaped, so it must hold no quotes or backslashes.
QString erroObjeto(const QString& mensagem) {
    return QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"%1"})").arg(mensagem);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and feeds a case from the slot of
// the same name ending in _data. The database lives for the whole suite, while log, resource
// settings, service address and HTTP server are set afresh before each case and each data row.
class TstPosting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectionIsASessionOfItsOwnWithTheRole();
    void acceptedAnswerGivesOkAndOneConcludedRow_data();
    void acceptedAnswerGivesOkAndOneConcludedRow();
    void okResolvesEarlierPendingRowsAndLeavesPointer();
    void refusalLeavesTwoRows_data();
    void refusalLeavesTwoRows();
    void httpErrorStatusIsLoggedWithItsOutcome_data();
    void httpErrorStatusIsLoggedWithItsOutcome();
    void answerWithoutStatusAndMessage();
    void documentMembersInOrderWithTheirTypes_data();
    void documentMembersInOrderWithTheirTypes();
    void nullColumnsBecomeEmptyTextAndZero();
    void nonNumericKeyIsLookedUpAsZero();
    void resourceWithoutServiceNameUsesItsOwnName();
    void recordNotFound_data();
    void recordNotFound();
    void resourceNotConfiguredPostsNothing();
    void disconnectedDatabaseIsReported_data();
    void disconnectedDatabaseIsReported();
    void logRowThatCannotBeWrittenChangesNothing();
    void serviceRowMissingGivesErrorObject();
    void closedPortIsConnectionRefused();
    void silentServerTimesOutAndTheCallReturns();
    void untrustedCertificateFailsTheExchange();
    void rolledBackSaveKeepsItsLogRows();

private:
    void exec(const QString& sql);
    QVariant scalar(const QString& sql);
    QList<LogRow> logRows();
    void writeSettings(int timeoutMs);
    void pointAt(const QString& baseUrl);
    QString post(const QString& modulo, const QStringList& chaves,
                 const QString& op = QStringLiteral("I"),
                 const QString& jsonRetorno = QStringLiteral("N"));

    // Declared before db1_, which is built from it: members are destroyed in reverse order, so
    // db1_ goes first.
    std::unique_ptr<supr::test::TestDatabase> tdb_;
    std::unique_ptr<plat::Database> db1_;
    QTemporaryDir dir_;
    // The installation's settings, copied before SUPRIMENTOS_SETTINGS is pointed at the test's own
    // file. writeSettings() starts from this copy on every call.
    QMap<QString, QVariant> baseSettings_;
    // Replaced in init(), so the request list and the queued answers of one case do not reach the
    // next.
    std::unique_ptr<HttpTestServer> server_;
};

// Runs on the test database's own connection, not on db1_, so the statement stays outside any
// transaction a case opens there. QFAIL records the failure and returns from this helper; the
// calling case goes on with its next line.
void TstPosting::exec(const QString& sql) {
    QSqlQuery q(tdb_->connection());
    if (!q.exec(sql)) QFAIL(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()));
}

// First column of the first row. A failed statement and an empty result both give an invalid
// QVariant, which reads as 0 or as empty text.
QVariant TstPosting::scalar(const QString& sql) {
    QSqlQuery q(tdb_->connection());
    if (!q.exec(sql) || !q.next()) return {};
    return q.value(0);
}

// Rows come back by ascending id. The ids are drawn from a sequence, so the last row is the
// newest, and the cases rely on that when they index the list. The value() positions below follow
// the order of the select list.
QList<LogRow> TstPosting::logRows() {
    QList<LogRow> rows;
    QSqlQuery q(tdb_->connection());
    q.exec(QStringLiteral(
        "select id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"
        " situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao,"
        " id_resolve_integracao from zelta_mat.integracao_log order by id_integracao_log"));
    while (q.next()) {
        LogRow r;
        r.id = q.value(0).toLongLong();
        r.recurso = q.value(1).toLongLong();
        r.timestamp = q.value(2).toString();
        r.identificador = q.value(3).toString();
        r.chave = q.value(4).toString();
        r.situacao = q.value(5).toString();
        r.envio = q.value(6).toString();
        r.retorno = q.value(7).toString();
        r.mensagem = q.value(8).toString();
        // A null column would also read as 0 here, the value of a settled row.
        r.resolve = q.value(9).toInt();
        // Kept as it comes, so that isNull() still shows whether a later exchange settled this
        // row.
        r.idResolve = q.value(10);
        rows << r;
    }
    return rows;
}

// A settings file of the test's own: the installation's values plus the time-out.
void TstPosting::writeSettings(int timeoutMs) {
    const QString path = dir_.filePath(QStringLiteral("suprimentos.ini"));
    {
        // The inner block ends the life of this object before reload(): QSettings writes its
        // pending changes to disk at the latest when it is destroyed.
        QSettings out(path, QSettings::IniFormat);
        // The file is reused between calls, so keys from an earlier call are dropped first.
        out.clear();
        for (auto it = baseSettings_.cbegin(); it != baseSettings_.cend(); ++it)
            out.setValue(it.key(), it.value());
        // Set after the copied values so that it wins over a time-out the installation may hold.
        out.setValue(QStringLiteral("integration/timeout_ms"), timeoutMs);
    }
    // The path has to be in the environment before reload(), which is what makes the new values
    // count.
    qputenv("SUPRIMENTOS_SETTINGS", path.toLocal8Bit());
    plat::settings::reload();
}

// Gives service row 1 the address and credentials for the next exchange. init() calls it before
// each case, so a case may change or null the URL without putting it back.
void TstPosting::pointAt(const QString& baseUrl) {
    QSqlQuery q(tdb_->connection());
    q.prepare(
        QStringLiteral("update zelta_mat.integracao_api set url = :url, usuario = :u, senha = :s"
                       " where id_integracao_api = 1"));
    q.bindValue(QStringLiteral(":url"), baseUrl);
    // The blanks around user and password are deliberate: the Authorization header is expected to
    // carry both trimmed.
    q.bindValue(QStringLiteral(":u"), QStringLiteral("  ") + Usuario + QStringLiteral(" "));
    q.bindValue(QStringLiteral(":s"), QStringLiteral(" ") + Senha + QStringLiteral("  "));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Calls the posting method that belongs to the module name, on a fresh object each time.
// QStringList::value() gives empty text for a missing key instead of reading past the end.
QString TstPosting::post(const QString& modulo, const QStringList& chaves, const QString& op,
                         const QString& jsonRetorno) {
    if (modulo == u"Familia") return TFamilia().Post_Familia(chaves.value(0), op, jsonRetorno);
    // A group takes two keys, family first and then group.
    if (modulo == u"Grupo")
        return TGrupo().Post_Grupo(chaves.value(0), chaves.value(1), op, jsonRetorno);
    if (modulo == u"Produto") return TProdutos().Post_Produto(chaves.value(0), op, jsonRetorno);
    // Any other name lands here. The data rows use "ProdutoNovo", so a misspelt module would run
    // this method rather than fail.
    return TProdutos().Post_Produto_Novo(chaves.value(0), op, jsonRetorno);
}

// Order matters: the installed settings are read first, then replaced by the test's own file, and
// the database objects are made after that. A failure here makes Qt Test skip the cases.
void TstPosting::initTestCase() {
    QSettings installed(plat::settings::path(), QSettings::IniFormat);
    for (const QString& key : installed.allKeys()) baseSettings_.insert(key, installed.value(key));
    // The module opens its session under a database role, as
    // connectionIsASessionOfItsOwnWithTheRole() checks, and the password for it comes from the
    // installation.
    QVERIFY2(baseSettings_.contains(QStringLiteral("database/role_password")),
             "the installation settings hold no role password");
    QVERIFY(dir_.isValid());
    writeSettings(30000);

    tdb_ = std::make_unique<supr::test::TestDatabase>();
    db1_ = supr::test::dataBase(*tdb_);
    supr::test::passaParametros(*db1_, *tdb_);
}

// Brings back the common start: long time-out, new server, empty log, resources without history,
// service row aimed at the new server.
void TstPosting::init() {
    // Undoes the short time-out that silentServerTimesOutAndTheCallReturns() leaves in the
    // settings.
    writeSettings(30000);
    server_ = std::make_unique<HttpTestServer>();
    QVERIFY2(server_->start(), qPrintable(server_->errorText()));
    // The answer for cases that queue none. A case that enqueues one expects that answer instead.
    server_->setHandler([](const auto&) {
        return HttpCannedAnswer::json(200, R"({"status":"OK","message":"Integrado"})");
    });
    // Row counts in the cases are absolute, so the log must start empty.
    exec(QStringLiteral("delete from zelta_mat.integracao_log"));
    exec(QStringLiteral(
        "update zelta_mat.integracao_recurso set stored_procedure = lower(nome_recurso),"
        " ponteiro_integracao = null, ultima_mensagem = null"));
    // The trailing "/" is on purpose: requests are still expected at paths such as /api/familia,
    // with a single slash. It has to follow start(), since the address belongs to the running
    // server.
    pointAt(server_->baseUrl() + QStringLiteral("/api/"));
}

// The columns are joined through coalesce because in SQL one null would turn the whole text null,
// and a row with an empty column would drop out of the count.
void TstPosting::cleanup() {
    // The service's password never reaches the log, whatever the case did.
    const QVariant leaks =
        scalar(QStringLiteral("select count(*) from zelta_mat.integracao_log where "
                              "coalesce(json_envio,'')||coalesce(json_retorno,'')||"
                              "coalesce(mensagem_retorno,'')||coalesce(situacao,'') like '%") +
               Senha + QStringLiteral("%'"));
    QCOMPARE(leaks.toInt(), 0);
    server_.reset();
}

// Shows that the module talks to the same database as the rest of the suite but through a separate
// backend session. rolledBackSaveKeepsItsLogRows() depends on that separation.
void TstPosting::connectionIsASessionOfItsOwnWithTheRole() {
    TConexao conexao;
    QCOMPARE(conexao.objectName(), QStringLiteral("Conexao"));
    plat::Database& sessao = conexao.sessao();
    QVERIFY(sessao.connected());
    QVERIFY(sessao.databaseName().compare(QStringLiteral("Data_Base"), Qt::CaseInsensitive) != 0);
    // Opening the module's session must not take over the main database's alias: a lookup by that
    // alias still finds db1_.
    QCOMPARE(plat::Database::findByAlias(QStringLiteral("Data_Base")), db1_.get());

    // The backend process id identifies a PostgreSQL session. It is compared with the one scalar()
    // sees on the test's connection; a different number means a different session.
    QSqlQuery own(sessao.connection());
    QVERIFY(own.exec(QStringLiteral("select pg_backend_pid(), current_user, current_database()")) &&
            own.next());
    QVERIFY(own.value(0) != scalar(QStringLiteral("select pg_backend_pid()")));
    QCOMPARE(own.value(1).toString(), QStringLiteral("zelta_user"));
    QCOMPARE(own.value(2).toString(), tdb_->databaseName());
}

// The second row answers with "mensagem" and expects the log to show "message", so the member is
// renamed before the answer is stored. The third passes "S" as jsonRetorno and expects the whole
// JSON text back instead of the bare "OK".
void TstPosting::acceptedAnswerGivesOkAndOneConcludedRow_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("jsonRetorno");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("logged");
    const QByteArray en = R"({"status":"OK","message":"Integrado"})";
    const QByteArray pt = R"({"status":"OK","mensagem":"Integrado"})";
    QTest::newRow("status OK") << en << "N"
                               << "OK" << QString::fromUtf8(en);
    QTest::newRow("mensagem read as message") << pt << "N"
                                              << "OK" << QString::fromUtf8(en);
    QTest::newRow("whole answer asked for")
        << en << "S" << QString::fromUtf8(en) << QString::fromUtf8(en);
}

// Follows one successful exchange from end to end: the returned text, the request on the wire, the
// log row and the state of the resource.
void TstPosting::acceptedAnswerGivesOkAndOneConcludedRow() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, jsonRetorno);
    QFETCH(QString, expected);
    QFETCH(QString, logged);
    server_->enqueue(HttpCannedAnswer::json(200, answer));

    QCOMPARE(
        post(QStringLiteral("Familia"), {QStringLiteral("2")}, QStringLiteral("I"), jsonRetorno),
        expected);

    QCOMPARE(server_->requests().size(), 1);
    const auto& req = server_->requests().first();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.path, QByteArray("/api/familia"));  // the URL's trailing "/" dropped
    QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(req.header("Content-Encoding"), QByteArray("UTF-8"));
    QCOMPARE(req.header("Accept"),
             QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    QCOMPARE(req.header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    // Built from the unpadded constants, while the table holds them with blanks. The header
    // matches only if both were trimmed before encoding.
    QCOMPARE(req.header("Authorization"), "Basic " + (Usuario + ":" + Senha).toUtf8().toBase64());

    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    const LogRow& r = rows.first();
    // The resource ids used in these cases are 1 for families, 2 for groups and 3 for materials.
    QCOMPARE(r.recurso, 1);
    QCOMPARE(r.identificador, QStringLiteral("INCLUSÃO"));
    QCOMPARE(r.chave, QStringLiteral("2"));
    QCOMPARE(r.situacao, QStringLiteral("Integração Concluida"));
    QCOMPARE(r.resolve, 0);
    // The log must keep the document exactly as it was sent, byte for byte.
    QCOMPARE(r.envio.toUtf8(), req.body);
    QCOMPARE(r.retorno, logged);
    // On success both answer columns hold the same text. The two part ways for an answer without
    // status and message.
    QCOMPARE(r.mensagem, logged);
    // The stamp is stored as text, with two digits, two digits and a four-digit year before the
    // time, and the resource's pointer is compared with that same text.
    static const QRegularExpression stamp(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY2(stamp.match(r.timestamp).hasMatch(), qPrintable(r.timestamp));

    // Nothing earlier was pending: the resource's pointer moves to this exchange.
    QCOMPARE(scalar(QStringLiteral("select ponteiro_integracao from zelta_mat.integracao_recurso"
                                   " where id_integracao_recurso = 1"))
                 .toString(),
             r.timestamp);
    QCOMPARE(scalar(QStringLiteral("select ultima_mensagem from zelta_mat.integracao_recurso"
                                   " where id_integracao_recurso = 1"))
                 .toString(),
             QStringLiteral("Integração OK"));
}

void TstPosting::okResolvesEarlierPendingRowsAndLeavesPointer() {
    // Earlier rows, told apart by their mensagem_retorno: only "a" and "b" share the
    // resource, key and operation word of the coming exchange while still pending.
    exec(QStringLiteral(
        "insert into zelta_mat.integracao_log (id_integracao_log, id_integracao_recurso, "
        "identificador, chave,"
        " situacao, resolve_integracao, mensagem_retorno)"
        " select nextval('zelta_mat.sq_integracao_log'), r, i, c, 'anterior', p, m from (values"
        " (1, 'INCLUSÃO', '2', 1, 'a'), (1, 'INCLUSÃO', '2', 1, 'b'), (1, 'ALTERAÇÃO', '2', 1, "
        "'c'),"
        " (1, 'INCLUSÃO', '3', 1, 'd'), (2, 'INCLUSÃO', '2', 1, 'e'), (1, 'INCLUSÃO', '2', 0, 'f'))"
        " as v(r, i, c, p, m) order by m"));
    // A known pointer and message, so that the end of the case can tell "left alone" from "written
    // again".
    exec(QStringLiteral(
        "update zelta_mat.integracao_recurso set ponteiro_integracao = '01/01/2020 08:00:00',"
        " ultima_mensagem = 'anterior' where id_integracao_recurso = 1"));

    QCOMPARE(post(QStringLiteral("Familia"), {QStringLiteral("2")}), QStringLiteral("OK"));

    const auto rows = logRows();
    // The six prepared rows plus the one from this exchange.
    QCOMPARE(rows.size(), 7);
    const LogRow& novo = rows.last();
    QCOMPARE(novo.situacao, QStringLiteral("Integração Concluida"));
    // Expected outcome: a and b become settled and point at the new row; c, d and e differ in
    // operation, key or resource and stay pending; f was settled beforehand, so it stays 0 and
    // gains no pointer.
    for (const LogRow& r : rows.mid(0, 6)) {
        const bool sameKeyAndWord = r.mensagem == u"a" || r.mensagem == u"b";
        // The conditional operator binds weaker than ||, so this reads as (a, b or f) ? 0 : 1.
        QCOMPARE(r.resolve, sameKeyAndWord || r.mensagem == u"f" ? 0 : 1);
        QCOMPARE(r.idResolve.isNull(), !sameKeyAndWord);
        if (sameKeyAndWord) QCOMPARE(r.idResolve.toLongLong(), novo.id);
    }
    // With earlier rows pending, a success settles them but does not move the pointer. In
    // acceptedAnswerGivesOkAndOneConcludedRow(), where nothing was pending, it does move.
    QCOMPARE(scalar(QStringLiteral("select ponteiro_integracao||'|'||ultima_mensagem from"
                                   " zelta_mat.integracao_recurso where id_integracao_recurso = 1"))
                 .toString(),
             QStringLiteral("01/01/2020 08:00:00|anterior"));
}

// Answers that arrive with HTTP 200 and still count as refusals. The status is compared with its
// case, so "ok" is not "OK". The last row is an array holding both words: it gets past a search
// for the names but has no members to read.
void TstPosting::refusalLeavesTwoRows_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("firstLogged");
    QTest::newRow("status in another case")
        << QByteArray(R"({"status":"ok","message":"Recusado"})") << "Recusado"
        << R"({"status":"ok","message":"Recusado"})";
    QTest::newRow("refusal in Portuguese")
        << QStringLiteral(R"({"status":"ERRO","mensagem":"Família já existe"})").toUtf8()
        << "Família já existe"
        << R"({"status":"ERRO","message":"Família já existe"})";
    QTest::newRow("refusal without message member")
        << QByteArray(R"({"status":"ERRO","detail":"no message here"})")
        << "O serviço de integração recusou o documento sem informar o motivo."
        << R"({"status":"ERRO","detail":"no message here"})";
    QTest::newRow("both words but not an object")
        << QByteArray(R"(["status","message"])")
        << "A resposta do serviço de integração não é um objeto JSON."
        << R"(["status","message"])";
}

// A refusal is logged twice: first the exchange itself, which did reach the service, then a
// pending row carrying the reason. The caller gets the reason alone.
void TstPosting::refusalLeavesTwoRows() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, expected);
    QFETCH(QString, firstLogged);
    server_->enqueue(HttpCannedAnswer::json(200, answer));

    QCOMPARE(post(QStringLiteral("Produto"), {QStringLiteral("2001")}, QStringLiteral("U")),
             expected);

    QCOMPARE(server_->requests().size(), 1);
    QCOMPARE(server_->requests().first().method,
             QByteArray("POST"));  // changed records are posted too
    const auto rows = logRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].recurso, 3);
    QCOMPARE(rows[0].identificador, QStringLiteral("ALTERAÇÃO"));
    QCOMPARE(rows[0].situacao, QStringLiteral("Integração Concluida"));
    // The first row is settled although the service said no, because it records the HTTP exchange.
    // The second row is the one left open for a later success to settle.
    QCOMPARE(rows[0].resolve, 0);
    QCOMPARE(rows[0].retorno, firstLogged);
    QCOMPARE(rows[1].identificador, QStringLiteral("ALTERAÇÃO"));
    QCOMPARE(rows[1].chave, QStringLiteral("2001"));
    QCOMPARE(rows[1].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    QCOMPARE(rows[1].resolve, 1);
    // Here the reason is wrapped in the error object, while the call returned it bare.
    QCOMPARE(rows[1].retorno, erroObjeto(expected));
    QCOMPARE(rows[1].mensagem, erroObjeto(expected));
}

// The outcome follows the status code: 404, 403 and 302 are left pending on the client side, 503
// on the server side, and 450 has no known outcome. A body with text is returned as it came; the
// 403 body of two blanks counts as empty and is replaced by an error object.
void TstPosting::httpErrorStatusIsLoggedWithItsOutcome_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("situacao");
    QTest::newRow("404") << 404 << QByteArray(R"({"erro":"rota"})") << R"({"erro":"rota"})"
                         << "Integração Pendente (Cliente)";
    QTest::newRow("503") << 503 << QByteArray("fora do ar") << "fora do ar"
                         << "Integração Pendente (Servidor)";
    QTest::newRow("450") << 450 << QByteArray("bloqueado") << "bloqueado"
                         << "ERRO DESCONHECIDO";
    QTest::newRow("403 empty") << 403 << QByteArray("  ")
                               << erroObjeto(QStringLiteral("403 : Permissão negada"))
                               << "Integração Pendente (Cliente)";
    QTest::newRow("redirect not followed")
        << 302 << QByteArray() << erroObjeto(QStringLiteral("302 : Test"))
        << "Integração Pendente (Cliente)";
}

void TstPosting::httpErrorStatusIsLoggedWithItsOutcome() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QFETCH(QString, situacao);
    HttpCannedAnswer a = HttpCannedAnswer::json(status, body);
    // Sent with every row, though it matters for the 302: following it would show up as a second
    // request in the count below.
    a.extraHeaders.append({"Location", (server_->baseUrl() + "/outro").toLatin1()});
    server_->enqueue(a);

    QCOMPARE(post(QStringLiteral("Grupo"), {QStringLiteral("3"), QStringLiteral("2")}), expected);

    QCOMPARE(server_->requests().size(), 1);
    QCOMPARE(server_->requests().first().path, QByteArray("/api/grupos"));
    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].recurso, 2);
    // The call passed family 3 and group 2; the log keeps the group code alone.
    QCOMPARE(rows[0].chave, QStringLiteral("2"));
    QCOMPARE(rows[0].situacao, situacao);
    QCOMPARE(rows[0].resolve, 1);
    QCOMPARE(rows[0].retorno, expected);
    // A failed exchange still updates the resource's last message, though no earlier success
    // exists.
    QCOMPARE(scalar(QStringLiteral("select ultima_mensagem from zelta_mat.integracao_recurso"
                                   " where id_integracao_recurso = 2"))
                 .toString(),
             QStringLiteral("Integração com pendências"));
}

// An answer with neither name is no verdict at all. The caller gets the fixed explanation, and the
// log keeps the raw answer in one column and the explanation in the other. One row is written, not
// the two of a refusal.
void TstPosting::answerWithoutStatusAndMessage() {
    const QByteArray answer = R"({"resultado":"gravado"})";
    server_->enqueue(HttpCannedAnswer::json(200, answer));

    QCOMPARE(post(QStringLiteral("Familia"), {QStringLiteral("1")}), ForaDoPadrao);

    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));  // logged as 404
    QCOMPARE(rows[0].resolve, 1);
    QCOMPARE(rows[0].retorno, QString::fromUtf8(answer));
    QCOMPARE(rows[0].mensagem, ForaDoPadrao);
}

// id_integracao is the record's own code: for group 2 of family 3 it is 2. The last row is called
// with key 3 but sends 2002.
void TstPosting::documentMembersInOrderWithTheirTypes_data() {
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QStringList>("chaves");
    QTest::addColumn<QString>("expected");
    QTest::newRow("family") << "Familia" << QStringList{"3"}
                            << R"({"documento":"Familia","operacao":"insert","id_integracao":3,)"
                               R"("dados":{"codigo_familia":3,"descricao":"Produtos Acabados"}})";
    QTest::newRow("group")
        << "Grupo" << QStringList{"3", "2"}
        << R"({"documento":"Grupos","operacao":"insert","id_integracao":2,)"
           R"("dados":{"codigo_familia":3,"codigo_grupo":2,"descricao":"Leites e bebidas lácteas"}})";
    QTest::newRow("material")
        << "Produto" << QStringList{"2002"}
        << R"({"documento":"Produtos","operacao":"insert","id_integracao":2002,)"
           R"("dados":{"codigo_produto":2002,"nome":"LEITE UHT INTEGRAL","tipo":"P",)"
           R"("codigo_unidade_medida":"LT","codigo_almoxarifado":1,"codigo_familia":3,)"
           R"("codigo_grupo":2}})";
    // Unlike the material above, codigo_produto goes out as text here ("2002", not 2002), while
    // id_integracao stays a number.
    QTest::newRow("product row")
        << "ProdutoNovo" << QStringList{"3"}
        << R"({"documento":"Produtos","operacao":"insert","id_integracao":2002,)"
           R"("dados":{"codigo_produto":"2002","nome":"LEITE UHT INTEGRAL 1L","tipo":"P",)"
           R"("codigo_unidade_medida":"LT","codigo_almoxarifado":1,"codigo_familia":3,)"
           R"("codigo_grupo":2}})";
}

void TstPosting::documentMembersInOrderWithTheirTypes() {
    QFETCH(QString, modulo);
    QFETCH(QStringList, chaves);
    QFETCH(QString, expected);

    QCOMPARE(post(modulo, chaves), QStringLiteral("OK"));

    QCOMPARE(server_->requests().size(), 1);
    const QByteArray body = server_->requests().first().body;
    // Compared as parsed documents that keep their members' order, so that spacing is free
    // but order and JSON types are not.
    const auto sent = nlohmann::ordered_json::parse(body.toStdString());
    // Both sides are parsed and dumped by the same library, which evens out the spacing before the
    // texts are compared.
    const auto want = nlohmann::ordered_json::parse(expected.toStdString());
    QCOMPARE(QString::fromStdString(sent.dump()), QString::fromStdString(want.dump()));
    // The log key follows the document: the product row is logged under 2002 and not under the 3
    // it was called with, and a group under its last key.
    QCOMPARE(logRows().value(0).chave,
             modulo == u"ProdutoNovo" ? QStringLiteral("2002") : chaves.last());
}

// The inserted material fills three columns and leaves the others null. The document must still
// carry each of those members, with empty text or 0, and no JSON null.
void TstPosting::nullColumnsBecomeEmptyTextAndZero() {
    exec(
        QStringLiteral("insert into zelta_mat.material (codigo_material, nome, tipo_material) "
                       "values (4001, 'AVULSO', 'M')"));

    QCOMPARE(post(QStringLiteral("Produto"), {QStringLiteral("4001")}, QStringLiteral("U")),
             QStringLiteral("OK"));

    const auto doc = nlohmann::ordered_json::parse(server_->requests().value(0).body.toStdString());
    QCOMPARE(QString::fromStdString(doc.at("operacao").get<std::string>()),
             QStringLiteral("update"));
    const auto& dados = doc.at("dados");
    // The type is checked before the value, since an absent unit must arrive as a string.
    QVERIFY(dados.at("codigo_unidade_medida").is_string());
    QCOMPARE(QString::fromStdString(dados.at("codigo_unidade_medida").get<std::string>()),
             QString());
    for (const char* numero : {"codigo_almoxarifado", "codigo_familia", "codigo_grupo"}) {
        QVERIFY2(dados.at(numero).is_number(), numero);
        // Read as double so that 0 and 0.0 are both accepted.
        QCOMPARE(dados.at(numero).get<double>(), 0.0);
    }
}

// A family with code 0 is added so that the lookup has something to find. "abc" turns into 0 for
// the search and the document, while the log keeps the key as the caller wrote it.
void TstPosting::nonNumericKeyIsLookedUpAsZero() {
    exec(QStringLiteral(
        "insert into zelta_mat.familia (codigo_familia, nome) values (0, 'Sem família')"));

    QCOMPARE(post(QStringLiteral("Familia"), {QStringLiteral("abc")}), QStringLiteral("OK"));

    const auto doc = nlohmann::ordered_json::parse(server_->requests().value(0).body.toStdString());
    QVERIFY(doc.at("id_integracao").is_number());
    QCOMPARE(doc.at("id_integracao").get<int>(), 0);
    QCOMPARE(doc.at("dados").at("codigo_familia").get<int>(), 0);
    QCOMPARE(logRows().value(0).chave, QStringLiteral("abc"));
    // init() does not reset the family table, so the extra row is removed here.
    exec(QStringLiteral("delete from zelta_mat.familia where codigo_familia = 0"));
}

// init() fills stored_procedure with the lower-case name, which gives /api/familia. With null
// there, the path takes the resource's name as written, capital letter included.
void TstPosting::resourceWithoutServiceNameUsesItsOwnName() {
    exec(
        QStringLiteral("update zelta_mat.integracao_recurso set stored_procedure = null where "
                       "id_integracao_recurso = 1"));

    QCOMPARE(post(QStringLiteral("Familia"), {QStringLiteral("2")}), QStringLiteral("OK"));

    QCOMPARE(server_->requests().value(0).path, QByteArray("/api/Familia"));
    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].recurso, 1);
}

void TstPosting::recordNotFound_data() {
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QStringList>("chaves");
    QTest::addColumn<QString>("expected");
    QTest::newRow("family") << "Familia" << QStringList{"999"}
                            << "Familia não foi encontrada, Verifique.";
    QTest::newRow("group of another family")
        << "Grupo" << QStringList{"4", "4"} << "Grupo não foi encontrado, Verifique.";
    QTest::newRow("material") << "Produto" << QStringList{"99999"}
                              << "Produto não foi encontrado, Verifique.";
    QTest::newRow("product row") << "ProdutoNovo" << QStringList{"999"}
                                 << "Produto não foi encontrado, Verifique.";
}

// The record is read before anything is sent or logged, so an unknown key leaves no trace beyond
// the returned text.
void TstPosting::recordNotFound() {
    QFETCH(QString, modulo);
    QFETCH(QStringList, chaves);
    QFETCH(QString, expected);
    QCOMPARE(post(modulo, chaves), expected);
    QVERIFY(server_->requests().isEmpty());
    QVERIFY(logRows().isEmpty());
}

// Without a service address, posting is switched off and reported as success. Key 99999 shows the
// order: recordNotFound() gets an error text for it, here it gives "OK", so the configuration is
// tested before the record is read.
void TstPosting::resourceNotConfiguredPostsNothing() {
    exec(QStringLiteral("update zelta_mat.integracao_api set url = null"));
    QCOMPARE(post(QStringLiteral("Produto"), {QStringLiteral("99999")}),
             QStringLiteral("OK"));  // not even read
    QCOMPARE(post(QStringLiteral("Familia"), {QStringLiteral("2")}), QStringLiteral("OK"));
    QVERIFY(server_->requests().isEmpty());
    QVERIFY(logRows().isEmpty());
}

void TstPosting::disconnectedDatabaseIsReported_data() {
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QStringList>("chaves");
    QTest::newRow("family") << "Familia" << QStringList{"2"};
    QTest::newRow("group") << "Grupo" << QStringList{"3", "2"};
    QTest::newRow("material") << "Produto" << QStringList{"2002"};
    QTest::newRow("product row") << "ProdutoNovo" << QStringList{"3"};
}

void TstPosting::disconnectedDatabaseIsReported() {
    QFETCH(QString, modulo);
    QFETCH(QStringList, chaves);
    db1_->detachHandle();
    QString result;
    {
        // The guard sits in a block of its own so that the handle is back before the first check.
        // A failing QCOMPARE returns at once, and later cases share db1_.
        auto volta = qScopeGuard([this] { db1_->attachHandle(QStringLiteral("host")); });
        result = post(modulo, chaves);
    }
    // The connection is tested ahead of everything else: no request leaves and no row is written.
    QCOMPARE(result, QStringLiteral("Data Base Não Conectado"));
    QVERIFY(server_->requests().isEmpty());
    QVERIFY(logRows().isEmpty());
}

void TstPosting::logRowThatCannotBeWrittenChangesNothing() {
    // A pending row of the key, then a row of another key under the log key the sequence
    // gives next.
    const QString linha = QStringLiteral(
        "insert into zelta_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
        " identificador, chave, situacao, resolve_integracao, mensagem_retorno)"
        " values (%1, 1, 'INCLUSÃO', '%2', 'anterior', %3, '%4')");
    // The two-argument arg() fills %1 and %2 together; the single calls after it take %3 and then
    // %4.
    exec(linha.arg(QStringLiteral("nextval('zelta_mat.sq_integracao_log')"), QStringLiteral("2"))
             .arg(1)
             .arg(QStringLiteral("pendente")));
    // Takes the id the module will draw next. If nextval gave 41 to the row above, this one gets
    // 42, and the module's own insert then collides on 42. currval is bound to the session, so
    // both inserts must run on the same connection, as exec() ensures.
    exec(
        linha.arg(QStringLiteral("currval('zelta_mat.sq_integracao_log') + 1"), QStringLiteral("9"))
            .arg(0)
            .arg(QStringLiteral("ocupa")));
    exec(QStringLiteral(
        "update zelta_mat.integracao_recurso set ponteiro_integracao = '01/01/2020 08:00:00',"
        " ultima_mensagem = 'anterior' where id_integracao_recurso = 1"));

    const QString result = post(QStringLiteral("Familia"), {QStringLiteral("2")});

    // 23505 is PostgreSQL's code for a unique violation. The request had already been sent by
    // then, so the service received the document although no log row exists for it.
    QVERIFY2(result.contains(QStringLiteral("[SQLSTATE 23505]")), qPrintable(result));
    QCOMPARE(server_->requests().size(), 1);
    // The resolution of the earlier row went with the row that could not be written.
    const auto rows = logRows();
    // Just the two prepared rows: the colliding insert left nothing behind.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].mensagem, QStringLiteral("pendente"));
    QCOMPARE(rows[0].resolve, 1);
    QVERIFY(rows[0].idResolve.isNull());
    QCOMPARE(scalar(QStringLiteral("select ponteiro_integracao||'|'||ultima_mensagem from"
                                   " zelta_mat.integracao_recurso where id_integracao_recurso = 1"))
                 .toString(),
             QStringLiteral("01/01/2020 08:00:00|anterior"));
}

void TstPosting::serviceRowMissingGivesErrorObject() {
    // The configuration test matches part of the name; the exchange wants the whole name.
    exec(QStringLiteral("update zelta_mat.integracao_api set nome = 'DalvessaWebhooks Produção'"));
    const QString result = post(QStringLiteral("Familia"), {QStringLiteral("2")});
    // Put back before the checks, because a failing check would return first and init() does not
    // restore this column.
    exec(QStringLiteral("update zelta_mat.integracao_api set nome = 'DalvessaWebhooks'"));
    // Here the caller gets the whole error object, not the bare message it gets after a refusal.
    QCOMPARE(result, erroObjeto(QStringLiteral("URL API não informado.")));
    QVERIFY(server_->requests().isEmpty());
    QVERIFY(logRows().isEmpty());
}

void TstPosting::closedPortIsConnectionRefused() {
    // A port nobody listens on, so the connection fails before any HTTP is spoken.
    pointAt(QStringLiteral("http://127.0.0.1:%1/api").arg(HttpTestServer::closedPort()));

    const QString result = post(QStringLiteral("Familia"), {QStringLiteral("2")});

    // The wording comes from the network layer and may vary, so it is not fixed here; it only has
    // to match what was logged.
    QVERIFY(result != u"OK");
    QVERIFY(!result.isEmpty());
    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
    QCOMPARE(rows[0].resolve, 1);
    QCOMPARE(rows[0].retorno, erroObjeto(result));
    QCOMPARE(scalar(QStringLiteral("select ultima_mensagem from zelta_mat.integracao_recurso"
                                   " where id_integracao_recurso = 1"))
                 .toString(),
             QStringLiteral("Não Houve Integração"));
}

void TstPosting::silentServerTimesOutAndTheCallReturns() {
    // The short time-out must be in place before the call. The limit checked below leaves ample
    // room above these 1.5 seconds for slow machines.
    writeSettings(1500);
    server_->setHandler([](const auto&) { return HttpCannedAnswer::silence(); });

    QElapsedTimer clock;
    clock.start();
    const QString result = post(QStringLiteral("Familia"), {QStringLiteral("2")});
    QVERIFY2(clock.elapsed() < 10000, "the posting waited past its time-out");

    QVERIFY(result != u"OK");
    // The request did arrive, which separates this case from a refused connection: the outcome
    // logged is pending, not "Conexão Recusada".
    QCOMPARE(server_->requests().size(), 1);
    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));  // logged as 404
    QCOMPARE(rows[0].retorno, erroObjeto(result));
}

void TstPosting::untrustedCertificateFailsTheExchange() {
    // A second server, local to this case; the plain one from init() stays idle once the address
    // is changed.
    HttpTestServer tls(HttpTestServer::Mode::Https);
    QVERIFY2(tls.start(), qPrintable(tls.errorText()));
    pointAt(tls.baseUrl());

    const QString result = post(QStringLiteral("Familia"), {QStringLiteral("2")});

    QVERIFY(result != u"OK");
    // The exchange must break off during the TLS handshake, before the document or the credentials
    // are sent.
    QVERIFY(tls.requests().isEmpty());
    const auto rows = logRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    QCOMPARE(rows[0].resolve, 1);
}

// Mirrors a posting made in the middle of a save. The document is read through db1_ inside its
// open transaction, but the log is written through the module's own session, so undoing the save
// does not undo the log.
void TstPosting::rolledBackSaveKeepsItsLogRows() {
    server_->enqueue(
        HttpCannedAnswer::json(200, R"({"status":"ERRO","message":"Nome duplicado"})"));

    db1_->startTransaction();
    db1_->execute(QStringLiteral(
        "update zelta_mat.familia set nome = 'Embalagens Novas' where codigo_familia = 2"));
    const QString result =
        post(QStringLiteral("Familia"), {QStringLiteral("2")}, QStringLiteral("U"));
    // Done before the checks, so that a failing one cannot leave the transaction open for later
    // cases.
    db1_->rollback();

    QCOMPARE(result, QStringLiteral("Nome duplicado"));
    // The document was read inside the save, so it carried the unsaved name.
    QVERIFY(server_->requests().value(0).body.contains("Embalagens Novas"));
    QCOMPARE(scalar(QStringLiteral("select nome from zelta_mat.familia where codigo_familia = 2"))
                 .toString(),
             QStringLiteral("Embalagens"));
    const auto rows = logRows();
    // The two rows of a refusal, as in refusalLeavesTwoRows(), both still there after the
    // rollback.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].situacao, QStringLiteral("Integração Pendente (Cliente)"));
}

QTEST_MAIN(TstPosting)
#include "tst_posting.moc"
