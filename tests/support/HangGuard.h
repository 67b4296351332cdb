#pragma once

#include <unistd.h>

// Ends the test process (SIGALRM) when what it guards has not returned within the seconds:
// a call that blocks for ever fails the test instead of holding it until the suite's limit.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;
};
