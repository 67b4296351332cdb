#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How the Ssid and the two map offsets travel: one character each, whose code is the number
// plus a base. Commands and replies both code them here, and nowhere else.
namespace ve715::coding {

inline constexpr int SsidBase = 48;      // Ssid 9 travels as "9", 10 as ":"
inline constexpr int MapOffsetBase = 80; // offset 0 travels as "P", -16 would be "@"

// "@" begins every command, so the offset whose character it would be (-16) travels as
// code 33 instead, "!", which by the plain rule is the offset -47. The tracker reads "!"
// back as -16, and the tool shows a received -47 as -16.
inline constexpr char CommandMark = '@';
inline constexpr int MarkOffset = -16;
inline constexpr int OffsetSentForMark = -47;

// Why a number has no character.
enum class CodingFault {
    Unreadable, // the text does not read as a number
    OutOfRange, // the character code would lie outside 0 to 255
};

struct NumberCharacter {
    std::optional<CodingFault> fault;
    char character = 0; // only without a fault
};

// The number of the text plus the base, rounded to the nearest whole number with a half
// going to the even neighbour. The Ssid has no exception for "@".
NumberCharacter ssidCharacter(QStringView text);
NumberCharacter mapOffsetCharacter(QStringView text);

// The numbers that received character codes stand for, as the boxes show them.
QString ssidOfCode(int code);
QString mapOffsetOfCode(int code);

// Whether a map offset box holds the offset that was sent for MarkOffset.
bool readsAsOffsetSentForMark(QStringView text);

} // namespace ve715::coding
