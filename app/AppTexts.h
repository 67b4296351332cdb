#pragma once

#include <QString>

// Every text that the main window around the form shows its user, in one place.
namespace ve715::texts {

inline const QString ApplicationTitle = QStringLiteral("Duvidav VE715 APRS Tracker");
inline const QString Untitled = QStringLiteral("Untitled");
inline const QString Licence = QStringLiteral("GPL-3.0-or-later");

inline QString about(const QString &version, const QString &settingsFile, const QString &qtVersion)
{
    return QStringLiteral("ve715-config %1\n"
                          "Configuration tool for the Duvidav VE715 APRS GPS tracker\n"
                          "\n"
                          "Licence: %2\n"
                          "Settings file: %3\n"
                          "Qt %4")
        .arg(version, Licence, settingsFile, qtVersion);
}

inline QString recentFileGone(const QString &path)
{
    return QStringLiteral("%1 is no longer there , it is taken off Open Recent .").arg(path);
}

} // namespace ve715::texts
