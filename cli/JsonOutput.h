#pragma once

#include "fields/FieldValues.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

class QCommandLineOption;

namespace ve715::cli {

// --json: the result for scripts, in the shape the manual page gives for each command. Fields
// are keyed by their names in configuration files and hold their values as a file holds them;
// every reason is an English text beside a stable code.
const QCommandLineOption &jsonOption();

// The document on standard output, indented, with a line end.
void printJson(const QJsonValue &document);

// A text, or null when it is empty.
QJsonValue textOrNull(const QString &text);

// A finding's member that holds a value: absent when the file lacks the field (nullopt).
void putValue(QJsonObject &object, const QString &key, const std::optional<FieldValue> &value);

// {"code": ..., "reason": ...}
QJsonObject reasonObject(const QString &code, const QString &reason);

// A finding of check or verify: {"field", "file", "tracker", "code", "reason"}; "file" absent
// when the file lacks the field, "tracker" null where no tracker was asked.
QJsonObject finding(Field field, const std::optional<FieldValue> &file,
    const std::optional<FieldValue> &tracker, const QString &code, const QString &reason);

} // namespace ve715::cli
