#include "files/StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ve715::files {
namespace {

constexpr int StopSignalNumbers[] = { SIGINT, SIGTERM, SIGHUP };

// The socket the handler writes to, -1 while no StopSignals lives.
volatile sig_atomic_t g_wakeSocket = -1;

extern "C" void notifyStop(int signal)
{
    // The code the signal interrupted may read errno right after; write(2) may change it.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The socket does not block: a burst of signals that fills it loses only the bytes after
    // the first, which nobody reads anyway, instead of stopping the program in its handler.
    [[maybe_unused]] const ssize_t ignored = ::write(g_wakeSocket, &number, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Reads and writes of files the signal interrupts carry on instead of failing with EINTR;
    // the event loop's wait returns all the same and finds the socket readable.
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignalNumbers)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

// A socket pair: the handler writes a signal's number to one end, the event loop reads the
// other.
struct StopSignals::Bridge {
    int sockets[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> notifier;

    ~Bridge()
    {
        notifier.reset();
        for (const int fd : sockets) {
            if (fd >= 0)
                ::close(fd);
        }
    }
};

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
    , m_bridge(std::make_unique<Bridge>())
{
    int *sockets = m_bridge->sockets;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
        return;
    g_wakeSocket = sockets[0];
    m_bridge->notifier = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
    connect(m_bridge->notifier.get(), &QSocketNotifier::activated, this, [this, sockets] {
        unsigned char number = 0;
        while (::read(sockets[1], &number, 1) == 1)
            onStop(number);
    });
    setHandler(notifyStop);
}

StopSignals::~StopSignals()
{
    restoreDefaults();
    g_wakeSocket = -1;
}

void StopSignals::restoreDefaults()
{
    setHandler(SIG_DFL);
}

} // namespace ve715::files
