#include "procedures/StatusTexts.h"

#include "link/IniFile.h"
#include "link/LinkTexts.h"
#include "link/SerialLink.h"

#include <QDir>

namespace ve715::status {

QString portOpen(const QString &portText)
{
    return QStringLiteral("ComPort") + portText + QStringLiteral(" is Open , Connecting.....");
}

QString startFailure(const QString &portText, const QString &reason)
{
    return QStringLiteral("ComPort") + portText + QStringLiteral(" Open Error , ") + reason;
}

QString linkLost(const SerialLink &link)
{
    return QStringLiteral("ComPort") + link.portName() + QStringLiteral(" Error , ")
        + linkFailureReason(link);
}

QString linkFailureReason(const SerialLink &link)
{
    switch (link.lastError()) {
    case LinkError::None:
        return {};
    case LinkError::NoSuchPort:
        return QStringLiteral("No such port .");
    case LinkError::SettingsUnusable:
        return QStringLiteral("No COM port is mapped while the settings file %1 cannot be read .")
            .arg(QDir::toNativeSeparators(link.settingsFileStatus().path));
    case LinkError::Busy:
        return link.lastHolder().isEmpty()
            ? QStringLiteral("Port in use by another program .")
            : QStringLiteral("Port in use by another program , %1 .").arg(link.lastHolder());
    case LinkError::PermissionDenied:
        return QStringLiteral("Permission denied , on Linux add your user to the dialout group .");
    case LinkError::AlreadyOpen:
        return QStringLiteral("The port is open already .");
    case LinkError::NotAccepted:
        return QStringLiteral("The port does not accept the line settings .");
    case LinkError::Lost:
        return QStringLiteral("The port went away .");
    case LinkError::Other:
        break;
    }
    return link.lastErrorString() + QStringLiteral(" .");
}

QString linkAdvice(const SerialLink &link)
{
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
    return QStringLiteral("No port settings stored yet , Read Config stores them .");
}

QString settingFailureReason(SettingFault fault, const QString &key)
{
    const QString setting = QStringLiteral("Setting %1 in ZIVIver.ini ").arg(key);
    switch (fault) {
    case SettingFault::NotWholeNumber:
        return setting + QStringLiteral("is not a whole number .");
    case SettingFault::OutOfRange:
        return setting + QStringLiteral("is out of range .");
    case SettingFault::NotAccepted:
        return setting + QStringLiteral("is not a handshaking mode the port accepts , 0 to 3 .");
    case SettingFault::NoPortNumber:
        return setting + QStringLiteral("has no port number .");
    }
    return {};
}

QString settingsFileReason(const IniFileStatus &status)
{
    const QString file = QStringLiteral("Settings file ") + QDir::toNativeSeparators(status.path);
    switch (status.problem) {
    case IniFileStatus::Problem::None:
        return {};
    case IniFileStatus::Problem::NotRegularFile:
        return file + QStringLiteral(" is not a regular file .");
    case IniFileStatus::Problem::TooLarge:
        return file + QStringLiteral(" is larger than 1 MiB .");
    case IniFileStatus::Problem::Unreadable:
        return file + QStringLiteral(" cannot be read .");
    case IniFileStatus::Problem::Unwritable:
        return file + QStringLiteral(" cannot be written .");
    }
    return {};
}

QString settingsNotStored(const IniFileStatus &status)
{
    return QStringLiteral("\r\n") + settingsFileReason(status);
}

QString noPortNumberReason(const QString &portName)
{
    return portName + QStringLiteral(" has no port number .");
}

} // namespace ve715::status
