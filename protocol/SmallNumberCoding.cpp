/*
 * Codes a number as one character by adding a base, and decodes by subtracting it. Both encoders
 * share numberCharacter; only the map offset then swaps the command mark for its substitute.
 */
#include "protocol/SmallNumberCoding.h"

#include "protocol/NumberReader.h"

#include <cmath>

namespace ve715::coding {

namespace {

constexpr char MapOffsetInsteadOfMark = '!'; // code 33
static_assert(MapOffsetInsteadOfMark == OffsetSentForMark + MapOffsetBase);
static_assert(CommandMark == MarkOffset + MapOffsetBase);

// Halving first makes ties land on even numbers: 2.5 gives 1.25, rounds to 1 and returns 2, while
// 3.5 gives 1.75 and returns 4.
double roundHalfEven(double x)
{
    if (std::abs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

NumberCharacter numberCharacter(QStringView text, int base)
{
    const std::optional<double> number = readDecimal(text);
    if (!number)
        return { CodingFault::Unreadable };
    const double code = roundHalfEven(*number + base);
    // An infinity from readDecimal fails this test too, so the conversion to int below stays
    // within range.
    if (!(code >= 0 && code <= 255))
        return { CodingFault::OutOfRange };
    return { std::nullopt, char(int(code)) };
}

} // namespace

NumberCharacter ssidCharacter(QStringView text)
{
    return numberCharacter(text, SsidBase);
}

NumberCharacter mapOffsetCharacter(QStringView text)
{
    NumberCharacter encoded = numberCharacter(text, MapOffsetBase);
    // Tested after rounding, so "-16.4" (63.6, code 64) is swapped as well.
    if (!encoded.fault && encoded.character == CommandMark)
        encoded.character = MapOffsetInsteadOfMark;
    return encoded;
}

QString ssidOfCode(int code)
{
    return QString::number(code - SsidBase);
}

QString mapOffsetOfCode(int code)
{
    return QString::number(code - MapOffsetBase);
}

bool readsAsOffsetSentForMark(QStringView text)
{
    return readDecimal(text) == OffsetSentForMark;
}

} // namespace ve715::coding
