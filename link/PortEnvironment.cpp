#include "link/PortEnvironment.h"

#include "link/LinkTexts.h"
#include "link/PortSurvey.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <memory>
#include <optional>

namespace ve715 {
namespace {

// "FTDI FT232R USB UART (0403:6001)" and "A50285BI"; empty for a port without USB data.
UsbAdapter adapterOf(const QSerialPortInfo &info)
{
    QStringList names;
    for (const QString &name : { info.manufacturer(), info.description() }) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QString text = names.join(u' ');
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        const QString ids = QStringLiteral("%1:%2")
                                .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                                .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        text += text.isEmpty() ? ids : QStringLiteral(" (%1)").arg(ids);
    }
    return { text, info.serialNumber() };
}

} // namespace

QList<PortMapping> PortEnvironment::mapPorts() const
{
    PortNumbering afresh;
    QList<PortMapping> mappings
        = (numbering ? *numbering : afresh).map(portsSection(), presentDevices());
    if (pinFaults) {
        const QList<PinFault> faults = pinFaults();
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
    return ve715::portStatus(
        file, settingsFilePath(), port, isPinned(port, portsSection()), pinFaults());
}

PortEnvironment PortEnvironment::ofSystem()
{
    // QSerialPortInfo walks the whole device tree: once per command is enough.
    auto adapters = std::make_shared<std::optional<QList<QSerialPortInfo>>>();
    return {
        .settingsFile = checkSettingsFile,
        .portsSection = [] { return readIniSection(QStringLiteral("Ports"), settingsFilePath()); },
        .pinFaults = [] { return judgePortPins(readIniBytes(settingsFilePath())); },
        .presentDevices = presentSerialDevices,
        .describeAdapter =
            [adapters](const QString &device) {
                if (!*adapters)
                    *adapters = QSerialPortInfo::availablePorts();
                // A [Ports] entry may name the device by a link such as /dev/serial/by-id/...
                const QString path = QFileInfo(device).canonicalFilePath();
                for (const QSerialPortInfo &info : **adapters) {
                    if (info.systemLocation() == path)
                        return adapterOf(info);
                }
                return UsbAdapter {};
            },
        .checkDevice =
            [](const QString &device) {
                const DeviceState state = surveyDevice(device);
                if (!state.present)
                    return PortCheck { LinkError::NoSuchPort, {}, {} };
                if (state.denied)
                    return PortCheck { LinkError::PermissionDenied, {}, {} };
                if (state.inUse())
                    return PortCheck { LinkError::Busy, {}, holderText(state.holders) };
                return PortCheck {};
            },
        // Shared, never deleted: the run's numbering outlives every environment.
        .numbering = std::shared_ptr<PortNumbering>(&PortNumbering::ofThisRun(), [](auto *) {}),
    };
}

} // namespace ve715
