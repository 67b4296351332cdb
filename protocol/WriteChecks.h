#pragma once

#include "fields/FieldValues.h"

#include <QList>
#include <QString>

#include <optional>

namespace ve715 {

// A value that Write refuses, and why.
struct Refusal {
    Field field;
    QString reason; // the text shown after "Write Error , "
};

// Write sends all or nothing: these run every check that could stop it on the way, before
// anything is sent. Only what Write would send is judged, except that the map offsets are
// judged whatever MapFix holds. Per command, its texts are judged for length and characters
// first (longer than ConfigTextLimit, which a reply line would not bring back whole; a
// character above U+00FF, a control character U+0000-U+001F or U+007F-U+009F, or "@", which
// the tracker reads as the start of a command), then its numbers:
//   - Ssid: the number its text reads as, whole, 0 to 15 ("05" passes);
//   - DelayTime: exactly four digits;
//   - the map offsets: the number each reads as, whole, -45 to 45 ("-16.0" passes);
//   - Frequency: three digits, a point and four digits.
// A text longer than its typing limit passes: the program may put one there.

// The first refusal in the order Write sends its commands, or nothing when the write may go.
std::optional<Refusal> firstRefusal(const FieldValues &fields);
// Every refused field, once each, in the same order.
QList<Refusal> allRefusals(const FieldValues &fields);
// The first refusal among the values of field command fieldNumber alone, for the checks that
// Write makes again right before it sends the command, in case a value changed meanwhile.
std::optional<Refusal> commandRefusal(int fieldNumber, const FieldValues &fields);

} // namespace ve715
