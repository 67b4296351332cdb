#pragma once

#include <iosfwd>
#include <optional>

namespace ve715 {

// The program's only command line: "--version" and "--help" each print one line and end the
// program; without an argument, or with one that is no option (a configuration file, which
// the window opens), it goes on to open its window. Anything else is refused with one line on
// err. It runs before the window system is reached, so that both answers work
// without a display. Returns the exit status when the program ends here, nothing otherwise.
std::optional<int> handleCommandLine(
    int argc, const char *const *argv, std::ostream &out, std::ostream &err);

} // namespace ve715
