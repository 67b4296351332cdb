/*
 * Carries a signal from its handler to the event loop through a socket pair: the handler writes
 * one byte to one end, and a notifier on the other end wakes onWake(), where Qt calls are allowed
 * again.
 */
#include "cli/StopSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace ve715::cli {

#ifdef Q_OS_UNIX
namespace {

constexpr int StopSignalNumbers[] = { SIGINT, SIGTERM, SIGHUP };
volatile sig_atomic_t g_wakeSocket = -1;

extern "C" void notifyStop(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    // write() may be called in a signal handler, and the non-blocking socket keeps it from
    // waiting.
    [[maybe_unused]] const ssize_t ignored = ::write(g_wakeSocket, &number, 1);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignalNumbers)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0)
        return;
    // The socket and its notifier are in place before the handlers, so that the first signal finds
    // its way.
    g_wakeSocket = m_sockets[0];
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::onWake);
    setHandler(notifyStop);
}

StopSignals::~StopSignals()
{
    // The handlers go first, so that none writes to a closed socket.
    setHandler(SIG_DFL);
    g_wakeSocket = -1;
    delete m_notifier;
    for (const int fd : m_sockets) {
        if (fd >= 0)
            ::close(fd);
    }
}

void StopSignals::onWake()
{
    unsigned char number = 0;
    while (::read(m_sockets[1], &number, 1) == 1) {
        if (m_caught != 0)
            continue;
        // Set before the emit, so that slots already see it through caught(); later bytes are only
        // drained.
        m_caught = number;
        setHandler(SIG_DFL);
        emit stopRequested(m_caught);
    }
}
#else
// Elsewhere the system's default stays: the program ends at once.
StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
}

StopSignals::~StopSignals() = default;

void StopSignals::onWake() { }
#endif

} // namespace ve715::cli
