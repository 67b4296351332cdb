#pragma once

#include "link/IniFile.h"
#include "link/PortNames.h"
#include "link/PortNumbering.h"
#include "link/PortPins.h"
#include "link/SerialLink.h"
#include "link/UsbAdapter.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace ve715 {

// Whether a device is free now, and why not.
struct PortCheck {
    LinkError error = LinkError::None;
    QString systemText; // the system's own words, for LinkError::Other
    QString holder;     // for LinkError::Busy: who holds it, when that can be found
};

// What the tool learns about the computer's serial ports, without opening any. It reads only
// the [Ports] section of the settings file and never writes the file. Tests give their own.
struct PortEnvironment {
    // Whether the settings file reads; while it does not, no COMn is mapped.
    std::function<IniFileStatus()> settingsFile;
    std::function<QList<IniEntry>()> portsSection;
    // The lines of [Ports] that do not parse; none when not given.
    std::function<QList<PinFault>()> pinFaults;
    std::function<QList<SerialDevice>()> presentDevices;
    std::function<UsbAdapter(const QString &device)> describeAdapter;
    // Looks at the device without opening it (opening would assert DTR).
    std::function<PortCheck(const QString &device)> checkDevice;
    // Whether the device would open, without opening it or looking for its holders (see
    // wouldOpen() in link/PortSurvey.h); none: every present device would.
    std::function<bool(const QString &device)> wouldOpen;
    // Which device each number means; none: numbered afresh at each look.
    std::shared_ptr<PortNumbering> numbering;

    // Every COM number that maps to a device, from portsSection and presentDevices, but
    // those that a line that does not parse concerns.
    QList<PortMapping> mapPorts() const;
    // The settings file's status for COMn `port`: as settingsFile() says, or the line that
    // keeps the number from being mapped.
    IniFileStatus portStatus(quint16 port) const;

    // This computer's, from the settings file and the devices present, numbered as this run
    // numbers them. Nothing is asked before a function is called; then each asks anew, but
    // describeAdapter, which asks once.
    static PortEnvironment ofSystem();
};

} // namespace ve715
