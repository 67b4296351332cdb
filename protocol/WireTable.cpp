/*
 * Holds one constant table with a row per field and derives from it, at compile time, the order of
 * the commands, the same lines in ascending order and an index from line number to rows. Static
 * assertions check the table's shape, and the derivations and lookups rely on them, so an edit
 * that breaks a rule stops the build. The functions at the end hand out views of these constants,
 * which stay valid for the whole run. Only isCarried looks at the current field values.
 */
#include "protocol/WireTable.h"

#include "fields/FieldTable.h"
#include "fields/FieldValues.h"

#include <algorithm>
#include <array>

namespace ve715::wire {

namespace {

using F = Field;
using P = Piece;
using C = Carried;
using R = Reply;
using N = NumberCheck;

// Rows without a choice list carry this null pointer, so the piece or reply must be known to be a
// choice before the pointer is followed, as isUnlistedChoice does in the write checks.
constexpr const DigitChoices *NoChoices = nullptr;

// clang-format off
constexpr std::array Rows = std::to_array<Row>({
    // field            line  piece              carried                 reply                       first last  choices              chars  number        wait
    { F::Callsign,        1, P::Text,            C::Always,              R::Text,                        4,  9, NoChoices,            true,  N::Callsign,  200 },
    { F::Ssid,            1, P::SsidCharacter,   C::Always,              R::SsidCode,                   10, 10, NoChoices,            false, N::Ssid,      200 },
    { F::DigiPath,        5, P::ChoiceDigit,     C::Always,              R::ChoiceDigit,                 4,  4, &choices::DigiPath,   false, N::None,      200 },
    { F::PttDelay,        2, P::ChoiceDigit,     C::Always,              R::ChoiceDigit,                 4,  4, &choices::PttDelay,   false, N::None,      200 },
    { F::Overlay,         6, P::Text,            C::WithListedSymbol,    R::TextBesideListedSymbol,      4,  4, NoChoices,            true,  N::None,      200 },
    { F::Symbol,          6, P::ListedSymbol,    C::Always,              R::ListedSymbol,                5,  5, NoChoices,            false, N::None,      200 },
    { F::MicE,            4, P::CheckDigit,      C::Always,              R::CheckDigit,                  4,  4, NoChoices,            false, N::None,      200 },
    { F::OutputMode,      3, P::OutputModeDigit, C::Always,              R::OutputModeDigit,             4,  4, NoChoices,            false, N::None,      200 },
    { F::TransMode,       7, P::ChoiceDigit,     C::Always,              R::TransModeDigit,              4,  4, &choices::TransMode,  false, N::None,      200 },
    { F::DelayTime,       8, P::Text,            C::Always,              R::Text,                        4,  0, NoChoices,            true,  N::DelayTime, 200 },
    { F::StatusText,      9, P::TextWithEnding,  C::Always,              R::Text,                        4,  0, NoChoices,            true,  N::None,      500 },
    { F::CommentText,    10, P::TextWithEnding,  C::Always,              R::Text,                        4,  0, NoChoices,            true,  N::None,      500 },
    { F::DigiEnable,     12, P::CheckDigit,      C::Always,              R::CheckDigitWhileEnabled,      4,  4, NoChoices,            false, N::None,      200 },
    { F::SavePower,      13, P::CheckDigit,      C::Always,              R::CheckDigitWhileEnabled,      4,  4, NoChoices,            false, N::None,      200 },
    { F::MapFix,         14, P::CheckDigit,      C::Always,              R::CheckDigit,                  4,  4, NoChoices,            false, N::None,      300 },
    // Judged whatever MapFix holds.
    { F::MapFixLon,      14, P::MapOffset,       C::Always,              R::MapOffsetCode,               5,  5, NoChoices,            false, N::MapOffset, 300 },
    { F::MapFixLat,      14, P::MapOffset,       C::Always,              R::MapOffsetCode,               6,  6, NoChoices,            false, N::MapOffset, 300 },
    { F::VirtualGps,     15, P::CheckDigit,      C::Always,              R::CheckedByOne,                4,  4, NoChoices,            false, N::None,      500 },
    { F::VirtualGpsText, 15, P::TextWithEnding,  C::WithVirtualGpsCheck, R::TextBesideVirtualGps,        5, 31, NoChoices,            true,  N::None,      500 },
    { F::Frequency,      16, P::Text,            C::Always,              R::Text,                        4, 11, NoChoices,            true,  N::Frequency, 200 },
    { F::Beep,           17, P::CheckDigit,      C::Always,              R::UncheckedByZero,             4,  4, NoChoices,            false, N::None,      200 },
});
// clang-format on

constexpr bool everyFieldOnce()
{
    // Equal totals alone would let a doubled field hide a lacking one, so the loop also counts the
    // rows of each field.
    if (Rows.size() != std::size_t(FieldCount))
        return false;
    for (int field = 0; field < FieldCount; ++field) {
        int rows = 0;
        for (const Row &row : Rows)
            rows += row.field == Field(field) ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
// rowOf relies on this: its search has no result for a field without a row.
static_assert(everyFieldOnce());

// The rows of a line stand together and share its wait, so a line is one stretch of rows.
constexpr bool linesStandTogether()
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        for (std::size_t j = i + 1; j < Rows.size(); ++j) {
            if (Rows[j].line != Rows[i].line)
                continue;
            if (Rows[j - 1].line != Rows[i].line || Rows[j].waitMs != Rows[i].waitMs)
                return false;
        }
    }
    return true;
}
// The functions below see a new line wherever the number changes. A split line would be counted
// twice, and its stretch, kept only as a start and a count, would take in rows of another line.
static_assert(linesStandTogether());

constexpr std::size_t countLines()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i)
        count += i == 0 || Rows[i].line != Rows[i - 1].line ? 1 : 0;
    return count;
}
constexpr std::size_t LineCount = countLines();

