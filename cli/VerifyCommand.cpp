/*
 * Compares a configuration file with the configuration read from the tracker and reports the
 * differences as text or as JSON. Parsing the arguments and loading the file come first, so a
 * wrong command line or file ends the command before a session is made. Two steps then run on the
 * session: the read, and the comparison of what it brought with the file's fields. The
 * comparison's exit code goes through the session's concluded before finished gets it.
 */
#include "cli/VerifyCommand.h"

#include "cli/ComparisonReport.h"
#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FileCommand.h"
#include "cli/JsonOutput.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"

#include <QFileInfo>

namespace ve715::cli {

VerifyCommand::VerifyCommand(PortEnvironment environment, LinkSource linkSource)
    : TrackerCommand(QStringLiteral("verify"), texts::verifyDescription(), std::move(environment),
        std::move(linkSource))
{
}

QList<PositionalArgument> VerifyCommand::positionalArguments() const
{
    return { { texts::FileName(), texts::verifyFileDescription() } };
}

QList<QCommandLineOption> VerifyCommand::ownOptions() const
{
    return { jsonOption() };
}

void VerifyCommand::start(const QStringList &arguments, const Finished &finished)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return finished(parsed.exitCode);
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest request = parsed.request;

    std::optional<FileArgument> file = loadFileArgument(name(), parser);
    if (!file)
        return finished(exitcode::ConfigFile);
    // Shared, because the comparison step may run after start has returned; its copy of the
    // pointer keeps the record alive.
    auto fields = std::make_shared<FieldRecord>();
    applyConfig(file->config, *fields);
    // Taken out of the parser here, as parsed ends with this function and the steps capture plain
    // values.
    const bool json = parser.isSet(jsonOption());
    const QStringList missing = file->config.missing;
    const QString fileName = QFileInfo(file->path).fileName();

    TrackerSession &session = newSession();
    runOnTracker(session, request,
        {
            [&session, request](const Next &next) { session.read(request.attempts, next); },
            [&session, fields, json, missing, fileName](const Next &next) {
                const Comparison comparison = compareAsWritten(*fields, session.trackerFields());
                next(json ? reportComparisonJson(
                         comparison, *fields, session.trackerFields(), missing)
                          : reportComparison(
                              comparison, *fields, session.trackerFields(), fileName, missing));
            },
        },
        [&session, finished](int ended) { finished(session.concluded(ended)); });
}

} // namespace ve715::cli
