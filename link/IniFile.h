#pragma once

#include <QList>
#include <QString>

namespace ve715 {

// One key of a section with its value, as ReadINI returns it.
struct IniEntry {
    QString key;
    QString value;
};

// The profile functions over an INI file in ISO 8859-1. Section and key names match without
// regard to case; the first section of a name and the first key of a name in it win. A read
// trims the blanks around key and value, drops a pair of double quotes around the value and
// returns at most 254 characters; a missing file, section or key reads as an empty text.
QString ReadINI(const QString &section, const QString &key, const QString &filename);

// Stores the value under the key, replacing the key's line in place or adding it at the end
// of its section, and creating section, file and folder when missing; every other byte of the
// file stays as it was. New lines end in CR LF. The file is replaced atomically. Returns
// whether the file was written.
bool WriteINI(
    const QString &section, const QString &key, const QString &value, const QString &filename);

// Every key of the section in the order of the file, each read as ReadINI reads it.
QList<IniEntry> readIniSection(const QString &section, const QString &filename);

} // namespace ve715
