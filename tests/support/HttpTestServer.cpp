/*
 * Accepts connections on the loopback address, reads a request from each and writes back a
 * prepared answer. start() must succeed first: it makes the certificate in https mode, then
 * listens. From there the event loop of the server's thread drives the work: incomingConnection
 * wires up the socket, onReadable gathers bytes until a request is complete and records it, and
 * answer sends what nextAnswer picks, or holds the connection. The per-connection records in
 * connections_ live until their socket disconnects or the server is destroyed.
 */
#include "tests/support/HttpTestServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QTcpSocket>

namespace supr::test {

QByteArray HttpRecordedRequest::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

// Tells a header sent with an empty value from one not sent at all; header() returns an empty
// array for both.
bool HttpRecordedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// State of one accepted socket. A request may arrive in pieces, so buffer collects bytes across
// readyRead signals; held stops further parsing once the answer is to stay silent.
struct HttpTestServer::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    bool held = false;
};

HttpTestServer::HttpTestServer(Mode mode, QObject* parent) : QTcpServer(parent), mode_(mode) {}

HttpTestServer::~HttpTestServer() {
    for (Connection* c : connections_) {
        // Must come before abort(), which can emit disconnected: that handler would take c out of
        // the list being walked and delete it while it is still needed here.
        c->socket->disconnect(this);
        c->socket->abort();
        delete c->socket;
        delete c;
    }
}

bool HttpTestServer::start() {
    // Made before listening, so no client can connect while cert_ and key_ are still null.
    if (mode_ == Mode::Https && !makeCertificate()) return false;
    if (!listen(QHostAddress::LocalHost, 0)) {
        error_ = errorString();
        return false;
    }
    return true;
}

QString HttpTestServer::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(mode_ == Mode::Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void HttpTestServer::enqueue(const HttpCannedAnswer& answer) {
    queue_.push_back(answer);
}

void HttpTestServer::setHandler(
    std::function<HttpCannedAnswer(const HttpRecordedRequest&)> handler) {
    handler_ = std::move(handler);
}

quint16 HttpTestServer::closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Port 0 let the system choose a free port; the number has to be read before close(), after
    // which serverPort() is 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool HttpTestServer::makeCertificate() {
    certDir_ = std::make_unique<QTemporaryDir>();
    if (!certDir_->isValid()) {
        error_ = QStringLiteral("no temporary folder for the test certificate");
        return false;
    }
    const QString keyPath = certDir_->filePath(QStringLiteral("key.pem"));
    const QString certPath = certDir_->filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so QSslKey can read it unaided. The
    // subjectAltName carries the IP address because clients check it against the host in
    // baseUrl().
    openssl.start(
        QStringLiteral("openssl"),
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", keyPath, "-out", certPath,
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1"});
    // waitForFinished() is also false when openssl could not be started, so a machine without it
    // ends here too.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        error_ = QStringLiteral("openssl could not make the test certificate: ") +
                 QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    QFile certFile(certPath), keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("test certificate files missing");
        return false;
    }
    cert_ = QSslCertificate(&certFile, QSsl::Pem);
    key_ = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    // The constructors report no error; unreadable PEM data shows only as a null object.
    if (cert_.isNull() || key_.isNull()) {
        error_ = QStringLiteral("test certificate unreadable");
        return false;
    }
    return true;
}

void HttpTestServer::incomingConnection(qintptr descriptor) {
    auto* c = new Connection;
    if (mode_ == Mode::Https) {
        auto* s = new QSslSocket(this);
        s->setSocketDescriptor(descriptor);
        // The certificate and key must be set before startServerEncryption() begins the handshake.
        // VerifyNone means the client is not asked for a certificate.
        s->setLocalCertificate(cert_);
        s->setPrivateKey(key_);
        s->setPeerVerifyMode(QSslSocket::VerifyNone);
        c->socket = s;
        s->startServerEncryption();
    } else {
        c->socket = new QTcpSocket(this);
        c->socket->setSocketDescriptor(descriptor);
    }
    connections_.append(c);
    // An encrypted socket emits readyRead for decrypted data, so onReadable serves both modes
    // alike.
    connect(c->socket, &QTcpSocket::readyRead, this, [this, c] { onReadable(c); });
    connect(c->socket, &QTcpSocket::disconnected, this, [this, c] {
        connections_.removeOne(c);
        // The socket is the sender of the signal being handled, so its deletion waits for the
        // event loop; the plain record can go at once.
        c->socket->deleteLater();
        delete c;
    });
}

void HttpTestServer::onReadable(Connection* c) {
    c->buffer += c->socket->readAll();
    for (;;) {
        if (c->held) return;
        const qsizetype headerEnd = c->buffer.indexOf("\r\n\r\n");
        // Headers still incomplete: the bytes stay in the buffer and the next readyRead tries
        // again.
        if (headerEnd < 0) return;
        const QList<QByteArray> lines = c->buffer.left(headerEnd).split('\n');
        HttpRecordedRequest req;
        // trimmed() drops the '\r' left by splitting at '\n'. value() gives an empty array for a
        // missing part, so a short request line yields empty fields.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        req.method = requestLine.value(0);
        req.path = requestLine.value(1);
        req.version = requestLine.value(2);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            req.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 is the blank-line separator. With headerEnd 60 and a Content-Length of 10, the
        // body starts at 64 and parsing waits until 74 bytes are there. Without the header, length
        // stays 0 and the body is empty.
        if (c->buffer.size() < headerEnd + 4 + length) return;
        req.body = c->buffer.mid(headerEnd + 4, length);
        c->buffer.remove(0, headerEnd + 4 + length);
        // Recorded before answering, so a request that is held without an answer still appears in
        // requests().
        requests_.append(req);
        // One request per connection: the answer closes it.
        answer(c, req);
        // c may already be deleted here, since closing the socket in answer() can emit
        // disconnected; nothing may touch it after that call.
        return;
    }
}

HttpCannedAnswer HttpTestServer::nextAnswer(const HttpRecordedRequest& req) {
    if (!queue_.empty()) {
        HttpCannedAnswer a = queue_.front();
        queue_.pop_front();
        return a;
    }
    // Runs inside the socket's readyRead handling, and only for requests that find the queue
    // empty.
    if (handler_) return handler_(req);
    return HttpCannedAnswer::json(200, R"({"status":"OK","message":"OK"})");
}

void HttpTestServer::answer(Connection* c, const HttpRecordedRequest& req) {
    const HttpCannedAnswer a = nextAnswer(req);
    if (a.never) {
        c->held = true;
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " Test\r\n";
    if (!a.contentType.isEmpty()) out += "Content-Type: " + a.contentType + "\r\n";
    for (const auto& h : a.extraHeaders) out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += a.body;
    c->socket->write(out);
    // Closes only after the pending bytes are written; abort() would discard them.
    c->socket->disconnectFromHost();
}

}  // namespace supr::test
