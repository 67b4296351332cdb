#include "link/Clock.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>

namespace ve715 {
namespace {

quint32 clockOffset = 0;

quint32 monotonicMs()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Qt's timer wakes at the tick at which the wait is over; a wake that comes early by the
// clock (a rounding of the system's) sleeps again for the rest.
class SystemTimer final : public ClockTimer {
public:
    explicit SystemTimer(QObject *parent)
        : ClockTimer(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &SystemTimer::check);
    }

    void start(qint32 ms) override
    {
        m_start = clockMs();
        m_ms = std::max<qint32>(ms, 0);
        // Never at once: the timeout always comes from the event loop.
        m_timer.start(int(std::min<qint64>(qint64(m_ms) + 1, std::numeric_limits<int>::max())));
    }
    void stop() override { m_timer.stop(); }
    // Qt's timer runs from start() until the wait is over: check() starts it again for the rest.
    bool isActive() const override { return m_timer.isActive(); }

private:
    void check()
    {
        const qint64 elapsed = quint32(clockMs() - m_start);
        if (elapsed > m_ms) {
            emit timeout();
            return;
        }
        const qint64 untilOver = qint64(m_ms) - elapsed + 1;
        m_timer.start(int(std::min<qint64>(untilOver, std::numeric_limits<int>::max())));
    }

    QTimer m_timer;
    quint32 m_start = 0;
    qint32 m_ms = 0;
};

class SystemClock final : public Clock {
public:
    quint32 nowMs() const override { return clockMs(); }
    ClockTimer *createTimer(QObject *parent) override { return new SystemTimer(parent); }
};

} // namespace

quint32 clockMs()
{
    return monotonicMs() + clockOffset;
}

void setClockMsForTest(quint32 now)
{
    // The subtraction may wrap: now 5 at 10 ms stores 2^32 - 5, and adding 10 gives 5.
    clockOffset = now - monotonicMs();
}

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace ve715
