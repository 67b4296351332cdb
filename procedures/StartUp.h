#pragma once

#include <QString>

namespace ve715 {

class ProcedureView;
class Link;

// At start-up, PortName's text: the saved par5 (empty without the file or the key).
QString savedPortName();

// At start-up, once the choice lists are filled: tries COM1 to COM16 in ascending order and lists
// in PortName those that open, each with its device path. A port that does not open is left out
// without a word. Afterwards the link is closed and its port number is 16.
void probePorts(ProcedureView &view, Link &link);

} // namespace ve715
