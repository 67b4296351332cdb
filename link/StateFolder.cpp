/*
 * Derives the state and backup folders from where the settings file lies, and tests paths against
 * the latter.
 */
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

bool liesInBackupFolder(const QString &path)
{
    const QString folder = QFileInfo(backupFolderPath()).canonicalFilePath();
    // The folder does not exist yet, so no file can lie in it.
    if (folder.isEmpty())
        return false;
    const QFileInfo file(path);
    QString real = file.canonicalFilePath();
    // A file still to be written has no real path; its folder's is taken and the name added.
    if (real.isEmpty()) {
        const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        real = parent + u'/' + file.fileName();
    }
    // The slash keeps a neighbour such as "backups-old/a" from matching "backups".
    return real.startsWith(folder + u'/');
}

} // namespace ve715
