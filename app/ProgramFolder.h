#pragma once

#include <QString>

namespace ve715 {

// The folder of the running program, asked before any QCoreApplication exists (which
// QCoreApplication::applicationDirPath() needs). From the system where it tells
// (ProgramFolderLinux.cpp, ProgramFolderWindows.cpp); elsewhere from the program's first
// argument (ProgramFolderPosix.cpp).
QString programFolder(const char *argv0);

} // namespace ve715
