#pragma once

#include <QStringView>

#include <optional>

namespace ve715 {

// Reads a text as a plain decimal number: the one reader for every field that the tool reads
// as a number (Ssid, the map offsets, DelayTime, Frequency).
//
// It accepts plain decimal numbers only:
//     [blanks] ["-"] digits, with at most one "." among them [blanks]
// where blanks are spaces or tabs, digits are 0 to 9 and at least one digit is present:
// "9", " -16 ", "0015", "144.6400", "-0.5", "5." and ".5" read; "", "-", ".", "+9", "1e3",
// "1,5", "9 9", "- 9", "0x1F", "inf", "nan" and digits of other scripts do not.
// A number too large for a double reads as plus or minus infinity, one too small as zero,
// so that every caller's range check still sees it in the right place.
std::optional<double> readDecimal(QStringView text);

} // namespace ve715
