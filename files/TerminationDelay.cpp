/*
 * Blocks three termination signals in the constructing thread until the object is destroyed.
 */
#include "files/TerminationDelay.h"

#include <initializer_list>
#include <pthread.h>

namespace ve715::files {

TerminationDelay::TerminationDelay()
{
    sigset_t delayed;
    sigemptyset(&delayed);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaddset(&delayed, signal);
    pthread_sigmask(SIG_BLOCK, &delayed, &m_before);
}

TerminationDelay::~TerminationDelay()
{
    // Restoring the saved mask keeps signals blocked that were blocked before.
    pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
}

} // namespace ve715::files
