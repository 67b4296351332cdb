/*
 * Turns the text of an uncompressed APRS position report into its values and back, and explains
 * texts that do not fit. parsePosition() goes through the fixed columns from left to right, hands
 * each coordinate to readCoordinate() and stops at the first check that fails, returning that
 * fault with its offset. formatPosition() checks the fields, builds both coordinates with
 * coordinateText() and joins the pieces in the same column order. Both directions count in whole
 * hundredths of a minute and share blankablePlaces() for the digits that ambiguity blanks.
 */
#include "aprs/PositionReport.h"

#include "aprs/AprsTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ve715::aprs {

namespace {

// 30 degrees 35.00 minutes is 30 * 6000 + 3500 = 183500 in this unit.
constexpr int HundredthsPerDegree = 60 * 100;

// Offsets into the whole text, data type included. The latitude's seven characters run from 1 to
// 7, the longitude's eight from 10 to 17, and CodeAt is the last place before PositionLength.
constexpr int LatitudeAt = 1;
constexpr int LatitudeDegreeDigits = 2;
constexpr int NorthSouthAt = 8;
constexpr int TableAt = 9;
constexpr int LongitudeAt = 10;
constexpr int LongitudeDegreeDigits = 3;
constexpr int EastWestAt = 18;
constexpr int CodeAt = 19;

struct FaultInfo {
    PositionFault fault;
    QLatin1StringView code;
    QString (*explanation)();
};

// PositionFault::None has no row. A fault without a row gets an empty code and an empty
// explanation, so a new fault needs one here; the order of the rows does not matter.
const FaultInfo Faults[] = {
    { PositionFault::TooShort, QLatin1StringView("too-short"), aprstexts::TooShort },
    { PositionFault::DataType, QLatin1StringView("data-type"), aprstexts::DataType },
    { PositionFault::Compressed, QLatin1StringView("compressed"), aprstexts::Compressed },
    { PositionFault::Latitude, QLatin1StringView("latitude"), aprstexts::Latitude },
    { PositionFault::NorthSouth, QLatin1StringView("north-south"), aprstexts::NorthSouth },
    { PositionFault::SymbolTable, QLatin1StringView("symbol-table"), aprstexts::SymbolTable },
    { PositionFault::Longitude, QLatin1StringView("longitude"), aprstexts::Longitude },
    { PositionFault::EastWest, QLatin1StringView("east-west"), aprstexts::EastWest },
    { PositionFault::SymbolCode, QLatin1StringView("symbol-code"), aprstexts::SymbolCode },
    { PositionFault::Ambiguity, QLatin1StringView("ambiguity"), aprstexts::Ambiguity },
    { PositionFault::Phg, QLatin1StringView("phg"), aprstexts::Phg },
};

const FaultInfo *faultInfo(PositionFault fault)
{
    for (const FaultInfo &info : Faults) {
        if (info.fault == fault)
            return &info;
    }
    return nullptr;
}

// The places of the minutes' digits that ambiguity blanks, last first: hundredths, tenths,
// minutes, tens of minutes ("DDMM.mm" has them at 6, 5, 3 and 2).
std::array<int, MaxAmbiguity> blankablePlaces(int degreeDigits)
{
    return { degreeDigits + 4, degreeDigits + 3, degreeDigits + 1, degreeDigits };
}

// One coordinate, "DDMM.mm" or "DDDMM.mm", in hundredths of a minute.
struct CoordinateReading {
    int hundredths = 0;
    int ambiguity = 0;
    int faultAt = -1; // within the coordinate, -1 when it reads
    // True for a misplaced blank, which parsePosition() reports as Ambiguity instead of Latitude
    // or Longitude.
    bool blankFault = false;
};

CoordinateReading readCoordinate(QStringView part, int degreeDigits, int maxDegrees)
{
    // The part must hold degreeDigits + 5 characters, because its places are indexed without a
    // check; parsePosition() tests the length first.
    CoordinateReading reading;
    const auto fault = [&reading](int at, bool blank = false) {
        reading.faultAt = at;
        reading.blankFault = blank;
        return reading;
    };
    const int pointAt = degreeDigits + 2;
    if (part[pointAt] != u'.')
        return fault(pointAt);
    const std::array<int, MaxAmbiguity> blankable = blankablePlaces(degreeDigits);
    // Counts blanks from the last digit leftwards and stops at the first character that is not
    // blank: "3035.  " gives 2, while "3035. 0" gives 0 and its blank becomes a fault in the loop
    // below.
    while (reading.ambiguity < MaxAmbiguity && part[blankable[reading.ambiguity]] == u' ')
        ++reading.ambiguity;

    int degrees = 0;
    int minuteHundredths = 0;
    for (int at = 0; at < int(part.size()); ++at) {
        if (at == pointAt)
            continue;
        const QChar c = part[at];
        const bool blanked = c == u' ' && at >= degreeDigits
            && std::find(blankable.begin(), blankable.begin() + reading.ambiguity, at)
                != blankable.begin() + reading.ambiguity;
        if (c == u' ' && !blanked)
            return fault(at, true);
        if (!blanked && !c.isDigit())
            return fault(at);
        const int digit = blanked ? 0 : c.unicode() - u'0';
        if (at < degreeDigits)
            degrees = degrees * 10 + digit;
        else
            minuteHundredths = minuteHundredths * 10 + digit;
    }
    // 5999 is 59.99 minutes; the tens of minutes are the first digit after the degrees.
    if (minuteHundredths >= 6000)
        return fault(degreeDigits);
    reading.hundredths = degrees * HundredthsPerDegree + minuteHundredths;
    // The limit itself passes: "9000.00" is 540000, while "9000.01" is 540001 and a fault at the
    // first degree digit.
    if (reading.hundredths > maxDegrees * HundredthsPerDegree)
        return fault(0);
    return reading;
}

PositionDecoding faultAt(PositionFault fault, int offset)
{
    return { std::nullopt, fault, offset };
}

// "DDMM.mmN" or "DDDMM.mmE", with the ambiguity's blanks; a value that rounds to zero is
// north or east.
std::optional<QString> coordinateText(
    double degrees, int degreeDigits, int maxDegrees, int ambiguity, QLatin1StringView hemispheres)
{
    // NaN would pass the range check below, since comparisons with it are false, and it has no int
    // value.
    if (!std::isfinite(degrees))
        return std::nullopt;
    // Rounding comes before the range check, so 90.00001 degrees, which is 540000.06 hundredths,
    // still gives "9000.00".
    const double hundredths = std::round(std::abs(degrees) * HundredthsPerDegree);
    if (hundredths > double(maxDegrees) * HundredthsPerDegree)
        return std::nullopt;
    const int total = int(hundredths);
    // 183500 splits into 30 degrees, 3500 / 100 = 35 minutes and 00 hundredths, "3035.00". Padding
    // with zeros keeps the columns fixed.
    QString text = QStringLiteral("%1%2.%3")
                       .arg(total / HundredthsPerDegree, degreeDigits, 10, QChar(u'0'))
                       .arg(total % HundredthsPerDegree / 100, 2, 10, QChar(u'0'))
                       .arg(total % 100, 2, 10, QChar(u'0'));
    const std::array<int, MaxAmbiguity> blankable = blankablePlaces(degreeDigits);
    // Blanking drops digits without rounding: 35.99 minutes with ambiguity 2 becomes "35.  ".
    for (int i = 0; i < ambiguity; ++i)
        text[blankable[i]] = u' ';
    return text + QChar(hemispheres[degrees < 0 && total != 0 ? 1 : 0]);
}

} // namespace

