#pragma once

#include "link/IniFile.h"

#include <QString>

namespace ve715 {

// The settings file ZIVIver.ini: beside the executable when a file of that name is there (a
// portable install), otherwise in the user's configuration folder "ve715-config". The path is
// formed anew for every use, so a file dropped beside the program counts from the next read.
QString settingsFilePath();

// Whether the settings file reads; a missing one does, as empty.
IniFileStatus checkSettingsFile();

// The value of a key of section [ZIVIver] in the settings file; empty when the file does not
// read.
QString readSetting(const QString &key);

// Stores the eight port settings under par5, par4, par1, par3, par2, par0, InBuff and OutBuff
// of [ZIVIver], one write of the file each, exactly as passed. The first write that fails
// ends it and is returned; the file then holds what it held before that write.
IniFileStatus storePortSettings(const QString &portName, const QString &baudRate,
    const QString &stopBits, const QString &parity, const QString &dataBits,
    const QString &flowControl, const QString &inBufferSize, const QString &outBufferSize);

} // namespace ve715
