#pragma once

#include <optional>

namespace ve715 {

// The program's command line, decided before any window system is reached so that every
// answer works without a display: "--help" (or "-h") and "--version" print their answer; a
// command as the first argument runs it (see app/cli); otherwise the arguments are left for
// the window, which takes Qt's standard options and opens one configuration file named
// among them, and anything else is refused with one line on standard error and exit code 2. Returns
// the exit status when the program ends here, nothing when the window is to open.
std::optional<int> handleCommandLine(int &argc, char **argv);

} // namespace ve715
