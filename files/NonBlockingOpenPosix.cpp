#include "files/NonBlockingOpen.h"
#include "files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ve715::files {

QString openRegularForReading(QFile &file, const QString &path)
{
    // A tty given as a file is refused after the open: it must not become this process's
    // controlling terminal meanwhile.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return qt_error_string(errno);
    // The file owns the descriptor from here and closes it whatever happens.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        return qt_error_string(errno);
    return notRegularReason(status.st_mode);
}

} // namespace ve715::files
