#pragma once

namespace ve715::cli {

// Whether the platform's programs also take -? and /? for help, as Windows programs do. One
// file for each platform: HelpSpellingPosix.cpp, HelpSpellingWindows.cpp.
bool takesWindowsHelpSpelling();

} // namespace ve715::cli
