#pragma once

#include "fields/Field.h"

#include <QByteArray>

namespace ve715 {

class FieldValues;

// The request commands. Commands carry no delimiter: each goes to the link in one piece.
namespace commands {
inline const QByteArray Setup = QByteArrayLiteral("@SETUP");
inline const QByteArray Display = QByteArrayLiteral("@DISP");
inline const QByteArray Exit = QByteArrayLiteral("@EXIT");
} // namespace commands

// A field command formed from the fields' values, or why none was formed.
struct FieldCommand {
    enum class Outcome {
        Formed,           // bytes hold the whole command
        NoCommand,        // a control holds none of its listed values: the field is skipped
        NumberUnreadable, // the Ssid or a map offset does not read as a number
        CodeOutOfRange,   // the Ssid or a map offset gives a character code outside 0 to 255
    };

    Outcome outcome = Outcome::NoCommand;
    QByteArray bytes;                  // empty unless Formed
    Field stoppedBy = Field::Callsign; // the field that kept the command from being formed
};

// Forms field command fieldNumber (1 to 17 without 11) from the fields' values as they
// stand now, from the rows of protocol/WireTable.h. Any other number forms no command. The
// Ssid and the map offsets travel as one character each, coded as protocol/SmallNumberCoding.h
// says.
FieldCommand formFieldCommand(int fieldNumber, const FieldValues &fields);

} // namespace ve715
