#pragma once

#include "link/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Replaces the settings file of this test (under its own XDG_CONFIG_HOME) with these bytes.
inline bool putSettingsFile(const QByteArray &bytes)
{
    const QString path = ve715::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// A [Ports] line that maps port `number` to `device`.
inline QByteArray portLine(int number, const QString &device)
{
    return "COM" + QByteArray::number(number) + '=' + device.toLocal8Bit() + "\r\n";
}
