/*
 * Turns the field values into the bytes of one command, following the rows of the wire table: the
 * head comes first, then the piece of each carried row in table order. A command is formed whole
 * or not at all, as the first piece that fails discards the bytes gathered so far and hands its
 * outcome to the caller. Write Config passes over NoCommand without sending or counting anything,
 * while the two number faults make it stop with a refusal.
 */
#include "protocol/Commands.h"

#include "fields/FieldValues.h"
#include "protocol/Latin1.h"
#include "protocol/SmallNumberCoding.h"
#include "protocol/WireTable.h"

#include <utility>

namespace ve715 {

namespace {

using Outcome = FieldCommand::Outcome;

// Fields 09, 10 and 15-checked end in NUL, CR, LF.
const QByteArray TextEnding = QByteArrayLiteral("\0\r\n");

FieldCommand formed(QByteArray bytes)
{
    return { Outcome::Formed, std::move(bytes) };
}

FieldCommand failed(Outcome outcome)
{
    return { outcome, {} };
}

Outcome outcomeOf(coding::CodingFault fault)
{
    return fault == coding::CodingFault::Unreadable ? Outcome::NumberUnreadable
                                                    : Outcome::CodeOutOfRange;
}

// "@" and the field number in two digits.
QByteArray head(int fieldNumber)
{
    // Field 9 becomes "09", so its command starts with "@09".
    return coding::CommandMark + QByteArray::number(fieldNumber).rightJustified(2, '0');
}

// '0' unchecked, '1' checked; a grey box has no digit.
std::optional<char> checkDigit(const FieldValues &fields, Field field)
{
    switch (fields.checkValue(field)) {
    case CheckValue::Unchecked:
        return '0';
    case CheckValue::Checked:
        return '1';
    case CheckValue::Grey:
        break;
    }
    return std::nullopt;
}

std::optional<char> outputModeDigit(OutputMode mode)
{
    if (mode == OutputMode::None)
        return std::nullopt;
    // The digit follows the enumerator's value, 0 giving '1' and 2 giving '3', so reordering
    // OutputMode would change what is sent.
    return char('1' + int(mode));
}

// One row's piece of the command: its bytes, or why the command is not formed.
struct PieceBytes {
    QByteArray bytes;
    // Formed is the default, so a piece that succeeds needs to give only its bytes.
    FieldCommand::Outcome outcome = Outcome::Formed;
};

PieceBytes pieceFailed(Outcome outcome)
{
    return { {}, outcome };
}

PieceBytes numberPiece(coding::NumberCharacter number)
{
    if (number.fault)
        return pieceFailed(outcomeOf(*number.fault));
    return { QByteArray(1, number.character) };
}

PieceBytes digitPiece(std::optional<char> digit)
{
    // A grey box, no output mode or a text outside the choices leaves out the whole command, not
    // just this digit.
    if (!digit)
        return pieceFailed(Outcome::NoCommand);
    return { QByteArray(1, *digit) };
}

PieceBytes pieceOf(const wire::Row &row, const FieldValues &fields)
{
    using wire::Piece;
    switch (row.piece) {
    case Piece::Text:
        return { toLatin1Bytes(fields.text(row.field)) };
    case Piece::TextWithEnding:
        // The ending is a byte array with its own length, so its leading NUL is appended like any
        // other byte.
        return { toLatin1Bytes(fields.text(row.field)) + TextEnding };
    case Piece::SsidCharacter:
        return numberPiece(coding::ssidCharacter(fields.text(row.field)));
    case Piece::MapOffset:
        return numberPiece(coding::mapOffsetCharacter(fields.text(row.field)));
    case Piece::ListedSymbol:
        if (!wire::isListedSymbol(fields.text(row.field)))
            return pieceFailed(Outcome::NoCommand);
        return { toLatin1Bytes(fields.text(row.field)) };
    case Piece::ChoiceDigit:
        // A ChoiceDigit row must have its choices set, as the pointer is used unchecked.
        return digitPiece(row.choices->digitOf(fields.text(row.field)));
    case Piece::OutputModeDigit:
        return digitPiece(outputModeDigit(fields.outputMode()));
    case Piece::CheckDigit:
        return digitPiece(checkDigit(fields, row.field));
    }
    return pieceFailed(Outcome::NoCommand);
}

} // namespace

FieldCommand formFieldCommand(int fieldNumber, const FieldValues &fields)
{
    const std::span<const wire::Row> rows = wire::rowsOfLine(fieldNumber);
    if (rows.empty())
        return failed(Outcome::NoCommand);
    QByteArray bytes = head(fieldNumber);
    for (const wire::Row &row : rows) {
        // A row that is not carried adds no bytes and cannot fail the command, whatever its field
        // holds.
        if (!wire::isCarried(row, fields))
            continue;
        PieceBytes piece = pieceOf(row, fields);
        // The row's field goes along with the outcome; sendField looks up its number check to
        // choose between the SSID and the map offset reason.
        if (piece.outcome != Outcome::Formed)
            return { piece.outcome, {}, row.field };
        bytes += piece.bytes;
    }
    return formed(bytes);
}

} // namespace ve715
