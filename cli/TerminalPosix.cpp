/*
 * Both tests must hold; an unset TERM reads as empty and passes.
 */
#include "cli/Terminal.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace ve715::cli {

bool standardErrorIsATerminal()
{
    return ::isatty(STDERR_FILENO) && qgetenv("TERM") != "dumb";
}

} // namespace ve715::cli
