#pragma once

#include "fields/FieldValues.h"

#include <QString>

#include <optional>

namespace ve715::cli {

// A field's value as the command line shows it in its tables: a text as it stands, with
// control characters as the serial log shows them (<CR>, <LF>, <NUL> or <xHH>) and the empty
// text as "(empty)"; a check box true, false or grey; the output mode by its button's
// caption, or none.
QString valueText(const FieldValue &value);

// "--set Field=Value": the field by its name in configuration files, the value as a file holds
// it, but as text: true, false or grey for a check box, a caption or none for the output mode.
struct Assignment {
    Field field;
    FieldValue value;
};
struct AssignmentParse {
    std::optional<Assignment> assignment;
    QString error; // why it is refused: an unknown field, or a value the field cannot hold
};
AssignmentParse parseAssignment(const QString &text);

} // namespace ve715::cli
