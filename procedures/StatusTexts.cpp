/*
 * Builds the longer status line texts from values the procedures hand over: counts, fields, line
 * numbers, port texts, and the error state of a link or settings file. The functions only return
 * strings; callers such as showReadEnd() and showWriteEnd() decide whether a text replaces the
 * status line or is appended to it. Texts meant for appending below another bring their own
 * leading line break. Link failures draw on settingsFileReason() when the settings file is the
 * cause.
 */
#include "procedures/StatusTexts.h"

#include "fields/FieldTable.h"
#include "link/IniFile.h"
#include "link/Link.h"
#include "link/LinkTexts.h"

#include <QCoreApplication>
#include <QDir>

namespace ve715::status {

QString partlyWritten(int sent, int planned)
{
    // QCoreApplication::translate() looks a text up by its context and exact source wording, so a
    // changed literal no longer matches its existing translation. The placeholders must survive in
    // translations too.
    return QCoreApplication::translate("StatusTexts",
        "\r\nThe tracker may be partly written : %1 of the %2 commands this write sends went "
        "out .")
        .arg(sent)
        .arg(planned);
}

QString leftOut(const QList<Field> &fields)
{
    // Keeps the order of the given list; showWriteEnd() asks for this text only when the list is
    // not empty.
    QStringList names;
    for (const Field field : fields)
        names << fieldDisplayName(field);
    return QCoreApplication::translate(
        "StatusTexts", "\r\nNot written , as they hold none of their values : %1 .")
        .arg(names.join(QStringLiteral(", ")));
}

QString lineNumbers(const QList<int> &lines)
{
    QStringList numbers;
    // Two is a minimum width, padded with zeros: 9 becomes "09", while 10 stays as it is. An empty
    // list gives an empty string.
    for (const int line : lines)
        numbers << QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
    return numbers.join(QStringLiteral(", "));
}

QString readIncomplete(const QList<int> &missing)
{
    return QCoreApplication::translate("StatusTexts",
        "Read incomplete , the reply lacks lines %1 ; the form shows the lines that came .")
        .arg(lineNumbers(missing));
}

QString writeReadIncomplete(const QList<int> &missing)
{
    // Has no leading line break, unlike partlyWritten(), because showWriteReadEnd() replaces the
    // whole status text with it.
    return QCoreApplication::translate("StatusTexts",
        "Write Error , the tracker's reply lacks lines %1 , so no backup was kept and nothing "
        "was written .")
        .arg(lineNumbers(missing));
}

QString portOpen(const QString &portText)
{
    return QCoreApplication::translate("StatusTexts", "ComPort%1 is Open , Connecting.....")
        .arg(portText);
}

QString startFailure(const QString &portText, const QString &reason)
{
    // Both values go in with one arg() call. Chained calls would search the port text as well, and
    // a "%2" in it, which par5 may hold, would be taken for the place of the reason.
    return QCoreApplication::translate("StatusTexts", "ComPort%1 Open Error , %2")
        .arg(portText, reason);
}

QString linkLost(const Link &link)
{
    // Uses the name the link has now; a caller that must name the port of an earlier outcome
    // passes it to the other overload, as showReadFailure() does.
    return linkLost(link.portName(), link);
}

QString linkLost(const QString &portName, const Link &link)
{
    return QCoreApplication::translate("StatusTexts", "ComPort%1 Error , %2")
        .arg(portName, linkFailureReason(link));
}

QString linkFailureReason(const Link &link)
{
    switch (link.lastError()) {
    case LinkError::None:
        return {};
    case LinkError::NoSuchPort:
        return QCoreApplication::translate("StatusTexts", "No such port .");
    case LinkError::SettingsUnusable:
        // Only an unparsable pin has a line number worth showing, so settingsFileReason() supplies
        // the wording; the other problems name just the path.
        if (link.settingsFileStatus().problem == IniFileStatus::Problem::PinUnparsable)
            return QCoreApplication::translate("StatusTexts", "Not mapped : %1")
                .arg(settingsFileReason(link.settingsFileStatus()));
        return QCoreApplication::translate(
            "StatusTexts", "No COM port is mapped while the settings file %1 cannot be read .")
            .arg(QDir::toNativeSeparators(link.settingsFileStatus().path));
    case LinkError::Busy:
        return link.lastHolder().isEmpty()
            ? QCoreApplication::translate("StatusTexts", "Port in use by another program .")
            : QCoreApplication::translate("StatusTexts", "Port in use by another program , %1 .")
                  .arg(link.lastHolder());
    case LinkError::PermissionDenied:
        return QCoreApplication::translate(
            "StatusTexts", "Permission denied , on Linux add your user to the dialout group .");
    case LinkError::AlreadyOpen:
        return QCoreApplication::translate("StatusTexts", "The port is open already .");
    case LinkError::NotAccepted:
        return QCoreApplication::translate(
            "StatusTexts", "The port does not accept the line settings .");
    case LinkError::Lost:
        return QCoreApplication::translate("StatusTexts", "The port went away .");
    case LinkError::Other:
        // Leaves the switch for the link's own error string below, the only case here with no
        // fixed wording.
        break;
    }
    return link.lastErrorString() + QStringLiteral(" .");
}

QString linkAdvice(const Link &link)
{
    // The device is surveyed only for these two errors, and at the time of the call, so the advice
    // describes its state then, not when opening failed.
    switch (link.lastError()) {
    case LinkError::PermissionDenied:
        return permissionAdvice(link.openDevice(), surveyDevice(link.openDevice()));
    case LinkError::Busy:
        return busyAdvice(link.openDevice(), surveyDevice(link.openDevice()).holders);
    default:
        return {};
    }
}

QString settingsMissingReason()
{
    return QCoreApplication::translate(
        "StatusTexts", "No port settings stored yet , Read Config stores them .");
}

QString settingFailureReason(SettingFault fault, const QString &key)
{
    // Ends in a space because each case appends the rest of the sentence: par0 with OutOfRange
    // gives "Setting par0 in ZIVIver.ini is out of range ."
    const QString setting
        = QCoreApplication::translate("StatusTexts", "Setting %1 in ZIVIver.ini ").arg(key);
    switch (fault) {
    case SettingFault::NotWholeNumber:
        return setting + QCoreApplication::translate("StatusTexts", "is not a whole number .");
    case SettingFault::OutOfRange:
        return setting + QCoreApplication::translate("StatusTexts", "is out of range .");
    case SettingFault::NotAccepted:
        return setting
            + QCoreApplication::translate(
                "StatusTexts", "is not a handshaking mode the port accepts , 0 to 3 .");
    case SettingFault::NoPortNumber:
        return setting + QCoreApplication::translate("StatusTexts", "has no port number .");
    }
    // Reached only by a value outside the enumerators. A new SettingFault needs its own case, or
    // its reason comes out empty.
    return {};
}

QString settingsFileReason(const IniFileStatus &status)
{
    const QString file = QCoreApplication::translate("StatusTexts", "Settings file ")
        + QDir::toNativeSeparators(status.path);
    switch (status.problem) {
    case IniFileStatus::Problem::None:
        return {};
    case IniFileStatus::Problem::NotRegularFile:
        return file + QCoreApplication::translate("StatusTexts", " is not a regular file .");
    case IniFileStatus::Problem::TooLarge:
        return file + QCoreApplication::translate("StatusTexts", " is larger than 1 MiB .");
    case IniFileStatus::Problem::Unreadable:
        return file + QCoreApplication::translate("StatusTexts", " cannot be read .");
    case IniFileStatus::Problem::Unwritable:
        return file + QCoreApplication::translate("StatusTexts", " cannot be written .");
    case IniFileStatus::Problem::PinUnparsable:
        // arg() applies to the translated part alone, before the joining, so a "%1" in the file's
        // path stays as it is.
        return file
            + QCoreApplication::translate(
                "StatusTexts", " line %1 does not parse as a [Ports] pin .")
                  .arg(status.line);
    }
    return {};
}

QString settingsNotStored(const IniFileStatus &status)
{
    // A status without a problem would give a bare line break, so showReadEnd() checks ok() first.
    return QStringLiteral("\r\n") + settingsFileReason(status);
}

QString noPortNumberReason(const QString &portName)
{
    return portName + QCoreApplication::translate("StatusTexts", " has no port number .");
}

} // namespace ve715::status
