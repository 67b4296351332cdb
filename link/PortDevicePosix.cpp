#include "link/NumberedDevice.h"
#include "link/PortNames.h"
#include "link/PortNumbering.h"
#include "link/PortPins.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"

#include <QFileInfo>

namespace ve715 {

QString portDevice(quint16 port, IniFileStatus *settingsFile)
{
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
        = deviceInNumbering(PortNumbering::ofThisRun(), port, portsSection, presentSerialDevices);
    // Saves QSerialPort's lock file work on a path that is not there (the start-up probe).
    return QFileInfo::exists(device) ? device : QString();
}

} // namespace ve715
