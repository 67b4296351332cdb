#pragma once

#include <QString>

namespace ve715 {

// The folder of what the tool keeps for the user between runs but that is no setting: the
// lasting serial log and the backups of trackers. $XDG_STATE_HOME/ve715-config, else
// ~/.local/state/ve715-config on Linux; the application's local data folder elsewhere; and a
// folder "state" beside the executable in a portable install (where ZIVIver.ini lies beside
// it). Formed anew for every use; not created here.
QString stateFolderPath();
// Where the backups of trackers are kept: "backups" in the state folder.
QString backupFolderPath();
// Whether the file's real path (links resolved, its folder's when it does not exist yet) lies
// in the backups folder: backups open as copies and are never written over.
bool liesInBackupFolder(const QString &path);

} // namespace ve715
