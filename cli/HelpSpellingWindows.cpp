/*
 * Answers yes, which turns on "-?" and "/?" as help.
 */
#include "cli/HelpSpelling.h"

namespace ve715::cli {

bool takesWindowsHelpSpelling()
{
    return true;
}

} // namespace ve715::cli
