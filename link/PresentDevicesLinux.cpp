#include "link/PresentDevices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <linux/serial.h>

namespace ve715 {

namespace {

// The 8250 driver registers its ports whether or not a UART is behind them; like
// QSerialPortInfo, count only those whose UART type is known. Read from sysfs: opening the
// device to ask would assert DTR.
bool hasUart(const QString &ttyFolder)
{
    QFile type(ttyFolder + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const int uart = type.readAll().trimmed().toInt(&ok);
    return ok && uart != PORT_UNKNOWN;
}

// Virtual consoles and the pseudo-terminal multiplexer: no hardware behind them, and told
// apart by name alone (a look into sysfs costs time for each of the many).
bool isVirtualTerminal(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(tty[0-9]*|console|ptmx)$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QList<SerialDevice> listSerialDevices()
{
    const QString ttyClass = QStringLiteral("/sys/class/tty/");
    QList<SerialDevice> devices;
    QDirIterator entries(ttyClass, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (isVirtualTerminal(name))
            continue;
        const QFileInfo hardware(ttyClass + name + QStringLiteral("/device"));
        if (!hardware.exists())
            continue;
        const QString path = QStringLiteral("/dev/") + name;
        if (name.startsWith(QLatin1String("ttyS")) && !hasUart(ttyClass + name))
            continue;
        devices.append({ path, hardware.canonicalFilePath().contains(QLatin1String("/usb")) });
    }
    return devices;
}

} // namespace ve715
