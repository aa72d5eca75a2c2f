/*
 * Sends an HTTP request and returns either an answer with its status or a transport error, without
 * throwing for either. send() loops over sendOnce(), which makes a single exchange in its own
 * event loop and reports the Location header; send() then returns the answer, follows it or
 * refuses. Headers, credentials and time-out are kept in the client and apply to every hop.
 */
#include "platform/HttpClient.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace plat {

namespace {

// The hourglass for as long as the exchange lasts, whichever way it ends.
class WaitCursor {
public:
    // Without a GUI application there is no cursor to change. The destructor tests the same flag,
    // because override cursors form a stack and each restore must match one set.
    WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_;
};

HttpTransportError classify(QNetworkReply::NetworkError e) {
    switch (e) {
        case QNetworkReply::ConnectionRefusedError:
            return HttpTransportError::ConnectionRefused;
        case QNetworkReply::TimeoutError:
            return HttpTransportError::Timeout;
        case QNetworkReply::SslHandshakeFailedError:
            return HttpTransportError::Tls;
        default:
            return HttpTransportError::Other;
    }
}

}  // namespace

HttpClient::HttpClient() {
    bool ok = false;
    // A setting that is not a number, or is zero or negative, gives the default: "abc" and "0"
    // both end as 30000.
    const int fromSettings =
        settings::value(QStringLiteral("integration/timeout_ms"), DefaultTimeoutMs).toInt(&ok);
    timeoutMs_ = ok && fromSettings > 0 ? fromSettings : DefaultTimeoutMs;
}

void HttpClient::setTimeoutMs(int ms) {
    if (ms > 0) timeoutMs_ = ms;
}

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& h : headers_) {
        // Header names ignore case, so setting "accept" after "Accept" replaces the value instead
        // of adding a second entry.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            h.second = value;
            return;
        }
    }
    headers_.append({name, value});
}

void HttpClient::setBasicAuth(const QString& user, const QString& password) {
    // User "a" with password "b" becomes "Basic YTpi", the Base64 of the UTF-8 bytes of "a:b".
    authorization_ = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

HttpResult HttpClient::send(const QByteArray& method, const QUrl& url,
                            const QByteArray& body) const {
    WaitCursor hourglass;
    QByteArray verb = method;
    QUrl atual = url;
    QByteArray corpo = body;
    for (int saltos = 0;; ++saltos) {
        QUrl location;
        HttpResult r = sendOnce(verb, atual, corpo, &location);
        // 304 says that a cached copy is still good, so it is returned like an ordinary answer.
        const bool redirect = r.status >= 300 && r.status < 400 && r.status != 304 &&
                              location.isValid() && !location.isEmpty();
        if (!followSameOrigin_ || !redirect) return r;
        const QUrl destino = atual.resolved(location);
        const bool mesmaOrigem = destino.scheme() == atual.scheme() &&
                                 destino.host().compare(atual.host(), Qt::CaseInsensitive) == 0 &&
                                 destino.port(-1) == atual.port(-1);
        // Hops 0 to 4 may be followed, so at most six requests go out; a redirect in the sixth
        // answer is a failure. The origin is tested before the next request because that one
        // carries the credentials again.
        if (!mesmaOrigem || saltos >= 5) {
            HttpResult falha;
            falha.error = HttpTransportError::Other;
            falha.errorMessage =
                mesmaOrigem ? QStringLiteral("Redirecionamentos demais.")
                            : QStringLiteral("Redirecionamento para outra origem recusado: %1")
                                  .arg(destino.host());
            return falha;
        }
        // 301, 302 and 303 become a GET without body, as browsers do; 307 and 308 repeat.
        if (r.status != 307 && r.status != 308) {
            verb = "GET";
            corpo.clear();
        }
        atual = destino;
    }
}

HttpResult HttpClient::sendOnce(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                QUrl* location) const {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Qt 6 follows redirects by itself by default; the 3xx answer must come back for send() to
    // judge it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& h : headers_) request.setRawHeader(h.first, h.second);
    // Set after the other headers, so it replaces an "Authorization" given through setHeader().
    if (!authorization_.isEmpty()) request.setRawHeader("Authorization", authorization_);

    QNetworkReply* reply = nullptr;
    const QByteArray verb = method.toUpper();
    if (verb == "GET")
        reply = manager.get(request);
    else if (verb == "POST")
        reply = manager.post(request, body);
    else if (verb == "PUT")
        reply = manager.put(request, body);
    else
        reply = manager.sendCustomRequest(request, verb, body);

    bool timedOut = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The flag is set before abort(), which makes the reply emit finished and so ends the loop.
    // Without it the abort would look like a cancelled operation and be classified as Other.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished has emitted its signal, and the loop would wait for one that does
    // not come again.
    if (!reply->isFinished()) {
        deadline.start(timeoutMs_);
        // The user waits, as for any synchronous call: clicks and keys must not start
        // another action in the middle of this one.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    deadline.stop();

    HttpResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt reports 404 or 500 as a network error too, but a status means the server answered, so
    // error stays None. A time-out wins even when the headers had arrived, since the body may be
    // incomplete.
    if (!timedOut && status.isValid() && status.toInt() != 0) {
        result.status = status.toInt();
        result.reasonPhrase =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        result.body = reply->readAll();
        *location = QUrl(QString::fromUtf8(reply->rawHeader("Location")));
    } else if (timedOut) {
        result.error = HttpTransportError::Timeout;
        result.errorMessage =
            QStringLiteral("Tempo de espera esgotado: o servidor não respondeu em %1 ms.")
                .arg(timeoutMs_);
    } else {
        result.error = classify(reply->error());
        result.errorMessage = reply->errorString();
    }
    delete reply;
    return result;
}

}  // namespace plat
