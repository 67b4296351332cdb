#pragma once

#include <QString>

namespace ve715 {

// The file the form belongs to, and whether the form holds changes that neither that file
// nor the tracker has: modified means changed by the user, by Load Default or by Read Config
// since the last Open, Save or successful Write.
class DocumentState {
public:
    // The user edited a field, or Load Default or Read Config changed the form.
    void changed() { m_modified = true; }
    // The form now holds exactly what the file holds.
    void opened(const QString &path);
    // The form holds a copy of the backup of that name: it belongs to no file, as backups
    // are never rewritten.
    void openedCopy(const QString &backupName);
    void saved(const QString &path) { opened(path); }
    // The tracker now holds exactly what the form holds; the file stays the form's file.
    void written() { m_modified = false; }
    // Back to an earlier state, as Undo finds it.
    void restore(const QString &path, bool modified);

    bool isModified() const { return m_modified; }
    QString filePath() const { return m_filePath; } // empty until a file is opened or saved

    // The file's name without its folder, "Untitled", or for a copy of a backup the backup's
    // name in "Untitled (copy of ...)".
    QString displayName() const;
    // "<name>[*] - Duvidav VE715 APRS Tracker": the window shows "*" where "[*]" stands
    // while the form is modified.
    QString windowTitle() const;

private:
    QString m_filePath;
    QString m_copyOf;
    bool m_modified = false;
};

} // namespace ve715
