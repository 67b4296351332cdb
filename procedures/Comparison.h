#pragma once

#include "fields/Field.h"

#include <QList>

namespace ve715 {

class FieldValues;

// How the tracker's configuration compares with the one meant for it, field by field.
struct Comparison {
    QList<Field> differing;   // in the table's order
    QList<Field> notCompared; // Write would not send them, or would refuse them
};

// Verify's comparison: two values are the same when Write would send the same bytes for
// them. Each field of `intended` is judged through the command that carries it, once as it is
// and once with the tracker's value in its place, so "05" and "5" are the same SSID and
// "-16.0" and "-16" the same offset; the blanks with which the tracker pads a short callsign
// on its display line do not count. A field that Write would not send with `intended` (a grey
// box, a list without its value, no output mode, the Virtual GPS text beside an unchecked
// Virtual GPS) or would refuse is not compared.
Comparison compareAsWritten(const FieldValues &intended, const FieldValues &tracker);

} // namespace ve715
