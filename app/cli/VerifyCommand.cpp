/*
 * Compares a configuration file with what the tracker holds and reports the outcome as an exit
 * code. The arguments and the file are checked first, so a mistake in them ends the command before
 * a session exists. From then on one exit code is carried through log, open, read and comparison,
 * and the session's end receives it.
 */
#include "app/cli/VerifyCommand.h"

#include "app/cli/ComparisonReport.h"
#include "app/cli/ConfigFiles.h"
#include "app/cli/ExitCodes.h"
#include "app/cli/Texts.h"
#include "app/cli/TrackerSession.h"

#include <QFileInfo>

namespace ve715::cli {

VerifyCommand::VerifyCommand(PortEnvironment environment)
    : Command(QStringLiteral("verify"), texts::verifyDescription())
    , m_environment(std::move(environment))
{
}

QList<PositionalArgument> VerifyCommand::positionalArguments() const
{
    return { { QStringLiteral("FILE"), texts::verifyFileDescription() } };
}

QList<QCommandLineOption> VerifyCommand::options() const
{
    return m_tracker.all() + QList<QCommandLineOption> { m_tracker.log };
}

int VerifyCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    // Without a parser there is nothing to run, and the parse result already carries the exit code
    // to return.
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    const std::optional<QString> port = m_tracker.portGiven(parser);
    if (!port)
        return usageError(texts::emptyPort());
    const std::optional<int> attempts = m_tracker.attemptsGiven(parser);
    if (!attempts)
        return usageError(texts::badAttempts(TrackerOptions::MostAttempts));

    // constFirst needs a non-empty list, so this line relies on parse having let no call through
    // without FILE.
    const QString path = parser.positionalArguments().constFirst();
    const std::optional<LoadedConfig> config = loadConfigArgument(name(), path);
    if (!config)
        return exitcode::ConfigFile;
    FieldRecord fields;
    applyConfig(*config, fields);

    TrackerSession session(name());
    int exitCode = session.logTo(parser.value(m_tracker.log));
    // Each step runs only while the code is still Done, so the first failure skips the rest and is
    // the code handed on.
    if (exitCode == exitcode::Done)
        exitCode = session.open(*port, m_environment);
    if (exitCode == exitcode::Done)
        exitCode = session.read(*attempts);
    if (exitCode == exitcode::Done)
        exitCode = reportComparison(compareAsWritten(fields, session.trackerFields()), fields,
            session.trackerFields(), QFileInfo(path).fileName());
    // Reached after a failed step too, so that the session is ended on every path once it has been
    // created.
    return session.endWith(exitCode, parser.isSet(m_tracker.keepSetup));
}

} // namespace ve715::cli
