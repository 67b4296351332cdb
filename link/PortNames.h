#pragma once

#include "link/IniFile.h"
#include "link/SerialDevice.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ve715 {

// The number of a port name "COMn" as [Ports] keys spell it (any letter case, n from 1 to 65535
// without leading zeros); nothing for any other text.
std::optional<quint16> comPortNumber(const QString &name);

// The device that the first entry "COMn" of [Ports] with a value pins port `port` to; empty for
// none.
QString pinnedDevice(quint16 port, const QList<IniEntry> &portsSection);

// The device behind port number `port` ("COM" and the number): the entry "COMn" of [Ports]
// when there is one; otherwise the numbers without an entry, in ascending order, take the
// present devices that no entry names, USB and ACM adapters first, each group by path.
// Empty when the number maps to nothing; port 0 is no port. The present devices are asked for
// only when the number has no entry.
QString deviceForPort(quint16 port, const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices);

// The device of "COMn" at this moment, from the [Ports] section of the settings file and the
// devices present now, numbered as this run has numbered them before (see PortNumbering), or empty
// when that path does not exist; on Windows "COMn" itself. Empty too while the settings file cannot
// be read: without its [Ports] section a number could name another device than the one the user
// pinned, and while a line of [Ports] that concerns the number does not parse (see
// link/PortPins.h). *settingsFile says whether it read, or which line keeps the number unmapped.
QString portDevice(quint16 port, IniFileStatus *settingsFile = nullptr);

} // namespace ve715
