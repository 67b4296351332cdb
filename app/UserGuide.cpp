/*
 * Builds the README's possible paths from the executable's folder and picks the first that exists.
 */
#include "app/UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ve715 {

QStringList userGuideCandidates()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // cleanPath folds the "..": a program in /usr/bin gives /usr/share/ve715-config/README.md.
    return { QDir::cleanPath(programFolder.filePath(QStringLiteral("README.md"))),
        QDir::cleanPath(
            programFolder.filePath(QStringLiteral("../share/ve715-config/README.md"))) };
}

QString userGuidePath()
{
    for (const QString &candidate : userGuideCandidates()) {
        // isFile() passes over a folder of that name.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace ve715
