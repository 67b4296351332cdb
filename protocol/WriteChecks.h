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
    QString code;   // which check refused it, for scripts: refusal::codes
};

// A text that Write sends whole although it is longer than its box takes as it is typed: the
// tracker may keep less of it.
struct TextWarning {
    Field field;
    QString text;
    QString code; // refusal::LongerThanBoxCode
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
//   - Frequency: three digits, a point and four digits;
//   - Callsign: 1 to 6 of A-Z and 0-9, judged without the blanks at its end (the tracker pads
//     it to six in its reply, and a Read shows them); it is sent as it stands.
// An editable list (PttDelay, TransMode) that holds a text that is not exactly one of its
// items is refused; an empty one sends no command and passes (writeLeavesOut() names it).
// A text longer than its typing limit passes: the program may put one there. textWarnings()
// names it.

// The first refusal in the order Write sends its commands, or nothing when the write may go.
std::optional<Refusal> firstRefusal(const FieldValues &fields);
// Every refused field, once each, in the same order.
QList<Refusal> allRefusals(const FieldValues &fields);
// The first refusal among the values of field command fieldNumber alone, for the checks that
// Write makes again right before it sends the command, in case a value changed meanwhile.
std::optional<Refusal> commandRefusal(int fieldNumber, const FieldValues &fields);

// Whether Write refuses `text` as the value of an editable list that it sends as a digit
// (PttDelay, TransMode): a text that is not empty and not exactly one of its items.
bool isUnlistedChoice(Field field, QStringView text);

// What Write sends of the fields as they stand: how many field commands, and the fields whose
// command it leaves out on purpose because they hold none of their values (an empty PttDelay
// or TransMode, a grey check box), in the order of the commands.
struct WritePlan {
    int commands = 0;
    QList<Field> leftOut;
};
WritePlan planWrite(const FieldValues &fields);

// The texts Write would send that are longer than their box's typing limit and not refused,
// in the same order.
QList<TextWarning> textWarnings(const FieldValues &fields);

} // namespace ve715
