/*
 * Carries a signal from its handler into the Qt event loop through a socket pair. The handler
 * writes to one end, and a notifier on the other end calls quit(). Both share the global
 * descriptor, so it is set before the handlers are installed.
 */
#include "sim/QuitOnSignal.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ve715::sim {

namespace {

constexpr int kSignals[] = { SIGINT, SIGTERM, SIGHUP };
int g_wakeSocket = -1;

extern "C" void wakeEventLoop(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_wakeSocket, &byte, 1);
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_sockets) != 0)
        return;
    g_wakeSocket = m_sockets[0];
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // Takes the byte out, as the notifier would otherwise fire again for the same data.
        [[maybe_unused]] const ssize_t ignored = ::read(m_sockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action { };
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    // The default actions come back first, so no handler runs once the sockets are closed.
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    g_wakeSocket = -1;
    delete m_notifier;
    for (const int fd : m_sockets) {
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace ve715::sim
