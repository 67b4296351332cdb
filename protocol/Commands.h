#pragma once

#include <QByteArray>

namespace ve715 {

class ConfigWindow;

// The request commands. Commands carry no delimiter: each goes to the link in one piece.
namespace commands {
inline const QByteArray Setup = QByteArrayLiteral("@SETUP");
inline const QByteArray Display = QByteArrayLiteral("@DISP");
inline const QByteArray Exit = QByteArrayLiteral("@EXIT");
} // namespace commands

// A field command formed from the window's values, or why none was formed.
struct FieldCommand {
    enum class Outcome {
        Formed,           // bytes hold the whole command
        NoCommand,        // a control holds none of its listed values: the field is skipped
        NumberUnreadable, // the Ssid or a map offset does not read as a number
        CodeOutOfRange,   // the Ssid or a map offset gives a character code outside 0 to 255
    };

    Outcome outcome = Outcome::NoCommand;
    QByteArray bytes; // empty unless Formed
};

// Forms field command fieldNumber (1 to 17 without 11) from the window's values as they
// stand now. Any other number forms no command.
//
// The Ssid and the map offsets travel as one character each: the number plus 48 (Ssid) or
// plus 80 (offsets), rounded to the nearest whole number with a half going to the even
// neighbour. An offset whose character would be "@" (code 64, the offset -16 and whatever
// rounds to it), the mark that begins every command, travels as code 33 instead, the
// character that the tracker reads back as -16; -47 gives code 33 by the plain rule, so a
// -16 switched to "-47" beforehand goes out the same way. The Ssid has no such exception.
FieldCommand formFieldCommand(int fieldNumber, const ConfigWindow &window);

} // namespace ve715
