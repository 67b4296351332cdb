#pragma once

#include <QString>

namespace ve715::files {

// Gives the file at `from` the name `to` in the same folder, only while nothing stands at `to`:
// neither a file nor a symbolic link, not even one to nothing, is replaced or followed, and the
// file is never copied (QFile::rename copies through a link to nothing, and over a file that
// appeared after its check). False with the reason in *reason; `from` then stays as it was.
// POSIX systems: MoveWithoutReplacingPosix.cpp; Windows: MoveWithoutReplacingWindows.cpp.
bool moveWithoutReplacing(const QString &from, const QString &to, QString *reason);

} // namespace ve715::files
