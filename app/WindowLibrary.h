#pragma once

#include "app/CommandLine.h"

namespace ve715 {

// Loads the window's library (ve715-window, installed in a folder of the program's own and
// found beside the program in a build folder) and runs the window from it. Returns the exit
// status; when the library cannot be loaded, says why on standard error and returns 1.
int runWindowLibrary(int &argc, char **argv, const WindowStart &start);

} // namespace ve715
