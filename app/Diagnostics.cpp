/*
 * Collects the facts about this machine in one pass and turns them into text in another, so
 * aboutText and diagnosticsText depend on their arguments alone. diagnosticFacts lists the
 * devices, numbers the ports from them and looks up the access to each port's device;
 * diagnosticsText then prints the versions, files, groups, ports, devices and the end of the log,
 * passing file and device paths through withoutHome.
 */
#include "app/Diagnostics.h"

#include "app/AppTexts.h"
#include "app/Preferences.h"
#include "app/UserAccess.h"
#include "link/LastingLog.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"

#include <QDir>
#include <QSysInfo>

namespace ve715 {

namespace {

// A path in the home folder as "~/...", so that the user's name stays out of a report.
QString withoutHome(const QString &path, const QString &home)
{
    const QString folder = QDir::cleanPath(home);
    // An empty home would make the prefix below a bare "/", turning "/dev/ttyS0" into
    // "~/dev/ttyS0".
    if (folder.isEmpty() || folder == QLatin1StringView("/"))
        return path;
    if (path == folder)
        return QStringLiteral("~");
    // The slash in the prefix keeps "/home/me2/log" from matching the home "/home/me";
    // "/home/me/log" becomes "~/log".
    if (path.startsWith(folder + u'/'))
        return u'~' + path.mid(folder.size());
    return path;
}

// COM3 pinned to an absent USB device reads "COM3 = /dev/ttyUSB0 ([Ports], USB, not present)",
// indented, with the access text after it when there is one.
QString portLine(const PortMapping &mapping, const QString &access, const QString &home)
{
    QStringList notes;
    if (mapping.pinned)
        notes << QStringLiteral("[Ports]");
    if (mapping.usb)
        notes << QStringLiteral("USB");
    if (!mapping.present)
        notes << QStringLiteral("not present");
    QString line
        = QStringLiteral("  COM%1 = %2").arg(mapping.port).arg(withoutHome(mapping.device, home));
    if (!notes.isEmpty())
        line += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + u')';
    if (!access.isEmpty())
        line += u' ' + access;
    return line;
}

} // namespace

DiagnosticFacts diagnosticFacts()
{
    const QString settingsFile = settingsFilePath();
    // Listed once and used for both the numbering and the report, so the two cannot disagree about
    // what is plugged in.
    const QList<SerialDevice> devices = presentSerialDevices();
    const QList<PortMapping> ports = PortNumbering::ofThisRun().map(
        readIniSection(QStringLiteral("Ports"), settingsFile), devices);
    QMap<QString, QString> access;
    for (const PortMapping &mapping : ports) {
        // Devices without an access text get no entry; the later lookup then yields an empty
        // string and portLine adds nothing.
        if (const QString text = accessOf(mapping.device); !text.isEmpty())
            access.insert(mapping.device, text);
    }
    // trackerVersion stays empty here, since no tracker is asked; the report prints "not read yet"
    // for it unless the caller sets one.
    return {
        .toolVersion = QStringLiteral(VE715_VERSION),
        .qtVersion = QString::fromLatin1(qVersion()),
        .qtBuildVersion = QStringLiteral(QT_VERSION_STR),
        .os = QSysInfo::prettyProductName() + QStringLiteral("; ") + QSysInfo::kernelType() + u' '
            + QSysInfo::kernelVersion() + QStringLiteral("; ") + QSysInfo::currentCpuArchitecture(),
        .settingsFilePath = settingsFile,
        .preferencesFilePath = Preferences::defaultFilePath(),
        .homePath = QDir::homePath(),
        .lastingLogPath = LastingLog::defaultPath(),
        .groups = groupsOfThisLogin(),
        .ports = ports,
        .devices = devices,
        .deviceAccess = access,
        .trackerVersion = {},
    };
}

QString aboutText(const DiagnosticFacts &facts)
{
    return texts::about(
        facts.toolVersion, QDir::toNativeSeparators(facts.settingsFilePath), facts.qtVersion);
}

QString diagnosticsText(const DiagnosticFacts &facts, const QStringList &logLines)
{
    const QString &home = facts.homePath;
    QStringList lines;
    lines
        << QStringLiteral("ve715-config %1").arg(facts.toolVersion)
        << QStringLiteral("Qt %1 (built with %2)").arg(facts.qtVersion, facts.qtBuildVersion)
        << QStringLiteral("OS: %1").arg(facts.os)
        << QStringLiteral("Settings file: %1").arg(withoutHome(facts.settingsFilePath, home))
        << QStringLiteral("Preferences file: %1").arg(withoutHome(facts.preferencesFilePath, home))
        << QStringLiteral("Serial log file: %1").arg(withoutHome(facts.lastingLogPath, home))
        << QStringLiteral("Tracker version: %1")
               .arg(facts.trackerVersion.isEmpty() ? QStringLiteral("not read yet")
                                                   : facts.trackerVersion)
        << QStringLiteral("Groups: %1")
               .arg(facts.groups.isEmpty() ? QStringLiteral("none")
                                           : facts.groups.join(QStringLiteral(", ")))
        << QString() << QStringLiteral("Ports:");
    for (const PortMapping &mapping : facts.ports)
        lines << portLine(mapping, facts.deviceAccess.value(mapping.device), home);
    if (facts.ports.isEmpty())
        lines << QStringLiteral("  none");

    QStringList devices;
    for (const SerialDevice &device : facts.devices)
        devices << withoutHome(device.path, home)
                + (device.usb ? QStringLiteral(" (USB)") : QString());
    // Sorted as text after shortening, so the line does not depend on the order of discovery.
    devices.sort();
    lines << QStringLiteral("Serial devices present: %1")
                 .arg(devices.isEmpty() ? QStringLiteral("none")
                                        : devices.join(QStringLiteral(", ")));

    lines << QString() << QStringLiteral("Serial log, last %1 lines:").arg(DiagnosticLogLines);
    if (logLines.isEmpty())
        lines << QStringLiteral("  empty");
    // With 250 lines the list starts at index 50; with 50 the difference is -150 and qMax raises
    // it to 0, giving the whole log.
    lines << logLines.mid(qMax(qsizetype(0), logLines.size() - DiagnosticLogLines));
    return lines.join(u'\n') + u'\n';
}

} // namespace ve715
