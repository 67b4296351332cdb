#pragma once

#include "link/PortSurvey.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The texts of link/ that a user reads.
namespace ve715 {

// E.g. "The log file /tmp/x/ve715.log cannot be opened , No such file or directory ."
inline QString logFileFailureText(const QString &path, const QString &systemReason)
{
    return QCoreApplication::translate("LinkTexts", "The log file %1 cannot be opened , %2 .")
        .arg(path, systemReason);
}

// The programs holding a port: "ve715-config (pid 4242)", or, when none is certain, the
// possible ones: "perhaps ModemManager (pid 612)"; empty when there are neither.
inline QString holderText(const QList<PortHolder> &holders)
{
    QStringList certain;
    QStringList possible;
    for (const PortHolder &holder : holders) {
        const QString name = QCoreApplication::translate("LinkTexts", "%1 (pid %2)")
                                 .arg(holder.program.isEmpty()
                                         ? QCoreApplication::translate("LinkTexts", "a program")
                                         : holder.program)
                                 .arg(holder.pid);
        (holder.certain ? certain : possible) << name;
    }
    if (!certain.isEmpty())
        return certain.join(QStringLiteral(", "));
    if (!possible.isEmpty())
        return QCoreApplication::translate("LinkTexts", "perhaps ")
            + possible.join(QCoreApplication::translate("LinkTexts", " or "));
    return {};
}

// E.g. "The log file /tmp/x/ve715.log cannot be written , No space left on device ."
inline QString logFileWriteFailureText(const QString &path, const QString &systemReason)
{
    return QCoreApplication::translate("LinkTexts", "The log file %1 cannot be written , %2 .")
        .arg(path, systemReason);
}

// E.g. "The serial log cannot be kept in /home/x/.local/state/ve715-config/serial.log ,
// No space left on device ."
inline QString lastingLogFailureText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("LinkTexts", "The serial log cannot be kept in %1 , %2 .")
        .arg(path, reason);
}

// The reasons lastingLogFailureText() gives when the file system's own says too little.
inline QString lastingLogFolderUnmade()
{
    return QCoreApplication::translate("LinkTexts", "its folder cannot be made");
}
inline QString lastingLogNotRotated()
{
    return QCoreApplication::translate("LinkTexts", "it cannot be rotated");
}

} // namespace ve715
