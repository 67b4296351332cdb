/*
 * Reads a file or standard input into memory up to a limit. A path must lead to a regular file,
 * judged once it is open; standard input may be a pipe and is not judged. Both then share one
 * loop, and a failure gives a reason and no bytes.
 */
#include "files/RegularFile.h"

#include "files/FileTexts.h"
#include "files/NonBlockingOpen.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>

namespace ve715::files {
namespace {

// Reads until limit + 1 bytes are in or the device ends: a pipe gives what it has at a time.
FileRead readUpTo(QFile &file, qsizetype limit)
{
    FileRead read;
    // One byte beyond the limit is enough to show that the input is too large: with a limit of 10,
    // reading stops at 11 bytes.
    while (read.bytes.size() <= limit) {
        const QByteArray chunk = file.read(limit + 1 - read.bytes.size());
        if (chunk.isEmpty())
            break;
        read.bytes += chunk;
    }
    // An empty chunk can mean the end or an error, so the error is asked for here; bytes read
    // before it are dropped.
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
#ifdef S_ISSOCK // Windows keeps no sockets among its files
    if (S_ISSOCK(mode))
        return filetexts::notRegularFile(filetexts::ASocket());
#endif
    return filetexts::notRegularFile(filetexts::SomethingElse());
}

FileRead readRegularFile(const QString &path, qsizetype limit)
{
    if (path.isEmpty())
        return { {}, filetexts::NoFileName() };
    QFile file;
    if (const QString problem = openRegularForReading(file, path); !problem.isEmpty())
        return { {}, problem };
    return readUpTo(file, limit);
}

FileRead readStandardInput(qsizetype limit)
{
    QFile input;
    // The process keeps its stdin: DontCloseHandle leaves it open when input is destroyed.
    if (!input.open(fileno(stdin), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return { {}, input.errorString() };
    return readUpTo(input, limit);
}

} // namespace ve715::files
