// The platform's HTTP client against a real server on 127.0.0.1.
#include "platform/HttpClient.h"
#include "tests/support/HttpTestServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QtTest>

using plat::HttpClient;
using plat::HttpTransportError;
using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {
// A client with nothing but the content type set, so these tests run with its default redirect and
// time-out behaviour unless they change it.
HttpClient jsonClient() {
    HttpClient c;
    c.setHeader("Content-Type", "application/json");
    return c;
}
}  // namespace

// Each test starts its own server on the local machine, queues the answers it wants, sends through
// a real client and then checks both the result and the requests the server saw.
class TstHttpClient : public QObject {
    Q_OBJECT

private slots:
    void methodsCarryBodyHeadersAndAuthorization_data();
    void methodsCarryBodyHeadersAndAuthorization();
    void errorStatusIsAnAnswerNotAFailureAndHourglassShows();
    void redirectIsReturnedNotFollowed();
    void sameOriginRedirectFollowedOtherRefused();
    void closedPortIsConnectionRefused();
    void silentServerEndsInTimeOut();
    void untrustedCertificateFailsAndTrustedOneWorks();
};

// Qt Test runs the function of the same name once per row. The DELETE row shows that the body is
// sent with that method as well.
void TstHttpClient::methodsCarryBodyHeadersAndAuthorization_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("POST") << QByteArray("POST");
    QTest::newRow("PUT") << QByteArray("PUT");
    QTest::newRow("DELETE with body") << QByteArray("DELETE");
}

void TstHttpClient::methodsCarryBodyHeadersAndAuthorization() {
    QFETCH(QByteArray, method);
    HttpTestServer server;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    server.enqueue(HttpCannedAnswer::json(201, R"({"status":"OK"})"));

    HttpClient client;
    client.setHeader("Content-Type", "application/json");
    client.setHeader("X-Probe", "1");
    // The accent and the colon are deliberate test values: the header must encode the UTF-8 bytes
    // of "usuário:s:enha", where only the first colon divides user from password.
    client.setBasicAuth(QStringLiteral("usuário"), QStringLiteral("s:enha"));
    // Non-ASCII text makes the later comparison of bytes show that the body arrives as UTF-8,
    // unchanged.
    const QByteArray body = QStringLiteral(R"({"nome":"Açúcar"})").toUtf8();
    const auto r = client.send(method, QUrl(server.baseUrl() + "/svc/Produtos"), body);

    QCOMPARE(r.error, HttpTransportError::None);
    QCOMPARE(r.status, 201);
    QCOMPARE(r.body, QByteArray(R"({"status":"OK"})"));
    QCOMPARE(server.requests().size(), 1);  // credentials went with the first request
    const auto& seen = server.requests().first();
    QCOMPARE(seen.method, method);
    QCOMPARE(seen.path, QByteArray("/svc/Produtos"));
    QCOMPARE(seen.version, QByteArray("HTTP/1.1"));
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(seen.header("X-Probe"), QByteArray("1"));
    QCOMPARE(seen.header("Authorization"),
             "Basic " + QStringLiteral("usuário:s:enha").toUtf8().toBase64());
    // The wait cursor must be gone once send returns; a leftover override would stay on the whole
    // application.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstHttpClient::errorStatusIsAnAnswerNotAFailureAndHourglassShows() {
    HttpTestServer server;
    QVERIFY(server.start());
    // The server answers inside the client's wait: the hourglass must be up by then.
    bool hourglassShown = false;
    // The flag is set by reference from inside the handler, so it stays false if the handler never
    // runs. The null test matters, as overrideCursor gives null when no cursor is set.
    server.setHandler([&](const auto&) {
        const QCursor* c = QGuiApplication::overrideCursor();
        hourglassShown = c && c->shape() == Qt::WaitCursor;
        // The body is plain text despite the JSON answer type, which shows that the client passes
        // an error body on without reading it.
        return HttpCannedAnswer::json(503, "indisponível");
    });
    const auto r = jsonClient().send("POST", QUrl(server.baseUrl() + "/x"), "{}");
    QVERIFY(hourglassShown);
    QVERIFY(!QGuiApplication::overrideCursor());
    // A 503 is still an answer: error stays None, and callers must look at status to see the
    // failure.
    QCOMPARE(r.error, HttpTransportError::None);
    QCOMPARE(r.status, 503);
    QCOMPARE(r.body, QByteArray("indisponível"));
}

void TstHttpClient::redirectIsReturnedNotFollowed() {
    HttpTestServer server;
    QVERIFY(server.start());
    HttpCannedAnswer moved = HttpCannedAnswer::json(302, "");
    moved.extraHeaders.append({"Location", (server.baseUrl() + "/elsewhere").toLatin1()});
    server.enqueue(moved);
    const auto r = jsonClient().send("POST", QUrl(server.baseUrl() + "/x"), "{}");
    QCOMPARE(r.status, 302);
    // A single request proves that the Location was not visited, even though it points to the same
    // server.
    QCOMPARE(server.requests().size(), 1);
}

