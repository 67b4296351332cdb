#pragma once

namespace ve715 {

// Whether the window system that QApplication would pick can be reached, asked before
// QApplication is made: without one, Qt aborts the program with a message about reinstalling
// it. On Linux that is a Wayland compositor on WAYLAND_DISPLAY's socket or an X server on
// DISPLAY (connected to and let go at once, DisplayCheckLinux.cpp); elsewhere the platform
// always has its own (DisplayCheckElsewhere.cpp).
bool displayReachable();

} // namespace ve715
