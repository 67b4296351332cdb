#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace ve715::files {

// The bytes read from a file, or why none were.
struct FileRead {
    QByteArray bytes;
    QString error; // the reason, without the path; empty when read

    bool ok() const { return error.isEmpty(); }
};

// What a file mode of stat(2) says stands at a path that is no regular file, as a reason:
// "it is a FIFO, not a regular file". Empty for a regular file.
QString notRegularReason(mode_t mode);

// Reads a regular file (a symbolic link to one is followed), at most limit + 1 bytes, so that
// the caller tells a file at its limit from a larger one. Anything else is refused before a
// byte is read: the file is opened without blocking and judged on what was opened, so that
// neither a FIFO (whose open waits for a writer) nor a device, nor one swapped in between,
// can hold the caller.
FileRead readRegularFile(const QString &path, qsizetype limit);

// Reads standard input to its end, at most limit + 1 bytes.
FileRead readStandardInput(qsizetype limit);

} // namespace ve715::files
