#pragma once
// Failures are exceptions, as everywhere in the module. Two kinds matter to callers:
// EAbort, the silent abort that ends an action without a second message, and
// EDatabaseError, which carries the server's own text so that the error translator in
// the database can turn it into the user's message.
#include <QString>
#include <exception>

namespace plat {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Raised by a check that has already told the user why; the exception guard swallows it.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// A statement the server refused. message() is the first line of the server's text
// followed by " [SQLSTATE xxxxx]" when the server gave a code; the statement, its bound
// values and the server's DETAIL lines (which may quote row values) are never part of it,
// so no value or secret can leak into a dialog or a log through an error.
class EDatabaseError : public Exception {
public:
    EDatabaseError(QString message, QString sqlState)
        : Exception(std::move(message)), sqlState_(std::move(sqlState)) {}
    const QString& sqlState() const noexcept { return sqlState_; }

private:
    QString sqlState_;
};

// Raises the silent abort.
[[noreturn]] inline void Abort() {
    throw EAbort();
}

}  // namespace plat