QLatin1StringView positionFaultCode(PositionFault fault)
{
    const FaultInfo *info = faultInfo(fault);
    return info ? info->code : QLatin1StringView();
}

QString positionFaultExplanation(PositionFault fault)
{
    const FaultInfo *info = faultInfo(fault);
    return info ? info->explanation() : QString();
}

PositionDecoding parsePosition(QStringView text)
{
    if (text.isEmpty())
        return faultAt(PositionFault::TooShort, 0);
    if (text[0] != u'!' && text[0] != u'=')
        return faultAt(PositionFault::DataType, 0);
    // A compressed report puts its table where the latitude's first digit would be.
    if (text.size() > 1 && (text[1] == PrimaryTable || text[1] == AlternateTable))
        return faultAt(PositionFault::Compressed, 1);
    // Tested after the compressed form, which can be shorter than 20 characters and would
    // otherwise count as too short. The offset is where the first missing character belongs. Past
    // this check the fixed columns can be indexed.
    if (text.size() < PositionLength)
        return faultAt(PositionFault::TooShort, int(text.size()));

    PositionReport report;
    report.dataType = text[0];
    const CoordinateReading latitude
        = readCoordinate(text.mid(LatitudeAt, NorthSouthAt - LatitudeAt), LatitudeDegreeDigits, 90);
    if (latitude.faultAt >= 0) {
        return faultAt(latitude.blankFault ? PositionFault::Ambiguity : PositionFault::Latitude,
            LatitudeAt + latitude.faultAt);
    }
    if (text[NorthSouthAt] != u'N' && text[NorthSouthAt] != u'S')
        return faultAt(PositionFault::NorthSouth, NorthSouthAt);
    report.symbol.table = text[TableAt];
    if (!isTableCharacter(report.symbol.table))
        return faultAt(PositionFault::SymbolTable, TableAt);
    const CoordinateReading longitude = readCoordinate(
        text.mid(LongitudeAt, EastWestAt - LongitudeAt), LongitudeDegreeDigits, 180);
    if (longitude.faultAt >= 0) {
        return faultAt(longitude.blankFault ? PositionFault::Ambiguity : PositionFault::Longitude,
            LongitudeAt + longitude.faultAt);
    }
    // The latitude sets the ambiguity; the longitude may blank as many digits or fewer.
    if (longitude.ambiguity > latitude.ambiguity) {
        // The last place counted is the leftmost blank: longitude "11417.  " has ambiguity 2,
        // which gives place 6 and offset 16.
        const int leftmost = blankablePlaces(LongitudeDegreeDigits)[longitude.ambiguity - 1];
        return faultAt(PositionFault::Ambiguity, LongitudeAt + leftmost);
    }
    if (text[EastWestAt] != u'E' && text[EastWestAt] != u'W')
        return faultAt(PositionFault::EastWest, EastWestAt);
    report.symbol.code = text[CodeAt];
    if (!isSymbolCode(report.symbol.code))
        return faultAt(PositionFault::SymbolCode, CodeAt);

    const double south = text[NorthSouthAt] == u'S' ? -1 : 1;
    const double west = text[EastWestAt] == u'W' ? -1 : 1;
    report.latitude = south * latitude.hundredths / HundredthsPerDegree;
    report.longitude = west * longitude.hundredths / HundredthsPerDegree;
    report.ambiguity = latitude.ambiguity;

    QStringView rest = text.mid(PositionLength);
    if (rest.startsWith(u"PHG")) {
        // A rest that begins with "PHG" must be a complete extension; if not, the whole report
        // fails at offset 20 and the rest is not taken as a comment.
        report.phg = parsePhg(rest.left(PhgLength));
        if (!report.phg)
            return faultAt(PositionFault::Phg, PositionLength);
        rest = rest.mid(PhgLength);
    }
    report.comment = rest.toString();
    return { report, PositionFault::None, 0 };
}

std::optional<QString> formatPosition(const PositionReport &report)
{
    // The ambiguity's range must be settled here, because coordinateText() uses it to index an
    // array of four places.
    if ((report.dataType != u'!' && report.dataType != u'=') || !isValid(report.symbol)
        || report.ambiguity < 0 || report.ambiguity > MaxAmbiguity)
        return std::nullopt;
    const std::optional<QString> latitude = coordinateText(
        report.latitude, LatitudeDegreeDigits, 90, report.ambiguity, QLatin1StringView("NS"));
    const std::optional<QString> longitude = coordinateText(
        report.longitude, LongitudeDegreeDigits, 180, report.ambiguity, QLatin1StringView("EW"));
    if (!latitude || !longitude)
        return std::nullopt;
    QString text
        = report.dataType + *latitude + report.symbol.table + *longitude + report.symbol.code;
    // The digits are not checked here, so the caller must supply a Phg whose digits are in their
    // ranges.
    if (report.phg)
        text += formatPhg(*report.phg);
    return text + report.comment;
}

} // namespace ve715::aprs
