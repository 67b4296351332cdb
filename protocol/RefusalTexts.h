#pragma once

#include "fields/Field.h"

#include <QCoreApplication>
#include <QString>

// Every reason for which Write refuses a value, in one place: the text that follows
// "Write Error , " on the status line.
namespace ve715::refusal {

inline QString DelayTimeReason()
{
    return QCoreApplication::translate("RefusalTexts", "Delay Time Value Must be 0000-9999 .");
}
inline QString MapOffsetReason()
{
    return QCoreApplication::translate(
        "RefusalTexts", "Longitude And Latitude Value Must be -45 ---45 Between");
}
inline QString FrequencyReason()
{
    return QCoreApplication::translate("RefusalTexts", "Tx/Rx Value Must be xxx.xxxx .");
}
inline QString SsidReason()
{
    return QCoreApplication::translate("RefusalTexts", "SSID Value Must be 0-15 .");
}
inline QString CallsignReason()
{
    return QCoreApplication::translate(
        "RefusalTexts", "Callsign must be 1 to 6 capitals and digits .");
}

// E.g. "Callsign holds characters the tracker cannot store ."
QString unstorableCharactersReason(Field field);
// E.g. "Status Text holds "@" , which the tracker reads as a command ."
QString commandMarkReason(Field field);
// E.g. "Status Text is longer than 1021 characters , the tracker would not give it back whole ."
QString tooLongReason(Field field, qsizetype limit);
// E.g. "PTT Delay ms takes only the values of its list ." for a typed "250ms".
QString notAListedValueReason(Field field);

// Not a refusal: "Status Text is 28 characters; the window takes 14, the tracker may keep fewer"
QString longerThanBox(Field field, qsizetype length, int limit);

// Each reason's stable code, which scripts read beside the English text (--json).
namespace codes {
inline const QString TooLong = QStringLiteral("too-long");
inline const QString CommandMark = QStringLiteral("command-mark");
inline const QString UnstorableCharacters = QStringLiteral("unstorable-characters");
inline const QString Ssid = QStringLiteral("ssid");
inline const QString DelayTime = QStringLiteral("delay-time");
inline const QString MapOffset = QStringLiteral("map-offset");
inline const QString Frequency = QStringLiteral("frequency");
inline const QString Callsign = QStringLiteral("callsign");
inline const QString NotListed = QStringLiteral("not-listed");
inline const QString LongerThanBox = QStringLiteral("longer-than-box");
} // namespace codes

} // namespace ve715::refusal
