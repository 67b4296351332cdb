/*
 * Gives COM numbers to serial devices and remembers them in m_given, keyed by number. Each map()
 * call collects the pins, takes back what they now claim, numbers the devices not seen before, and
 * lists pins and given numbers together. The order matters: the pins must be known before free
 * numbers are sought. portMapping() runs the same steps on a temporary numbering, while
 * ofThisRun() returns one that lasts.
 */
#include "link/PortNumbering.h"

#include "link/PortNames.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ve715 {

QList<PortMapping> PortNumbering::map(
    const QList<IniEntry> &portsSection, const QList<SerialDevice> &present)
{
    QMap<quint16, QString> pinned;
    QSet<QString> named;
    for (const IniEntry &entry : portsSection) {
        if (entry.value.isEmpty())
            continue;
        // Every value counts, whatever its key, so a device named under a repeated or unusable key
        // is not given a number either.
        named.insert(entry.value);
        const std::optional<quint16> number = comPortNumber(entry.key);
        // The first entry for a number wins, as in pinnedDevice().
        if (number && !pinned.contains(*number))
            pinned.insert(*number, entry.value);
    }
    // An entry written since takes the number, or the device, from what was given out.
    m_given.removeIf([&](const auto &given) {
        return pinned.contains(given.key()) || named.contains(given.value().path);
    });

    QList<SerialDevice> newcomers;
    for (const SerialDevice &device : present) {
        const bool known = named.contains(device.path)
            || std::any_of(m_given.cbegin(), m_given.cend(),
                [&](const SerialDevice &given) { return given.path == device.path; });
        if (!known)
            newcomers.append(device);
    }
    std::sort(newcomers.begin(), newcomers.end(), [](const SerialDevice &a, const SerialDevice &b) {
        // USB before the rest, then by path: /dev/ttyACM0, /dev/ttyUSB0, /dev/ttyS0.
        return a.usb != b.usb ? a.usb : a.path < b.path;
    });
    // Wider than a port number, so that it can pass 65535 and end the search instead of wrapping
    // to 0. With COM1 pinned and COM2 given, the first newcomer gets COM3.
    quint32 next = 1;
    for (const SerialDevice &device : newcomers) {
        while (
            next <= 0xFFFF && (pinned.contains(quint16(next)) || m_given.contains(quint16(next))))
            ++next;
        if (next > 0xFFFF)
            break;
        m_given.insert(quint16(next), device);
    }

    const auto presentDevice = [&present](const QString &path) {
        return std::find_if(present.cbegin(), present.cend(),
            [&](const SerialDevice &device) { return device.path == path; });
    };
    QList<PortMapping> mapping;
    for (auto it = pinned.cbegin(); it != pinned.cend(); ++it) {
        const auto found = presentDevice(it.value());
        // A pin may name a path that is not among the present devices, so the file system is asked
        // whether it exists; its usb flag is false when the device is not listed.
        mapping.append({ it.key(), it.value(), true, found != present.cend() && found->usb,
            QFileInfo::exists(it.value()) });
    }
    for (auto it = m_given.cbegin(); it != m_given.cend(); ++it)
        mapping.append({ it.key(), it.value().path, false, it.value().usb,
            presentDevice(it.value().path) != present.cend() });
    std::sort(mapping.begin(), mapping.end(),
        [](const PortMapping &a, const PortMapping &b) { return a.port < b.port; });
    return mapping;
}

PortNumbering &PortNumbering::ofThisRun()
{
    static PortNumbering numbering;
    return numbering;
}

QList<PortMapping> portMapping(
    const QList<IniEntry> &portsSection, const QList<SerialDevice> &devices)
{
    return PortNumbering().map(portsSection, devices);
}

} // namespace ve715
