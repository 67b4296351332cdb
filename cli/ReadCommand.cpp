#include "cli/ReadCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"

namespace ve715::cli {

ReadCommand::ReadCommand(PortEnvironment environment)
    : TrackerCommand(QStringLiteral("read"), texts::readDescription(), std::move(environment))
    , m_output({ QStringLiteral("o"), QStringLiteral("output") }, texts::outputOptionDescription(),
          texts::FileName())
{
}

int ReadCommand::execute(const QStringList &arguments)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest &request = parsed.request;
    const QString output = parser.isSet(m_output) ? parser.value(m_output) : StandardStream;
    // A target that cannot take the file is refused before the tracker is asked.
    if (!outputUsable(name(), output))
        return exitcode::Failure;

    TrackerSession session(name());
    int exitCode = openSession(session, request);
    if (exitCode == exitcode::Done)
        exitCode = session.read(request.attempts);
    if (exitCode == exitcode::Done)
        session.keepBackup();
    exitCode = session.endWith(exitCode, request.keepSetup);
    if (exitCode != exitcode::Done)
        return exitCode;
    const FieldRecord &tracker = session.trackerFields();
    return session.concluded(putConfig(name(), tracker, tracker.versionText(), output)
            ? exitcode::Done
            : exitcode::Failure);
}

} // namespace ve715::cli
