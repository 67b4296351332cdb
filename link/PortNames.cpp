#include "link/PortNames.h"

#include "link/PortNumbering.h"
#include "link/PortPins.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"

#include <QFileInfo>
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
    if (number > 0xFFFF)
        return std::nullopt;
    return quint16(number);
}

namespace {

// The device of `port` in `numbering`: its [Ports] entry, or the present device it was given.
QString deviceIn(PortNumbering &numbering, quint16 port, const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices)
{
    if (port == 0)
        return {};
    for (const IniEntry &entry : portsSection) {
        if (!entry.value.isEmpty() && comPortNumber(entry.key) == port)
            return entry.value;
    }
    for (const PortMapping &mapping : numbering.map(portsSection, presentDevices())) {
        if (mapping.port == port)
            return mapping.device;
    }
    return {};
}

} // namespace

QString deviceForPort(quint16 port, const QList<IniEntry> &portsSection,
    const std::function<QList<SerialDevice>()> &presentDevices)
{
    PortNumbering afresh;
    return deviceIn(afresh, port, portsSection, presentDevices);
}

QString portDevice(quint16 port, IniFileStatus *settingsFile)
{
#ifdef Q_OS_WIN
    if (settingsFile)
        *settingsFile = {};
    return port == 0 ? QString() : QStringLiteral("COM%1").arg(port);
#else
    const QString path = settingsFilePath();
    IniFileStatus read;
    const QByteArray bytes = readIniBytes(path, &read);
    const QList<IniEntry> portsSection = readIniSection(QStringLiteral("Ports"), path);
    const IniFileStatus status
        = portStatus(read, path, port, isPinned(port, portsSection), judgePortPins(bytes));
    if (settingsFile)
        *settingsFile = status;
    if (!status.ok())
        return {};
    // The run's numbering: a number keeps its device while adapters come and go.
    const QString device
        = deviceIn(PortNumbering::ofThisRun(), port, portsSection, presentSerialDevices);
    // Saves QSerialPort's lock file work on a path that is not there (the start-up probe).
    return QFileInfo::exists(device) ? device : QString();
#endif
}

} // namespace ve715
