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

// E.g. "Callsign holds characters the tracker cannot store ."
QString unstorableCharactersReason(Field field);
// E.g. "Status Text holds "@" , which the tracker reads as a command ."
QString commandMarkReason(Field field);
// E.g. "Status Text is longer than 1021 characters , the tracker would not give it back whole ."
QString tooLongReason(Field field, qsizetype limit);

} // namespace ve715::refusal
