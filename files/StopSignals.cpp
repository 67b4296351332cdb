/*
 * Passes on the first stop signal only, restoring default handling before emitting it.
 */
#include "files/StopSignals.h"

namespace ve715::files {

void StopSignals::onStop(int signal)
{
    if (m_caught != 0)
        return;
    m_caught = signal;
    restoreDefaults();
    emit stopRequested(signal);
}

} // namespace ve715::files
