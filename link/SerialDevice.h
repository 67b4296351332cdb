#pragma once

#include <QString>

namespace ve715 {

// A serial device present on this computer.
struct SerialDevice {
    QString path;     // e.g. /dev/ttyUSB0
    bool usb = false; // a USB or ACM adapter
};

} // namespace ve715
