#include "cli/ComparisonReport.h"

#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"

#include <QTextStream>

namespace ve715::cli {

int reportComparison(const Comparison &comparison, const FieldValues &file,
    const FieldValues &tracker, const QString &fileName)
{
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
    return comparison.differing.isEmpty() ? exitcode::Done : exitcode::Differences;
}

} // namespace ve715::cli
