/*
 * Holds back three termination signals by blocking them in the constructing thread's signal mask.
 */
#include "files/TerminationDelay.h"

#include <csignal>
#include <initializer_list>
#include <pthread.h>

namespace ve715::files {

// The signal mask before the delay.
struct TerminationDelay::Before {
    sigset_t mask;
};

TerminationDelay::TerminationDelay()
    : m_before(std::make_unique<Before>())
{
    sigset_t delayed;
    sigemptyset(&delayed);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaddset(&delayed, signal);
    pthread_sigmask(SIG_BLOCK, &delayed, &m_before->mask);
}

TerminationDelay::~TerminationDelay()
{
    // Puts back the whole earlier mask, so an inner delay's end leaves an outer delay's signals
    // blocked.
    pthread_sigmask(SIG_SETMASK, &m_before->mask, nullptr);
}

} // namespace ve715::files
