/*
 * Moves the simulated tracker's memory between its configuration file and its stored form. Loading
 * passes three gates in order: the parse, the version as display bytes, then the fields laid over
 * the factory values and turned into stored values; the first to fail ends it with a reason in
 * *error. Saving goes the other way in one call.
 */
#include "sim/TrackerFile.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "fields/FieldTexts.h"
#include "sim/StoredFields.h"

#include <QFileInfo>

namespace ve715::sim {

namespace {

const QString TrackerVersionKey = QStringLiteral("trackerVersion");

QString cannotShowVersion()
{
    return QStringLiteral("line 00 cannot show %1: it takes Latin-1 characters other than "
                          "control characters")
        .arg(TrackerVersionKey);
}

// The factory values with every field the file holds put over them.
FieldRecord factoryValuesUnder(const LoadedConfig &loaded)
{
    FieldRecord fields = fieldsOf(TrackerConfig());
    for (const FieldInfo &info : fieldTable()) {
        if (!loaded.missing.contains(info.name))
            setValue(fields, info.field, valueOf(loaded.fields, info.field));
    }
    return fields;
}

} // namespace

std::optional<TrackerFile> loadTrackerFile(const QString &path, QString *error)
{
    // A missing file is no failure: the result is a default-constructed TrackerFile, and *error
    // stays untouched.
    if (!QFileInfo::exists(path))
        return TrackerFile {};
    const ConfigLoad load = loadConfigFile(path);
    if (!load.config) {
        *error = load.error;
        return std::nullopt;
    }
    const std::optional<QByteArray> version = displayBytes(load.config->trackerVersion);
    if (!version) {
        *error = fieldtexts::cannotOpen(path, cannotShowVersion());
        return std::nullopt;
    }
    QString refusal;
    std::optional<TrackerConfig> config = storedValues(factoryValuesUnder(*load.config), &refusal);
    if (!config) {
        *error = fieldtexts::cannotOpen(path, refusal);
        return std::nullopt;
    }
    return TrackerFile { std::move(*config), *version };
}

bool saveTrackerFile(const QString &path, const TrackerFile &file, QString *error)
{
    // fromLatin1 gives each byte the character of the same number, so version bytes above 127 keep
    // their value in the text.
    return saveConfigFile(path, fieldsOf(file.config), QString::fromLatin1(file.version), error,
        u"ve715-sim " VE715_VERSION);
}

} // namespace ve715::sim
