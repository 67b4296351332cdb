#pragma once

#include <QString>

class QSerialPort;

namespace ve715 {

// What the serial link asks of the system about a device, one file for each platform:
// DeviceAccessPosix.cpp, DeviceAccessWindows.cpp.

// Takes this process's lock on the open port, so that one process at a time
// uses a device: false when another process holds it.
bool lockOpenDevice(QSerialPort &port);

// Whether a refused open of `device` that the system called a permission error is another
// program's hold on it, not the user's lack of access.
bool deniedBecauseHeld(const QString &device);

} // namespace ve715
