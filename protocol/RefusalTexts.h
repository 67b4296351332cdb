#pragma once

#include "fields/Field.h"

#include <QString>

// Every reason for which Write refuses a value, in one place: the text that follows
// "Write Error , " on the status line.
namespace ve715::refusal {

inline const QString DelayTimeReason = QStringLiteral("Delay Time Value Must be 0000-9999 .");
inline const QString MapOffsetReason
    = QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");
inline const QString FrequencyReason = QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
inline const QString SsidReason = QStringLiteral("SSID Value Must be 0-15 .");

// E.g. "Callsign holds characters the tracker cannot store ."
QString unstorableCharactersReason(Field field);
// E.g. "Status Text holds "@" , which the tracker reads as a command ."
QString commandMarkReason(Field field);
// E.g. "Status Text is longer than 1021 characters , the tracker would not give it back whole ."
QString tooLongReason(Field field, qsizetype limit);

} // namespace ve715::refusal