// Asked to, the client follows a redirect to its own origin with the credentials, and sends
// nothing to another origin.
void TstHttpClient::sameOriginRedirectFollowedOtherRefused() {
    HttpTestServer server, outro;
    QVERIFY(server.start());
    QVERIFY(outro.start());
    HttpCannedAnswer moved = HttpCannedAnswer::json(302, "");
    // A relative Location has to be resolved against the address of the request, query part
    // included.
    moved.extraHeaders.append({"Location", QByteArray("/novo?x=1")});
    server.enqueue(moved);
    server.enqueue(HttpCannedAnswer::json(200, "[]"));
    plat::HttpClient c;
    c.setBasicAuth("fiscal", "segredo");
    c.setFollowSameOriginRedirects(true);
    auto r = c.send("GET", QUrl(server.baseUrl() + "/x"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, QByteArray("[]"));
    // One call to send makes two requests here, the first answered with the 302 and the second
    // with the 200.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().at(1).path, QByteArray("/novo?x=1"));
    QVERIFY(server.requests().at(1).hasHeader("Authorization"));

    // The other server differs only in its port, which is enough to make it another origin.
    HttpCannedAnswer away = HttpCannedAnswer::json(307, "");
    away.extraHeaders.append({"Location", (outro.baseUrl() + "/roubo").toLatin1()});
    server.enqueue(away);
    r = c.send("GET", QUrl(server.baseUrl() + "/x"));
    // The refused redirect is reported as a failure of the exchange, not as an answer with status
    // 307.
    QVERIFY(!r.answered());
    QCOMPARE(r.error, plat::HttpTransportError::Other);
    QVERIFY(!r.errorMessage.contains(QStringLiteral("segredo")));
    // The decisive check: the other server received no request at all, so no credentials either.
    QVERIFY(outro.requests().isEmpty());
}

void TstHttpClient::closedPortIsConnectionRefused() {
    const quint16 port = HttpTestServer::closedPort();
    const auto r =
        jsonClient().send("POST", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), "{}");
    // Status 0 stands for no answer, so a caller must check error before it reads status.
    QCOMPARE(r.status, 0);
    QCOMPARE(r.error, HttpTransportError::ConnectionRefused);
    QVERIFY(!r.errorMessage.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstHttpClient::silentServerEndsInTimeOut() {
    HttpTestServer server;
    QVERIFY(server.start());
    server.enqueue(HttpCannedAnswer::silence());
    HttpClient client = jsonClient();
    // Short, to keep the test quick. The bounds below leave room on both sides of 800 ms: 700
    // allows for an imprecise timer, 5000 for a slow machine, and an end before 700 would mean
    // some other failure.
    client.setTimeoutMs(800);
    client.setBasicAuth(QStringLiteral("u"), QStringLiteral("segredo-nunca-mostrado"));
    QElapsedTimer t;
    t.start();
    const auto r = client.send("POST", QUrl(server.baseUrl() + "/x"), "{}");
    QVERIFY2(t.elapsed() < 5000, "the exchange did not end at its time-out");
    QVERIFY(t.elapsed() >= 700);
    QCOMPARE(r.error, HttpTransportError::Timeout);
    QCOMPARE(r.status, 0);
    QVERIFY(!r.errorMessage.contains(QStringLiteral("segredo")));
    // The server did receive the request, so the time ran out while waiting for the answer and not
    // while connecting; the count also shows that the client did not try again.
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstHttpClient::untrustedCertificateFailsAndTrustedOneWorks() {
    HttpTestServer server(HttpTestServer::Mode::Https);
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    const QUrl url(server.baseUrl() + "/x");

    // The default configuration does not know the test server's certificate, so the handshake has
    // to fail.
    auto r = jsonClient().send("POST", url, "{}");
    QCOMPARE(r.error, HttpTransportError::Tls);
    QCOMPARE(r.status, 0);
    QVERIFY(server.requests().isEmpty());  // nothing left the client before the handshake

    // The default configuration holds for the whole process. It is restored straight after the
    // send and before the checks, because a failing QCOMPARE returns from the function and would
    // leave the extra authority in place for later tests.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    trusting.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    r = jsonClient().send("POST", url, "{}");
    QSslConfiguration::setDefaultConfiguration(saved);
    // No answer was queued, so the 200 is what the server gives by default. The count of 1 belongs
    // to this second send alone.
    QCOMPARE(r.error, HttpTransportError::None);
    QCOMPARE(r.status, 200);
    QCOMPARE(server.requests().size(), 1);
}

// The cursor checks need a GUI application object, which this macro creates before running the
// tests.
QTEST_MAIN(TstHttpClient)
#include "tst_httpclient.moc"
