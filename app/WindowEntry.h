#pragma once

#include "app/CommandLine.h"

// The one function of the window's library (ve715-window), which the program loads only when
// no command is given, so that the commands never load Qt Widgets or Qt Gui.

namespace ve715 {

// Opens the window on the display and runs it until it is closed; returns the exit status.
using RunWindow = int (*)(int &argc, char **argv, const WindowStart &start);

// The name it is exported under, without C++ mangling.
inline constexpr char RunWindowSymbol[] = "ve715RunWindow";

} // namespace ve715
