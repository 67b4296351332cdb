#pragma once

#include "link/IniFile.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace ve715 {

// A line of the settings file that keeps COM numbers from being mapped. Within [Ports], or
// after a header that could open it: a "[" without "]" (every number), a COM number spelled
// otherwise than as a key "COMn" ("COM01", "COM1 ", "COM1 : /dev/ttyUSB0"), a "COMn" with an
// empty or relative device (that number). A file that does not split into lines (line ends of
// CR alone, NUL bytes as UTF-16 has them) concerns every number. Lines outside [Ports] are not
// judged. A number is never mapped by guessing what such a line meant.
struct PinFault {
    int line = 1;                // counted from 1
    std::optional<quint16> port; // the number it concerns; none: every number
};

QList<PinFault> judgePortPins(const QByteArray &settings);

// The fault that keeps COMn `port` from being mapped, if any: its own, one that concerns every
// number, or, for a number that [Ports] does not pin (`pinned` false), the first fault, since a
// broken pin changes which present device the unpinned numbers are given.
std::optional<PinFault> pinFaultFor(quint16 port, bool pinned, const QList<PinFault> &faults);

// The settings file's status for COMn `port`: `file` as it read, or PinUnparsable for the file
// at `path` with the line of the fault that concerns the number.
IniFileStatus portStatus(const IniFileStatus &file, const QString &path, quint16 port, bool pinned,
    const QList<PinFault> &faults);

// Whether [Ports] pins COMn `port` to a device, as the mapping reads the section.
bool isPinned(quint16 port, const QList<IniEntry> &portsSection);

} // namespace ve715
