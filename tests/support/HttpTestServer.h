#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for tests: it records every request and answers
// each one as the test says (a queue of answers, or a callback), can hold a connection
// without ever answering (time-out cases), and can speak https with a certificate made
// at test time by openssl, which no client trusts unless the test adds it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>

namespace supr::test {

struct HttpRecordedRequest {
    QByteArray method;
    QByteArray path;  // as on the request line (path and query)
    QByteArray version;
    QList<QPair<QByteArray, QByteArray>> headers;  // in the order received
    QByteArray body;

    // First header of that name (any case); empty when missing.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

struct HttpCannedAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool never = false;  // hold the connection open and never answer
    QList<QPair<QByteArray, QByteArray>> extraHeaders;

    static HttpCannedAnswer json(int status, const QByteArray& body) { return {status, body}; }
    static HttpCannedAnswer silence() {
        HttpCannedAnswer a;
        a.never = true;
        return a;
    }
};

class HttpTestServer : public QTcpServer {
public:
    enum class Mode { Http, Https };

    explicit HttpTestServer(Mode mode = Mode::Http, QObject* parent = nullptr);
    ~HttpTestServer() override;

    // Listens on a free port of 127.0.0.1. False (with the reason in errorText()) when the
    // port or, for https, the certificate could not be made.
    bool start();
    QString errorText() const { return error_; }

    quint16 port() const { return serverPort(); }
    // "http://127.0.0.1:<port>" or "https://..." (no trailing slash).
    QString baseUrl() const;

    // Answers are taken from the queue first; when it is empty the callback answers, and
    // without a callback the answer is 200 {"status":"OK","message":"OK"}.
    void enqueue(const HttpCannedAnswer& answer);
    void setHandler(std::function<HttpCannedAnswer(const HttpRecordedRequest&)> handler);

    const QList<HttpRecordedRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // The certificate the https mode presents (null in http mode).
    QSslCertificate certificate() const { return cert_; }

    // A port on 127.0.0.1 where nothing listens: bound, taken and closed again.
    static quint16 closedPort();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection;
    bool makeCertificate();
    void onReadable(Connection* c);
    void answer(Connection* c, const HttpRecordedRequest& req);
    HttpCannedAnswer nextAnswer(const HttpRecordedRequest& req);

    Mode mode_;
    QString error_;
    std::unique_ptr<QTemporaryDir> certDir_;
    QSslCertificate cert_;
    QSslKey key_;
    std::deque<HttpCannedAnswer> queue_;
    std::function<HttpCannedAnswer(const HttpRecordedRequest&)> handler_;
    QList<HttpRecordedRequest> requests_;
    QList<Connection*> connections_;
};

}  // namespace supr::test
