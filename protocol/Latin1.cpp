/*
 * Narrows UTF-16 text to one byte per character. A high surrogate followed by its low one is
 * skipped as a pair, yielding one "?".
 */
#include "protocol/Latin1.h"

namespace ve715 {

QByteArray toLatin1Bytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
            continue;
        }
        bytes.append('?');
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return bytes;
}

} // namespace ve715
