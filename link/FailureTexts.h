#pragma once

#include "link/SerialLink.h"

#include <QString>

namespace ve715 {

// Why a value of the settings file cannot configure the link.
enum class SettingFault {
    NotWholeNumber, // empty, or anything but a sign and decimal digits
    OutOfRange,     // a whole number outside the range of its item
    NotAccepted,    // a handshaking number other than 0 to 3
    NoPortNumber,   // par5 without a whole number from its fourth character on
};

// The sentence that says why the link failed, e.g. "No such port ."; the Write Config
// procedure reports it as "Write Error , " followed by the port and this reason.
QString linkFailureReason(const SerialLink &link);

// "No port settings stored yet , Read Config stores them ."
QString settingsMissingReason();

// E.g. "Setting par0 in ZIVIver.ini is not a whole number ."
QString settingFailureReason(SettingFault fault, const QString &key);

// START's one-line report: "ComPort", the par5 text, " Open Error , " and the reason.
QString startFailureText(const QString &portText, const QString &reason);

// The report of a link that went away while in use: "ComPortCOM3 Error , The port went away ."
QString linkLostText(const SerialLink &link);

// E.g. "The log file /tmp/x/ve715.log cannot be opened , No such file or directory ."
QString logFileFailureText(const QString &path, const QString &systemReason);

} // namespace ve715
