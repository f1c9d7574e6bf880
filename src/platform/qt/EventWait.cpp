#include "platform/qt/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace zendrik {

std::chrono::milliseconds Milliseconds(double seconds)
{
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

void WaitWhile(const std::function<bool()>& busy, double seconds)
{
    // Not a QEventLoop: one of those returns at once when the application is quitting, which is when we wait.
    const QDeadlineTimer deadline(Milliseconds(seconds));
    while (busy() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
}

} // namespace zendrik
