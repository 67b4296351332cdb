/*
 * Fills a new record with the factory values and hands it to putConfig(), which saves it to the
 * file given with -o or prints it when there is none.
 */
#include "cli/DefaultsCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/Texts.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"

namespace ve715::cli {

// The long name comes last, as Command::parse() takes the last name for its messages.
DefaultsCommand::DefaultsCommand()
    : Command(QStringLiteral("defaults"), texts::defaultsDescription())
    , m_output({ QStringLiteral("o"), QStringLiteral("output") }, texts::outputOptionDescription(),
          texts::FileName())
{
}

QList<QCommandLineOption> DefaultsCommand::options() const
{
    return { m_output };
}

int DefaultsCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    // The help or the usage error has already been printed at this point, so only the exit code is
    // passed on.
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    FieldRecord factory;
    loadFactoryValues(factory);
    // No tracker gave these: the file names no tracker version.
    return putConfig(name(), factory, QString(),
               parser.isSet(m_output) ? parser.value(m_output) : StandardStream)
        ? exitcode::Done
        : exitcode::Failure;
}

} // namespace ve715::cli
