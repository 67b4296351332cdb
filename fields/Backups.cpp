#include "fields/Backups.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>

namespace ve715 {

namespace {

const QString Extension = QStringLiteral(".ve715");

QString lockPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral(".lock"));
}

// The name with its numeric suffix: the second file of a name is "..._2.ve715".
QString withSuffix(const QString &fileName, int number)
{
    if (number == 1)
        return fileName;
    return fileName.chopped(Extension.size()) + u'_' + QString::number(number) + Extension;
}

// A name claimed by a new empty file of its own, or why none could be.
QString claimName(const QDir &folder, const QString &fileName, QString *error)
{
    for (int number = 1;; ++number) {
        const QString path = folder.filePath(withSuffix(fileName, number));
        QFile claim(path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFileInfo::exists(path)) {
            *error = fieldtexts::cannotSave(path, claim.errorString());
            return {};
        }
    }
}

} // namespace

QString backupNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text.toUpper()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            part += c;
        else if (!part.endsWith(u'-'))
            part += u'-';
    }
    while (part.startsWith(u'-'))
        part.remove(0, 1);
    while (part.endsWith(u'-'))
        part.chop(1);
    return part;
}

QString backupFileName(
    const QDateTime &when, const QString &callsign, const QString &ssid, const QString &device)
{
    // Every device of a Unix system lies in /dev: it would begin every name.
    const QString devFolder = QStringLiteral("/dev/");
    const QString deviceName = device.startsWith(devFolder) ? device.mid(devFolder.size()) : device;
    return QStringLiteral("%1-%2-%3-%4%5")
        .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")), backupNamePart(callsign),
            backupNamePart(ssid), backupNamePart(deviceName), Extension);
}

bool isBackupFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9]{8}-[0-9]{6}-[0-9]{3}-[A-Z0-9-]*-[A-Z0-9-]*-[A-Z0-9-]*(_[0-9]+)?\\.ve715$"));
    return pattern.match(fileName).hasMatch();
}

BackupSave saveBackup(
    const QString &folder, const FieldValues &tracker, const QString &device, const QDateTime &when)
{
    if (!QDir().mkpath(folder))
        return { {}, fieldtexts::backupNotKept(fieldtexts::folderNotMade(folder)) };
    QString error;
    const QString path = claimName(QDir(folder),
        backupFileName(when, tracker.text(Field::Callsign), tracker.text(Field::Ssid), device),
        &error);
    if (path.isEmpty())
        return { {}, fieldtexts::backupNotKept(error) };
    // The claimed empty file is replaced whole, or goes again.
    if (!saveConfigFile(path, tracker, tracker.versionText(), &error)) {
        QFile::remove(path);
        return { {}, fieldtexts::backupNotKept(error) };
    }
    pruneBackups(folder, KeptBackups);
    return { path, {} };
}

void pruneBackups(const QString &folder, int keep)
{
    // Never waited for: a write's commands are due. The program that holds it prunes now, and
    // a backup it does not see yet is counted by the next one.
    QLockFile lock(lockPath(folder));
    if (!lock.tryLock(0))
        return;
    QDir dir(folder);
    QStringList backups;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (isBackupFileName(name))
            backups << name;
    if (backups.size() <= keep)
        return;
    // The time leads every name, so the names sort oldest first.
    std::sort(backups.begin(), backups.end());
    for (qsizetype i = 0; i < backups.size() - keep; ++i)
        dir.remove(backups[i]);
}

} // namespace ve715
