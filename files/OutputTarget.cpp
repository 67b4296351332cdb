#include "files/OutputTarget.h"

#include "files/FileTexts.h"
#include "files/RegularFile.h"

#include <QFile>

#include <sys/stat.h>

namespace ve715::files {

QString outputTargetProblem(const QString &path)
{
    if (path.isEmpty())
        return filetexts::NoFileName();
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return notRegularReason(status.st_mode);
}

} // namespace ve715::files
