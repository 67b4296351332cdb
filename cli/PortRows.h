#pragma once

#include "cli/PortEnvironment.h"

#include <QList>
#include <QString>

namespace ve715::cli {

// One row of the ports listing, as `ports` prints it and its --json gives it.
struct PortRow {
    QString port; // "COM3"; empty while the settings file cannot be read and nothing is mapped
    QString device;
    PortCheck check;
    UsbAdapter adapter;
};

// Every COM number that maps to a device now, in the order of their numbers; while the
// settings file cannot be read, the devices present by their paths alone.
QList<PortRow> portRows(const PortEnvironment &environment);

} // namespace ve715::cli
