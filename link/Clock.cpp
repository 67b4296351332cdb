/*
 * Reads the steady clock in milliseconds plus a shift.
 */
#include "link/Clock.h"

#include <chrono>

namespace ve715 {
namespace {

quint32 clockOffset = 0;

quint32 monotonicMs()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

quint32 clockMs()
{
    return monotonicMs() + clockOffset;
}

void setClockMsForTest(quint32 now)
{
    // The subtraction may wrap: now 5 at 10 ms stores 2^32 - 5, and adding 10 gives 5.
    clockOffset = now - monotonicMs();
}

} // namespace ve715
