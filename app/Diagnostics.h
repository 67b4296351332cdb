#pragma once

#include "link/IniFile.h"
#include "link/PortNames.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ve715 {

// One port number and the device it maps to at this moment.
struct PortMapping {
    quint16 port;
    QString device;
    bool pinned;  // by an entry of [Ports], not given out to a present device
    bool usb;     // a USB or ACM adapter
    bool present; // the device is there now
};

// The ports the start-up probe tries (COM1 to COM16) and every one pinned in [Ports], each
// that maps to a device.
QList<PortMapping> portMapping(
    const QList<IniEntry> &portsSection, const QList<SerialDevice> &devices);

// What Help > About and Copy Diagnostics tell: the versions, the system, the files and the
// ports, as this machine has them now. Nothing personal beyond the port names: the home
// folder is shown as "~", and the machine's and the user's names are not asked for.
struct DiagnosticFacts {
    QString toolVersion;
    QString qtVersion;      // the Qt the tool runs on
    QString qtBuildVersion; // the Qt it was built with
    QString os;
    QString settingsFilePath;
    QString preferencesFilePath;
    QString homePath;
    QList<PortMapping> ports;    // COM1 to COM16 and every port pinned in [Ports]
    QList<SerialDevice> devices; // present now
};

DiagnosticFacts diagnosticFacts();

// Help > About: version, licence, settings file and Qt version.
QString aboutText(const DiagnosticFacts &facts);

// How many of the serial log's lines a report carries: the end of the last exchange.
inline constexpr int DiagnosticLogLines = 200;

// Copy Diagnostics: what a bug report needs, with the last lines of the serial log.
QString diagnosticsText(const DiagnosticFacts &facts, const QStringList &logLines);

} // namespace ve715
