/*
 * Loads and saves configurations for the commands, with "-" standing for the standard streams.
 * loadConfigArgument() reads and parses, then settles what the lacking fields mean for the calling
 * command. outputUsable() tests a target ahead of the work, and putConfig() does the saving.
 * Failures are reported here under the command's name, so a caller only has to choose its exit
 * code.
 */
#include "cli/ConfigFiles.h"

#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"
#include "fields/FieldTexts.h"
#include "files/OutputTarget.h"
#include "files/RegularFile.h"

#include <QTextStream>

namespace ve715::cli {
namespace {

ConfigLoad loadStandardInput()
{
    const files::FileRead read = files::readStandardInput(ConfigFileLimit);
    if (!read.ok())
        return { std::nullopt, fieldtexts::cannotOpen(texts::StandardInput(), read.error) };
    return parseConfig(read.bytes, texts::StandardInput());
}

} // namespace

std::optional<LoadedConfig> loadConfigArgument(const QString &command, const QString &path,
    MissingFields missingFields, const QList<Field> &given)
{
    const bool fromInput = path == StandardStream;
    ConfigLoad load = fromInput ? loadStandardInput() : loadConfigFile(path);
    QTextStream &err = standardError();
    if (!load.config) {
        err << texts::commandPrefix(command) << load.error << Qt::endl;
        return std::nullopt;
    }
    const QString shownName = fromInput ? texts::StandardInput() : path;
    // Must come before the test for missing fields: a file that lacks one field is accepted under
    // Refused when the command line sets that field.
    for (const Field field : given)
        load.config->missing.removeAll(fieldInfo(field).name);
    if (missingFields == MissingFields::Refused && !load.config->missing.isEmpty()) {
        err << texts::commandPrefix(command)
            << texts::fieldsMissing(shownName, load.config->missing) << Qt::endl;
        return std::nullopt;
    }
    // The notes are made from a copy: under Kept it is emptied of missing fields, so no note
    // mentions them, while the configuration returned still lists them for the caller.
    LoadedConfig noted = *load.config;
    if (missingFields == MissingFields::Kept)
        noted.missing.clear();
    for (const QString &note : loadNotes(noted, shownName))
        err << texts::commandPrefix(command) << note << Qt::endl;
    // The optional is a member of a local, which a plain return would copy, so it is moved
    // explicitly.
    return std::move(load.config);
}

bool outputUsable(const QString &command, const QString &path)
{
    // Standard output has no target file to test.
    if (path == StandardStream)
        return true;
    const QString problem = files::outputTargetProblem(path);
    if (problem.isEmpty())
        return true;
    standardError() << texts::commandPrefix(command) << fieldtexts::cannotSave(path, problem)
                    << Qt::endl;
    return false;
}

bool putConfig(const QString &command, const FieldValues &fields, const QString &trackerVersion,
    const QString &path)
{
    if (path == StandardStream) {
        // The bytes are decoded again because the shared stream takes text; going through it keeps
        // them in order with other output written there.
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
