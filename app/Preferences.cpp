/*
 * Keeps each preference under its own key of one INI file. The object holds only the path: every
 * getter and setter builds a short-lived QSettings on it, whose destructor writes pending changes
 * out before a setter returns. A getter supplies the default when its key is absent, so a file
 * that does not exist yet reads as a full set of defaults. The recent files are the one list, kept
 * as a QSettings array.
 */
#include "app/Preferences.h"

#include "link/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>

namespace ve715 {

namespace {

const QString RecentFilesArray = QStringLiteral("RecentFiles");
const QString PathKey = QStringLiteral("path");
const QString VerifyAfterWriteKey = QStringLiteral("Tracker/verifyAfterWrite");
const QString ReadBeforeWriteKey = QStringLiteral("Tracker/readBeforeWrite");
const QString LastFolderKey = QStringLiteral("Files/lastFolder");

} // namespace

Preferences::Preferences(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString Preferences::defaultFilePath()
{
    // absolutePath() drops the file name: a settings file /a/b/x.ini gives /a/b/ve715-config.conf.
    return QFileInfo(settingsFilePath()).absolutePath() + QStringLiteral("/ve715-config.conf");
}

QStringList Preferences::recentFiles() const
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    QStringList files;
    // The count is 0 when the array is absent, which gives an empty list.
    const int count = settings.beginReadArray(RecentFilesArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(PathKey).toString();
        // An entry without a path is skipped, so the result can be shorter than the stored count.
        if (!path.isEmpty())
            files << path;
    }
    settings.endArray();
    return files;
}

void Preferences::setRecentFiles(const QStringList &files)
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    // An array shortened in place keeps its old tail; a fresh one has only the new entries.
    settings.remove(RecentFilesArray);
    // The size is given up front, so an empty list is stored as an array of size 0.
    settings.beginWriteArray(RecentFilesArray, int(files.size()));
    for (int i = 0; i < files.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(PathKey, files[i]);
    }
    settings.endArray();
}

QString Preferences::lastFolder() const
{
    return QSettings(m_filePath, QSettings::IniFormat).value(LastFolderKey).toString();
}

void Preferences::setLastFolder(const QString &folder)
{
    QSettings(m_filePath, QSettings::IniFormat).setValue(LastFolderKey, folder);
}

bool Preferences::verifyAfterWrite() const
{
    return QSettings(m_filePath, QSettings::IniFormat).value(VerifyAfterWriteKey, false).toBool();
}

void Preferences::setVerifyAfterWrite(bool on)
{
    QSettings(m_filePath, QSettings::IniFormat).setValue(VerifyAfterWriteKey, on);
}

bool Preferences::readBeforeWrite() const
{
    return QSettings(m_filePath, QSettings::IniFormat).value(ReadBeforeWriteKey, true).toBool();
}

void Preferences::setReadBeforeWrite(bool on)
{
    QSettings(m_filePath, QSettings::IniFormat).setValue(ReadBeforeWriteKey, on);
}

} // namespace ve715
