/*
 * Renders bytes as printable ASCII, either through a small table of named escapes with hex as the
 * fallback, or as plain hex pairs.
 */
#include "sim/ByteEscape.h"

#include <algorithm>
#include <iterator>

namespace ve715::sim {

namespace {

struct NamedEscape {
    char byte;
    char name;
};

constexpr NamedEscape kNamedEscapes[] = {
    { '\\', '\\' },
    { '\0', '0' },
    { '\r', 'r' },
    { '\n', 'n' },
    { '\t', 't' },
};

} // namespace

QByteArray escapeBytes(const QByteArray &bytes)
{
    QByteArray text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
            [byte](const NamedEscape &e) { return e.byte == byte; });
        // A char may be signed, so the range test and the hex digits work on the unsigned value:
        // E9 becomes \xe9.
        const auto code = static_cast<unsigned char>(byte);
        if (named != std::end(kNamedEscapes)) {
            text += '\\';
            text += named->name;
        } else if (code < 0x20 || code > 0x7e) {
            text += "\\x";
            // number() gives no leading zero, so 7 is padded to "07".
            text += QByteArray::number(code, 16).rightJustified(2, '0');
        } else {
            text += byte;
        }
    }
    return text;
}

QByteArray hexBytes(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

} // namespace ve715::sim
