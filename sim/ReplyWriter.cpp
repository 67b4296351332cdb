/*
 * Queues replies and writes them to a non-blocking descriptor as it takes them. send() starts the
 * work only when the queue was empty. From then on the byte timer, or in the other mode the write
 * notifier, calls writePending() until the queue is empty.
 */
#include "sim/ReplyWriter.h"

#include <cerrno>
#include <unistd.h>

namespace ve715::sim {

ReplyWriter::ReplyWriter(int fd, bool bytewise, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_bytewise(bytewise)
    , m_writable(fd, QSocketNotifier::Write)
{
    // A writable descriptor would fire the notifier without end, so it is on only while bytes
    // wait.
    m_writable.setEnabled(false);
    connect(&m_writable, &QSocketNotifier::activated, this, &ReplyWriter::writePending);
    // A precise timer never fires early, so the pause between two bytes is at least kBytePause.
    m_byteTimer.setTimerType(Qt::PreciseTimer);
    m_byteTimer.setInterval(kBytePause);
    connect(&m_byteTimer, &QTimer::timeout, this, &ReplyWriter::writePending);
}

void ReplyWriter::send(const QByteArray &bytes)
{
    if (m_stopped || bytes.isEmpty())
        return;
    const bool wasIdle = isIdle();
    m_pending += bytes;
    if (!wasIdle)
        return;
    if (m_bytewise)
        m_byteTimer.start();
    else
        writePending();
}

void ReplyWriter::stop()
{
    m_stopped = true;
    m_pending.clear();
    m_byteTimer.stop();
    m_writable.setEnabled(false);
}

void ReplyWriter::writePending()
{
    if (isIdle())
        return;
    const qsizetype chunk = m_bytewise ? 1 : m_pending.size();
    const ssize_t written = ::write(m_fd, m_pending.constData(), static_cast<size_t>(chunk));
    // A full line or an interrupted call is no failure: the bytes stay queued for the next timer
    // tick or notification.
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        stop();
        emit failed();
        return;
    }
    if (written > 0)
        m_pending.remove(0, written);
    if (isIdle()) {
        m_byteTimer.stop();
        m_writable.setEnabled(false);
    } else if (!m_bytewise) {
        m_writable.setEnabled(true);
    }
}

} // namespace ve715::sim
