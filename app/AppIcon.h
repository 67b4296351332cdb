#pragma once

#include <QIcon>

namespace ve715 {

// The program's own icon for its windows: every PNG size of packaging/icons, which
// packaging/CMakeLists.txt builds into the program as a resource.
QIcon applicationIcon();

} // namespace ve715
