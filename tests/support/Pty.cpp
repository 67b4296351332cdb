/*
 * Opens a non-blocking pseudo-terminal pair, where bytes written to the master arrive as input on
 * the slave path and bytes sent there are read back from the master.
 */
#include "tests/support/Pty.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

Pty::Pty()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return;
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

Pty::~Pty()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void Pty::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        // A full buffer also ends up here, because the master does not block; the remaining bytes
        // are dropped.
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray Pty::readSent()
{
    QByteArray sent;
    char buffer[4096];
    ssize_t n;
    // With nothing waiting, read() gives -1 at once, so an idle line returns empty.
    while ((n = ::read(m_master, buffer, sizeof buffer)) > 0)
        sent.append(buffer, n);
    return sent;
}

termios Pty::lineSettings() const
{
    termios settings {};
    ::tcgetattr(m_slave, &settings);
    return settings;
}

void Pty::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    // The destructor calls this again after an earlier close; -1 keeps it from closing a reused
    // descriptor.
    m_master = -1;
}
