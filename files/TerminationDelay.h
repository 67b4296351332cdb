#pragma once

#include <memory>

namespace ve715::files {

// While it lives, a request to end the program waits (SIGINT, SIGTERM or SIGHUP on POSIX
// systems, the console's events on Windows): its default action would end the program between
// a temporary file's creation and its rename or removal, and leave it beside the file being
// saved. A request that came meanwhile takes effect when the delay ends, with the handling the
// program gave it. SIGKILL cannot wait.
class TerminationDelay {
public:
    TerminationDelay();
    ~TerminationDelay();
    TerminationDelay(const TerminationDelay &) = delete;
    TerminationDelay &operator=(const TerminationDelay &) = delete;

private:
    // What the delay changed, to be put back (TerminationDelayPosix.cpp,
    // TerminationDelayWindows.cpp).
    struct Before;
    std::unique_ptr<Before> m_before;
};

} // namespace ve715::files
