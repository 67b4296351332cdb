/*
 * Asks the C runtime alone; TERM plays no part here.
 */
#include "cli/Terminal.h"

#include <cstdio>
#include <io.h>

namespace ve715::cli {

bool standardErrorIsATerminal()
{
    return _isatty(_fileno(stderr));
}

} // namespace ve715::cli
