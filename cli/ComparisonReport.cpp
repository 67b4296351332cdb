#include "cli/ComparisonReport.h"

#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"

#include <QTextStream>

namespace ve715::cli {

int reportComparison(const Comparison &compared, const FieldValues &file,
    const FieldValues &tracker, const QString &fileName, const QStringList &missing)
{
    // A field the file lacks holds nothing meant for the tracker: it is not compared.
    Comparison comparison = compared;
    const auto isMissing
        = [&missing](Field field) { return missing.contains(fieldInfo(field).name); };
    comparison.differing.removeIf(isMissing);
    comparison.notCompared.removeIf(isMissing);
    QTextStream &out = standardOutput();
    if (comparison.differing.isEmpty()) {
        out << texts::trackerHolds(fileName) << u'\n';
    } else {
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
    return comparison.differing.isEmpty() ? exitcode::Done : exitcode::Differences;
}

} // namespace ve715::cli
