#pragma once

#include "link/IniFile.h"
#include "link/PortNames.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ve715 {

// A program that holds a serial device, or that may: ModemManager and brltty open serial
// ports they find, and /proc may not show whose descriptors they are.
struct PortHolder {
    qint64 pid = 0;
    QString program; // from /proc/PID/comm
    bool certain = true;
};

// What can be learnt of a device without opening it: opening asserts DTR, which resets some
// devices and can wake a tracker's setup mode.
struct DeviceState {
    bool present = false;
    bool denied = false;       // the user may not read and write it (access(2))
    QList<PortHolder> holders; // certain ones first; only others than this process
    bool inUse() const;        // a certain holder was found
};

// Looks at the device: access(2), lock files named LCK..name in /var/lock and /run/lock, the
// /proc/*/fd entries this user may read, and a running ModemManager or brltty.
DeviceState surveyDevice(const QString &device);

// One port number and the device it maps to at this moment.
struct PortMapping {
    quint16 port;
    QString device;
    bool pinned;  // by an entry of [Ports], not given out to a present device
    bool usb;     // a USB or ACM adapter
    bool present; // the device is there now
};

// Every COM number that maps to a device, in ascending order: the numbers with a [Ports]
// entry, and in the numbers without one, the present devices.
QList<PortMapping> portMapping(
    const QList<IniEntry> &portsSection, const QList<SerialDevice> &devices);

} // namespace ve715
