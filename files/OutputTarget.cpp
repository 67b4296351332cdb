#include "files/OutputTarget.h"

#include "files/FileTexts.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace ve715::files {
namespace {

bool exists(const QString &path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

// The outermost folder of the path that is not there, as the path spells it; empty when the
// file's own folder exists.
QString missingFolder(const QString &path)
{
    QString missing;
    for (QString folder = QFileInfo(path).path(); !exists(folder);) {
        missing = folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return QDir::toNativeSeparators(missing);
}

} // namespace

QString outputTargetProblem(const QString &path)
{
    if (path.isEmpty())
        return filetexts::NoFileName();
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            if (const QString folder = missingFolder(path); !folder.isEmpty())
                return filetexts::folderMissing(folder);
            // A link to nothing: saving would make a file wherever it points.
            if (QFileInfo(path).isSymLink())
                return filetexts::DanglingLink();
        }
        return {};
    }
    return notRegularReason(status.st_mode);
}

} // namespace ve715::files
