#pragma once

#include <QString>

class QFile;

namespace ve715::files {

// Opens path for reading in a way that cannot wait (a FIFO's plain open waits for a writer)
// and judges what was opened, not what the path named before: the reason it is no regular
// file, or why it cannot be opened; empty when file is open on a regular file. One for each
// platform: NonBlockingOpenPosix.cpp, NonBlockingOpenWindows.cpp.
QString openRegularForReading(QFile &file, const QString &path);

} // namespace ve715::files
