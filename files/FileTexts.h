#pragma once

#include <QCoreApplication>
#include <QString>

// Every text that the files layer gives: the reasons a file is not read or not saved. The
// layer that names the file puts them into its own message.
namespace ve715::filetexts {

inline QString NoFileName()
{
    return QCoreApplication::translate("FileTexts", "no file name was given");
}

// What stands at a path where a regular file should be.
inline QString AFolder()
{
    return QCoreApplication::translate("FileTexts", "a folder");
}
inline QString AFifo()
{
    return QCoreApplication::translate("FileTexts", "a FIFO");
}
inline QString ADevice()
{
    return QCoreApplication::translate("FileTexts", "a device");
}
inline QString ASocket()
{
    return QCoreApplication::translate("FileTexts", "a socket");
}
inline QString SomethingElse()
{
    return QCoreApplication::translate("FileTexts", "something else");
}

inline QString ForeignLink()
{
    return QCoreApplication::translate(
        "FileTexts", "it is a symbolic link, and it or what it points to does not belong to you");
}
inline QString DanglingLink()
{
    return QCoreApplication::translate("FileTexts", "it is a symbolic link to nothing");
}

inline QString notRegularFile(const QString &what)
{
    return QCoreApplication::translate("FileTexts", "it is %1, not a regular file").arg(what);
}

// A save into a folder that is not there, named as the path gave it.
inline QString folderMissing(const QString &folder)
{
    return QCoreApplication::translate("FileTexts", "the folder %1 does not exist").arg(folder);
}

} // namespace ve715::filetexts
