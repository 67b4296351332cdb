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
// script): a backup is written whole under a hidden name first and then renamed to its own
// without replacing any file, a name already taken getting a numeric suffix ("..._2.ve715"),
// so a backup is complete or absent. The newest KeptBackups stay: which are the newest says a
// sequence number that each backup gets under the folder's lock (".sequence"), not the clock
// in its name, which may have been set ahead; backups made before the sequence count by
// their files' modification times, as older than every numbered one. The backup just made
// never goes, and nothing in the folder that is not named as a backup is ever removed.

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

// Removes the oldest backups, in the order they were made, beyond the newest `keep`, under a
// lock on the folder; while another program holds it nothing is removed (that one is
// pruning). Files named otherwise stay.
void pruneBackups(const QString &folder, int keep);

} // namespace ve715
