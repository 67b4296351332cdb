#pragma once

#include <QString>

namespace ve715 {

// The folder in which this system keeps a user's program state, the tool's own folder below
// it. One file for Linux, one for the others: SystemStateFolderLinux.cpp,
// SystemStateFolderElsewhere.cpp.
QString systemStateFolder();

} // namespace ve715
