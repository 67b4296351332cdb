#pragma once

namespace ve715::cli {

// Runs the command that argv[1] names with the arguments after it, under a QCoreApplication:
// no window system is loaded and no display is needed. Returns the exit code.
int runCommand(int &argc, char **argv);

} // namespace ve715::cli
