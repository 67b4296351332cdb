/*
 * Turns a chunk of serial traffic into one readable log line. logLine() joins the time, an arrow,
 * logText() and logHex(); the text column and visibleText() share appendVisible(), so bytes and
 * characters are escaped by one rule.
 */
#include "link/LogLine.h"

#include <cstdio>

namespace ve715 {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool showsAsItself(char16_t c)
{
    return (c >= 0x20 && c < 0x7f) || (c > 0xa0 && c != 0xad);
}

void appendHexByte(QString &text, uchar byte)
{
    text += QLatin1Char(HexDigits[byte >> 4]);
    text += QLatin1Char(HexDigits[byte & 0xf]);
}

void appendVisible(QString &text, char16_t c)
{
    if (showsAsItself(c)) {
        text += QChar(c);
    } else if (c == 0) {
        text += u"<NUL>";
    } else if (c == u'\r') {
        text += u"<CR>";
    } else if (c == u'\n') {
        text += u"<LF>";
    } else {
        // Two digits are enough: what gets here lies below 0x20, from 0x7f to 0xa0, or is 0xad, so
        // the cast loses nothing. Escape, 0x1b, reads <x1B>.
        text += u"<x";
        appendHexByte(text, uchar(c));
        text += u'>';
    }
}

} // namespace

QString logText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    // Without the cast to uchar, a signed char such as 0xE9 would widen to 0xFFE9.
    for (const char c : bytes)
        appendVisible(text, uchar(c));
    return text;
}

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        appendVisible(shown, c.unicode());
    return shown;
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
    // 43471517 gives 517 ms and 43471 seconds, which print as 12:04:31.517. The hour is taken
    // modulo 24, so 86400000 reads 00:00:00.000.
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
