#pragma once

#include <QDateTime>
#include <QString>

namespace ve715 {

class FieldValues;

// Backups of trackers: what a tracker held when it was read, kept as a configuration file in
// a folder of its own, one file a read, named by when (local time, to the millisecond), the
// callsign, the SSID and the device it came from:
//
//   20261225-153146-123-DL1ABC-9-TTYUSB0.ve715
//
// Several programs may keep backups in the same folder at once (a fleet written from a
// script): a name is claimed by creating the file exclusively, and a name already taken gets
// a numeric suffix ("..._2.ve715"). The newest KeptBackups stay; older ones go, and nothing
// in the folder that is not named as a backup is ever removed.

inline constexpr int KeptBackups = 500;

// A name part: letters in upper case, digits kept, any run of other characters one "-", and
// none at either end ("dl1abc " gives "DL1ABC", "/dev/pts/3" with its "/dev/" dropped "PTS-3").
QString backupNamePart(const QString &text);
QString backupFileName(
    const QDateTime &when, const QString &callsign, const QString &ssid, const QString &device);
// Whether a file name is one that backups are given, suffix included.
bool isBackupFileName(const QString &fileName);

struct BackupSave {
    QString path;  // of the backup kept; empty when none could be
    QString error; // the warning that says why not, naming the folder or the file
};
// Keeps `tracker` (values and version text) as a new backup in `folder`, made when missing,
// then prunes the folder to the newest KeptBackups.
BackupSave saveBackup(const QString &folder, const FieldValues &tracker, const QString &device,
    const QDateTime &when = QDateTime::currentDateTime());

// Removes the oldest backups, by the time in their names, beyond the newest `keep`, under a
// lock on the folder; while another program holds it nothing is removed (that one is
// pruning). Files named otherwise stay.
void pruneBackups(const QString &folder, int keep);

} // namespace ve715
