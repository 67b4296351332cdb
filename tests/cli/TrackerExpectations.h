#pragma once

#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "link/StateFolder.h"
#include "tests/support/FactoryCommands.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// What the tracker commands send and say, as the tests on a pseudo-terminal and those on a
// fake link both expect it.
namespace trackerexpect {

inline const QByteArray Setup = "@SETUP";
inline const QByteArray Display = "@DISP";
inline const QByteArray Exit = "@EXIT";

// The sixteen field commands of the factory values, in Write's order.
inline QList<QByteArray> factoryBytes()
{
    QList<QByteArray> bytes;
    for (const auto &command : ve715::samples::factoryCommands())
        bytes << command.bytes;
    return bytes;
}

inline QString opened(const QString &device)
{
    return QStringLiteral("ComPort%1 is Open , Connecting.....\n").arg(device);
}

inline QString attempts(int from, int to, int of)
{
    QString lines;
    for (int n = from; n <= to; ++n)
        lines += QStringLiteral("Please restart VE715......Connection %1/%2Times......\n")
                     .arg(n)
                     .arg(of);
    return lines;
}

inline const QString Connected = QStringLiteral("Connection is successful\n");

// The backups kept in the state folder, oldest first.
inline QStringList backups()
{
    const QDir folder(ve715::backupFolderPath());
    QStringList paths;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// What a write says of its backup read, kept in `path`.
inline QString backedUp(const QString &path)
{
    return "Reading the configuration for a backup ......\n"
           "ve715-config write: the tracker's configuration before the write is kept in "
        + path + "\n";
}

// Standard error of a command on `device` that went as far as `errEnd` after the port's
// opening: %1 in it stands for the device, %2 for what a write says of its backup, kept as
// the newest backup.
inline QString endedWith(const QString &device, const QString &errEnd)
{
    return opened(device)
        + QString(errEnd)
              .replace(QStringLiteral("%1"), device)
              .replace(QStringLiteral("%2"), backedUp(backups().value(backups().size() - 1)));
}

// The factory values as a read gives them back, with the tracker's version.
inline QByteArray factoryAsRead()
{
    ve715::FieldRecord fields;
    ve715::loadFactoryValues(fields);
    return ve715::configBytes(fields, QStringLiteral("VE715 V1.3"));
}

// A write of the factory file with --set Callsign=DL1ABC and `options`: what it says on
// standard error on `device`, given its backup's path when it kept one, and what it sends
// before the exit requests or the verifying read. The tracker held the factory values.
inline QString writeSays(const QString &device, const QStringList &options, const QString &kept)
{
    const QString readBack = options.contains(QStringLiteral("--no-verify"))
        ? QString()
        : QStringLiteral("Reading the configuration back ......\n");
    return opened(device) + attempts(1, 2, 20) + Connected
        + (kept.isEmpty() ? QString() : backedUp(kept)) + "Writing ......\nWrite successful !\n"
        + readBack;
}
inline QList<QByteArray> writeSends(bool backedUpFirst)
{
    QList<QByteArray> sixteen = factoryBytes();
    sixteen[0] = "@01DL1ABC9";
    return (backedUpFirst ? QList<QByteArray> { Setup, Setup, Display }
                          : QList<QByteArray> { Setup, Setup })
        + sixteen;
}

} // namespace trackerexpect
