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
    if (usb.size() == 1)
        return { ResolvedPort { usb.constFirst(), usb.constFirst() }, {} };
    std::sort(usb.begin(), usb.end());
    std::sort(others.begin(), others.end());
    return { std::nullopt,
        usb.isEmpty() ? texts::autoFoundNone(others) : texts::autoFoundSeveral(usb) };
}

} // namespace

PortResolution resolvePort(const QString &argument, const PortEnvironment &environment)
{
    if (argument == u"auto")
        return theOneUsbAdapter(environment);
    if (const std::optional<quint16> number = comPortNumber(argument)) {
        const QString name = QStringLiteral("COM%1").arg(*number);
        const QString device
            = deviceForPort(*number, environment.portsSection(), environment.presentDevices);
        if (device.isEmpty())
            return { std::nullopt, texts::noSuchComPort(name) };
        return { ResolvedPort { name, device }, {} };
    }
    return { ResolvedPort { argument, argument }, {} };
}

} // namespace ve715::cli