constexpr int highestLine()
{
    int highest = 0;
    for (const Row &row : Rows)
        highest = std::max(highest, row.line);
    return highest;
}

// Uses the same test for a new line as countLines, so the array is filled exactly. The result
// begins 1, 5, 2, 6, 4, 3: moving a line's block of rows in the table changes the order in which
// Write sends.
constexpr std::array<int, LineCount> lineOrder()
{
    std::array<int, LineCount> lines {};
    std::size_t count = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (i == 0 || Rows[i].line != Rows[i - 1].line)
            lines[count++] = Rows[i].line;
    }
    return lines;
}
constexpr std::array<int, LineCount> WriteOrder = lineOrder();

// The sixteen commands 01 to 17 without 11, each once.
constexpr bool coversTheCommands()
{
    if (WriteOrder.size() != 16)
        return false;
    for (int line = 1; line <= 17; ++line) {
        int found = 0;
        for (int sent : WriteOrder)
            found += sent == line ? 1 : 0;
        if (found != (line == 11 ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(coversTheCommands());

constexpr std::array<int, LineCount> ascendingLines()
{
    std::array<int, LineCount> lines = WriteOrder;
    std::sort(lines.begin(), lines.end());
    return lines;
}
constexpr std::array<int, LineCount> AscendingLines = ascendingLines();

// Where each line's rows stand, by line number, so that a reply line finds its rows at once.
struct Stretch {
    // A count of 0 marks a number that no row uses.
    std::size_t first = 0;
    std::size_t count = 0;
};
using Stretches = std::array<Stretch, std::size_t(highestLine()) + 1>;
constexpr Stretches lineStretches()
{
    Stretches stretches {};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Stretch &stretch = stretches[std::size_t(Rows[i].line)];
        if (stretch.count == 0)
            stretch.first = i;
        ++stretch.count;
    }
    return stretches;
}
constexpr Stretches LineStretches = lineStretches();

} // namespace

std::span<const Row> table()
{
    return Rows;
}

// The field must be a real one, below FieldCount; for any other value the search runs into the
// unreachable mark, which is undefined behaviour.
const Row &rowOf(Field field)
{
    for (const Row &row : Rows) {
        if (row.field == field)
            return row;
    }
    Q_UNREACHABLE(); // every field has its row (checked above)
}

std::span<const Row> rowsOfLine(int line)
{
    // Refuses negative numbers and those above 17. Numbers 0 and 11 pass and yield an empty span
    // through their count of 0.
    if (line < 0 || std::size_t(line) >= LineStretches.size())
        return {};
    const Stretch stretch = LineStretches[std::size_t(line)];
    return std::span<const Row>(Rows).subspan(stretch.first, stretch.count);
}

std::span<const int> writeOrder()
{
    return WriteOrder;
}

std::span<const int> linesAscending()
{
    return AscendingLines;
}

// The answer can hang on another field: Overlay goes by Symbol, VirtualGpsText by the VirtualGps
// box. The write checks skip a row that is not carried, so a virtual GPS text holding "@" is
// refused only while its box is checked.
bool isCarried(const Row &row, const FieldValues &fields)
{
    switch (row.carried) {
    case Carried::Always:
        return true;
    case Carried::WithListedSymbol:
        return isListedSymbol(fields.text(Field::Symbol));
    case Carried::WithVirtualGpsCheck:
        return fields.checkValue(Field::VirtualGps) == CheckValue::Checked;
    }
    return false;
}

// Asks the choices of the Symbol field, so the rule for carrying Overlay follows that list.
bool isListedSymbol(QStringView text)
{
    return isChoice(Field::Symbol, text);
}

} // namespace ve715::wire
