#pragma once

#include "link/Link.h"

#include <QByteArray>
#include <QString>

class QSerialPort;

namespace ve715 {

// The tool's one serial line to the tracker, a serial port. Only startLink() and the start-up
// probe change its configuration.
class SerialLink : public Link {
    Q_OBJECT

public:
    explicit SerialLink(QObject *parent = nullptr);
    ~SerialLink() override;

    bool open() override;
    // Writes what was queued first (for at most 500 ms), so the last command really leaves;
    // no event is dispatched meanwhile.
    void close() override;
    bool isOpen() const override;
    void send(const QByteArray &bytes) override;
    // The bytes are the same in either input mode.
    QByteArray takeReceived() override;
    void discardReceived() override;

private:
    bool openPort();
    bool failBusy();
    void writeQueuedBytes();
    void recordDropped();
    void onReadyRead();
    void onErrorOccurred(int error);

    QSerialPort *m_port = nullptr;
    bool m_closingLostPort = false;
};

} // namespace ve715
