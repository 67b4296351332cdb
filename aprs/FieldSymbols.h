#pragma once

#include "aprs/PositionReport.h"
#include "aprs/Symbol.h"
#include "fields/FieldValues.h"

#include <QString>

#include <optional>

// The symbol in the tracker's fields: Symbol holds the APRS symbol's table and Overlay its
// code; with Virtual GPS checked the tracker sends the Virtual GPS text, which carries a table
// and a code of its own (at offsets 9 and 19 of "!3035.00N/11417.00ErPHG1010").
namespace ve715::aprs {

// Symbol's and Overlay's characters; nullopt unless each holds one character.
std::optional<Symbol> formSymbol(const FieldValues &fields);
PositionDecoding virtualGpsPosition(const FieldValues &fields);
// The symbol the tracker beacons with: the Virtual GPS text's while Virtual GPS is checked
// (nullopt when that text does not decode), else Symbol's and Overlay's.
std::optional<Symbol> beaconSymbol(const FieldValues &fields);

// What Symbol or Overlay means and holds, for a tooltip or a help text: "Symbol holds the
// table of the APRS symbol ... Now: Car in the primary table." Empty for other fields.
QString symbolFieldExplanation(const FieldValues &fields, Field field);

} // namespace ve715::aprs
