#pragma once

#include "link/SerialDevice.h"

#include <QList>

namespace ve715 {

// The serial devices present at this moment, in no particular order. It runs at every open
// of a port without [Ports] entry, so it is kept cheap: on Linux a look at /sys/class/tty
// (QSerialPortInfo walks all of sysfs through libudev there, about 20 ms a call); elsewhere
// QSerialPortInfo.
QList<SerialDevice> presentSerialDevices();
// The platform's own listing, taken anew at each call (PresentDevicesLinux.cpp,
// PresentDevicesElsewhere.cpp).
QList<SerialDevice> listSerialDevices();

// While one lives, presentSerialDevices() answers from the one listing it took: a run of
// opens one right after another (the start-up probe of sixteen ports) lists the devices
// once instead of at every open. Each listing looks at every tty in sysfs and opens every
// ttyS device that has hardware behind it.
class PresentDevicesSnapshot {
public:
    PresentDevicesSnapshot();
    ~PresentDevicesSnapshot();
    PresentDevicesSnapshot(const PresentDevicesSnapshot &) = delete;
    PresentDevicesSnapshot &operator=(const PresentDevicesSnapshot &) = delete;

private:
    const PresentDevicesSnapshot *m_outer; // a snapshot taken before, which this one hides
    QList<SerialDevice> m_devices;
    friend QList<SerialDevice> presentSerialDevices();
};

} // namespace ve715
