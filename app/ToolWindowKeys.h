#pragma once

class QWidget;

namespace ve715 {

// A tool window (the serial log, the Verify result) closes on Esc and on Ctrl+W, as such
// windows do on every desktop, whichever of its widgets has the keyboard focus.
void closeOnEscapeAndCtrlW(QWidget &window);

} // namespace ve715
