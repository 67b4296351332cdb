/*
 * Keeps the two text streams that commands write to, each made on first use over an unbuffered
 * QFile on the process's own descriptor. setStreamDevices swaps the devices beneath them, so
 * references to the streams stay valid.
 */
#include "cli/Streams.h"

#include "cli/Terminal.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace ve715::cli {
namespace {

// Unbuffered, so that a failed write shows at the stream's own flush.
QFile &processFile(int descriptor)
{
    static QFile output;
    static QFile error;
    QFile &file = descriptor == fileno(stdout) ? output : error;
    if (!file.isOpen())
        file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return file;
}

} // namespace

QTextStream &standardOutput()
{
    // processFile runs first, so its files are constructed before the stream and destroyed after
    // it; the stream's destructor can still flush into them.
    static QTextStream stream(&processFile(fileno(stdout)));
    return stream;
}

QTextStream &standardError()
{
    static QTextStream stream(&processFile(fileno(stderr)));
    return stream;
}

void setStreamDevices(QIODevice *output, QIODevice *error)
{
    standardOutput().flush();
    standardError().flush();
    standardOutput().setDevice(output ? output : &processFile(fileno(stdout)));
    standardError().setDevice(error ? error : &processFile(fileno(stderr)));
    // A failure on the old device must not make flushOutput report one for the new.
    standardOutput().resetStatus();
    standardError().resetStatus();
}

bool standardErrorIsTerminal()
{
    if (standardError().device() != &processFile(fileno(stderr)))
        return false;
    return standardErrorIsATerminal();
}

bool flushOutput()
{
    QTextStream &stream = standardOutput();
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

} // namespace ve715::cli
