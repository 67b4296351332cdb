/*
 * Answers true without opening any connection or reading the environment.
 */
#include "app/DisplayCheck.h"

namespace ve715 {

bool displayReachable()
{
    return true;
}

} // namespace ve715
