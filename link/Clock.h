#pragma once

#include <QObject>
#include <QtGlobal>

namespace ve715 {

// Milliseconds of the monotonic clock truncated to 32 bits: the count wraps to 0 after
// 2^32 ms, and an elapsed time is the unsigned 32-bit difference of two readings.
quint32 clockMs();

// Test hook: shifts the clock so that it reads `now` at this moment, e.g. just before 2^31 or
// 2^32, and keeps counting from there.
void setClockMsForTest(quint32 now);

// A single-shot timer on a clock: after start(ms) it raises timeout() once, at the first moment
// at which more than `ms` milliseconds have passed on its clock (a wait of 200 ms ends at 201).
// stop() or a new start() drops the pending timeout.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    virtual void start(qint32 ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();

protected:
    explicit ClockTimer(QObject *parent)
        : QObject(parent)
    {
    }
};

// The clock that the procedures' waits run on: its time, and single-shot timers on it.
// systemClock() is clockMs() with Qt's precise timers; tests give the procedures a clock whose
// time passes only while the event loop would sleep, so that a Read takes milliseconds.
class Clock {
public:
    virtual ~Clock() = default;

    virtual quint32 nowMs() const = 0;
    // A new timer on this clock, owned by `parent`.
    virtual ClockTimer *createTimer(QObject *parent) = 0;

protected:
    Clock() = default;
};

Clock &systemClock();

} // namespace ve715
