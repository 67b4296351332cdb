#include "files/RegularFile.h"

#include "files/FileTexts.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ve715::files {
namespace {

// Reads until limit + 1 bytes are in or the device ends: a pipe gives what it has at a time.
FileRead readUpTo(QFile &file, qsizetype limit)
{
    FileRead read;
    while (read.bytes.size() <= limit) {
        const QByteArray chunk = file.read(limit + 1 - read.bytes.size());
        if (chunk.isEmpty())
            break;
        read.bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        return { {}, file.errorString() };
    return read;
}

} // namespace

QString notRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return filetexts::notRegularFile(filetexts::AFolder());
    if (S_ISFIFO(mode))
        return filetexts::notRegularFile(filetexts::AFifo());
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return filetexts::notRegularFile(filetexts::ADevice());
    if (S_ISSOCK(mode))
        return filetexts::notRegularFile(filetexts::ASocket());
    return filetexts::notRegularFile(filetexts::SomethingElse());
}

FileRead readRegularFile(const QString &path, qsizetype limit)
{
    if (path.isEmpty())
        return { {}, filetexts::NoFileName() };
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return { {}, qt_error_string(errno) };
    QFile file;
    // The file owns the descriptor from here and closes it whatever happens.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return { {}, file.errorString() };
    }
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        return { {}, qt_error_string(errno) };
    if (const QString reason = notRegularReason(status.st_mode); !reason.isEmpty())
        return { {}, reason };
    return readUpTo(file, limit);
}

FileRead readStandardInput(qsizetype limit)
{
    QFile input;
    if (!input.open(fileno(stdin), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return { {}, input.errorString() };
    return readUpTo(input, limit);
}

} // namespace ve715::files
