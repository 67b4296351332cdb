#include "procedures/Procedure.h"

#include "link/Clock.h"

namespace ve715 {

Procedure::Procedure(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_timer(clock.createTimer(this))
{
    connect(m_timer, &ClockTimer::timeout, this, [this] {
        if (m_running)
            proceed();
    });
}

void Procedure::abandon()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer->stop();
    for (Procedure *part : findChildren<Procedure *>(Qt::FindDirectChildrenOnly))
        part->abandon();
    wrapUp();
}

void Procedure::waitThen(qint32 ms)
{
    m_timer->start(ms);
}

void Procedure::end()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer->stop();
    wrapUp();
    emit finished();
}

} // namespace ve715
