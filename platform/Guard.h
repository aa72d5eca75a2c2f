#pragma once
// The module's exception boundary. Qt forbids exceptions crossing its event loop, and the
// host's QApplication::notify is not ours to override, so every slot, event handler and
// timer callback of the module's windows runs through guard(): the silent abort ends
// quietly, any other exception goes to the handler the module installed (DBSync does).
// With no handler installed the exception is rethrown, so that before DBSync the host's
// own mechanism sees it.
#include <QObject>
#include <exception>
#include <functional>
#include <utility>

namespace plat {

using ExceptionHandler = std::function<void(const std::exception&)>;

void setExceptionHandler(ExceptionHandler handler);  // empty: none
bool hasExceptionHandler();

// Runs fn; returns true when it ended normally (false after an abort or a handled error).
bool guard(const std::function<void()>& fn);

// Connects a signal to a callable that runs through guard().
template <typename Sender, typename Signal, typename Fn>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Fn fn) {
    return QObject::connect(sender, signal, context, [fn = std::move(fn)](auto&&... args) {
        guard([&] { fn(std::forward<decltype(args)>(args)...); });
    });
}

// Runs fn once through guard() after `msec` milliseconds of the event loop.
void singleShotGuarded(int msec, const QObject* context, std::function<void()> fn);

}  // namespace plat
