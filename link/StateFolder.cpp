#include "link/StateFolder.h"

#include "link/SettingsFile.h"
#include "link/SystemStateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ve715 {

QString stateFolderPath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(settingsFilePath()).absolutePath() == QDir(programFolder).absolutePath())
        return programFolder + QStringLiteral("/state");
    return systemStateFolder() + QStringLiteral("/ve715-config");
}

QString backupFolderPath()
{
    return stateFolderPath() + QStringLiteral("/backups");
}

} // namespace ve715
