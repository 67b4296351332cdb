#pragma once

#include <QtGlobal>

namespace ve715 {

// Returns at the first check at which more than `ms` milliseconds have passed on the 32-bit
// clock, dispatching every pending event meanwhile (clicks, receive notifications, repaints,
// other waits nested in their handlers). Between events it sleeps until the next event or the
// deadline; a handler that takes longer ends the wait correspondingly later.
void WaitMs(qint32 ms);

} // namespace ve715
