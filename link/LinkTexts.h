#pragma once

#include <QString>

// The texts of link/ that a user reads.
namespace ve715 {

// E.g. "The log file /tmp/x/ve715.log cannot be opened , No such file or directory ."
inline QString logFileFailureText(const QString &path, const QString &systemReason)
{
    return QStringLiteral("The log file %1 cannot be opened , %2 .").arg(path, systemReason);
}

// E.g. "The serial log cannot be kept in /home/x/.local/state/ve715-config/serial.log ,
// No space left on device ."
inline QString lastingLogFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("The serial log cannot be kept in %1 , %2 .").arg(path, reason);
}

} // namespace ve715
