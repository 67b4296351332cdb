/*
 * Builds the table rows by asking the environment about each device in turn. portRows() chooses
 * where the devices come from, and rowOf() joins the adapter description and the check result into
 * one row.
 */
#include "link/PortRows.h"

#include <algorithm>

namespace ve715 {
namespace {

PortRow rowOf(const PortEnvironment &environment, const QString &port, const QString &device,
    bool pinned = false)
{
    const UsbAdapter adapter = environment.describeAdapter(device);
    const PortCheck check = environment.checkDevice(device);
    return { port, device, adapter.name, adapter.serial, check.error, check.holder,
        check.systemText, pinned };
}

} // namespace

QList<PortRow> portRows(const PortEnvironment &environment)
{
    QList<PortRow> rows;
    if (!environment.settingsFile().ok()) {
        // Rows made here carry an empty port and the default pinned of false; mapPorts() is not
        // called on this path.
        for (const SerialDevice &device : environment.presentDevices())
            rows.append(rowOf(environment, {}, device.path));
        std::sort(rows.begin(), rows.end(),
            [](const PortRow &a, const PortRow &b) { return a.device < b.device; });
        return rows;
    }
    for (const PortMapping &mapping : environment.mapPorts())
        rows.append(rowOf(environment, QStringLiteral("COM%1").arg(mapping.port), mapping.device,
            mapping.pinned));
    return rows;
}

} // namespace ve715
