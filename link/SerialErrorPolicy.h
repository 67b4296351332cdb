#pragma once

#include "link/Link.h"

#include <QSerialPort>

namespace ve715::serialpolicy {

// The serial link's decisions on QSerialPort's errors, apart from any port so that a table
// test pins them.

// Why QSerialPort refused to open a device. A permission error is another program's hold on
// the port when `heldWhenDenied` says so (see DeviceAccess.h), the user's lack of access
// otherwise.
LinkError openFailure(QSerialPort::SerialPortError error, bool heldWhenDenied);

// Whether an error reported while the port is open means that the line is lost (the device
// went away). A refused modem-control request (pseudo-terminals, some USB adapters) is none.
bool losesOpenLine(QSerialPort::SerialPortError error);

} // namespace ve715::serialpolicy
