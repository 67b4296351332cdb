/*
 * Translates between "COMn" names, [Ports] entries and devices. A pin is looked up first and ends
 * the search; otherwise the numbering passed in maps the present devices and the number is picked
 * from its result. deviceForPort() does this with an empty numbering, so it remembers nothing
 * between calls.
 */
#include "link/PortNames.h"

#include "link/NumberedDevice.h"
#include "link/PortNumbering.h"

#include <QRegularExpression>

#include <optional>

namespace ve715 {

std::optional<quint16> comPortNumber(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^COM([1-9][0-9]{0,4})$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const uint number = match.captured(1).toUInt();
    // The pattern lets five digits through, so "COM70000" matches and is turned away here, before
    // the cast could wrap it.
    if (number > 0xFFFF)
        return std::nullopt;
    return quint16(number);
}

QString pinnedDevice(quint16 port, const QList<IniEntry> &portsSection)
{
    for (const IniEntry &entry : portsSection) {
        // A key that is no "COMn" gives an empty optional, which equals no port, so such entries
        // drop out by themselves.
        if (!entry.value.isEmpty() && comPortNumber(entry.key) == port)
            return entry.value;
    }
    return {};
}

QString deviceInNumbering(PortNumbering &numbering, quint16 port,
    const QList<IniEntry> &portsSection, const std::function<QList<SerialDevice>()> &presentDevices)
{
    if (port == 0)
        return {};
    if (const QString pinned = pinnedDevice(port, portsSection); !pinned.isEmpty())
        return pinned;
    for (const PortMapping &mapping : numbering.map(portsSection, presentDevices())) {
        if (mapping.port == port)
            return mapping.device;
    }
    return {};
}

QString deviceForPort(quint16 port, const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices)
{
    PortNumbering afresh;
    return deviceInNumbering(afresh, port, portsSection, presentDevices);
}

} // namespace ve715
