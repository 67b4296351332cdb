/*
 * Loads and saves configuration files for the commands, putting messages on standard error under
 * the command's name so that standard output holds only the configuration.
 */
#include "app/cli/ConfigFiles.h"

#include "app/cli/Streams.h"
#include "app/cli/Texts.h"
#include "fields/FieldTable.h"

#include <QFileInfo>
#include <QTextStream>

namespace ve715::cli {

std::optional<LoadedConfig> loadConfigArgument(const QString &command, const QString &path,
    MissingFields missingFields, const QList<Field> &given)
{
    ConfigLoad load = loadConfigFile(path);
    QTextStream &err = standardError();
    if (!load.config) {
        err << texts::commandPrefix(command) << load.error << Qt::endl;
        return std::nullopt;
    }
    // Must come before the check below, so that a field set on the command line neither gets the
    // file refused nor appears in the notes.
    for (const Field field : given)
        load.config->missing.removeAll(fieldInfo(field).name);
    if (missingFields == MissingFields::Refused && !load.config->missing.isEmpty()) {
        err << texts::commandPrefix(command)
            << texts::fieldsMissing(QFileInfo(path).fileName(), load.config->missing) << Qt::endl;
        return std::nullopt;
    }
    // Reached only by an accepted file; a refused one gets its refusal alone.
    for (const QString &note : loadNotes(*load.config, QFileInfo(path).fileName()))
        err << texts::commandPrefix(command) << note << Qt::endl;
    // A member is not moved implicitly on return, so without std::move the configuration would be
    // copied.
    return std::move(load.config);
}

bool putConfig(const QString &command, const FieldValues &fields, const QString &trackerVersion,
    const QString &path)
{
    // Here the bytes go out as text; with a path, saveConfigFile() does the writing and supplies
    // the error.
    if (path.isEmpty()) {
        standardOutput() << QString::fromUtf8(configBytes(fields, trackerVersion));
        return true;
    }
    QString error;
    if (saveConfigFile(path, fields, trackerVersion, &error))
        return true;
    standardError() << texts::commandPrefix(command) << error << Qt::endl;
    return false;
}

} // namespace ve715::cli
