/*
 * Reads the tracker's configuration and puts it in a file or on standard output. start() settles
 * the arguments and the target first, then hands runOnTracker() two steps, the read and the
 * backup, and a last callback that writes the result. Every path ends by calling finished with an
 * exit code.
 */
#include "cli/ReadCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"

namespace ve715::cli {

ReadCommand::ReadCommand(PortEnvironment environment, LinkSource linkSource)
    : TrackerCommand(QStringLiteral("read"), texts::readDescription(), std::move(environment),
        std::move(linkSource))
    , m_output({ QStringLiteral("o"), QStringLiteral("output") }, texts::outputOptionDescription(),
          texts::FileName())
{
}

void ReadCommand::start(const QStringList &arguments, const Finished &finished)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return finished(parsed.exitCode);
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest request = parsed.request;
    const QString output = parser.isSet(m_output) ? parser.value(m_output) : StandardStream;
    // A target that cannot take the file is refused before the tracker is asked.
    if (!outputUsable(name(), output))
        return finished(exitcode::Failure);

    TrackerSession &session = newSession();
    // The callbacks may run after start() has returned, so request, output and finished are
    // captured by copy; session is a reference and must outlive them.
    runOnTracker(session, request,
        {
            [&session, request](const Next &next) { session.read(request.attempts, next); },
            [&session](const Next &next) {
                // Kept before the output is written, so a failure to write the file comes after
                // the backup step.
                session.keepBackup();
                next(exitcode::Done);
            },
        },
        [this, &session, output, finished](int ended) {
            // A step that failed passes its own code on, and no output is written.
            if (ended != exitcode::Done)
                return finished(ended);
            const FieldRecord &tracker = session.trackerFields();
            // The session is told the outcome of the write as well, and the code it returns is the
            // one reported.
            finished(session.concluded(putConfig(name(), tracker, tracker.versionText(), output)
                    ? exitcode::Done
                    : exitcode::Failure));
        });
}

} // namespace ve715::cli
