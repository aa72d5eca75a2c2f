#pragma once
// A synchronous HTTP client for the module's outside services. The exchange runs to
// completion in a local event loop on the calling (user-interface) thread, bounded by a
// time-out, with the hourglass shown while it waits.
//
// - Basic authentication goes with the first request (no waiting for a 401 challenge).
// - Redirects are not followed: a 3xx answer is returned as it came, unless the client is
//   told to follow those to the same origin (scheme, host and port), which keep the
//   credentials; a redirect elsewhere is then a failure and nothing is sent there.
// - TLS certificates are verified against the system's CA list; errors are never ignored.
// - Neither the password nor the Authorization header ever reaches a message.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace plat {

enum class HttpTransportError { None, ConnectionRefused, Timeout, Tls, Other };

struct HttpResult {
    int status = 0;  // HTTP status, 0 when no answer arrived
    QByteArray reasonPhrase;
    QByteArray body;
    HttpTransportError error = HttpTransportError::None;
    QString errorMessage;  // empty when error is None

    bool answered() const { return status != 0; }
};

class HttpClient {
public:
    static constexpr int DefaultTimeoutMs = 30000;

    // Time-out from the installation settings ("integration/timeout_ms").
    HttpClient();

    // Whole exchange, connecting included; <= 0 means the settings' value.
    void setTimeoutMs(int ms);
    int timeoutMs() const { return timeoutMs_; }

    void setHeader(const QByteArray& name, const QByteArray& value);
    void setBasicAuth(const QString& user, const QString& password);

    // method: GET, POST, PUT or DELETE (a DELETE carries the body as well).
    HttpResult send(const QByteArray& method, const QUrl& url, const QByteArray& body = {}) const;
    // Follows redirects to the same origin (at most 5); one to any other origin fails.
    void setFollowSameOriginRedirects(bool on) { followSameOrigin_ = on; }

private:
    HttpResult sendOnce(const QByteArray& method, const QUrl& url, const QByteArray& body,
                        QUrl* location) const;
    bool followSameOrigin_ = false;
    int timeoutMs_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    QByteArray authorization_;
};

}  // namespace plat
