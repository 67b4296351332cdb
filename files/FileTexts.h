#pragma once

#include <QString>

// Every text that the files layer gives: the reasons a file is not read or not saved. The
// layer that names the file puts them into its own message.
namespace ve715::filetexts {

inline const QString NoFileName = QStringLiteral("no file name was given");

// What stands at a path where a regular file should be.
inline const QString AFolder = QStringLiteral("a folder");
inline const QString AFifo = QStringLiteral("a FIFO");
inline const QString ADevice = QStringLiteral("a device");
inline const QString ASocket = QStringLiteral("a socket");
inline const QString SomethingElse = QStringLiteral("something else");

inline QString notRegularFile(const QString &what)
{
    return QStringLiteral("it is %1, not a regular file").arg(what);
}

// A save into a folder that is not there, named as the path gave it.
inline QString folderMissing(const QString &folder)
{
    return QStringLiteral("the folder %1 does not exist").arg(folder);
}

} // namespace ve715::filetexts
