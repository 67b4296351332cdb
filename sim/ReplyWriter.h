#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>

namespace ve715::sim {

// Writes the tracker's replies to the pseudo-terminal's master without ever blocking:
// what the line does not take at once waits for the descriptor to become writable. In
// bytewise mode every byte goes out on its own, a short pause after the one before.
class ReplyWriter : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kBytePause { 2 };

    ReplyWriter(int fd, bool bytewise, QObject *parent = nullptr);

    void send(const QByteArray &bytes);
    bool isIdle() const { return m_pending.isEmpty(); }
    // Drops what is still queued and writes nothing more; call before the descriptor closes.
    void stop();

signals:
    // The descriptor refused a write for another reason than being full.
    void failed();

private:
    void writePending();

    int m_fd;
    bool m_bytewise;
    bool m_stopped = false;
    QByteArray m_pending;
    QSocketNotifier m_writable;
    QTimer m_byteTimer;
};

} // namespace ve715::sim
