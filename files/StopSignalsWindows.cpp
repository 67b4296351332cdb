#include "files/StopSignals.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <windows.h>

namespace ve715::files {
namespace {

// The console calls its handlers on a thread of its own: the handler only posts the request
// to the StopSignals' thread, under a lock that its destructor takes too.
std::mutex g_lock;
std::condition_variable g_ended;
StopSignals *g_stopSignals = nullptr;

// Closing the console, logging off and shutting down end the process as soon as the handler
// returns; it waits (at most as long as the system allows) until the stop has run its course.
constexpr auto StopTimeAllowed = std::chrono::milliseconds(4500);

BOOL WINAPI onConsoleEvent(DWORD event)
{
    const bool endsOnReturn
        = event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    const int signal = endsOnReturn ? SIGTERM : SIGINT;
    std::unique_lock<std::mutex> lock(g_lock);
    if (!g_stopSignals)
        return FALSE; // the next handler, in the end the system's: the program ends
    QMetaObject::invokeMethod(g_stopSignals, "onStop", Qt::QueuedConnection, Q_ARG(int, signal));
    if (endsOnReturn)
        g_ended.wait_for(lock, StopTimeAllowed, [] { return g_stopSignals == nullptr; });
    return TRUE;
}

} // namespace

struct StopSignals::Bridge { };

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_stopSignals = this;
    }
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopSignals::~StopSignals()
{
    restoreDefaults();
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_stopSignals = nullptr;
    }
    g_ended.notify_all();
}

void StopSignals::restoreDefaults()
{
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

} // namespace ve715::files
