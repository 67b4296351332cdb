/*
 * Resolves a PORT argument to a name for messages and a device to open. "auto" looks through the
 * devices present, a COM number goes through the port mapping, and other text is used as the path
 * unchanged.
 */
#include "cli/PortArgument.h"

#include "cli/Texts.h"

#include <algorithm>

namespace ve715::cli {
namespace {

PortResolution theOneUsbAdapter(const PortEnvironment &environment)
{
    QStringList usb;
    QStringList others;
    for (const SerialDevice &device : environment.presentDevices())
        (device.usb ? usb : others) << device.path;
    // Only a single adapter leaves no doubt. With two, both paths are listed in the error; with
    // none, the other serial devices are.
    if (usb.size() == 1)
        return { ResolvedPort { usb.constFirst(), usb.constFirst() }, {}, {} };
    std::sort(usb.begin(), usb.end());
    std::sort(others.begin(), others.end());
    return { std::nullopt,
        usb.isEmpty() ? texts::autoFoundNone(others) : texts::autoFoundSeveral(usb), {} };
}

PortResolution comPort(quint16 number, const PortEnvironment &environment)
{
    const QString name = QStringLiteral("COM%1").arg(number);
    const QString device
        = deviceForPort(number, environment.portsSection(), environment.presentDevices);
    if (device.isEmpty())
        return { std::nullopt, texts::noSuchComPort(name), {} };
    return { ResolvedPort { name, device }, {}, {} };
}

} // namespace

PortResolution resolvePort(const QString &argument, const PortEnvironment &environment)
{
    const IniFileStatus settingsFile = environment.settingsFile();
    const std::optional<quint16> number = comPortNumber(argument);
    if (number) {
        // An unusable status ends here with its own error, before any mapping is tried and without
        // the warning below.
        if (const IniFileStatus status = environment.portStatus(*number); !status.ok())
            return { std::nullopt,
                texts::comPortUnmapped(QStringLiteral("COM%1").arg(*number), status), {} };
    }
    PortResolution resolution = argument == u"auto" ? theOneUsbAdapter(environment)
        : number                                    ? comPort(*number, environment)
                 : PortResolution { ResolvedPort { argument, argument }, {}, {} };
    // Set on failed resolutions too, so a result can carry both an error and this warning.
    if (!settingsFile.ok())
        resolution.warning = texts::settingsFileUnused(settingsFile);
    return resolution;
}

} // namespace ve715::cli
