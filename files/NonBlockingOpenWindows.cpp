#include "files/NonBlockingOpen.h"
#include "files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace ve715::files {

// Windows keeps no FIFOs among the files: an open by name does not wait. What it opened may
// still be a device ("COM1", "CON") or a pipe, which the descriptor's mode tells.
QString openRegularForReading(QFile &file, const QString &path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    struct _stat64 status { };
    if (::_fstat64(file.handle(), &status) != 0)
        return qt_error_string(errno);
    return notRegularReason(status.st_mode);
}

} // namespace ve715::files
