/*
 * Judges a tty from /proc, sysfs and lock files, without ever opening it. holdersOf() joins the
 * pid of a live lock file with those found by walking the descriptors of the running processes,
 * then adds programs that are merely suspected. wouldOpen() needs only a yes or no, so it skips
 * that walk and goes through its own checks, stopping at the first that fails. Both rely on
 * lockFilePid(), and both need the resolved device path, as lock file names and descriptor links
 * are compared with it.
 */
#include "link/PortSurveyPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ve715 {
namespace {

QString programOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    // The process may have ended since /proc was listed; its name is then empty, which matches no
    // known program.
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QList<qint64> runningPids()
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        // /proc also has entries such as "sys" and "self"; only a name that is a number, such as
        // "4711", is a process.
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok)
            pids << pid;
    }
    return pids;
}

// Processes whose open descriptors name the device; those of other users stay unread.
bool holdsDevice(qint64 pid, const QString &real)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // Without QDir::System Qt leaves devices out of the listing. A folder that may not be read
    // gives an empty list, hence "does not hold".
    const QStringList entries = fds.entryList(QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.cbegin(), entries.cend(),
        [&](const QString &fd) { return QFileInfo(fds.filePath(fd)).symLinkTarget() == real; });
}

// The pid a lock file names (UUCP style: the number, perhaps padded; Qt's: its first line), in
// the folders where Qt's serial port and UUCP programs put them.
qint64 lockFilePid(const QString &real)
{
    QString name = real;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    // A file name cannot contain a slash: /dev/ttyUSB0 is looked up as LCK..ttyUSB0, /dev/pts/3 as
    // LCK..pts_3.
    name.replace(u'/', u'_');
    static const QStringList folders { QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
        QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
        QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/var/lock/lockdev"),
        QStringLiteral("/run/lock") };
    for (const QString &folder : folders) {
        QFile lock(folder + QStringLiteral("/LCK..") + name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        // Padding and the line end are trimmed, so "      4711" gives 4711; text that is no number
        // gives 0 and is passed over below.
        const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong();
        // A lock file left behind by a process that has ended does not count, and the search goes
        // on in the next folder.
        if (pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            return pid;
    }
    return 0;
}

// A tty of the kernel's tty class, by its device number; pseudo-terminal slaves (devpts),
// which sysfs does not list, count as ttys.
bool isTtyDevice(const struct stat &info, const QByteArray &path)
{
    if (!S_ISCHR(info.st_mode))
        return false;
    struct statfs filesystem { };
    constexpr long DevptsMagic = 0x1cd1;
    // Asked before sysfs, where a pseudo-terminal would find no entry and be refused.
    if (::statfs(path.constData(), &filesystem) == 0 && long(filesystem.f_type) == DevptsMagic)
        return true;
    // Device numbers are decimal here: ttyUSB0 with 188:0 leads to /sys/dev/char/188:0/subsystem,
    // a link that resolves to the tty class.
    const QString entry = QStringLiteral("/sys/dev/char/%1:%2/subsystem")
                              .arg(major(info.st_rdev))
                              .arg(minor(info.st_rdev));
    return QFileInfo(entry).canonicalFilePath() == QLatin1String("/sys/class/tty");
}

// A flock on the inode, as /proc/locks lists it: "1: FLOCK ADVISORY WRITE 4711 00:1a:42 0 EOF".
bool isFlocked(const struct stat &info)
{
    // st_dev is the file system that holds the device node, not the device itself (st_rdev). The
    // kernel writes it in hex with at least two digits, then the inode in decimal: major 0, minor
    // 26, inode 42 give "00:1a:42".
    const QByteArray inode = QStringLiteral("%1:%2:%3")
                                 .arg(major(info.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(minor(info.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(info.st_ino)
                                 .toLatin1();
    for (const QByteArray &line : currentLocks().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Counted from 0, field 1 is the lock's kind and field 5 the inode. The size check also
        // passes over the empty piece after the last line end. A waiting lock has "->" as field 1
        // and does not match, but the lock it waits for has its own line.
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5] == inode)
            return true;
    }
    return false;
}

} // namespace

QList<PortHolder> holdersOf(const QString &real)
{
    const qint64 own = QCoreApplication::applicationPid();
    QList<PortHolder> certain;
    QList<PortHolder> possible;
    // Keeps each pid once, as a program often has both a lock file and an open descriptor, and
    // leaves this process out.
    const auto addCertain = [&](qint64 pid) {
        if (pid == own
            || std::any_of(certain.cbegin(), certain.cend(),
                [pid](const PortHolder &holder) { return holder.pid == pid; }))
            return;
        certain.append({ pid, programOf(pid), true });
    };
    // Gives pid 0 when there is no live lock file; that entry is taken out again after the loop.
    addCertain(lockFilePid(real));
    for (const qint64 pid : runningPids()) {
        if (holdsDevice(pid, real)) {
            addCertain(pid);
            // A suspect seen to hold the device is certain, so it must not be added as a possible
            // holder too.
            continue;
        }
        const QString program = programOf(pid);
        if (program == u"ModemManager" || program == u"brltty")
            possible.append({ pid, program, false });
    }
    certain.removeIf([](const PortHolder &holder) { return holder.pid == 0; });
    return certain + possible;
}

bool wouldOpen(const QString &device)
{
    const QString real = realPath(device);
    const QByteArray path = QFile::encodeName(real);
    struct stat info { };
    // stat() comes first, as it fills `info` for the tty check and for isFlocked().
    if (::stat(path.constData(), &info) != 0 || !isTtyDevice(info, path))
        return false;
    if (::access(path.constData(), R_OK | W_OK) != 0)
        return false;
    // A live lock file settles it without a look at /proc/locks. Unlike in holdersOf(), this
    // process's own lock counts as well.
    return lockFilePid(real) == 0 && !isFlocked(info);
}

} // namespace ve715
