#include "cli/WriteCommand.h"

#include "cli/ComparisonReport.h"
#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"
#include "fields/FieldTable.h"
#include "fields/FieldValues.h"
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

// The lines that name every value Write would refuse, but those of the fields in `unjudged`;
// none when the write may go.
QStringList refusalLines(
    const FieldValues &fields, const QString &source, const QList<Field> &unjudged = {})
{
    QStringList lines;
    for (const Refusal &refusal : allRefusals(fields)) {
        if (!unjudged.contains(refusal.field))
            lines << texts::refusalLine(source, fieldInfo(refusal.field).name, refusal.reason);
    }
    if (!lines.isEmpty())
        lines << texts::NothingSent();
    return lines;
}

} // namespace

WriteCommand::WriteCommand(PortEnvironment environment)
    : TrackerCommand(QStringLiteral("write"), texts::writeDescription(), std::move(environment))
    , m_set(
          QStringLiteral("set"), texts::setOptionDescription(fieldNames()), texts::AssignmentName())
    , m_keep(QStringLiteral("keep"), texts::keepOptionDescription(), texts::FieldListName())
    , m_keepMissing(QStringLiteral("keep-missing"), texts::keepMissingOptionDescription())
    , m_noBackup(QStringLiteral("no-backup"), texts::noBackupOptionDescription())
    , m_noVerify(QStringLiteral("no-verify"), texts::noVerifyOptionDescription())
{
}

QList<PositionalArgument> WriteCommand::positionalArguments() const
{
    return { { texts::FileName(), texts::writeFileDescription() } };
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
    QList<Field> kept;
    for (const QString &names : parser.values(m_keep)) {
        for (const QString &name : names.split(u',', Qt::SkipEmptyParts)) {
            const std::optional<Field> field = fieldNamed(name.trimmed());
            if (!field)
                return usageError(texts::unknownField(name.trimmed()));
            if (!kept.contains(*field))
                kept << *field;
        }
    }
    const bool backUp = !parser.isSet(m_noBackup);
    if (!kept.isEmpty() && !backUp)
        return usageError(texts::keepNeedsBackup());
    const bool keepMissing = parser.isSet(m_keepMissing);
    if (keepMissing && !backUp)
        return usageError(texts::keepMissingNeedsBackup());

    const QString path = parser.positionalArguments().constFirst();
    QList<Field> given = kept;
    for (const Assignment &assignment : overrides)
        given << assignment.field;
    std::optional<LoadedConfig> config = loadConfigArgument(
        name(), path, keepMissing ? MissingFields::Kept : MissingFields::Refused, given);
    if (!config)
        return exitcode::ConfigFile;
    if (!config->missing.isEmpty()) {
        printError(texts::keptMissing(QFileInfo(path).fileName(), config->missing));
        for (const QString &missing : std::as_const(config->missing))
            kept << *fieldNamed(missing);
    }
    for (const Assignment &assignment : overrides)
        setValue(config->fields, assignment.field, assignment.value);
    FieldRecord fields;
    applyConfig(*config, fields);

    // All or nothing: every value Write would stop at is refused before the port opens; the
    // values to be kept are judged once the tracker has given them.
    const QString fileName = QFileInfo(path).fileName();
    const auto refused = [this](const QStringList &lines) {
        for (const QString &line : lines)
            printError(line);
        return !lines.isEmpty();
    };
    if (refused(refusalLines(fields, fileName, kept)))
        return exitcode::Refused;
    for (const TextWarning &warning : textWarnings(fields)) {
        if (!kept.contains(warning.field))
            printError(texts::warningLine(fileName, fieldInfo(warning.field).name, warning.text));
    }

    TrackerSession session(name());
    int exitCode = openSession(session, request);
    if (exitCode == exitcode::Done)
        exitCode = session.handshake(request.attempts);
    if (exitCode == exitcode::Done && backUp)
        exitCode = session.backUp();
    if (exitCode == exitcode::Done && !kept.isEmpty()) {
        for (const Field field : kept)
            setValue(config->fields, field, valueOf(session.trackerFields(), field));
        fields = FieldRecord();
        applyConfig(*config, fields);
        if (refused(refusalLines(fields, texts::withChanges(fileName, false, true))))
            exitCode = exitcode::Refused;
    }
    if (exitCode == exitcode::Done)
        exitCode = session.write(fields);
    if (exitCode == exitcode::Done && !parser.isSet(m_noVerify)) {
        exitCode = session.readBack();
        if (exitCode == exitcode::Done)
            exitCode = reportComparison(compareAsWritten(fields, session.trackerFields()), fields,
                session.trackerFields(),
                texts::withChanges(fileName, !overrides.isEmpty(), !kept.isEmpty()));
    }
    return session.concluded(session.endWith(exitCode, request.keepSetup));
}

} // namespace ve715::cli
