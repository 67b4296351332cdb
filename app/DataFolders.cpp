/*
 * Searches by name first and folder second: a file earlier in the list wins from the last folder
 * over a later one beside the executable.
 */
#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ve715 {

QStringList dataFolders()
{
    // Needs the QCoreApplication object to exist; a program in /usr/bin gives
    // /usr/share/ve715-config.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return { QDir::cleanPath(programFolder.path()),
        QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/ve715-config"))) };
}

QString findDataFile(const QStringList &relativePaths)
{
    for (const QString &relative : relativePaths) {
        for (const QString &folder : dataFolders()) {
            const QString candidate = QDir(folder).filePath(relative);
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    return {};
}

} // namespace ve715
