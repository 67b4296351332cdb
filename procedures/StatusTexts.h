#pragma once

#include "fields/Field.h"
#include "procedures/SettingFault.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace ve715 {
class Link;
struct IniFileStatus;
} // namespace ve715

// Every text that the procedures show on the status line, on the procedure buttons and in the
// exit question, in one place.
namespace ve715::status {

// Attempt n of 20, as Read Config makes them (the command line may make another number).
inline QString attempt(int n, int attempts = 20)
{
    return QCoreApplication::translate(
        "StatusTexts", "Please restart VE715......Connection %1/%2Times......")
        .arg(n)
        .arg(attempts);
}
inline QString ConnectionFails()
{
    return QCoreApplication::translate("StatusTexts", "\r\nConnection fails");
}
// After "Connection fails", when what came back was the tool's own setup requests.
inline QString PortEchoes()
{
    return QCoreApplication::translate(
        "StatusTexts", "\r\nThe port returns what is sent , is it a loopback plug or a modem ?");
}
inline QString ConnectionSuccessful()
{
    return QCoreApplication::translate("StatusTexts", "Connection is successful\r\n");
}
inline QString ReadSuccessfully()
{
    return QCoreApplication::translate("StatusTexts", "Read successfully");
}
inline QString ReadFailure()
{
    return QCoreApplication::translate("StatusTexts", "Read failure , Please try again !");
}

inline QString Writing()
{
    return QCoreApplication::translate("StatusTexts", "Writing ...... ");
}
inline QString WriteSuccessful()
{
    return QCoreApplication::translate("StatusTexts", "Write successful !");
}
inline QString WriteFailure()
{
    return QCoreApplication::translate("StatusTexts", "Write failure , Please try again !");
}
inline QString WriteError()
{
    return QCoreApplication::translate("StatusTexts", "Write Error , ");
}
// The reasons for a refused value, which follow it, are in protocol/RefusalTexts.h.

// After a write that stopped once field commands had gone out: "\r\nThe tracker may be partly
// written : 6 of the 16 commands this write sends went out ."
QString partlyWritten(int sent, int planned);
// After a write's result, the fields it left out on purpose, by their captions.
QString leftOut(const QList<ve715::Field> &fields);
// The configuration lines a reply lacks, as "09, 10".
QString lineNumbers(const QList<int> &lines);
// Read Config's end when lines came but not all of them.
QString readIncomplete(const QList<int> &missing);
// A write that ended in the read it runs first, for a backup: nothing was written.
QString writeReadIncomplete(const QList<int> &missing);
inline QString NothingWritten()
{
    return QCoreApplication::translate("StatusTexts", "\r\nNothing was written .");
}
inline QString WriteStoppedBeforeCommands()
{
    return QCoreApplication::translate(
        "StatusTexts", "Write stopped before its first field command , nothing was written .");
}

inline QString ReadConfigCaption()
{
    return QCoreApplication::translate("StatusTexts", "Read Config");
}
inline QString StopCaption()
{
    return QCoreApplication::translate("StatusTexts", "Stop");
}

inline QString ExitButtonQuestion()
{
    return QCoreApplication::translate("StatusTexts", "Areyou EXIT) ?");
}
inline QString CloseBoxQuestion()
{
    return QCoreApplication::translate("StatusTexts", "Are you Exit ?");
}

// startLink()'s and the link's reports.

// Said before the first byte goes out to a COM port: "COM1 is /dev/ttyUSB0".
inline QString portIs(const QString &port, const QString &device)
{
    return QCoreApplication::translate("StatusTexts", "%1 is %2").arg(port, device);
}

// "ComPortCOM3 is Open , Connecting.....", with the par5 text.
QString portOpen(const QString &portText);
// startLink()'s one-line report of a failure: "ComPort", the par5 text, " Open Error , " and the
// reason.
QString startFailure(const QString &portText, const QString &reason);
// The report of a link that went away while in use: "ComPortCOM3 Error , The port went away ."
QString linkLost(const Link &link);
// The same for a port as an outcome names it: the link may have taken its configuration back.
QString linkLost(const QString &portName, const Link &link);

// The sentence that says why the link failed, e.g. "No such port ."; Write Config reports it
// as "Write Error , " followed by the port and this reason.
QString linkFailureReason(const Link &link);
// For a port that is denied or held: the device, its group or the program holding it, and the
// fix, in a sentence of its own beside the status line's reason; empty for other failures.
QString linkAdvice(const Link &link);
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
