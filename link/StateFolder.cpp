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

bool liesInBackupFolder(const QString &path)
{
    const QString folder = QFileInfo(backupFolderPath()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    const QFileInfo file(path);
    QString real = file.canonicalFilePath();
    if (real.isEmpty()) {
        const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        real = parent + u'/' + file.fileName();
    }
    return real.startsWith(folder + u'/');
}

} // namespace ve715
