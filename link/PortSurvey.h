#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ve715 {

// A program that holds a serial device, or that may: ModemManager and brltty open serial
// ports they find, and /proc may not show whose descriptors they are.
struct PortHolder {
    qint64 pid = 0;
    QString program; // from /proc/PID/comm
    bool certain = true;
};

// What can be learnt of a device without opening it: opening asserts DTR, which resets some
// devices and can wake a tracker's setup mode.
struct DeviceState {
    bool present = false;
    bool denied = false; // the user may not read and write it (access(2))
    QString owner;       // the device file's owner and group, e.g. root and dialout
    QString group;
    QString mode;              // its type and permissions as ls shows them: "crw-rw----"
    QList<PortHolder> holders; // certain ones first; only others than this process
    bool inUse() const;        // a certain holder was found
};

// Looks at the device: stat(2), access(2), lock files named LCK..name in Qt's and the UUCP
// lock folders, the /proc/*/fd entries this user may read, and a running ModemManager or
// brltty.
DeviceState surveyDevice(const QString &device);

// Whether the device would open, learnt without opening it and without looking for its
// holders (the start-up probe, the two-second listing): on Linux a character device of the tty
// class (its /sys/dev/char entry; a pseudo-terminal, which sysfs does not list, counts too)
// that access(2) lets the user read and write, with no live lock file in Qt's or the UUCP lock
// folders and no flock on its inode in /proc/locks. Elsewhere: it is present.
bool wouldOpen(const QString &device);

// While one lives, wouldOpen() reads /proc/locks once, at its first need, and answers every
// device from that reading (snapshots inside it share it): the port list's looks judge all their
// devices at once. The kernel builds the file anew at each read, which on some systems takes tens
// of milliseconds, most of it waiting for the other processors.
class LocksSnapshot {
public:
    enum class Reading {
        Current, // /proc/locks as it is
        NoneYet, // no flock is known yet: the judgement before the window's first map, which the
                 // port list's look right after that map makes whole
    };

    explicit LocksSnapshot(Reading reading = Reading::Current);
    ~LocksSnapshot();
    LocksSnapshot(const LocksSnapshot &) = delete;
    LocksSnapshot &operator=(const LocksSnapshot &) = delete;

private:
    std::optional<QByteArray> m_locks; // held by the outermost snapshot only
    friend QByteArray currentLocks();
};

} // namespace ve715
