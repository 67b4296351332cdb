#pragma once

#include "link/IniFile.h"
#include "link/PortNames.h"
#include "link/PortNumbering.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ve715 {

// What Help > About and Copy Diagnostics tell: the versions, the system, the files, the
// user's groups and the ports, as this machine has them now. Nothing personal beyond the port
// names: the home folder is shown as "~", and the machine's and the user's names are not asked for.
struct DiagnosticFacts {
    QString toolVersion;
    QString qtVersion;      // the Qt the tool runs on
    QString qtBuildVersion; // the Qt it was built with
    QString os;
    QString settingsFilePath;
    QString preferencesFilePath;
    QString homePath;
    QString lastingLogPath;      // the serial log kept in the state folder
    QStringList groups;          // the groups this login of the user has
    QList<PortMapping> ports;    // every COM number that maps to a device
    QList<SerialDevice> devices; // present now
    // By device: its mode, owner and group as ls shows them, "crw-rw---- root dialout"; the
    // owner is "you" for the user, whose name stays out of the report.
    QMap<QString, QString> deviceAccess;
    QString trackerVersion; // as the last Read or Verify found it; empty before
};

DiagnosticFacts diagnosticFacts();

// Help > About: version, licence, settings file and Qt version.
QString aboutText(const DiagnosticFacts &facts);

// How many of the serial log's lines a report carries: the end of the last exchange.
inline constexpr int DiagnosticLogLines = 200;

// Copy Diagnostics: what a bug report needs, with the last lines of the serial log.
QString diagnosticsText(const DiagnosticFacts &facts, const QStringList &logLines);

} // namespace ve715
