/*
 * Converts between coordinates as people type them and signed degrees, south and west being
 * negative. Reading matches the whole text against one pattern, then refuses what the pattern
 * alone cannot rule out; writing goes the other way with five decimals.
 */
#include "aprs/Coordinates.h"

#include <QRegularExpression>

#include <cmath>

namespace ve715::aprs {

std::optional<double> parseCoordinate(QStringView text, Axis axis)
{
    // Whole degrees and minutes, or decimal degrees, with a sign or a hemisphere letter.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([NSEWnsew])?\\s*([+-])?(\\d{1,3})(?:(\\.\\d+)|(?:\\s*[:°\\s]\\s*)("
                       "\\d{1,2}(?:\\.\\d+)?)"
                       "\\s*['′]?)?\\s*([NSEWnsew])?\\s*$"));
    // Captures: 1 leading letter, 2 sign, 3 whole degrees, 4 decimal fraction with its dot, 5
    // minutes, 6 trailing letter. 4 and 5 exclude each other.
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QString before = match.captured(1).toUpper();
    const QString after = match.captured(6).toUpper();
    const QString sign = match.captured(2);
    if ((!before.isEmpty() && !after.isEmpty()) || (!sign.isEmpty() && (before + after).size()))
        return std::nullopt;
    const QString letter = before + after;
    const QStringView letters = axis == Axis::Latitude ? u"NS" : u"EW";
    if (!letter.isEmpty() && !letters.contains(letter))
        return std::nullopt;

    double degrees = match.captured(3).toDouble();
    if (match.hasCaptured(4))
        degrees += (u'0' + match.captured(4)).toDouble();
    if (match.hasCaptured(5)) {
        const double minutes = match.captured(5).toDouble();
        if (minutes >= 60)
            return std::nullopt;
        // 30:35.00 gives 30 + 35 / 60, about 30.58333.
        degrees += minutes / 60;
    }
    const double limit = axis == Axis::Latitude ? 90 : 180;
    // Tested on the sum, so 90:00 passes as a latitude and 90:01 does not.
    if (degrees > limit)
        return std::nullopt;
    const bool negative = sign == u"-" || letter == u"S" || letter == u"W";
    return negative ? -degrees : degrees;
}

QString coordinateText(double degrees, Axis axis)
{
    const QStringView letters = axis == Axis::Latitude ? u"NS" : u"EW";
    // Rounding comes before the letter is chosen, so -0.000001 reads as zero north, not zero
    // south.
    const double rounded = std::round(degrees * 100000) / 100000;
    return QStringLiteral("%1° %2").arg(std::abs(rounded), 0, 'f', 5).arg(letters[rounded < 0]);
}

} // namespace ve715::aprs
