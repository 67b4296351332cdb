#pragma once

#include "procedures/Comparison.h"

#include <QString>

namespace ve715 {
class FieldValues;
}

namespace ve715::cli {

// Verify's result on standard output: a table of the fields that differ, each with the file's
// value and the tracker's, or that the tracker holds what the file holds; then the fields not
// compared. Returns the exit code: 6 when fields differ.
int reportComparison(const Comparison &comparison, const FieldValues &file,
    const FieldValues &tracker, const QString &fileName);

} // namespace ve715::cli
