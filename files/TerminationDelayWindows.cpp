#include "files/TerminationDelay.h"

#include <condition_variable>
#include <mutex>
#include <windows.h>

namespace ve715::files {
namespace {

// The console calls its handlers on a thread of its own, the one registered last first. While
// a delay lives, the first is this one: it holds the event until every delay has ended and
// then passes it on (returning FALSE) to the program's handler or the system's.
std::mutex g_lock;
std::condition_variable g_ended;
int g_delays = 0;

BOOL WINAPI holdUntilTheDelayEnds(DWORD)
{
    std::unique_lock<std::mutex> lock(g_lock);
    g_ended.wait(lock, [] { return g_delays == 0; });
    return FALSE;
}

} // namespace

struct TerminationDelay::Before { };

TerminationDelay::TerminationDelay()
{
    const std::lock_guard<std::mutex> lock(g_lock);
    if (g_delays++ == 0)
        ::SetConsoleCtrlHandler(holdUntilTheDelayEnds, TRUE);
}

TerminationDelay::~TerminationDelay()
{
    bool last = false;
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        last = --g_delays == 0;
    }
    if (!last)
        return;
    g_ended.notify_all();
    ::SetConsoleCtrlHandler(holdUntilTheDelayEnds, FALSE);
}

} // namespace ve715::files
