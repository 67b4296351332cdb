#pragma once

#include <QtGlobal>

namespace ve715 {

// Milliseconds of the monotonic clock truncated to 32 bits: the count wraps to 0 after
// 2^32 ms, and an elapsed time is the unsigned 32-bit difference of two readings.
quint32 clockMs();

// Test hook: shifts the clock so that it reads `now` at this moment, e.g. just before 2^31 or
// 2^32, and keeps counting from there.
void setClockMsForTest(quint32 now);

} // namespace ve715
