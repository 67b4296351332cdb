#pragma once

#include "procedures/SettingFault.h"

#include <QString>

namespace ve715 {
class SerialLink;
struct IniFileStatus;
} // namespace ve715

// Every text that the procedures show on the status line, on the procedure buttons and in the
// exit question, in one place.
namespace ve715::status {

// Attempt n of 20, as Read Config makes them (the command line may make another number).
inline QString attempt(int n, int attempts = 20)
{
    return QStringLiteral("Please restart VE715......Connection %1/%2Times......")
        .arg(n)
        .arg(attempts);
}
inline const QString ConnectionFails = QStringLiteral("\r\nConnection fails");
// After "Connection fails", when what came back was the tool's own setup requests.
inline const QString PortEchoes
    = QStringLiteral("\r\nThe port returns what is sent , is it a loopback plug or a modem ?");
inline const QString ConnectionSuccessful = QStringLiteral("Connection is successful\r\n");
inline const QString ReadSuccessfully = QStringLiteral("Read successfully");
inline const QString ReadFailure = QStringLiteral("Read failure , Please try again !");

inline const QString Writing = QStringLiteral("Writing ...... ");
inline const QString WriteSuccessful = QStringLiteral("Write successful !");
inline const QString WriteFailure = QStringLiteral("Write failure , Please try again !");
inline const QString WriteError = QStringLiteral("Write Error , ");
// The reasons for a refused value, which follow it, are in protocol/RefusalTexts.h.

inline const QString ReadConfigCaption = QStringLiteral("Read Config");
inline const QString StopCaption = QStringLiteral("Stop");

inline const QString ExitButtonQuestion = QStringLiteral("Areyou EXIT) ?");
inline const QString CloseBoxQuestion = QStringLiteral("Are you Exit ?");

// START's and the link's reports.

// "ComPortCOM3 is Open , Connecting.....", with the par5 text.
QString portOpen(const QString &portText);
// START's one-line report of a failure: "ComPort", the par5 text, " Open Error , " and the
// reason.
QString startFailure(const QString &portText, const QString &reason);
// The report of a link that went away while in use: "ComPortCOM3 Error , The port went away ."
QString linkLost(const SerialLink &link);

// The sentence that says why the link failed, e.g. "No such port ."; Write Config reports it
// as "Write Error , " followed by the port and this reason.
QString linkFailureReason(const SerialLink &link);
// For a port that is denied or held: the device, its group or the program holding it, and the
// fix, in a sentence of its own beside the status line's reason; empty for other failures.
QString linkAdvice(const SerialLink &link);
// "No port settings stored yet , Read Config stores them ."
QString settingsMissingReason();
// E.g. "Setting par0 in ZIVIver.ini is not a whole number ."
QString settingFailureReason(SettingFault fault, const QString &key);
// What is wrong with the settings file, naming it, e.g.
// "Settings file /home/ann/.config/ve715-config/ZIVIver.ini cannot be written ."; empty for a
// file without a problem.
QString settingsFileReason(const IniFileStatus &status);
// Read Config's last line when it could not store the port settings: "\r\n" and the reason.
QString settingsNotStored(const IniFileStatus &status);
// Write Config's reason for a PortName without a number: "COMX has no port number ."
QString noPortNumberReason(const QString &portName);

} // namespace ve715::status
