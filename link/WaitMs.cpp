#include "link/WaitMs.h"

#include "link/Clock.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace ve715 {

void WaitMs(qint32 ms)
{
    const quint32 start = clockMs();
    QEventLoop loop;
    // Wakes the sleeping loop at the tick at which the wait is over, when no event does.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const qint64 elapsed = quint32(clockMs() - start);
        if (elapsed > ms)
            return;
        const qint64 untilOver = qint64(ms) - elapsed + 1;
        deadline.start(int(std::min<qint64>(untilOver, std::numeric_limits<int>::max())));
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace ve715
