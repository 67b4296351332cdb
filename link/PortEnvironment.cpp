/*
 * Turns a set of replaceable functions into the list of mapped COM numbers and a status for each
 * number. mapPorts() numbers the devices first and then drops the numbers that a faulty [Ports]
 * line concerns; portStatus() finds that line by the same rule, pinFaultFor(). ofSystem() fills in
 * the functions that read the settings file and survey the devices, and shares the run's
 * numbering, so repeated calls keep each number on its device.
 */
#include "link/PortEnvironment.h"

#include "link/LinkTexts.h"
#include "link/PortSurvey.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"
#include "link/UsbAdapter.h"

#include <memory>

namespace ve715 {

QList<PortMapping> PortEnvironment::mapPorts() const
{
    PortNumbering afresh;
    QList<PortMapping> mappings
        = (numbering ? *numbering : afresh).map(portsSection(), presentDevices());
    if (pinFaults) {
        const QList<PinFault> faults = pinFaults();
        // With a single fault on COM2, a pinned COM1 stays, while COM2 and every unpinned number
        // go.
        mappings.removeIf([&faults](const PortMapping &mapping) {
            return pinFaultFor(mapping.port, mapping.pinned, faults).has_value();
        });
    }
    return mappings;
}

IniFileStatus PortEnvironment::portStatus(quint16 port) const
{
    const IniFileStatus file = settingsFile();
    if (!pinFaults)
        return file;
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return ve715::portStatus(
        file, settingsFilePath(), port, isPinned(port, portsSection()), pinFaults());
}

PortEnvironment PortEnvironment::ofSystem()
{
    return {
        .settingsFile = checkSettingsFile,
        .portsSection = [] { return readIniSection(QStringLiteral("Ports"), settingsFilePath()); },
        .pinFaults = [] { return judgePortPins(readIniBytes(settingsFilePath())); },
        .presentDevices = presentSerialDevices,
        .describeAdapter = systemAdapterDescriber(),
        .checkDevice =
            [](const QString &device) {
                const DeviceState state = surveyDevice(device);
                // The order decides what is reported: a device both denied and held reads
                // PermissionDenied. Holders that are merely possible do not make it Busy.
                if (!state.present)
                    return PortCheck { LinkError::NoSuchPort, {}, {} };
                if (state.denied)
                    return PortCheck { LinkError::PermissionDenied, {}, {} };
                if (state.inUse())
                    return PortCheck { LinkError::Busy, {}, holderText(state.holders) };
                return PortCheck {};
            },
        .wouldOpen = ve715::wouldOpen,
        // Shared, never deleted: the run's numbering outlives every environment.
        .numbering = std::shared_ptr<PortNumbering>(&PortNumbering::ofThisRun(), [](auto *) {}),
    };
}

} // namespace ve715
