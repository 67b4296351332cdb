#include "cli/WriteCommand.h"

#include "cli/ComparisonReport.h"
#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"
#include "fields/FieldTable.h"
#include "protocol/WriteChecks.h"

#include <QFileInfo>
#include <QTextStream>

namespace ve715::cli {
namespace {

QStringList fieldNames()
{
    QStringList names;
    for (const FieldInfo &info : fieldTable())
        names << info.name;
    return names;
}

} // namespace

WriteCommand::WriteCommand(PortEnvironment environment)
    : TrackerCommand(QStringLiteral("write"), texts::writeDescription(), std::move(environment))
    , m_set(QStringLiteral("set"), texts::setOptionDescription(fieldNames()),
          QStringLiteral("Field=Value"))
    , m_noVerify(QStringLiteral("no-verify"), texts::noVerifyOptionDescription())
{
}

QList<PositionalArgument> WriteCommand::positionalArguments() const
{
    return { { QStringLiteral("FILE"), texts::writeFileDescription() } };
}

int WriteCommand::execute(const QStringList &arguments)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest &request = parsed.request;
    QList<Assignment> overrides;
    for (const QString &assignment : parser.values(m_set)) {
        const AssignmentParse parsedSet = parseAssignment(assignment);
        if (!parsedSet.assignment)
            return usageError(parsedSet.error);
        overrides << *parsedSet.assignment;
    }

    const QString path = parser.positionalArguments().constFirst();
    QList<Field> given;
    for (const Assignment &assignment : overrides)
        given << assignment.field;
    std::optional<LoadedConfig> config
        = loadConfigArgument(name(), path, MissingFields::Refused, given);
    if (!config)
        return exitcode::ConfigFile;
    for (const Assignment &assignment : overrides)
        setValue(config->fields, assignment.field, assignment.value);
    FieldRecord fields;
    applyConfig(*config, fields);

    // All or nothing: every value Write would stop at is refused before the port opens.
    const QString fileName = QFileInfo(path).fileName();
    const QList<Refusal> refusals = allRefusals(fields);
    if (!refusals.isEmpty()) {
        for (const Refusal &refusal : refusals)
            printError(texts::refusalLine(fileName, fieldInfo(refusal.field).name, refusal.reason));
        printError(texts::NothingSent());
        return exitcode::Refused;
    }
    for (const TextWarning &warning : textWarnings(fields))
        printError(texts::warningLine(fileName, fieldInfo(warning.field).name, warning.text));

    TrackerSession session(name());
    int exitCode = openSession(session, request);
    if (exitCode == exitcode::Done)
        exitCode = session.handshake(request.attempts);
    if (exitCode == exitcode::Done)
        exitCode = session.write(fields);
    if (exitCode == exitcode::Done && !parser.isSet(m_noVerify)) {
        exitCode = session.readBack();
        if (exitCode == exitcode::Done)
            exitCode = reportComparison(compareAsWritten(fields, session.trackerFields()), fields,
                session.trackerFields(),
                overrides.isEmpty() ? fileName : texts::withOverrides(fileName));
    }
    return session.concluded(session.endWith(exitCode, request.keepSetup));
}

} // namespace ve715::cli
