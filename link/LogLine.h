#pragma once

#include "link/Link.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace ve715 {

// One line of the serial log: the time of day of its first byte, "->" for bytes the tool
// sent or "<-" for bytes it received, the bytes as text, and after " | " the same bytes in
// hex. The hex column is the exact record; the text is for reading:
//
//     12:04:31.517 -> @SETUP | 40 53 45 54 55 50
//     12:04:31.702 <- SETUP OK<CR><LF> | 53 45 54 55 50 20 4F 4B 0D 0A
QString logLine(qint64 msSinceMidnight, LinkDirection direction, const QByteArray &bytes);

// The bytes as text. Printable ASCII and the printable Latin-1 characters (the tracker's
// texts are Latin-1) stand as they are; NUL, CR and LF read <NUL>, <CR>, <LF>, and every
// other byte that would not show (control characters, DEL, 128 to 160, the soft hyphen)
// reads <xHH>.
QString logText(const QByteArray &bytes);
// A text by the same rule, character for byte; characters beyond Latin-1 stand as they are.
QString visibleText(QStringView text);

// The bytes as two-digit upper-case hex numbers separated by blanks: "40 53 45".
QString logHex(const QByteArray &bytes);

} // namespace ve715
