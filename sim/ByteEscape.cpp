#include "sim/ByteEscape.h"

#include <algorithm>
#include <cctype>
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
        const auto code = static_cast<unsigned char>(byte);
        if (named != std::end(kNamedEscapes)) {
            text += '\\';
            text += named->name;
        } else if (code < 0x20 || code > 0x7e) {
            text += "\\x";
            text += QByteArray::number(code, 16).rightJustified(2, '0');
        } else {
            text += byte;
        }
    }
    return text;
}

std::optional<QByteArray> unescapeBytes(const QByteArray &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        const char name = text[i];
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
            [name](const NamedEscape &e) { return e.name == name; });
        if (named != std::end(kNamedEscapes)) {
            bytes += named->byte;
            continue;
        }
        const QByteArray digits = text.mid(i + 1, 2);
        const bool isHex = name == 'x' && digits.size() == 2
            && std::all_of(digits.begin(), digits.end(),
                [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!isHex)
            return std::nullopt;
        bytes += static_cast<char>(digits.toUInt(nullptr, 16));
        i += 2;
    }
    return bytes;
}

QByteArray hexBytes(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

} // namespace ve715::sim
