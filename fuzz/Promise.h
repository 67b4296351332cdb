#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run as a finding when a promise of the code under test does not hold: libFuzzer
// then keeps the input that broke it.
inline void require(bool holds, const char *promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
