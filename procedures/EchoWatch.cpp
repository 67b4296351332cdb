/*
 * Searches the received bytes for the command, however they are split, until it is found once.
 */
#include "procedures/EchoWatch.h"

#include "link/Link.h"

namespace ve715 {

EchoWatch::EchoWatch(Link &link, QByteArray command)
    : m_command(std::move(command))
{
    connect(&link, &Link::traffic, this, [this](LinkDirection direction, const QByteArray &bytes) {
        if (direction != LinkDirection::Received || m_echoed)
            return;
        m_tail += bytes;
        m_echoed = m_tail.contains(m_command);
        // For a 5-byte command the last 4 bytes stay, enough for an echo split 4 and 1.
        m_tail = m_tail.right(m_command.size() - 1);
    });
}

} // namespace ve715
