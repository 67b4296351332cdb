#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

// Where the tool's shared files (the user guide, the region presets) are looked for, in
// order: beside the executable, as a build tree has them, then the data folder the package
// installs them in (/usr/share/ve715-config on Linux).
QStringList dataFolders();

// The first of `relativePaths` (each tried in every data folder, in order) that is a file
// there; empty when none is.
QString findDataFile(const QStringList &relativePaths);

} // namespace ve715
