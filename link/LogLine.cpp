#include "link/LogLine.h"

#include <cstdio>

namespace ve715 {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool showsAsItself(uchar byte)
{
    return (byte >= 0x20 && byte < 0x7f) || (byte > 0xa0 && byte != 0xad);
}

void appendHexByte(QString &text, uchar byte)
{
    text += QLatin1Char(HexDigits[byte >> 4]);
    text += QLatin1Char(HexDigits[byte & 0xf]);
}

} // namespace

QString logText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = uchar(c);
        if (showsAsItself(byte)) {
            text += QChar(byte);
        } else if (byte == 0) {
            text += u"<NUL>";
        } else if (byte == '\r') {
            text += u"<CR>";
        } else if (byte == '\n') {
            text += u"<LF>";
        } else {
            text += u"<x";
            appendHexByte(text, byte);
            text += u'>';
        }
    }
    return text;
}

QString logHex(const QByteArray &bytes)
{
    QString hex;
    hex.reserve(3 * bytes.size());
    for (const char c : bytes) {
        if (!hex.isEmpty())
            hex += u' ';
        appendHexByte(hex, uchar(c));
    }
    return hex;
}

QString logLine(qint64 msSinceMidnight, LinkDirection direction, const QByteArray &bytes)
{
    const auto ms = int(msSinceMidnight % 1000);
    const auto seconds = int(msSinceMidnight / 1000);
    char time[48]; // room for any int, which keeps the compiler from warning
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", seconds / 3600 % 24, seconds / 60 % 60,
        seconds % 60, ms);
    QString line = QString::fromLatin1(time);
    line += direction == LinkDirection::Sent ? u" -> " : u" <- ";
    line += logText(bytes);
    line += u" | ";
    line += logHex(bytes);
    return line;
}

} // namespace ve715
