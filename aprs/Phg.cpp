/*
 * Translates between the four PHG digits and the watts, feet, decibels and degrees they stand for,
 * and between the digits and their text. For example, PHG1010 is 1 watt, 10 feet, 1 decibel and no
 * direction.
 */
#include "aprs/Phg.h"

#include <cmath>
#include <limits>

namespace ve715::aprs {

namespace {

constexpr int LastDigit = 9;
constexpr int LastDirection = 8;
constexpr int DegreesPerStep = 45;

// The code from first to last whose value lies nearest to the wanted one.
template <typename ValueOf> int nearestCode(double wanted, int last, ValueOf valueOf)
{
    // Needed for infinity as well: its distance to every code is infinite, and the loop would
    // leave code 0.
    if (wanted >= valueOf(last))
        return last;
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int code = 0; code <= last; ++code) {
        const double distance = std::abs(valueOf(code) - wanted);
        // A tie keeps the lower code: 2.5 decibels becomes 2. For 20 watts, 16 is nearer than 25,
        // so the code is 4.
        if (distance < bestDistance) {
            best = code;
            bestDistance = distance;
        }
    }
    return best;
}

int digitOf(QChar c, int last)
{
    return c >= u'0' && c <= QChar(u'0' + last) ? c.unicode() - u'0' : -1;
}

} // namespace

int phgWatts(const Phg &phg)
{
    return phg.power * phg.power;
}

int phgFeet(const Phg &phg)
{
    // The height doubles with each code: 3 is 80 feet, 9 is 5120.
    return 10 << phg.height;
}

int phgDecibels(const Phg &phg)
{
    return phg.gain;
}

int phgDegrees(const Phg &phg)
{
    return phg.direction * DegreesPerStep;
}

Phg phgFromValues(double watts, double feet, double decibels, std::optional<double> degrees)
{
    Phg phg;
    phg.power = nearestCode(watts, LastDigit, [](int p) { return double(p * p); });
    phg.height = nearestCode(feet, LastDigit, [](int h) { return double(10 << h); });
    phg.gain = nearestCode(decibels, LastDigit, [](int g) { return double(g); });
    if (degrees && std::isfinite(*degrees)) {
        // North is 8 (360 degrees), since 0 means no direction at all.
        const double compass = std::fmod(std::fmod(*degrees, 360.0) + 360.0, 360.0);
        // -90 degrees becomes 270 and step 6. 350 degrees rounds to step 8, which the remainder
        // turns into 0, so it joins 10 degrees as north.
        const int step = int(std::lround(compass / DegreesPerStep)) % LastDirection;
        phg.direction = step == 0 ? LastDirection : step;
    }
    return phg;
}

QString formatPhg(const Phg &phg)
{
    return QStringLiteral("PHG%1%2%3%4")
        .arg(phg.power)
        .arg(phg.height)
        .arg(phg.gain)
        .arg(phg.direction);
}

std::optional<Phg> parsePhg(QStringView text)
{
    // The length is settled first, as the digits are then read at fixed places.
    if (text.size() != PhgLength || !text.startsWith(u"PHG"))
        return std::nullopt;
    const Phg phg { digitOf(text[3], LastDigit), digitOf(text[4], LastDigit),
        digitOf(text[5], LastDigit), digitOf(text[6], LastDirection) };
    if (phg.power < 0 || phg.height < 0 || phg.gain < 0 || phg.direction < 0)
        return std::nullopt;
    return phg;
}

} // namespace ve715::aprs
