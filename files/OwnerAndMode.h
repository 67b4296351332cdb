#pragma once

#include <QSaveFile>
#include <QString>

namespace ve715::files {

// Gives the open temporary `file` the owner, group and mode of the file at `path` that it
// replaces, where the system lets this user give them (root saving a user's file leaves it the
// user's); nothing when there is none yet, which gets the defaults. POSIX systems only
// (OwnerAndModePosix.cpp); Windows keeps no such mode (OwnerAndModeWindows.cpp).
void keepOwnerAndMode(const QString &path, QSaveFile &file);

} // namespace ve715::files
