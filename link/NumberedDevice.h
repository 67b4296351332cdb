#pragma once

#include "link/IniFile.h"
#include "link/SerialDevice.h"

#include <QList>
#include <QString>

#include <functional>

namespace ve715 {

class PortNumbering;

// The device of `port` in `numbering`: its [Ports] entry, or the present device it was given;
// empty for port 0 and for a number that maps to nothing.
QString deviceInNumbering(PortNumbering &numbering, quint16 port,
    const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices);

} // namespace ve715
