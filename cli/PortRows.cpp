/*
 * Builds the rows of the port listing by one of two surveys, chosen by whether the settings file
 * can be read; both check and describe a device by its path.
 */
#include "cli/PortRows.h"

#include "link/PortSurvey.h"

#include <algorithm>

namespace ve715::cli {
namespace {

QList<PortRow> surveyDevices(const PortEnvironment &environment)
{
    QList<PortRow> rows;
    for (const SerialDevice &device : environment.presentDevices())
        rows.append({ {}, device.path, environment.checkDevice(device.path),
            environment.describeAdapter(device.path) });
    // Paths compare character by character, so "/dev/ttyUSB10" comes before "/dev/ttyUSB2".
    std::sort(rows.begin(), rows.end(),
        [](const PortRow &a, const PortRow &b) { return a.device < b.device; });
    return rows;
}

QList<PortRow> surveyPorts(const PortEnvironment &environment)
{
    QList<PortRow> rows;
    for (const PortMapping &mapping :
        portMapping(environment.portsSection(), environment.presentDevices())) {
        // The rows keep the order in which portMapping() gives them; nothing is sorted here.
        rows.append({ QStringLiteral("COM%1").arg(mapping.port), mapping.device,
            environment.checkDevice(mapping.device), environment.describeAdapter(mapping.device) });
    }
    return rows;
}

} // namespace

QList<PortRow> portRows(const PortEnvironment &environment)
{
    return environment.settingsFile().ok() ? surveyPorts(environment) : surveyDevices(environment);
}

} // namespace ve715::cli
