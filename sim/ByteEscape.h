#pragma once

#include <QByteArray>

namespace ve715::sim {

// Bytes as one line of plain ASCII, for the log: printable characters stand as they are, a
// backslash is doubled, NUL, CR, LF and tab are written \0 \r \n \t, and every other byte
// \xHH (two hex digits).
QByteArray escapeBytes(const QByteArray &bytes);

// The bytes as two-digit hex numbers separated by blanks: "40 53 45".
QByteArray hexBytes(const QByteArray &bytes);

} // namespace ve715::sim
