/*
 * Turns a command's first positional argument into a loaded configuration file and runs the
 * command's own work on it. execute() goes from parsing to loadFileArgument() to the subclass's
 * executeWithFile(), and each stage that fails ends the run with its exit code, so
 * executeWithFile() is reached with a loaded file alone.
 */
#include "cli/FileCommand.h"

#include "cli/ExitCodes.h"
#include "cli/Texts.h"

namespace ve715::cli {

std::optional<FileArgument> loadFileArgument(
    const QString &command, const QCommandLineParser &parser, MissingFields missingFields)
{
    // constFirst() needs a non-empty list, so the parser must have accepted the positional
    // argument before this is called.
    const QString path = parser.positionalArguments().constFirst();
    std::optional<LoadedConfig> config = loadConfigArgument(command, path, missingFields);
    if (!config)
        return std::nullopt;
    return FileArgument { path, std::move(*config) };
}

FileCommand::FileCommand(QString name, QString description, MissingFields missingFields)
    : Command(std::move(name), std::move(description))
    , m_missingFields(missingFields)
{
}

QList<PositionalArgument> FileCommand::positionalArguments() const
{
    return { { texts::FileName(), texts::configFileDescription() } };
}

int FileCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const std::optional<FileArgument> file
        = loadFileArgument(name(), *parsed.parser, m_missingFields);
    if (!file)
        return exitcode::ConfigFile;
    return executeWithFile(*parsed.parser, *file);
}

} // namespace ve715::cli
