/*
 * Writes a configuration file to the tracker, with fields overridden by --set or taken over from
 * the tracker by --keep and --keep-missing. What can be judged without the tracker is checked
 * before the session is made: options, file and field values. The rest is a list of steps put
 * together from the options: handshake, backup, merge of the kept fields, write, read-back and
 * comparison. The steps share one Write record, which the merge changes and the write and
 * comparison then use, so their order matters.
 */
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
    // Taken from the field table, so the help text of --set follows a change to that table by
    // itself.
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
    // The closing line is added only after a real refusal, so an empty list keeps meaning that the
    // write may go.
    if (!lines.isEmpty())
        lines << texts::NothingSent();
    return lines;
}

} // namespace

WriteCommand::WriteCommand(PortEnvironment environment, LinkSource linkSource)
    : TrackerCommand(QStringLiteral("write"), texts::writeDescription(), std::move(environment),
        std::move(linkSource))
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

void WriteCommand::start(const QStringList &arguments, const Finished &finished)
{
    const TrackerParsed parsed = parseWithTracker(arguments);
    if (!parsed.parser)
        return finished(parsed.exitCode);
    const QCommandLineParser &parser = *parsed.parser;
    const TrackerRequest request = parsed.request;
    QList<Assignment> overrides;
    for (const QString &assignment : parser.values(m_set)) {
        const AssignmentParse parsedSet = parseAssignment(assignment);
        // The first assignment that can't be parsed ends the command as a usage error, before the
        // file is touched.
        if (!parsedSet.assignment)
            return finished(usageError(parsedSet.error));
        overrides << *parsedSet.assignment;
    }
    QList<Field> kept;
    for (const QString &names : parser.values(m_keep)) {
        // Empty parts are skipped and names trimmed: "a, b,,a" gives a, b and a, and the second a
        // is dropped below.
        for (const QString &name : names.split(u',', Qt::SkipEmptyParts)) {
            const std::optional<Field> field = fieldNamed(name.trimmed());
            if (!field)
                return finished(usageError(texts::unknownField(name.trimmed())));
            if (!kept.contains(*field))
                kept << *field;
        }
    }
    const bool backUp = !parser.isSet(m_noBackup);
    // The kept values come from the fields the backup step reads; without that step there would be
    // nothing to take them from before the write.
    if (!kept.isEmpty() && !backUp)
        return finished(usageError(texts::keepNeedsBackup()));
    const bool keepMissing = parser.isSet(m_keepMissing);
    if (keepMissing && !backUp)
        return finished(usageError(texts::keepMissingNeedsBackup()));

    const QString path = parser.positionalArguments().constFirst();
    // The fields whose value the command line settles, by --keep or --set, rather than the file.
    QList<Field> given = kept;
    for (const Assignment &assignment : overrides)
        given << assignment.field;
    std::optional<LoadedConfig> loaded = loadConfigArgument(
        name(), path, keepMissing ? MissingFields::Kept : MissingFields::Refused, given);
    if (!loaded)
        return finished(exitcode::ConfigFile);
    if (!loaded->missing.isEmpty()) {
        printError(texts::keptMissing(QFileInfo(path).fileName(), loaded->missing));
        // From here on a field the file lacks is treated like one named by --keep: not judged yet,
        // and filled from the tracker later.
        for (const QString &missing : std::as_const(loaded->missing))
            kept << *fieldNamed(missing);
    }
    // What the steps work on, for as long as they run.
    struct Write {
        LoadedConfig config;
        FieldRecord fields;
    };
    // Shared by the steps, as the locals of start may be gone when they run.
    const auto write = std::make_shared<Write>(Write { std::move(*loaded), {} });
    // After the load, so that --set wins over the file.
    for (const Assignment &assignment : overrides)
        setValue(write->config.fields, assignment.field, assignment.value);
    applyConfig(write->config, write->fields);

    // All or nothing: every value Write would stop at is refused before the port opens; the
    // values to be kept are judged once the tracker has given them.
    const QString fileName = QFileInfo(path).fileName();
    // Prints the lines and tells whether there were any; it serves both the check here and the one
    // after the merge.
    const auto refused = [this](const QStringList &lines) {
        for (const QString &line : lines)
            printError(line);
        return !lines.isEmpty();
    };
    if (refused(refusalLines(write->fields, fileName, kept)))
        return finished(exitcode::Refused);
    // Warnings don't stop the write. Those on kept fields are left out, since the text they speak
    // of will be replaced by the tracker's.
    for (const TextWarning &warning : textWarnings(write->fields)) {
        if (!kept.contains(warning.field))
            printError(texts::warningLine(fileName, fieldInfo(warning.field).name, warning.text));
    }

    TrackerSession &session = newSession();
    QList<Step> steps {
        [&session, request](const Next &next) { session.handshake(request.attempts, next); },
    };
    if (backUp)
        steps << [&session](const Next &next) { session.backUp(next); };
    if (!kept.isEmpty()) {
        steps << [&session, write, kept, fileName, refused](const Next &next) {
            // The tracker's values go into the configuration, not straight into the record, so
            // that they pass through applyConfig like the file's own.
            for (const Field field : kept)
                setValue(write->config.fields, field, valueOf(session.trackerFields(), field));
            // Starts from an empty record, so that nothing of the first applyConfig stays behind.
            write->fields = FieldRecord();
            applyConfig(write->config, write->fields);
            // No field is exempt this time: the kept values are known now, and a refusal is handed
            // on here, ahead of the write step.
            next(refused(refusalLines(write->fields, texts::withChanges(fileName, false, true)))
                    ? exitcode::Refused
                    : exitcode::Done);
        };
    }
    steps << [&session, write](const Next &next) { session.write(write->fields, next); };
    if (!parser.isSet(m_noVerify)) {
        steps << [&session](const Next &next) { session.readBack(next); };
        const QString compared
            = texts::withChanges(fileName, !overrides.isEmpty(), !kept.isEmpty());
        // By now trackerFields holds what the read-back brought, not the values of the backup.
        steps << [&session, write, compared](const Next &next) {
            next(reportComparison(compareAsWritten(write->fields, session.trackerFields()),
                write->fields, session.trackerFields(), compared));
        };
    }
    // The steps and this last call hold the session by reference, so it has to live until the run
    // has ended.
    runOnTracker(session, request, std::move(steps),
        [&session, finished](int ended) { finished(session.concluded(ended)); });
}

} // namespace ve715::cli
