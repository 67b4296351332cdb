#pragma once

#include "link/PortNames.h"

#include <QList>

namespace ve715 {

// The serial devices present at this moment, in no particular order. It runs at every open
// of a port without [Ports] entry, so it is kept cheap: on Linux a look at /sys/class/tty
// (QSerialPortInfo walks all of sysfs through libudev there, about 20 ms a call); elsewhere
// QSerialPortInfo.
QList<SerialDevice> presentSerialDevices();

} // namespace ve715
