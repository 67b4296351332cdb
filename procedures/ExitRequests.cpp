#include "procedures/ExitRequests.h"

#include "link/Link.h"
#include "protocol/Commands.h"

namespace ve715 {

namespace {

constexpr qint32 ExitWaitMs = 200;
constexpr int Requests = 2;

} // namespace

ExitRequests::ExitRequests(Clock &clock, Link &link, QObject *parent)
    : Procedure(clock, parent)
    , m_link(link)
{
}

void ExitRequests::start()
{
    waitThen(ExitWaitMs);
}

void ExitRequests::proceed()
{
    if (m_link.isOpen()) {
        m_link.send(commands::Exit);
        ++m_sent;
    }
    if (++m_requests < Requests)
        return waitThen(ExitWaitMs);
    end();
}

} // namespace ve715
