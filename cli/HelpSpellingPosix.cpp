/*
 * Answers no, so "/?" reaches the parser unchanged here.
 */
#include "cli/HelpSpelling.h"

namespace ve715::cli {

bool takesWindowsHelpSpelling()
{
    return false;
}

} // namespace ve715::cli
