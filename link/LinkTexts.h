#pragma once

#include <QString>

// The texts of link/ that a user reads.
namespace ve715 {

// E.g. "The log file /tmp/x/ve715.log cannot be opened , No such file or directory ."
inline QString logFileFailureText(const QString &path, const QString &systemReason)
{
    return QStringLiteral("The log file %1 cannot be opened , %2 .").arg(path, systemReason);
}

// E.g. "The log file /tmp/x/ve715.log cannot be written , No space left on device ."
inline QString logFileWriteFailureText(const QString &path, const QString &systemReason)
{
    return QStringLiteral("The log file %1 cannot be written , %2 .").arg(path, systemReason);
}

} // namespace ve715
