#pragma once

#include "link/PortSurvey.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>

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
    // A device that every program holds (a pin to /dev/null) would fill a screen.
    constexpr qsizetype MostNamed = 3;
    if (certain.size() > MostNamed)
        return QCoreApplication::translate("LinkTexts", "%1 and %2 more")
            .arg(certain.constFirst())
            .arg(certain.size() - 1);
    if (!certain.isEmpty())
        return certain.join(QStringLiteral(", "));
    if (!possible.isEmpty())
        return QCoreApplication::translate("LinkTexts", "perhaps ")
            + possible.join(QCoreApplication::translate("LinkTexts", " or "));
    return {};
}

// Why the user may not use a device, and the fix, e.g. "/dev/ttyUSB0 belongs to root , group
// dialout ( crw-rw---- ) . Add your user to the group dialout ( sudo usermod -aG dialout $USER ) ,
// then log out and in again : a new group counts from the next login ."
inline QString permissionAdvice(const QString &device, const DeviceState &state)
{
    const QString owner
        = QCoreApplication::translate("LinkTexts", "%1 belongs to %2 , group %3 ( %4 ) . ")
              .arg(device, state.owner, state.group, state.mode);
    // rw for the group: "crw-rw----".
    if (state.mode.mid(4, 2) != QLatin1String("rw"))
        return owner
            + QCoreApplication::translate("LinkTexts",
                "Not even its group may use it : a udev rule must give it to a group "
                "such as dialout , with MODE=\"0660\" .");
    return owner
        + QCoreApplication::translate("LinkTexts",
            "Add your user to the group %1 ( sudo usermod -aG %1 $USER ) , then log "
            "out and in again : a new group counts from the next login .")
              .arg(state.group);
}

// Who holds a device, and the fix, e.g. "/dev/ttyUSB0 is held by perhaps ModemManager (pid 612) .
// Close that program , or stop it ; ModemManager takes serial adapters it finds : sudo
// systemctl stop ModemManager ."
inline QString busyAdvice(const QString &device, const QList<PortHolder> &holders)
{
    const QString holder = holderText(holders);
    QString text = holder.isEmpty() ? QCoreApplication::translate(
                       "LinkTexts", "%1 is held by another program ; close it and try again .")
                                          .arg(device)
                                    : QCoreApplication::translate("LinkTexts",
                                        "%1 is held by %2 ; close that program and try again .")
                                          .arg(device, holder);
    const auto holds = [&holders](QLatin1StringView program) {
        return std::any_of(holders.cbegin(), holders.cend(),
            [&](const PortHolder &holder) { return holder.program == program; });
    };
    if (holds(QLatin1StringView("ModemManager")))
        text += QCoreApplication::translate("LinkTexts",
            " ModemManager takes serial adapters it finds : sudo systemctl "
            "stop ModemManager , or disable it .");
    if (holds(QLatin1StringView("brltty")))
        text += QCoreApplication::translate("LinkTexts",
            " brltty takes USB serial adapters it finds : unless you use a "
            "braille display , sudo apt remove brltty .");
    return text;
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
