#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

// The tool's end of the line in the simulator's tests: opens the slave device as the tool's
// serial port does (raw, not blocking) and keeps everything that arrives.
class PtyPeer : public QObject {
    Q_OBJECT

public:
    ~PtyPeer() override;

    bool open(const QString &device);
    void close();
    void send(const QByteArray &bytes);

    QByteArray received() const { return m_received; }
    // Reads what the line holds now, without waiting for the event loop to notice it.
    void readWaiting();
    // How many reads the received bytes took, and when the last one came (ms since open).
    int readCount() const { return m_reads; }
    qint64 lastReadMs() const { return m_lastReadMs; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }
    // The far side closed the line.
    bool hungUp() const { return m_hungUp; }

private:
    void readAvailable();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_readable;
    QElapsedTimer m_clock;
    QByteArray m_received;
    int m_reads = 0;
    qint64 m_lastReadMs = 0;
    bool m_hungUp = false;
};
