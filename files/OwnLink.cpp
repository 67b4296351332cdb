/*
 * Refuses a symbolic link after two looks at one name: lstat for the link's own owner, stat for
 * its target's.
 */
#include "files/OwnLink.h"

#include "files/FileTexts.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ve715::files {

QString foreignLinkProblem([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat link { };
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return {};
    struct stat target { };
    // A link to nothing is refused too: stat fails on it.
    if (link.st_uid != ::geteuid() || ::stat(name.constData(), &target) != 0
        || target.st_uid != ::geteuid())
        return filetexts::ForeignLink();
#endif
    return {};
}

} // namespace ve715::files
