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

#ifndef Q_OS_LINUX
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
#endif

#ifdef Q_OS_LINUX
QString sysfsText(const QString &folder, const char *name)
{
    QFile file(folder + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// From sysfs: the USB device above the tty, with the same words QSerialPortInfo gives. Asking
// QSerialPortInfo instead would open every serial8250 tty to ask its UART, raising DTR.
UsbAdapter adapterFromSysfs(const QString &device)
{
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return {};
    QString folder
        = QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(name)).canonicalFilePath();
    while (folder.startsWith(QLatin1String("/sys/devices/"))
        && !QFileInfo::exists(folder + QStringLiteral("/idVendor")))
        folder = QFileInfo(folder).path();
    if (!folder.startsWith(QLatin1String("/sys/devices/")))
        return {};
    QStringList names;
    for (const char *file : { "manufacturer", "product" }) {
        const QString text = sysfsText(folder, file);
        if (!text.isEmpty() && !names.contains(text))
            names << text;
    }
    QString text = names.join(u' ');
    const QString ids
        = sysfsText(folder, "idVendor").toLower() + u':' + sysfsText(folder, "idProduct").toLower();
    if (ids.size() == 9)
        text += text.isEmpty() ? ids : QStringLiteral(" (%1)").arg(ids);
    return { text, sysfsText(folder, "serial") };
}
#endif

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
#ifdef Q_OS_LINUX
    const auto describeAdapter = adapterFromSysfs;
#else
    // QSerialPortInfo walks the whole device tree: once per command is enough.
    auto adapters = std::make_shared<std::optional<QList<QSerialPortInfo>>>();
    const auto describeAdapter = [adapters](const QString &device) {
        if (!*adapters)
            *adapters = QSerialPortInfo::availablePorts();
        // A [Ports] entry may name the device by a link such as /dev/serial/by-id/...
        const QString path = QFileInfo(device).canonicalFilePath();
        for (const QSerialPortInfo &info : **adapters) {
            if (info.systemLocation() == path)
                return adapterOf(info);
        }
        return UsbAdapter {};
    };
#endif
    return {
        .settingsFile = checkSettingsFile,
        .portsSection = [] { return readIniSection(QStringLiteral("Ports"), settingsFilePath()); },
        .pinFaults = [] { return judgePortPins(readIniBytes(settingsFilePath())); },
        .presentDevices = presentSerialDevices,
        .describeAdapter = describeAdapter,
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
        .wouldOpen = ve715::wouldOpen,
        // Shared, never deleted: the run's numbering outlives every environment.
        .numbering = std::shared_ptr<PortNumbering>(&PortNumbering::ofThisRun(), [](auto *) {}),
    };
}

} // namespace ve715
