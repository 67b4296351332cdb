#pragma once

#include <QString>

namespace ve715::files {

// Why a file cannot be saved at path, or nothing: only a regular file (a symbolic link to one
// is followed) or a new name takes a saved file. A folder, a FIFO, a device or a socket is
// refused, for a save would replace it with a regular file or block on it. A folder of the path
// that is not there is named. A path that does not resolve for other reasons is left to the
// save, which says why.
QString outputTargetProblem(const QString &path);

} // namespace ve715::files
