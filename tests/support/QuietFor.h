#pragma once

#include <QTest>

// Lets the event loop run for `ms` while the test expects nothing more to happen (no further
// command, no late notification); what came meanwhile is the test's to check after.
inline void quietFor(int ms)
{
    QTest::qWait(ms);
}
