#pragma once

#include "aprs/Phg.h"
#include "aprs/PositionReport.h"
#include "aprs/Symbol.h"

#include <QString>

// What a symbol, a PHG code and a position report say, in a line for people, in the user's
// language. Scripts read the values themselves.
namespace ve715::aprs {

// "Car in the primary table", "Digipeater with overlay 1 in the alternate table"; empty when
// invalid.
QString symbolSummary(Symbol symbol);
// "1 W, 10 ft, 1 dB, omnidirectional", "25 W, 20 ft, 3 dB, 90°"
QString phgSummary(const Phg &phg);
// "30.58333° N, 114.28333° E, Repeater in the primary table, 1 W, 10 ft, 1 dB,
// omnidirectional",
// with the ambiguity and the comment where there are any.
QString positionSummary(const PositionReport &report);
// Why a text does not decode: "not a position at character 9: The latitude ends with N or S."
QString positionFaultSummary(const PositionDecoding &decoding);
// The one or the other.
QString decodingSummary(const PositionDecoding &decoding);

} // namespace ve715::aprs
