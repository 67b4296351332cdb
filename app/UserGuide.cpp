/*
 * Turns the user's languages into guide file names and looks them up in the data folders.
 */
#include "app/UserGuide.h"

#include "app/DataFolders.h"
#include "files/Languages.h"

#include <QDir>

namespace ve715 {

QStringList userGuideNames()
{
    QStringList names;
    for (const QString &language : wantedLanguages()) {
        names << QStringLiteral("guide.%1.md").arg(language);
        // A guide in German serves de_AT as de_DE.
        const QString base = language.section(u'_', 0, 0);
        if (base != language)
            names << QStringLiteral("guide.%1.md").arg(base);
    }
    // The first of equal names stays, keeping the order of preference: de_AT and de give
    // guide.de_AT.md, guide.de.md, then guide.md.
    names.removeDuplicates();
    return names << QStringLiteral("guide.md");
}

QString userGuidePath()
{
    return findDataFile(userGuideNames());
}

QString installedUserGuidePath()
{
    // constLast() needs at least one data folder in the list.
    return QDir(dataFolders().constLast()).filePath(QStringLiteral("guide.md"));
}

} // namespace ve715
