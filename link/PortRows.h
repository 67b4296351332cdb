#pragma once

#include "link/PortEnvironment.h"

#include <QList>
#include <QString>

namespace ve715 {

// One line of the port table.
struct PortRow {
    QString port;    // "COM3"; empty for a device while no COM number is mapped
    QString device;  // "/dev/ttyUSB0", or the path a [Ports] entry gives
    QString adapter; // vendor and product of its USB adapter; empty when unknown
    QString serial;  // the adapter's serial number
    // None: free; Busy: in use; PermissionDenied: denied; NoSuchPort: missing; others: fails.
    LinkError state = LinkError::None;
    QString holder;      // for Busy: who holds it, when that can be found
    QString systemText;  // for a failure of another kind: the system's own words
    bool pinned = false; // by a [Ports] entry; otherwise given to the device when first seen
};

// The port table that the command line's "ports" and the window's Ports list show: every COM
// number that maps to a device, in ascending order; while the settings file cannot be read,
// which maps no number, the present devices by path. Nothing is opened.
QList<PortRow> portRows(const PortEnvironment &environment);

} // namespace ve715
