/*
 * Builds the port's display name and stores the last failure.
 */
#include "link/Link.h"

namespace ve715 {

QString Link::portName() const
{
    return m_config.devicePath.isEmpty() ? QStringLiteral("COM%1").arg(m_config.portNumber)
                                         : m_config.devicePath;
}

// A call without text clears the words of an earlier failure.
bool Link::fail(LinkError error, const QString &text)
{
    m_lastError = error;
    m_lastErrorString = text;
    return false;
}

} // namespace ve715
