#pragma once

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// Every text that the fields layer shows the user, in one place: what opening and saving a
// configuration file says. A refusal names the file and the key that stopped it.
namespace ve715::fieldtexts {

inline QString cannotOpen(const QString &file, const QString &reason)
{
    return QCoreApplication::translate("FieldTexts", "Cannot open %1 : %2 .").arg(file, reason);
}
inline QString cannotSave(const QString &file, const QString &reason)
{
    return QCoreApplication::translate("FieldTexts", "Cannot save %1 : %2 .").arg(file, reason);
}

// A value in messages: the empty text, and the words for check boxes and for an output mode
// with no button selected, in the window's column (an English source, translated where it is
// shown) and in the files' (and command line's), which is never translated.
inline QString EmptyValue()
{
    return QCoreApplication::translate("FieldTexts", "(empty)");
}
struct ValueWord {
    QLatin1StringView window;
    QLatin1StringView file;
};
inline constexpr ValueWord CheckedWord {
    QLatin1StringView(QT_TRANSLATE_NOOP("FieldTexts", "checked")), QLatin1StringView("true")
};
inline constexpr ValueWord UncheckedWord {
    QLatin1StringView(QT_TRANSLATE_NOOP("FieldTexts", "unchecked")), QLatin1StringView("false")
};
inline constexpr ValueWord GreyWord { QLatin1StringView(QT_TRANSLATE_NOOP("FieldTexts", "grey")),
    QLatin1StringView("grey") };
inline constexpr ValueWord NoOutputModeWord {
    QLatin1StringView(QT_TRANSLATE_NOOP("FieldTexts", "none")), QLatin1StringView("none")
};

// The reasons after "Cannot open FILE : ".
inline QString notJson(int line)
{
    return QCoreApplication::translate("FieldTexts", "it is not JSON (line %1)").arg(line);
}
inline QString duplicateKey(const QString &key, int line)
{
    return QCoreApplication::translate("FieldTexts", "it holds the key \"%1\" twice (line %2)")
        .arg(key)
        .arg(line);
}
inline QString tooLarge(int kibibytes)
{
    return QCoreApplication::translate("FieldTexts", "it is larger than %1 KiB").arg(kibibytes);
}
inline QString NotAnObject()
{
    return QCoreApplication::translate("FieldTexts", "it is not a VE715 configuration");
}
inline QString notTheFormat(const QString &format)
{
    return QCoreApplication::translate("FieldTexts", "format is not \"%1\"").arg(format);
}
inline QString NoFormatVersion()
{
    return QCoreApplication::translate("FieldTexts", "formatVersion is not a version number");
}
inline QString newerFormatVersion(const QString &version, int newest)
{
    return QCoreApplication::translate(
        "FieldTexts", "formatVersion %1 is newer than %2, the newest this tool reads")
        .arg(version)
        .arg(newest);
}
inline QString isMissing(const QString &key)
{
    return QCoreApplication::translate("FieldTexts", "%1 is missing").arg(key);
}
inline QString notAnObject(const QString &key)
{
    return QCoreApplication::translate("FieldTexts", "%1 is not an object").arg(key);
}
inline QString notAText(const QString &key)
{
    return QCoreApplication::translate("FieldTexts", "%1 is not a text").arg(key);
}
inline QString notACheckValue(const QString &key)
{
    return QCoreApplication::translate("FieldTexts", "%1 is not true, false or null").arg(key);
}
inline QString notAnOutputMode(const QString &key, const QStringList &captions)
{
    return QCoreApplication::translate("FieldTexts", "%1 is not \"%2\" or null")
        .arg(key, captions.join(u"\", \""));
}
inline QString notAnItem(const QString &key)
{
    return QCoreApplication::translate("FieldTexts", "%1 is not an item of its list").arg(key);
}
inline QString tooLong(const QString &key, int characters)
{
    return QCoreApplication::translate("FieldTexts", "%1 is longer than %2 characters")
        .arg(key)
        .arg(characters);
}

// What an opened file lacked or held besides the fields.
inline QString leftEmpty(const QString &file, const QStringList &keys)
{
    return QCoreApplication::translate("FieldTexts", "Not in %1, left empty : %2 .")
        .arg(file, keys.join(u", "));
}
inline QString ignored(const QString &file, const QStringList &keys)
{
    return QCoreApplication::translate("FieldTexts", "Ignored in %1 : %2 .")
        .arg(file, keys.join(u", "));
}

// Backups of trackers, e.g. "No backup of the tracker was kept : Cannot save
// /home/x/.local/state/ve715-config/backups/20261225-153146-123-DL1ABC-9-TTYUSB0.ve715 : No
// space left on device ."
inline QString folderNotMade(const QString &folder)
{
    return QCoreApplication::translate("FieldTexts", "Cannot make the folder %1 .").arg(folder);
}
inline QString folderNotUsed(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("FieldTexts", "The folder %1 is not used : %2 .")
        .arg(folder, reason);
}
inline QString backupNotKept(const QString &why)
{
    return QCoreApplication::translate("FieldTexts", "No backup of the tracker was kept : %1")
        .arg(why);
}

} // namespace ve715::fieldtexts
