#pragma once

#include <signal.h>

namespace ve715::files {

// While it lives, a SIGINT, SIGTERM or SIGHUP waits: its default action would end the
// program between a temporary file's creation and its rename or removal, and leave it beside
// the file being saved. A signal that came meanwhile takes effect when the delay ends, with
// the handling the program gave it. SIGKILL cannot wait.
class TerminationDelay {
public:
    TerminationDelay();
    ~TerminationDelay();
    TerminationDelay(const TerminationDelay &) = delete;
    TerminationDelay &operator=(const TerminationDelay &) = delete;

private:
    sigset_t m_before;
};

} // namespace ve715::files
