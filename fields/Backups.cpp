#include "fields/Backups.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTexts.h"
#include "files/MoveWithoutReplacing.h"
#include "files/OwnLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace ve715 {

namespace {

const QString Extension = QStringLiteral(".ve715");
// How long a backup waits for another program's pruning to number it.
constexpr int LockWaitMs = 2000;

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

// The order in which backups were made: "NUMBER NAME" lines, kept in the folder and changed
// only under its lock.
QString sequencePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral(".sequence"));
}

QMap<QString, qint64> readSequence(const QString &folder)
{
    QMap<QString, qint64> numbers;
    QFile file(sequencePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return numbers;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        bool ok = false;
        const qint64 number = line.left(blank).toLongLong(&ok);
        if (blank > 0 && ok)
            numbers.insert(QString::fromUtf8(line.mid(blank + 1)), number);
    }
    return numbers;
}

void writeSequence(const QString &folder, const QMap<QString, qint64> &numbers)
{
    QSaveFile file(sequencePath(folder));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        file.write(QByteArray::number(it.value()) + ' ' + it.key().toUtf8() + '\n');
    file.commit();
}

// The finished file takes the first free name: a move that never replaces or follows what
// stands at a name, so a backup is there whole or not at all, and two programs never take the
// same name.
QString placeUnderFreeName(
    const QString &written, const QDir &folder, const QString &fileName, QString *error)
{
    for (int number = 1;; ++number) {
        const QString path = folder.filePath(withSuffix(fileName, number));
        QString reason;
        if (files::moveWithoutReplacing(written, path, &reason))
            return path;
        // Whatever stands at the name, a link to nothing too, sends the backup to the next.
        if (const QFileInfo there(path); !there.exists() && !there.isSymLink()) {
            *error = fieldtexts::cannotSave(path, reason);
            QFile::remove(written);
            return {};
        }
    }
}

// Oldest first: those made before the sequence by their files' modification times, then the
// others by their numbers.
QStringList backupsOldestFirst(const QDir &dir, const QMap<QString, qint64> &numbers)
{
    // Each backup's place is found once: a file's time costs a stat.
    std::vector<std::pair<std::pair<int, qint64>, QString>> placed;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!isBackupFileName(name))
            continue;
        const auto number = numbers.constFind(name);
        placed.push_back({ number == numbers.cend()
                ? std::pair { 0, QFileInfo(dir.filePath(name)).lastModified().toMSecsSinceEpoch() }
                : std::pair { 1, *number },
            name });
    }
    std::stable_sort(placed.begin(), placed.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList backups;
    for (const auto &backup : placed)
        backups << backup.second;
    return backups;
}

// What a program killed while writing a backup left: its hidden partial file, once that
// program is gone (known where /proc shows the running programs).
void removeAbandonedPartials(QDir &dir, const QStringList &names)
{
    if (!QFileInfo::exists(QStringLiteral("/proc/self")))
        return;
    static const QRegularExpression partial(
        QStringLiteral("^\\.partial-([0-9]+)-[0-9a-f]+\\.ve715$"));
    for (const QString &name : names) {
        const QRegularExpressionMatch match = partial.match(name);
        if (match.hasMatch() && !QFileInfo::exists(QStringLiteral("/proc/") + match.captured(1)))
            dir.remove(name);
    }
}

// Under the folder's lock: `justMade`, when given, takes the sequence's next number; the
// oldest backups beyond the newest `keep` go, but never `justMade`; the sequence forgets the
// names that are gone. The sequence is read once and written once, when it changed.
void numberAndPrune(const QString &folder, int keep, const QString &justMade)
{
    QDir dir(folder);
    QMap<QString, qint64> numbers = readSequence(folder);
    const qsizetype before = numbers.size();
    if (!justMade.isEmpty()) {
        qint64 next = 1;
        for (const qint64 number : std::as_const(numbers))
            next = std::max(next, number + 1);
        numbers.insert(justMade, next);
    }
    QStringList backups = backupsOldestFirst(dir, numbers);
    backups.removeAll(justMade);
    const qsizetype excess = backups.size() + (justMade.isEmpty() ? 0 : 1) - keep;
    for (qsizetype i = 0; i < excess; ++i)
        dir.remove(backups[i]);
    const QStringList present = dir.entryList(QDir::Files | QDir::Hidden);
    removeAbandonedPartials(dir, present);
    numbers.removeIf([&present](const auto &entry) { return !present.contains(entry.key()); });
    if (!justMade.isEmpty() || numbers.size() != before)
        writeSequence(folder, numbers);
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
    if (const QString problem = files::foreignLinkProblem(folder); !problem.isEmpty())
        return { {}, fieldtexts::backupNotKept(fieldtexts::folderNotUsed(folder, problem)) };
    if (!QDir().mkpath(folder))
        return { {}, fieldtexts::backupNotKept(fieldtexts::folderNotMade(folder)) };
    QString error;
    // Written whole under a name no backup has, then given its own: a program killed on the
    // way leaves no empty or half backup.
    const QString written = QDir(folder).filePath(
        QStringLiteral(".partial-%1-%2.ve715")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    if (!saveConfigFile(written, tracker, tracker.versionText(), &error)) {
        QFile::remove(written);
        return { {}, fieldtexts::backupNotKept(error) };
    }
    // Waited for a little: the number says which backups are the newest.
    QLockFile lock(lockPath(folder));
    const bool locked = lock.tryLock(LockWaitMs);
    const QString path = placeUnderFreeName(written, QDir(folder),
        backupFileName(when, tracker.text(Field::Callsign), tracker.text(Field::Ssid), device),
        &error);
    if (path.isEmpty())
        return { {}, fieldtexts::backupNotKept(error) };
    if (locked)
        numberAndPrune(folder, KeptBackups, QFileInfo(path).fileName());
    return { path, {} };
}

void pruneBackups(const QString &folder, int keep)
{
    // Never waited for: a write's commands are due. The program that holds it prunes now, and
    // a backup it does not see yet is counted by the next one.
    if (!files::foreignLinkProblem(folder).isEmpty())
        return;
    QLockFile lock(lockPath(folder));
    if (!lock.tryLock(0))
        return;
    numberAndPrune(folder, keep, {});
}

} // namespace ve715
