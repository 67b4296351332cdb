/*
 * Judges a link by the effective user id, against the owners that lstat and stat report.
 */
#include "files/FileTexts.h"
#include "files/OwnLink.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ve715::files {

QString foreignLinkProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link { };
    // A path that lstat cannot read counts as no link, so a new name passes.
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return {};
    struct stat target { };
    if (link.st_uid != ::geteuid() || ::stat(name.constData(), &target) != 0
        || target.st_uid != ::geteuid())
        return filetexts::ForeignLink();
    return {};
}

} // namespace ve715::files
