#pragma once

#include "link/Clock.h"

#include <QAbstractEventDispatcher>
#include <QList>
#include <QPointer>

#include <limits>

namespace ve715::test {

// A clock whose time passes only when the event loop has nothing left to do: then it jumps
// to the end of the earliest running wait and ends it. Everything that the tool and a fake
// link do at one moment (posted replies, queued calls) happens before the clock moves on, so
// a procedure runs in the order of events of the real clock and a whole Read takes
// milliseconds. Time starts at `start`, by default shortly before the 32-bit wrap.
class FakeClock final : public QObject, public Clock {
public:
    explicit FakeClock(quint32 start = 0xFFFFF000u)
        : m_now(start)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &FakeClock::idle);
    }

    quint32 nowMs() const override { return m_now; }
    ClockTimer *createTimer(QObject *parent) override { return new Timer(*this, parent); }

    // Moves the time on by `ms` at once, ending the waits that are over, in order.
    void advance(quint32 ms)
    {
        const quint32 target = m_now + ms;
        while (Timer *timer = earliest()) {
            if (quint32(timer->due - m_now) > quint32(target - m_now))
                break;
            fire(timer);
        }
        m_now = target;
    }

    // The waits running at this moment.
    int runningWaits() const { return int(m_running.size()); }

private:
    class Timer final : public ClockTimer {
    public:
        Timer(FakeClock &clock, QObject *parent)
            : ClockTimer(parent)
            , m_clock(&clock)
        {
        }
        ~Timer() override { stop(); }

        void start(qint32 ms) override
        {
            stop();
            if (!m_clock)
                return;
            due = m_clock->m_now + quint32(std::max<qint32>(ms, 0)) + 1;
            m_clock->m_running << this;
        }
        void stop() override
        {
            if (m_clock)
                m_clock->m_running.removeOne(this);
        }
        bool isActive() const override { return m_clock && m_clock->m_running.contains(this); }
        void expire() { emit timeout(); }

        quint32 due = 0;

    private:
        QPointer<FakeClock> m_clock;
    };

    Timer *earliest() const
    {
        Timer *first = nullptr;
        for (Timer *timer : m_running) {
            if (!first || quint32(timer->due - m_now) < quint32(first->due - m_now))
                first = timer;
        }
        return first;
    }

    void fire(Timer *timer)
    {
        m_now = timer->due;
        m_running.removeOne(timer);
        timer->expire();
    }

    // One wait ends per idle moment: what it starts runs before the next one.
    void idle()
    {
        if (m_running.isEmpty() || m_jumpQueued)
            return;
        m_jumpQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_jumpQueued = false;
                if (Timer *timer = earliest())
                    fire(timer);
            },
            Qt::QueuedConnection);
    }

    quint32 m_now;
    QList<Timer *> m_running; // in the order they were started
    bool m_jumpQueued = false;
};

} // namespace ve715::test
