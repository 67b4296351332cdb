#pragma once

#include "fields/Choices.h"
#include "fields/Field.h"

#include <QStringView>

#include <span>

namespace ve715 {

class FieldValues;

// How each field travels, one row per field: the line that carries it, its piece of the
// command, how the reply line gives it back, what Write judges before sending it, and the
// pause after the command. The rows stand in the order in which Write sends the commands,
// and within a line in the order of the command's pieces, so a command is "@", the line
// number in two digits and the pieces of its rows.
namespace wire {

// A row's piece of its line's command.
enum class Piece {
    Text,            // the text as it stands
    TextWithEnding,  // the text, then NUL, CR, LF
    SsidCharacter,   // one character, coded as protocol/SmallNumberCoding.h says
    MapOffset,       // likewise, with the exception for "@"
    ListedSymbol,    // "/" or "\"; any other text forms no command
    ChoiceDigit,     // the digit of the row's choice list; a text off the list forms none
    OutputModeDigit, // "1" to "3"; no button selected forms none
    CheckDigit,      // "0" unchecked, "1" checked; grey forms none
};

// When a row's piece goes out with its command, and so when Write judges it.
enum class Carried {
    Always,
    WithListedSymbol,    // only a symbol of the list forms the command
    WithVirtualGpsCheck, // the text follows the digit 1 only
};

// How the row's field is read from a reply line of its number, at 1-based positions from
// `first` to `last` (0: to the end of the line).
enum class Reply {
    Text,                   // characters first to last
    TextBesideListedSymbol, // likewise, only when character 5 is "/" or "\"
    ListedSymbol,           // character first, only when it is "/" or "\"
    TextBesideVirtualGps,   // characters first to last; disabled beside an unchecked box
    SsidCode,               // the number the code of character first stands for
    MapOffsetCode,          // likewise; -47 is shown as -16
    ChoiceDigit,            // the choice of character first; any other leaves the field
    TransModeDigit,         // likewise, then the TransMode rule runs
    OutputModeDigit,        // "1" to "3" select a button; anything else leaves it
    CheckDigit,             // "0" unchecks, "1" checks, anything else leaves it
    CheckDigitWhileEnabled, // likewise, while the box is enabled (not greyed by the version)
    CheckedByOne,           // checked by "1", unchecked by anything else or nothing
    UncheckedByZero,        // unchecked by "0", checked by anything else or nothing
};

// What Write judges of a value before it sends it, after its characters when it checks them.
enum class NumberCheck {
    None,
    Ssid,      // a whole number, 0 to 15
    DelayTime, // four digits
    MapOffset, // a whole number, -45 to 45
    Frequency, // three digits, a point, four digits
    Callsign,  // 1 to 6 of A-Z and 0-9, the blanks at its end aside
};

struct Row {
    Field field;
    int line; // the number of the command and reply line that carry the field
    Piece piece;
    Carried carried;
    Reply reply;
    int first;
    int last;
    const DigitChoices *choices; // for the choice pieces and replies
    bool charactersChecked;      // Write refuses characters the tracker cannot store
    NumberCheck numberCheck;
    int waitMs; // the pause after the line's command, the same on every row of the line
};

std::span<const Row> table();
const Row &rowOf(Field field);
// The rows of one line, in the order of its command's pieces; empty for any other number.
std::span<const Row> rowsOfLine(int line);

// The sixteen field commands' lines in the order Write sends them.
std::span<const int> writeOrder();
// The same lines in ascending order, as the tracker's reply gives them.
std::span<const int> linesAscending();

// Whether the row's piece goes out with its command as the fields stand.
bool isCarried(const Row &row, const FieldValues &fields);

// "/" or "\", the symbols the tracker knows.
bool isListedSymbol(QStringView text);

} // namespace wire

} // namespace ve715
