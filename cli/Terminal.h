#pragma once

namespace ve715::cli {

// Whether the process's standard error is a terminal that shows progress lines as they are
// meant (not one that calls itself "dumb"). One file for each platform: TerminalPosix.cpp,
// TerminalWindows.cpp.
bool standardErrorIsATerminal();

} // namespace ve715::cli
