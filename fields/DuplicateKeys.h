#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ve715 {

// A key that an object of the JSON text holds twice, and the line of its second one.
// QJsonDocument keeps the last of them without a word, so a file with two "Callsign" (or two
// "format") keys would say one thing to its reader and another to the tool.
struct DuplicateKey {
    QString key;
    int line = 1;
};

// The first duplicate key of valid JSON text, or nothing.
std::optional<DuplicateKey> findDuplicateKey(const QByteArray &json);

} // namespace ve715
