/*
 * Builds and prints the JSON that commands give with --json, so that values and reasons take one
 * shape throughout. A key left out and a key holding null mean different things here, and the
 * helpers keep them apart.
 */
#include "cli/JsonOutput.h"

#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"

#include <QCommandLineOption>
#include <QJsonDocument>
#include <QTextStream>

namespace ve715::cli {

const QCommandLineOption &jsonOption()
{
    // Built on the first call and then shared, so the option declared and the option asked for
    // with isSet() are the same.
    static const QCommandLineOption json(QStringLiteral("json"), texts::jsonOptionDescription());
    return json;
}

void printJson(const QJsonValue &document)
{
    // A QJsonDocument has an array or an object at its top. Anything but an array goes through
    // toObject(), which turns a bare text or number into an empty object.
    const QJsonDocument json = document.isArray() ? QJsonDocument(document.toArray())
                                                  : QJsonDocument(document.toObject());
    standardOutput() << QString::fromUtf8(json.toJson(QJsonDocument::Indented));
}

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

void putValue(QJsonObject &object, const QString &key, const std::optional<FieldValue> &value)
{
    if (value)
        object.insert(key, fileValue(*value));
}

QJsonObject reasonObject(const QString &code, const QString &reason)
{
    return { { QStringLiteral("code"), code }, { QStringLiteral("reason"), reason } };
}

QJsonObject finding(Field field, const std::optional<FieldValue> &file,
    const std::optional<FieldValue> &tracker, const QString &code, const QString &reason)
{
    QJsonObject object { { QStringLiteral("field"), QString(fieldInfo(field).name) } };
    putValue(object, QStringLiteral("file"), file);
    // Unlike "file", this key is written in either case: a default QJsonValue is null.
    object.insert(QStringLiteral("tracker"), tracker ? fileValue(*tracker) : QJsonValue());
    object.insert(QStringLiteral("code"), code);
    object.insert(QStringLiteral("reason"), reason);
    return object;
}

} // namespace ve715::cli
