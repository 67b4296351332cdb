#pragma once

class QIODevice;
class QTextStream;

namespace ve715::cli {

// Every word of a command goes through these two streams: results to standard output,
// progress and messages to standard error. Tests point them at buffers of their own and so
// capture exactly what a command says.
QTextStream &standardOutput();
QTextStream &standardError();

// Points the streams at these devices; nullptr points a stream back at the process's own.
void setStreamDevices(QIODevice *output, QIODevice *error);

// Whether standard error is a terminal, which can overwrite its last line; never while the
// streams point elsewhere.
bool standardErrorIsTerminal();

// Writes out what standard output still holds; false when some of it could not be written
// (a full disk, a closed pipe), so that a lost result is not reported as done.
bool flushOutput();

} // namespace ve715::cli
