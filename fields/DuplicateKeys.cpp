/*
 * Finds a key that one object of valid JSON text holds twice, walking the text once with a stack
 * of its open objects and arrays. Strings are skipped as a whole, so brackets inside them count
 * for nothing. Equal keys in different objects do not clash.
 */
#include "fields/DuplicateKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

namespace ve715 {
namespace {

// The text of a JSON string token (escapes and all), as QJsonDocument reads it.
QString decodedString(const QByteArray &token)
{
    return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<DuplicateKey> findDuplicateKey(const QByteArray &json)
{
    // One entry per open object or array: the keys seen in an object.
    struct Level {
        bool object;
        QSet<QString> keys;
    };
    QList<Level> levels;
    int line = 1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            levels.append(Level { c == '{', {} });
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                // The character after a backslash is passed over, so that an escaped quote does
                // not end the string.
                if (json.at(i) == '\\')
                    ++i;
            }
            qsizetype next = i + 1;
            while (next < json.size() && isBlank(json.at(next)))
                ++next;
            // A string is a key when a colon follows it, blanks aside; elsewhere it is a value.
            const bool isKey = next < json.size() && json.at(next) == ':' && !levels.isEmpty()
                && levels.last().object;
            if (!isKey)
                continue;
            const QString key = decodedString(json.mid(start, i - start + 1));
            if (levels.last().keys.contains(key))
                return DuplicateKey { key, line };
            levels.last().keys.insert(key);
        }
    }
    return std::nullopt;
}

} // namespace ve715
