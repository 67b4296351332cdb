#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ve715::cli {

// Rows of cells as aligned columns, two blanks apart, each row a line; the last cell of a row
// is not padded, and no line ends in blanks.
QString textTable(const QList<QStringList> &rows);

} // namespace ve715::cli
