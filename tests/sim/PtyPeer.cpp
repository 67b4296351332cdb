/*
 * Talks to a serial device without blocking and gathers what arrives. open() makes the line raw
 * and starts a read notifier. From then on readAvailable(), called by the notifier or in a loop by
 * readWaiting(), appends to the received bytes until the far side hangs up. send() returns once
 * everything is written or an error other than EAGAIN or EINTR occurs.
 */
#include "tests/sim/PtyPeer.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::~PtyPeer()
{
    close();
}

bool PtyPeer::open(const QString &device)
{
    close();
    m_fd
        = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings {};
    if (m_fd < 0 || ::tcgetattr(m_fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B9600);
    if (::tcsetattr(m_fd, TCSANOW, &settings) != 0)
        return false;
    m_readable = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &PtyPeer::readAvailable);
    m_clock.start();
    return true;
}

void PtyPeer::close()
{
    // The notifier has to go before the descriptor it watches is closed.
    m_readable.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void PtyPeer::send(const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(m_fd, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return;
        // A failed write counts as 0, so EAGAIN and EINTR retry from the same byte.
        done += qMax<ssize_t>(written, 0);
    }
}

void PtyPeer::readWaiting()
{
    int waiting = 0;
    while (m_fd >= 0 && !m_hungUp && ::ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0)
        readAvailable();
}

void PtyPeer::readAvailable()
{
    char buffer[4096];
    const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
    if (count > 0) {
        m_received.append(buffer, count);
        ++m_reads;
        m_lastReadMs = m_clock.elapsed();
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        // A hung-up line stays readable for ever; stop listening.
        m_hungUp = true;
        m_readable->setEnabled(false);
    }
}
