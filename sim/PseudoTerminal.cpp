/*
 * Creates a pseudo-terminal pair, makes both ends raw and holds both descriptors. open() takes its
 * steps in a fixed order and undoes them all at the first failure. close() serves open(), the
 * destructor and outside callers, and may be repeated because each descriptor is set to -1.
 */
#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace ve715::sim {

namespace {

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(
        QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool makeRaw(int fd)
{
    termios settings {};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

// Children that the tracker's user starts (a test's tool process) must not hold the line.
bool closeOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0;
}

bool nonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(QString *error)
{
    // A second open() gives up the old pair first, so its descriptors do not leak.
    close();
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        *error = systemError("cannot create a pseudo-terminal");
        return false;
    }
    const char *name = nullptr;
    // The slave can be opened only after grantpt() and unlockpt() have succeeded on the master.
    if (!closeOnExec(m_master) || !nonBlocking(m_master) || ::grantpt(m_master) != 0
        || ::unlockpt(m_master) != 0 || (name = ::ptsname(m_master)) == nullptr) {
        *error = systemError("cannot prepare the pseudo-terminal");
        // Comes after the message is built, because closing may change the errno it reports.
        close();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // O_NOCTTY keeps the line from becoming the process's controlling terminal.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0 || !makeRaw(m_slave) || !makeRaw(m_master)) {
        *error = systemError("cannot open the pseudo-terminal's slave side");
        close();
        return false;
    }
    return true;
}

void PseudoTerminal::close()
{
    for (int *fd : { &m_slave, &m_master }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    m_slavePath.clear();
}

} // namespace ve715::sim
