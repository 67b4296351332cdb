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

VerifyCommand::VerifyCommand(PortEnvironment environment)
    : TrackerCommand(QStringLiteral("verify"), texts::verifyDescription(), std::move(environment))
{
}

QList<PositionalArgument> VerifyCommand::positionalArguments() const
{
    return { { QStringLiteral("FILE"), texts::verifyFileDescription() } };
}

QList<QCommandLineOption> VerifyCommand::ownOptions() const
{
    return { jsonOption() };
}

int VerifyCommand::execute(const QStringList &arguments)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest &request = parsed.request;

    const std::optional<FileArgument> file = loadFileArgument(name(), parser);
    if (!file)
        return exitcode::ConfigFile;
    const LoadedConfig &config = file->config;
    FieldRecord fields;
    applyConfig(config, fields);

    TrackerSession session(name());
    int exitCode = openSession(session, request);
    if (exitCode == exitcode::Done)
        exitCode = session.read(request.attempts);
    if (exitCode == exitcode::Done) {
        const Comparison comparison = compareAsWritten(fields, session.trackerFields());
        exitCode = parser.isSet(jsonOption())
            ? reportComparisonJson(comparison, fields, session.trackerFields(), config.missing)
            : reportComparison(comparison, fields, session.trackerFields(),
                QFileInfo(file->path).fileName(), config.missing);
    }
    return session.concluded(session.endWith(exitCode, request.keepSetup));
}

} // namespace ve715::cli
