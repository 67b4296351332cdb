#pragma once

#include "link/IniFile.h"
#include "link/SerialDevice.h"

#include <QList>
#include <QMap>
#include <QString>

namespace ve715 {

// One port number and the device it maps to.
struct PortMapping {
    quint16 port;
    QString device;
    bool pinned;  // by an entry of [Ports], not given out to a present device
    bool usb;     // a USB or ACM adapter
    bool present; // the device is there now
};

// Which device each COM number means. Numbers never move: once a number has been given to a
// present device it keeps that device, also while the device is away; devices that appear
// later take the lowest numbers that neither [Ports] nor an earlier device holds. A [Ports]
// entry always wins. Given out the first time, the numbers are those of deviceForPort().
class PortNumbering {
public:
    // Every COM number that maps to a device, in ascending order: those with a [Ports] entry
    // and those given to devices, now or earlier.
    QList<PortMapping> map(const QList<IniEntry> &portsSection, const QList<SerialDevice> &present);

    // The numbering of this run of the program, which the link and the window share.
    static PortNumbering &ofThisRun();

private:
    QMap<quint16, SerialDevice> m_given;
};

// Every COM number that maps to a device now, numbered afresh.
QList<PortMapping> portMapping(
    const QList<IniEntry> &portsSection, const QList<SerialDevice> &devices);

} // namespace ve715
