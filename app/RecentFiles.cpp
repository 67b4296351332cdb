/*
 * Every change reads the stored list, edits it and writes it back, so the preferences hold the
 * only copy.
 */
#include "app/RecentFiles.h"

#include "app/Preferences.h"

#include <QFileInfo>

namespace ve715 {

namespace {

// One spelling per file, whatever folder the path was given from.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RecentFiles::RecentFiles(Preferences &preferences)
    : m_preferences(preferences)
{
}

QStringList RecentFiles::files() const
{
    return m_preferences.recentFiles();
}

void RecentFiles::add(const QString &path)
{
    const QString file = absolute(path);
    QStringList files = m_preferences.recentFiles();
    // Removing before prepending keeps a file from being listed twice: adding c to a, b, c gives
    // c, a, b.
    files.removeAll(file);
    files.prepend(file);
    m_preferences.setRecentFiles(files.mid(0, Capacity));
}

bool RecentFiles::dropIfGone(const QString &path)
{
    // A folder at this path counts as gone too, since isFile() is false for it.
    if (QFileInfo(path).isFile())
        return false;
    QStringList files = m_preferences.recentFiles();
    files.removeAll(absolute(path));
    m_preferences.setRecentFiles(files);
    return true;
}

} // namespace ve715
