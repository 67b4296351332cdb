#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

// The window's own preferences, in the QSettings file ve715-config.conf beside ZIVIver.ini:
// Open Recent and the window's toggles. Its values are UTF-8 and whole, however long, where
// ZIVIver.ini reads Latin-1 and cuts at 254 characters; ZIVIver.ini keeps only the keys the
// tracker tool always had. Every call reads or writes the file anew, so two running tools
// see each other's changes.
class Preferences {
public:
    explicit Preferences(QString filePath = defaultFilePath());

    // Beside the settings file, wherever that lives (a portable install or the user's
    // configuration folder).
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Newest first.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList &files);

    // The folder the file dialogs last opened or saved in; empty before the first.
    QString lastFolder() const;
    void setLastFolder(const QString &folder);

    // Off until the user turns it on, so that Write stays as it always was.
    bool verifyAfterWrite() const;
    void setVerifyAfterWrite(bool on);

    // On until the user turns it off: a Write with no backup of the tracker reads it first.
    bool readBeforeWrite() const;
    void setReadBeforeWrite(bool on);

private:
    QString m_filePath;
};

} // namespace ve715
