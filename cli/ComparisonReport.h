#pragma once

#include "procedures/Comparison.h"

#include <QString>
#include <QStringList>

namespace ve715 {
class FieldValues;
}

namespace ve715::cli {

// Verify's result on standard output: a table of the fields that differ, each with the file's
// value and the tracker's, or that the tracker holds what the file holds; then the fields not
// compared, those the file lacks (`missing`, by their names in files) apart. Returns the exit
// code: 6 when fields differ.
int reportComparison(const Comparison &comparison, const FieldValues &file,
    const FieldValues &tracker, const QString &fileName, const QStringList &missing = {});
// The same as JSON (--json): {"ok": no field differs, "findings": [...]}, a finding for each
// field that differs, is not compared, or the file lacks.
int reportComparisonJson(const Comparison &comparison, const FieldValues &file,
    const FieldValues &tracker, const QStringList &missing);

} // namespace ve715::cli
