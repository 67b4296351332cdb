#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace ve715::aprs {

enum class Axis { Latitude, Longitude };

// A latitude or longitude as people write it, in degrees north or east (south and west
// negative):
//   30.5833N  30.5833  -30.5833  30:35.00N  30°35.00'N  30 35.00 N  N30.5833
// Decimal degrees or degrees and minutes; a hemisphere letter (N or S for a latitude, E or W
// for a longitude, of either case) before or after the number, or a sign, not both. Nullopt
// for anything else, and beyond 90 or 180 degrees.
std::optional<double> parseCoordinate(QStringView text, Axis axis);

// "30.58333° N", "114.28333° E": five decimals, about a metre.
QString coordinateText(double degrees, Axis axis);

} // namespace ve715::aprs
