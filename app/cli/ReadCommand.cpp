/*
 * Reads the tracker's configuration through a TrackerSession and hands it to putConfig(), which
 * saves or prints it. Each step runs only while the exit code is still Done, so the first failure
 * decides what follows.
 */
#include "app/cli/ReadCommand.h"

#include "app/cli/ConfigFiles.h"
#include "app/cli/ExitCodes.h"
#include "app/cli/Texts.h"
#include "app/cli/TrackerSession.h"

namespace ve715::cli {

ReadCommand::ReadCommand(PortEnvironment environment)
    : Command(QStringLiteral("read"), texts::readDescription())
    , m_environment(std::move(environment))
    , m_output({ QStringLiteral("o"), QStringLiteral("output") }, texts::outputOptionDescription(),
          QStringLiteral("FILE"))
{
}

QList<QCommandLineOption> ReadCommand::options() const
{
    // The log option is not part of all() and is added after the output option, which sets its
    // place in the list.
    return m_tracker.all() + QList<QCommandLineOption> { m_output, m_tracker.log };
}

int ReadCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    // Port and attempts are checked before the session exists, so a usage error never touches the
    // port.
    const std::optional<QString> port = m_tracker.portGiven(parser);
    if (!port)
        return usageError(texts::emptyPort());
    const std::optional<int> attempts = m_tracker.attemptsGiven(parser);
    if (!attempts)
        return usageError(texts::badAttempts(TrackerOptions::MostAttempts));

    TrackerSession session(name());
    int exitCode = session.logTo(parser.value(m_tracker.log));
    if (exitCode == exitcode::Done)
        exitCode = session.open(*port, m_environment);
    if (exitCode == exitcode::Done)
        exitCode = session.read(*attempts);
    // Called after a failure as well, with the code so far; the code it returns is the one that
    // counts.
    exitCode = session.endWith(exitCode, parser.isSet(m_tracker.keepSetup));
    if (exitCode != exitcode::Done)
        return exitCode;
    // A reference into the session, which must therefore outlive the save below.
    const FieldRecord &tracker = session.trackerFields();
    return putConfig(name(), tracker, tracker.versionText(), parser.value(m_output))
        ? exitcode::Done
        : exitcode::Failure;
}

} // namespace ve715::cli
