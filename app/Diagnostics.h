#pragma once

#include "link/IniFile.h"
#include "link/PortNames.h"
#include "link/PortNumbering.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ve715 {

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
    QList<PortMapping> ports;    // every COM number that maps to a device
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
