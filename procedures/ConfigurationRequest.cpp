/*
 * Sends the display request, then judges after a fixed wait whether the receive handler has
 * counted further configuration lines.
 */
#include "procedures/ConfigurationRequest.h"

#include "link/Link.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

namespace {

constexpr qint32 DisplayWaitMs = 1000;

} // namespace

ConfigurationRequest::ConfigurationRequest(
    Clock &clock, Link &link, ReceiveState &rx, QObject *parent)
    : Procedure(clock, parent)
    , m_link(link)
    , m_rx(rx)
{
}

void ConfigurationRequest::start()
{
    m_link.send(commands::Display);
    m_rx.lineSoFar.clear();
    m_rx.setupAck = 0;
    m_rx.wholeConfigLines = 0;
    // The count is not reset here, so a snapshot tells this wait's lines from earlier ones.
    m_linesBefore = m_rx.configLines;
    waitThen(DisplayWaitMs);
}

void ConfigurationRequest::proceed()
{
    m_linesCame = m_rx.configLines != m_linesBefore;
    end();
}

} // namespace ve715
