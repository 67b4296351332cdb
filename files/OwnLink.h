#pragma once

#include <QString>

namespace ve715::files {

// Why a path of the tool's state folder (its lasting log, its backups folder) is not followed
// when it is a symbolic link, or nothing: a link is followed only when both it and what it
// points to belong to this user, so that nobody else can point the tool's appends and
// removals at a file of theirs or of the user's. Nothing for what is no link (and elsewhere
// than on Unix: OwnLinkPosix.cpp, OwnLinkWindows.cpp).
QString foreignLinkProblem(const QString &path);

} // namespace ve715::files
