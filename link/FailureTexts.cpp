/*
 * Builds the sentences that report why the link, its settings or its log file failed.
 * linkFailureReason() words the link's last error, and linkLostText() puts the port in front of
 * it, while startFailureText() takes a reason its caller has chosen. Nothing is stored, so a
 * link's text reflects its error at the moment of the call.
 */
#include "link/FailureTexts.h"

namespace ve715 {

// Every failure text of the link is here, in the style of the tool's status texts.

QString linkFailureReason(const SerialLink &link)
{
    switch (link.lastError()) {
    case LinkError::None:
        // Without an error the reason is empty, and linkLostText() would then end after its comma.
        return {};
    case LinkError::NoSuchPort:
        return QStringLiteral("No such port .");
    case LinkError::Busy:
        return QStringLiteral("Port in use by another program .");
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
    // LinkError::Other arrives here: the link's own wording gets the same ending as the fixed
    // reasons.
    return link.lastErrorString() + QStringLiteral(" .");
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

QString linkLostText(const SerialLink &link)
{
    return QStringLiteral("ComPort") + link.portName() + QStringLiteral(" Error , ")
        + linkFailureReason(link);
}

QString startFailureText(const QString &portText, const QString &reason)
{
    return QStringLiteral("ComPort") + portText + QStringLiteral(" Open Error , ") + reason;
}

QString logFileFailureText(const QString &path, const QString &systemReason)
{
    // Both markers are filled in one pass, so a path that itself contains "%2" stays as it is.
    return QStringLiteral("The log file %1 cannot be opened , %2 .").arg(path, systemReason);
}

} // namespace ve715
