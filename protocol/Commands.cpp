#include "protocol/Commands.h"

#include "fields/Choices.h"
#include "editor/ConfigWindow.h"
#include "protocol/Latin1.h"
#include "protocol/NumberReader.h"

#include <cmath>
#include <utility>

namespace ve715 {

namespace {

using Outcome = FieldCommand::Outcome;

constexpr int SsidBase = 48;
constexpr int MapOffsetBase = 80;
constexpr char CommandMark = '@';
constexpr char MapOffsetInsteadOfMark = '!'; // code 33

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

// "@" and the field number in two digits.
QByteArray head(int fieldNumber)
{
    return CommandMark + QByteArray::number(fieldNumber).rightJustified(2, '0');
}

double roundHalfEven(double x)
{
    if (std::abs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

struct NumberCharacter {
    Outcome outcome;
    char character = 0;
};

NumberCharacter numberCharacter(const QString &text, int base)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return { Outcome::NumberUnreadable };
    const double code = roundHalfEven(*number + base);
    if (!(code >= 0 && code <= 255))
        return { Outcome::CodeOutOfRange };
    return { Outcome::Formed, char(int(code)) };
}

NumberCharacter mapOffsetCharacter(const QString &text)
{
    NumberCharacter encoded = numberCharacter(text, MapOffsetBase);
    if (encoded.character == CommandMark)
        encoded.character = MapOffsetInsteadOfMark;
    return encoded;
}

// '0' unchecked, '1' checked; a grey box has no digit.
std::optional<char> checkDigit(const ConfigWindow &window, CheckField field)
{
    switch (window.checkValue(field)) {
    case Unchecked:
        return '0';
    case Checked:
        return '1';
    default:
        return std::nullopt;
    }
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

FieldCommand callsignCommand(const ConfigWindow &window)
{
    const NumberCharacter ssid = numberCharacter(window.text(TextField::Ssid), SsidBase);
    if (ssid.outcome != Outcome::Formed)
        return failed(ssid.outcome);
    return formed(head(1) + toLatin1Bytes(window.text(TextField::Callsign)) + ssid.character);
}

FieldCommand symbolCommand(const ConfigWindow &window)
{
    const QString symbol = window.text(TextField::Symbol);
    if (symbol != u"/" && symbol != u"\\")
        return failed(Outcome::NoCommand);
    return formed(head(6) + toLatin1Bytes(window.text(TextField::Overlay)) + toLatin1Bytes(symbol));
}

FieldCommand mapFixCommand(const ConfigWindow &window)
{
    const std::optional<char> mapFix = checkDigit(window, CheckField::MapFix);
    if (!mapFix)
        return failed(Outcome::NoCommand);
    QByteArray bytes = head(14) + *mapFix;
    for (TextField field : { TextField::MapFixLon, TextField::MapFixLat }) {
        const NumberCharacter offset = mapOffsetCharacter(window.text(field));
        if (offset.outcome != Outcome::Formed)
            return failed(offset.outcome);
        bytes += offset.character;
    }
    return formed(bytes);
}

FieldCommand virtualGpsCommand(const ConfigWindow &window)
{
    const std::optional<char> virtualGps = checkDigit(window, CheckField::VirtualGps);
    if (virtualGps != '1')
        return digitCommand(15, virtualGps);
    return formed(
        head(15) + '1' + toLatin1Bytes(window.text(TextField::VirtualGpsText)) + TextEnding);
}

} // namespace

FieldCommand formFieldCommand(int fieldNumber, const ConfigWindow &window)
{
    switch (fieldNumber) {
    case 1:
        return callsignCommand(window);
    case 2:
        return digitCommand(2, choices::PttDelay.digitOf(window.text(TextField::PttDelay)));
    case 3:
        return digitCommand(3, outputModeDigit(window.outputMode()));
    case 4:
        return digitCommand(4, checkDigit(window, CheckField::MicE));
    case 5:
        return digitCommand(5, choices::DigiPath.digitOf(window.text(TextField::DigiPath)));
    case 6:
        return symbolCommand(window);
    case 7:
        return digitCommand(7, choices::TransMode.digitOf(window.text(TextField::TransMode)));
    case 8:
        return textCommand(8, window.text(TextField::DelayTime));
    case 9:
        return textCommand(9, window.text(TextField::StatusText), TextEnding);
    case 10:
        return textCommand(10, window.text(TextField::CommentText), TextEnding);
    case 12:
        return digitCommand(12, checkDigit(window, CheckField::DigiEnable));
    case 13:
        return digitCommand(13, checkDigit(window, CheckField::SavePower));
    case 14:
        return mapFixCommand(window);
    case 15:
        return virtualGpsCommand(window);
    case 16:
        return textCommand(16, window.text(TextField::Frequency));
    case 17:
        return digitCommand(17, checkDigit(window, CheckField::Beep));
    default:
        return failed(Outcome::NoCommand);
    }
}

} // namespace ve715
