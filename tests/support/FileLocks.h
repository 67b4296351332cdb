#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Whether some process holds a flock(2) on the file at `path`, as the kernel lists it in
// /proc/locks ("1: FLOCK  ADVISORY  WRITE 4242 00:19:7 0 EOF": the device's major and minor
// in hex, then the inode). Lets a test wait for another program to hold a device.
inline bool isFlockHeld(const QString &path)
{
    struct stat file { };
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    const QString wanted = QStringLiteral("%1:%2:%3")
                               .arg(major(file.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(minor(file.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(file.st_ino);
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() > 5 && parts[1] == "FLOCK" && QString::fromLatin1(parts[5]) == wanted)
            return true;
    }
    return false;
}
