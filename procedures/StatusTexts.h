#pragma once

#include <QString>

// Every text that the procedures show on the status line and on the procedure buttons, in one
// place.
namespace ve715::status {

inline QString attempt(int n)
{
    return QStringLiteral("Please restart VE715......Connection %1/20Times......").arg(n);
}
inline const QString ConnectionFails = QStringLiteral("\r\nConnection fails");
inline const QString ConnectionSuccessful = QStringLiteral("Connection is successful\r\n");
inline const QString ReadSuccessfully = QStringLiteral("Read successfully");
inline const QString ReadFailure = QStringLiteral("Read failure , Please try again !");

inline const QString Writing = QStringLiteral("Writing ...... ");
inline const QString WriteSuccessful = QStringLiteral("Write successful !");
inline const QString WriteFailure = QStringLiteral("Write failure , Please try again !");
inline const QString WriteError = QStringLiteral("Write Error , ");
inline const QString DelayTimeReason = QStringLiteral("Delay Time Value Must be 0000-9999 .");
inline const QString MapOffsetReason
    = QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");
inline const QString FrequencyReason = QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
inline const QString SsidReason = QStringLiteral("SSID Value Must be 0-15 .");

inline const QString ReadConfigCaption = QStringLiteral("Read Config");
inline const QString StopCaption = QStringLiteral("Stop");

inline const QString ExitButtonQuestion = QStringLiteral("Areyou EXIT) ?");
inline const QString CloseBoxQuestion = QStringLiteral("Are you Exit ?");

} // namespace ve715::status
