/*
 * Derives the state folder from where the settings file lies, so that a portable install keeps
 * both beside the program.
 */
#include "link/StateFolder.h"

#include "link/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ve715 {

QString stateFolderPath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(settingsFilePath()).absolutePath() == QDir(programFolder).absolutePath())
        return programFolder + QStringLiteral("/state");
#if defined(Q_OS_LINUX)
    // Qt 6.4 knows no state location; the XDG base directories define it.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative XDG_STATE_HOME gives way to the home folder: "state" would
    // otherwise name a different folder for each working directory.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/ve715-config");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ve715-config");
#endif
}

QString backupFolderPath()
{
    return stateFolderPath() + QStringLiteral("/backups");
}

} // namespace ve715
