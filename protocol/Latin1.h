#pragma once

#include <QByteArray>
#include <QStringView>

namespace ve715 {

// The tracker's 8-bit character set is Latin-1: byte n is the character U+00n both ways.
// A character beyond U+00FF has no byte; it goes out as one "?", whether it takes one
// UTF-16 unit or a surrogate pair.
QByteArray toLatin1Bytes(QStringView text);

} // namespace ve715
