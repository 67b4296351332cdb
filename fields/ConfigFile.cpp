/*
 * Converts between a set of field values and the JSON text of a configuration file. Reading goes
 * from bytes to a parsed document, past the checks on duplicate keys, format and version, and then
 * field by field through readers that each give a value or a refusal; the first refusal ends it.
 * Writing walks the same field table and builds the text by hand, so that its order is the
 * table's. Enabled states are not stored: both a load and applyConfig work them out from the
 * values once all of these are set.
 */
#include "fields/ConfigFile.h"

#include "fields/DuplicateKeys.h"
#include "fields/EnablingRules.h"
#include "fields/FieldTable.h"
#include "fields/FieldTexts.h"
#include "files/AtomicSave.h"
#include "files/RegularFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <utility>

namespace ve715 {

namespace {

using namespace Qt::Literals::StringLiterals;

// A key added to the top level must also be listed in unknownKeys, or files that hold it are
// reported as having an ignored key.
const QString FormatKey = u"format"_s;
const QString FormatVersionKey = u"formatVersion"_s;
const QString SavedByKey = u"savedBy"_s;
const QString TrackerVersionKey = u"trackerVersion"_s;
const QString CaptionKey = u"caption"_s;
const QString FieldsKey = u"fields"_s;
const QString FormatName = u"ve715-config"_s;

// One field read from a file: its value, or why the file is refused.
struct ReadField {
    FieldValue value;
    QString refusal;
};

// The captions a refusal offers as valid. None is left out, since a file says it with null.
QStringList outputModeCaptions()
{
    QStringList captions;
    for (OutputMode mode : { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut })
        captions << outputModeCaption(mode);
    return captions;
}

// The length is checked before the list, in UTF-16 units: 1021 pass, 1022 are refused. An empty
// text passes for a fixed list too, as that is how no selection is kept.
ReadField readText(const FieldInfo &info, const QJsonValue &value)
{
    const QString key = info.name;
    if (!value.isString())
        return { {}, fieldtexts::notAText(key) };
    const QString text = value.toString();
    if (text.size() > ConfigTextLimit)
        return { {}, fieldtexts::tooLong(key, ConfigTextLimit) };
    // A list-only combo box holds one of its items or nothing; anything else it would drop.
    if (info.kind == FieldKind::FixedList && !text.isEmpty() && !isChoice(info.field, text))
        return { {}, fieldtexts::notAnItem(key) };
    return { text, {} };
}

// Null is a value of its own here, the grey state. An absent field never gets this far, because
// parseConfig sets it aside as undefined, so the two stay distinct.
ReadField readCheck(const FieldInfo &info, const QJsonValue &value)
{
    if (value.isNull())
        return { CheckValue::Grey, {} };
    if (!value.isBool())
        return { {}, fieldtexts::notACheckValue(info.name) };
    return { value.toBool() ? CheckValue::Checked : CheckValue::Unchecked, {} };
}

ReadField readOutputMode(const FieldInfo &info, const QJsonValue &value)
{
    if (value.isNull())
        return { OutputMode::None, {} };
    if (value.isString()) {
        if (const std::optional<OutputMode> mode = outputModeOfCaption(value.toString()))
            return { *mode, {} };
    }
    return { {}, fieldtexts::notAnOutputMode(info.name, outputModeCaptions()) };
}

ReadField readField(const FieldInfo &info, const QJsonValue &value)
{
    if (holdsText(info.field))
        return readText(info, value);
    if (holdsCheck(info.field))
        return readCheck(info, value);
    return readOutputMode(info, value);
}

// The line of a byte offset, for a person looking at the file in an editor.
int lineAt(const QByteArray &bytes, int offset)
{
    // The offset is clamped since first() must not go past the end. Line feeds before it are
    // counted: with two of them the answer is 3.
    return 1 + int(bytes.first(qBound(0, offset, int(bytes.size()))).count('\n'));
}

// Why a file is not one this tool reads, or nothing: another format, or a version that is
// not a whole number from 1 or is newer than this tool's.
QString formatRefusal(const QJsonObject &top)
{
    if (top.value(FormatKey) != FormatName)
        return fieldtexts::notTheFormat(FormatName);
    const QJsonValue value = top.value(FormatVersionKey);
    // Read as a double so that a fraction shows: 1.5 differs from its floor 1 and is refused,
    // where a conversion to int would hide it.
    const double version = value.toDouble();
    if (!value.isDouble() || version < 1 || version != std::floor(version))
        return fieldtexts::NoFormatVersion();
    if (version > ConfigFormatVersion)
        return fieldtexts::newerFormatVersion(
            QString::number(version, 'g', 17), ConfigFormatVersion);
    return {};
}

QStringList unknownKeys(const QJsonObject &top, const QJsonObject &fields)
{
    QStringList unknown;
    for (const QString &key : top.keys()) {
        if (key != FormatKey && key != FormatVersionKey && key != SavedByKey
            && key != TrackerVersionKey && key != CaptionKey && key != FieldsKey)
            unknown << key;
    }
    for (const QString &key : fields.keys()) {
        if (!fieldNamed(key))
            unknown << key;
    }
    return unknown;
}

// Enables the fields as their values imply, whatever they were enabled as before.
void enableAsValuesImply(FieldValues &fields)
{
    // Order matters. All are enabled first because the rule touches only some fields; the grey
    // ones go last so that they win: with VirtualGps unchecked the rule enables MicE, and a grey
    // MicE is then disabled again.
    for (const FieldInfo &info : fieldTable())
        fields.setEnabled(info.field, true);
    applyVirtualGpsRule(fields);
    for (const FieldInfo &info : fieldTable()) {
        if (holdsCheck(info.field) && fields.checkValue(info.field) == CheckValue::Grey)
            fields.setEnabled(info.field, false);
    }
}

QJsonValue jsonOf(const FieldValues &fields, Field field)
{
    return fileValue(valueOf(fields, field));
}

// A value as JSON text, written by Qt so that its escaping is the parser's.
QByteArray jsonText(const QJsonValue &value)
{
    // QJsonDocument takes only an object or an array at the top, so the value is wrapped and the
    // two brackets are cut off again: ["KISS Out"] leaves "KISS Out".
    const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

using Member = std::pair<QString, QByteArray>; // key, value as JSON text

// An object with its members in the given order (QJsonObject would sort them), indented as
// QJsonDocument indents, at the given depth.
QByteArray objectText(const QList<Member> &members, int depth)
{
    // Member values are inserted as they are, so a nested object must come already indented for
    // its depth: at depth 1 its members get eight blanks and its closing brace four.
    const QByteArray indent(4 * depth, ' ');
    QByteArray text = "{\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        text += indent + "    " + jsonText(members[i].first) + ": " + members[i].second;
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    return text + indent + "}";
}

} // namespace

QJsonValue fileValue(const FieldValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *check = std::get_if<CheckValue>(&value)) {
        if (*check == CheckValue::Grey)
            return QJsonValue::Null;
        return *check == CheckValue::Checked;
    }
    const OutputMode mode = std::get<OutputMode>(value);
    if (mode == OutputMode::None)
        return QJsonValue::Null;
    return QString(outputModeCaption(mode));
}

ConfigLoad parseConfig(const QByteArray &bytes, const QString &fileName)
{
    const auto refused = [&](const QString &reason) {
        return ConfigLoad { std::nullopt, fieldtexts::cannotOpen(fileName, reason) };
    };

    // The size is checked here and not only on reading, as the bytes need not come from
    // loadConfigFile.
    if (bytes.size() > ConfigFileLimit)
        return refused(fieldtexts::tooLarge(ConfigFileLimit / 1024));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refused(fieldtexts::notJson(lineAt(bytes, parseError.offset)));
    if (!document.isObject())
        return refused(fieldtexts::NotAnObject());
    // Works on the raw bytes, as the document has already lost the earlier of two equal keys. It
    // relies on valid JSON, so it follows the parse, and it precedes the format check so that a
    // second "format" cannot decide that one.
    if (const std::optional<DuplicateKey> duplicate = findDuplicateKey(bytes))
        return refused(fieldtexts::duplicateKey(duplicate->key, duplicate->line));
    const QJsonObject top = document.object();

    if (const QString refusal = formatRefusal(top); !refusal.isEmpty())
        return refused(refusal);

    LoadedConfig config;
    // The top level's optional texts: the tracker's version and a preset's caption.
    for (const auto &[key, text] : { std::pair { &TrackerVersionKey, &config.trackerVersion },
             std::pair { &CaptionKey, &config.caption } }) {
        // Absent is fine and leaves the text empty, but null is refused: it is neither undefined
        // nor a string.
        const QJsonValue value = top.value(*key);
        if (!value.isUndefined() && !value.isString())
            return refused(fieldtexts::notAText(*key));
        *text = value.toString();
        if (text->size() > ConfigTextLimit)
            return refused(fieldtexts::tooLong(*key, ConfigTextLimit));
    }

    const QJsonValue fieldsValue = top.value(FieldsKey);
    if (fieldsValue.isUndefined())
        return refused(fieldtexts::isMissing(FieldsKey));
    if (!fieldsValue.isObject())
        return refused(fieldtexts::notAnObject(FieldsKey));
    const QJsonObject fields = fieldsValue.toObject();

    for (const FieldInfo &info : fieldTable()) {
        const QJsonValue value = fields.value(info.name);
        // An absent field is no refusal: it keeps the value of a fresh record and is noted for
        // loadNotes.
        if (value.isUndefined()) {
            config.missing << info.name;
            continue;
        }
        const ReadField read = readField(info, value);
        if (!read.refusal.isEmpty())
            return refused(read.refusal);
        setValue(config.fields, info.field, read.value);
    }
    enableAsValuesImply(config.fields);
    config.unknown = unknownKeys(top, fields);
    return { std::move(config), {} };
}

ConfigLoad loadConfigFile(const QString &path)
{
    // One byte beyond the limit tells a file at the limit from a larger one.
    const files::FileRead read = files::readRegularFile(path, ConfigFileLimit);
    if (!read.ok())
        return { std::nullopt, fieldtexts::cannotOpen(path, read.error) };
    return parseConfig(read.bytes, path);
}

// No caption is written, so a preset that is loaded and saved again comes out without one.
QByteArray configBytes(
    const FieldValues &fields, const QString &trackerVersion, QStringView savedBy)
{
    QList<Member> fieldMembers;
    for (const FieldInfo &info : fieldTable())
        fieldMembers.append({ info.name, jsonText(jsonOf(fields, info.field)) });

    const QList<Member> members {
        { FormatKey, jsonText(FormatName) },
        { FormatVersionKey, jsonText(ConfigFormatVersion) },
        { SavedByKey, jsonText(savedBy.toString()) },
        { TrackerVersionKey, jsonText(trackerVersion) },
        { FieldsKey, objectText(fieldMembers, 1) },
    };
    return objectText(members, 0) + '\n';
}

bool saveConfigFile(const QString &path, const FieldValues &fields, const QString &trackerVersion,
    QString *error, QStringView savedBy)
{
    QString reason;
    if (files::saveAtomically(path, configBytes(fields, trackerVersion, savedBy), &reason))
        return true;
    if (error)
        *error = fieldtexts::cannotSave(path, reason);
    return false;
}

// Fields missing from the file are set too, with the fresh values in config.fields, so none of the
// target's former values remains. The target's enabled states are worked out anew, not copied.
void applyConfig(const LoadedConfig &config, FieldValues &target)
{
    for (const FieldInfo &info : fieldTable())
        setValue(target, info.field, valueOf(config.fields, info.field));
    enableAsValuesImply(target);
}

QStringList loadNotes(const LoadedConfig &config, const QString &fileName)
{
    QStringList notes;
    if (!config.missing.isEmpty())
        notes << fieldtexts::leftEmpty(fileName, config.missing);
    if (!config.unknown.isEmpty())
        notes << fieldtexts::ignored(fileName, config.unknown);
    return notes;
}

} // namespace ve715
