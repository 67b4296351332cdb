#pragma once

#include <QString>

namespace ve715 {

class ProcedureView;
class Link;

// At start-up, PortName's text: the saved par5 (empty without the file or the key).
QString savedPortName();

// At start-up, once the choice lists are filled: lists in PortName, in ascending order, those
// of COM1 to COM16 whose device would open, each with its device path, opening none: opening a
// port raises DTR, which resets boards and can wake a tracker's setup mode on a device nobody
// chose. The others are left out without a word.
void probePorts(ProcedureView &view);

} // namespace ve715
