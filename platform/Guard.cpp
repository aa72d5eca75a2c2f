/*
 * Keeps one handler for the whole process and runs callables so that their exceptions end here or
 * go to it.
 */
#include "platform/Guard.h"

#include "platform/Exceptions.h"

#include <QTimer>

namespace plat {

namespace {
ExceptionHandler& installedHandler() {
    static ExceptionHandler handler;
    return handler;
}
}  // namespace

void setExceptionHandler(ExceptionHandler handler) {
    installedHandler() = std::move(handler);
}

bool hasExceptionHandler() {
    return static_cast<bool>(installedHandler());
}

bool guard(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const EAbort&) {
        // Caught ahead of the general clause, so an abort does not reach the handler.
        return false;
    } catch (const std::exception& e) {
        // A copy: the handler may replace itself while it runs.
        ExceptionHandler handler = installedHandler();
        if (!handler) throw;
        handler(e);
        return false;
    }
}

void singleShotGuarded(int msec, const QObject* context, std::function<void()> fn) {
    // Bound to context: if that object is destroyed first, fn does not run.
    QTimer::singleShot(msec, context, [fn = std::move(fn)] { guard(fn); });
}

}  // namespace plat
