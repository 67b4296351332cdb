#include "files/MoveWithoutReplacing.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace ve715::files {

bool moveWithoutReplacing(const QString &from, const QString &to, QString *reason)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // A new hard link fails wherever a name stands, and only then does the old name go.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    const int linkError = errno;
    // A file system without hard links: renamed while nothing stands at the name.
    struct stat there { };
    if (linkError != EEXIST && ::lstat(target.constData(), &there) != 0 && errno == ENOENT
        && ::rename(source.constData(), target.constData()) == 0)
        return true;
    if (reason)
        *reason = qt_error_string(linkError);
    return false;
}

} // namespace ve715::files
