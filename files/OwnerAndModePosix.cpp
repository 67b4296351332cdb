/*
 * Copies what stat reports onto the open descriptor.
 */
#include "files/OwnerAndMode.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ve715::files {

void keepOwnerAndMode(const QString &path, QSaveFile &file)
{
    struct stat existing { };
    if (::stat(QFile::encodeName(path).constData(), &existing) != 0)
        return;
    const int handle = file.handle();
    if (handle < 0)
        return;
    // The owner goes first: fchown may clear the set-user-ID and set-group-ID bits, which fchmod
    // then sets.
    [[maybe_unused]] const int owned = ::fchown(handle, existing.st_uid, existing.st_gid);
    ::fchmod(handle, existing.st_mode & 07777);
}

} // namespace ve715::files
