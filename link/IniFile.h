#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace ve715 {

// One key of a section with its value, as readIniValue returns it.
struct IniEntry {
    QString key;
    QString value;
};

// What keeps an INI file from being read or written; the path is the one asked for, so a
// symbolic link is named, not its target.
struct IniFileStatus {
    enum class Problem {
        None,
        NotRegularFile, // a folder, a FIFO, a device: never read, never written
        TooLarge,       // more than MaxIniFileSize bytes: never read, never written
        Unreadable,     // it exists but does not read, it links to nothing, or a file stands
                        // where one of its folders should be
        Unwritable,     // its folder cannot be made, or the file cannot be replaced
        PinUnparsable,  // reads, but a line of its [Ports] section does not parse (see
                        // link/PortPins.h): the COM numbers it concerns are not mapped
    };

    Problem problem = Problem::None;
    QString path;
    int line = 0; // PinUnparsable: the line, counted from 1

    bool ok() const { return problem == Problem::None; }
};

// A settings file holds a few short lines; anything larger is not one.
inline constexpr qint64 MaxIniFileSize = 1024 * 1024;

// Only a regular file of at most MaxIniFileSize bytes is read (a symbolic link to one is
// followed); anything else is reported and never opened, so that neither a FIFO nor a device
// can block or flood the tool. A missing file reads as empty and is no problem.
IniFileStatus checkIniFile(const QString &filename);

// The profile functions over an INI file in ISO 8859-1. Section and key names match without
// regard to case; the first section of a name and the first key of a name in it win. A read
// trims the blanks around key and value, drops a pair of double quotes around the value and
// returns at most 254 characters; a missing file, section or key reads as an empty text, and
// so does a file that checkIniFile() reports.
QString readIniValue(const QString &section, const QString &key, const QString &filename);

// Stores the value under the key, replacing the key's line in place or adding it at the end
// of its section, and creating section, file and folder when missing; every other byte of the
// file stays as it was. New lines end in CR LF. The file is replaced atomically, never
// written half; a symbolic link stays and its target is replaced. A file that
// checkIniFile() reports is left as it is, and so is one that fails to be written: the
// status says which of the two.
IniFileStatus writeIniValue(
    const QString &section, const QString &key, const QString &value, const QString &filename);

// The file's bytes, read as checkIniFile() allows; empty for a missing file or one it reports.
QByteArray readIniBytes(const QString &filename, IniFileStatus *status = nullptr);

// Every key of the section in the order of the file, each read as readIniValue reads it.
QList<IniEntry> readIniSection(const QString &section, const QString &filename);

struct IniFileRead {
    QByteArray bytes;
    IniFileStatus status;
};

// While one lives, each file is read once, at its first need, and every read of it answers from
// that reading (snapshots inside it share it): the window's start and each look of the port
// list ask the settings file for a key dozens of times in a row. A write through writeIniValue
// reads the file anew and forgets the reading.
class IniReadSnapshot {
public:
    IniReadSnapshot();
    ~IniReadSnapshot();
    IniReadSnapshot(const IniReadSnapshot &) = delete;
    IniReadSnapshot &operator=(const IniReadSnapshot &) = delete;

private:
    QHash<QString, IniFileRead> m_reads; // filled in the outermost snapshot only
    friend IniFileRead readFile(const QString &filename);
    friend void forgetReading(const QString &filename);
};

} // namespace ve715
