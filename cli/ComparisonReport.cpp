/*
 * Reports how a file's values compare with a tracker's, as a text table with notes or as JSON, and
 * gives the exit code for it. Both forms first take the fields the file lacks out of the
 * comparison, so such a field is reported as missing and cannot count as a difference. The exit
 * code rests on the differing fields that remain; fields that are missing or not compared do not
 * change it.
 */
#include "cli/ComparisonReport.h"

#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/JsonOutput.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"

#include <QTextStream>

namespace ve715::cli {
namespace {

// A field the file lacks holds nothing meant for the tracker: it is not compared.
Comparison withoutMissing(Comparison comparison, const QStringList &missing)
{
    // `missing` holds names while the comparison holds Field values, so each field is looked up by
    // its name in the table. The comparison came by value: the caller's lists stay as they were.
    const auto isMissing
        = [&missing](Field field) { return missing.contains(fieldInfo(field).name); };
    comparison.differing.removeIf(isMissing);
    comparison.notCompared.removeIf(isMissing);
    return comparison;
}

int exitCodeOf(const Comparison &comparison)
{
    return comparison.differing.isEmpty() ? exitcode::Done : exitcode::Differences;
}

} // namespace

int reportComparison(const Comparison &compared, const FieldValues &file,
    const FieldValues &tracker, const QString &fileName, const QStringList &missing)
{
    const Comparison comparison = withoutMissing(compared, missing);
    QTextStream &out = standardOutput();
    if (comparison.differing.isEmpty()) {
        out << texts::trackerHolds(fileName) << u'\n';
    } else {
        // The heading is the first row; the rows below follow the order of `differing`, with the
        // file's value before the tracker's.
        QList<QStringList> rows { texts::comparisonHeader(fileName) };
        for (const Field field : comparison.differing)
            rows.append({ fieldInfo(field).name, valueText(valueOf(file, field)),
                valueText(valueOf(tracker, field)) });
        out << textTable(rows);
    }
    if (!comparison.notCompared.isEmpty()) {
        QStringList names;
        for (const Field field : comparison.notCompared)
            names << fieldInfo(field).name;
        out << texts::notCompared(names) << u'\n';
    }
    if (!missing.isEmpty())
        out << texts::notInFile(fileName, missing) << u'\n';
    return exitCodeOf(comparison);
}

int reportComparisonJson(const Comparison &compared, const FieldValues &file,
    const FieldValues &tracker, const QStringList &missing)
{
    const Comparison comparison = withoutMissing(compared, missing);
    QJsonArray findings;
    // With inFile false the finding has no "file" member, since the value `file` holds for such a
    // field did not come from the file. The tracker's value is given in each case.
    const auto add = [&](Field field, bool inFile, const QString &code, const QString &reason) {
        findings.append(
            finding(field, inFile ? std::optional<FieldValue>(valueOf(file, field)) : std::nullopt,
                valueOf(tracker, field), code, reason));
    };
    // In the table's order, as the other lists are.
    for (const FieldInfo &info : fieldTable()) {
        // A missing field can only reach the last branch, as withoutMissing() took it out of the
        // first two lists. A field in none of the three gives no finding.
        if (comparison.differing.contains(info.field))
            add(info.field, true, texts::DiffersCode, texts::DiffersReason);
        else if (comparison.notCompared.contains(info.field))
            add(info.field, true, texts::NotComparedCode, texts::NotComparedReason);
        else if (missing.contains(info.name))
            add(info.field, false, texts::NotInFileCode, texts::NotInFileReason);
    }
    // "ok" can be true beside findings: a single field that was not compared gives one finding,
    // "ok" true and exit code 0.
    printJson(QJsonObject {
        { QStringLiteral("ok"), comparison.differing.isEmpty() },
        { QStringLiteral("findings"), findings },
    });
    return exitCodeOf(comparison);
}

} // namespace ve715::cli
