#include "protocol/Commands.h"

#include "fields/Choices.h"
#include "fields/FieldValues.h"
#include "protocol/Latin1.h"
#include "protocol/SmallNumberCoding.h"

#include <utility>

namespace ve715 {

namespace {

using Outcome = FieldCommand::Outcome;

// Fields 09, 10 and 15-checked end in NUL, CR, LF.
const QByteArray TextEnding = QByteArrayLiteral("\0\r\n");

FieldCommand formed(QByteArray bytes)
{
    return { Outcome::Formed, std::move(bytes) };
}

FieldCommand failed(Outcome outcome)
{
    return { outcome, {} };
}

FieldCommand failed(coding::CodingFault fault)
{
    return failed(fault == coding::CodingFault::Unreadable ? Outcome::NumberUnreadable
                                                           : Outcome::CodeOutOfRange);
}

// "@" and the field number in two digits.
QByteArray head(int fieldNumber)
{
    return coding::CommandMark + QByteArray::number(fieldNumber).rightJustified(2, '0');
}

// '0' unchecked, '1' checked; a grey box has no digit.
std::optional<char> checkDigit(const FieldValues &fields, Field field)
{
    switch (fields.checkValue(field)) {
    case CheckValue::Unchecked:
        return '0';
    case CheckValue::Checked:
        return '1';
    case CheckValue::Grey:
        break;
    }
    return std::nullopt;
}

std::optional<char> outputModeDigit(OutputMode mode)
{
    if (mode == OutputMode::None)
        return std::nullopt;
    return char('1' + int(mode));
}

// A command of the field number and one digit, or none without a digit.
FieldCommand digitCommand(int fieldNumber, std::optional<char> digit)
{
    if (!digit)
        return failed(Outcome::NoCommand);
    return formed(head(fieldNumber) + *digit);
}

FieldCommand textCommand(int fieldNumber, const QString &text, const QByteArray &ending = {})
{
    return formed(head(fieldNumber) + toLatin1Bytes(text) + ending);
}

FieldCommand callsignCommand(const FieldValues &fields)
{
    const coding::NumberCharacter ssid = coding::ssidCharacter(fields.text(Field::Ssid));
    if (ssid.fault)
        return failed(*ssid.fault);
    return formed(head(1) + toLatin1Bytes(fields.text(Field::Callsign)) + ssid.character);
}

FieldCommand symbolCommand(const FieldValues &fields)
{
    const QString symbol = fields.text(Field::Symbol);
    if (symbol != u"/" && symbol != u"\\")
        return failed(Outcome::NoCommand);
    return formed(head(6) + toLatin1Bytes(fields.text(Field::Overlay)) + toLatin1Bytes(symbol));
}

FieldCommand mapFixCommand(const FieldValues &fields)
{
    const std::optional<char> mapFix = checkDigit(fields, Field::MapFix);
    if (!mapFix)
        return failed(Outcome::NoCommand);
    QByteArray bytes = head(14) + *mapFix;
    for (Field field : { Field::MapFixLon, Field::MapFixLat }) {
        const coding::NumberCharacter offset = coding::mapOffsetCharacter(fields.text(field));
        if (offset.fault)
            return failed(*offset.fault);
        bytes += offset.character;
    }
    return formed(bytes);
}

FieldCommand virtualGpsCommand(const FieldValues &fields)
{
    const std::optional<char> virtualGps = checkDigit(fields, Field::VirtualGps);
    if (virtualGps != '1')
        return digitCommand(15, virtualGps);
    return formed(head(15) + '1' + toLatin1Bytes(fields.text(Field::VirtualGpsText)) + TextEnding);
}

} // namespace

FieldCommand formFieldCommand(int fieldNumber, const FieldValues &fields)
{
    switch (fieldNumber) {
    case 1:
        return callsignCommand(fields);
    case 2:
        return digitCommand(2, choices::PttDelay.digitOf(fields.text(Field::PttDelay)));
    case 3:
        return digitCommand(3, outputModeDigit(fields.outputMode()));
    case 4:
        return digitCommand(4, checkDigit(fields, Field::MicE));
    case 5:
        return digitCommand(5, choices::DigiPath.digitOf(fields.text(Field::DigiPath)));
    case 6:
        return symbolCommand(fields);
    case 7:
        return digitCommand(7, choices::TransMode.digitOf(fields.text(Field::TransMode)));
    case 8:
        return textCommand(8, fields.text(Field::DelayTime));
    case 9:
        return textCommand(9, fields.text(Field::StatusText), TextEnding);
    case 10:
        return textCommand(10, fields.text(Field::CommentText), TextEnding);
    case 12:
        return digitCommand(12, checkDigit(fields, Field::DigiEnable));
    case 13:
        return digitCommand(13, checkDigit(fields, Field::SavePower));
    case 14:
        return mapFixCommand(fields);
    case 15:
        return virtualGpsCommand(fields);
    case 16:
        return textCommand(16, fields.text(Field::Frequency));
    case 17:
        return digitCommand(17, checkDigit(fields, Field::Beep));
    default:
        return failed(Outcome::NoCommand);
    }
}

} // namespace ve715
