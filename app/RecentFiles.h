#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

class Preferences;

// Open Recent: the last eight configuration files opened or saved, newest first, kept in
// the preferences so that they outlive the run.
class RecentFiles {
public:
    static constexpr int Capacity = 8;

    explicit RecentFiles(Preferences &preferences);

    QStringList files() const;
    // The file becomes the newest; the oldest beyond eight falls off.
    void add(const QString &path);
    // A file that is no longer there is taken off the list; true when it had gone.
    bool dropIfGone(const QString &path);

private:
    Preferences &m_preferences;
};

} // namespace ve715
