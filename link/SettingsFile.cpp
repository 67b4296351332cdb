/*
 * Finds the settings file and passes reads, checks and writes of its one section on to the
 * functions of IniFile.h. No path or value is kept between calls, and storePortSettings() asks for
 * the path again before each of its writes.
 */
#include "link/SettingsFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ve715 {
namespace {

const QString Section = QStringLiteral("ZIVIver");
const QString FileName = QStringLiteral("ZIVIver.ini");

} // namespace

QString settingsFilePath()
{
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + FileName;
    // A folder of that name does not make the install portable; only a file does.
    if (QFileInfo(beside).isFile())
        return beside;
    // AppConfigLocation of an application named ve715-config without an organisation, whatever
    // name the running executable goes by (the tests and the benchmarks have their own).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ve715-config/") + FileName;
}

IniFileStatus checkSettingsFile()
{
    return checkIniFile(settingsFilePath());
}

QString readSetting(const QString &key)
{
    return readIniValue(Section, key, settingsFilePath());
}

IniFileStatus storePortSettings(const QString &portName, const QString &baudRate,
    const QString &stopBits, const QString &parity, const QString &dataBits,
    const QString &flowControl, const QString &inBufferSize, const QString &outBufferSize)
{
    // The pairs refer to the caller's strings without copying them, so the table must not outlive
    // this call.
    const std::pair<const char *, const QString &> settings[] = {
        { "par5", portName },
        { "par4", baudRate },
        { "par1", stopBits },
        { "par3", parity },
        { "par2", dataBits },
        { "par0", flowControl },
        { "InBuff", inBufferSize },
        { "OutBuff", outBufferSize },
    };
    for (const auto &[key, value] : settings) {
        const IniFileStatus status
            = writeIniValue(Section, QString::fromLatin1(key), value, settingsFilePath());
        // Earlier writes stay: if par2 fails, par5, par4, par1 and par3 are already new, while
        // par0, InBuff and OutBuff are not tried.
        if (!status.ok())
            return status;
    }
    return {};
}

} // namespace ve715
