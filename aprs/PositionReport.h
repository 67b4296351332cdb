#pragma once

#include "aprs/Phg.h"
#include "aprs/Symbol.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

namespace ve715::aprs {

// An uncompressed APRS position report without a time stamp, as the tracker's Virtual GPS
// sends it:
//   !3035.00N/11417.00ErPHG1010
//   ^ data type "!" (or "=", a station that takes messages)
//    ^^^^^^^^ latitude DDMM.mm and N or S       (offsets 1-8)
//            ^ symbol table or overlay character (offset 9)
//             ^^^^^^^^^ longitude DDDMM.mm and E or W (offsets 10-18)
//                      ^ symbol code              (offset 19)
//                       ^^^^^^^ PHG, optional, then a comment
// Position ambiguity leaves trailing digits of the minutes as blanks ("3035.  N" is within a
// minute); those digits read as zeros.
struct PositionReport {
    QChar dataType = u'!';
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    int ambiguity = 0;    // 0-4: how many of the minutes' last digits are blanks
    Symbol symbol { PrimaryTable, u'>' };
    std::optional<Phg> phg;
    QString comment;
};

inline constexpr int PositionLength = 20; // the report up to the symbol code
inline constexpr int MaxAmbiguity = 4;

// Why a text is not a position report. The codes that positionFaultCode() gives are stable:
// scripts and advice use them.
enum class PositionFault : quint8 {
    None,
    TooShort,    // "too-short": shorter than the 20 characters up to the symbol code
    DataType,    // "data-type": it does not begin with "!" or "="
    Compressed,  // "compressed": a compressed position, not decoded here
    Latitude,    // "latitude": not DDMM.mm within 90 degrees
    NorthSouth,  // "north-south": the latitude ends without N or S
    SymbolTable, // "symbol-table": not "/", "\", 0-9 or A-Z
    Longitude,   // "longitude": not DDDMM.mm within 180 degrees
    EastWest,    // "east-west": the longitude ends without E or W
    SymbolCode,  // "symbol-code": not a character from "!" to "~"
    Ambiguity,   // "ambiguity": a blank that is not one of the minutes' last digits
    Phg,         // "phg": "PHG" without four digits in range after it
};

QLatin1StringView positionFaultCode(PositionFault fault);
// What is wrong, for people: one sentence in the user's language.
QString positionFaultExplanation(PositionFault fault);

struct PositionDecoding {
    std::optional<PositionReport> report; // set when fault is None
    PositionFault fault = PositionFault::None;
    int offset = 0; // 0-based, the first character at fault
};

PositionDecoding parsePosition(QStringView text);

// The text of a report; nullopt when a value is out of its range (latitude beyond 90 degrees,
// longitude beyond 180, a data type, symbol or ambiguity the format has no room for).
// Coordinates are rounded to the hundredth of a minute.
std::optional<QString> formatPosition(const PositionReport &report);

} // namespace ve715::aprs
