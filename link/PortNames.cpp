#include "link/PortNames.h"

#include "link/PresentDevices.h"
#include "link/SettingsFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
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
    if (number > 0xFFFF)
        return std::nullopt;
    return quint16(number);
}

QString deviceForPort(quint16 port, const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices)
{
    if (port == 0)
        return {};

    QSet<QString> named;
    qsizetype lowerNumbersMapped = 0;
    for (const IniEntry &entry : portsSection) {
        if (entry.value.isEmpty())
            continue;
        named.insert(entry.value);
        const std::optional<quint16> number = comPortNumber(entry.key);
        if (number == port)
            return entry.value;
        if (number && *number < port)
            ++lowerNumbersMapped;
    }

    QList<SerialDevice> present = presentDevices();
    present.removeIf([&](const SerialDevice &device) { return named.contains(device.path); });
    std::sort(present.begin(), present.end(), [](const SerialDevice &a, const SerialDevice &b) {
        return a.usb != b.usb ? a.usb : a.path < b.path;
    });
    // This number's place among the numbers without an entry.
    const qsizetype index = (port - 1) - lowerNumbersMapped;
    return index < present.size() ? present[index].path : QString();
}

QString portDevice(quint16 port, IniFileStatus *settingsFile)
{
#ifdef Q_OS_WIN
    if (settingsFile)
        *settingsFile = {};
    return port == 0 ? QString() : QStringLiteral("COM%1").arg(port);
#else
    const IniFileStatus status = checkSettingsFile();
    if (settingsFile)
        *settingsFile = status;
    if (!status.ok())
        return {};
    const QString device = deviceForPort(
        port, readIniSection(QStringLiteral("Ports"), settingsFilePath()), presentSerialDevices);
    // Saves QSerialPort's lock file work on a path that is not there (the start-up probe).
    return QFileInfo::exists(device) ? device : QString();
#endif
}

} // namespace ve715
