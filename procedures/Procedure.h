#pragma once

#include <QObject>

namespace ve715 {

class Clock;
class ClockTimer;

// One of the engine's procedures, or a part of one: an object that runs its steps as states,
// waits between them on a single-shot timer of the tool's clock, takes its input from the
// link's signals and the receive state, and ends once, with finished(). Nothing runs inside a
// wait: a wait is the time until the timer's next step. abandon() ends it at once without a
// further step or word, for a newer procedure that supersedes it; finished() then never comes.
class Procedure : public QObject {
    Q_OBJECT

public:
    bool isRunning() const { return m_running; }
    // Ends the procedure and its parts where they stand.
    void abandon();

signals:
    void finished();

protected:
    Procedure(Clock &clock, QObject *parent);

    // The step after the wait of the current state; runs once `ms` have passed.
    virtual void proceed() = 0;
    // Waits `ms` milliseconds, then proceeds.
    void waitThen(qint32 ms);
    // The procedure has ended: finished(), once.
    void end();
    // What the procedure puts back as it ends, whether it finished or was abandoned.
    virtual void wrapUp() { }

private:
    ClockTimer *m_timer;
    bool m_running = true;
};

} // namespace ve715
