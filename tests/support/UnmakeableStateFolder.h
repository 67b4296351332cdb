#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// While it lives, the tool's state folder cannot be made: XDG_STATE_HOME points at a folder in
// which a file stands where the tool's folder should be. `home` is that XDG_STATE_HOME.
class UnmakeableStateFolder {
public:
    UnmakeableStateFolder()
        : m_ownHome(qgetenv("XDG_STATE_HOME"))
    {
        QFile blocker(m_home.filePath(QStringLiteral("ve715-config")));
        m_ready = m_home.isValid() && blocker.open(QIODevice::WriteOnly)
            && blocker.write("not a folder") > 0;
        qputenv("XDG_STATE_HOME", m_home.path().toUtf8());
    }
    ~UnmakeableStateFolder() { qputenv("XDG_STATE_HOME", m_ownHome); }
    UnmakeableStateFolder(const UnmakeableStateFolder &) = delete;
    UnmakeableStateFolder &operator=(const UnmakeableStateFolder &) = delete;

    bool ready() const { return m_ready; }
    QString home() const { return m_home.path(); }

private:
    QByteArray m_ownHome;
    QTemporaryDir m_home;
    bool m_ready = false;
};
