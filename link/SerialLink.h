#pragma once

#include "link/IniFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

namespace ve715 {

// Why an open failed, or why an open link was lost.
enum class LinkError {
    None,
    NoSuchPort,       // the port number maps to no device
    SettingsUnusable, // the settings file cannot be read, so no port number is mapped
    Busy,             // another program holds the port
    PermissionDenied, // the user may not use the device
    AlreadyOpen,      // the link is open already
    NotAccepted,      // a configuration item the port does not accept
    Lost,             // the device went away while open (cable pulled)
    Other,
};

// Which way bytes went over the link.
enum class LinkDirection { Sent, Received };

// The tool's one serial line to the tracker. It keeps its configuration across closing
// and reopening; only START and the start-up probe change it. Everything happens on the
// thread that created it, and the receive notification is delivered there.
class SerialLink : public QObject {
    Q_OBJECT

public:
    enum class InputMode { Text = 0, Binary = 1 };

    explicit SerialLink(QObject *parent = nullptr);
    ~SerialLink() override;

    // Configuration items, with the values the link starts with.
    quint16 commPort() const { return m_commPort; } // 1
    void setCommPort(quint16 port) { m_commPort = port; }
    QString settings() const { return m_settings; } // "9600,n,8,1"
    void setSettings(const QString &settings) { m_settings = settings; }
    qint32 handshaking() const { return m_handshaking; } // 0
    void setHandshaking(qint32 mode) { m_handshaking = mode; }
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS (Qt has no combined mode); open() refuses others.
    static bool acceptsHandshaking(qint32 mode) { return mode >= 0 && mode <= 3; }
    int rThreshold() const { return m_rThreshold; } // 0
    void setRThreshold(int bytes) { m_rThreshold = bytes; }
    InputMode inputMode() const { return m_inputMode; } // Text
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    quint16 inBufferSize() const { return m_inBufferSize; } // 1024
    void setInBufferSize(quint16 bytes) { m_inBufferSize = bytes; }
    quint16 outBufferSize() const { return m_outBufferSize; } // 512
    void setOutBufferSize(quint16 bytes) { m_outBufferSize = bytes; }

    // A device to open instead of the one that the port number maps to (the command line's
    // "-p /dev/ttyUSB0"); empty for the port number's.
    QString devicePath() const { return m_devicePath; }
    void setDevicePath(const QString &path) { m_devicePath = path; }

    // Whether START has given the link its configuration since the program started.
    bool configuredByStart() const { return m_configuredByStart; }
    void setConfiguredByStart() { m_configuredByStart = true; }

    // The name under which the user knows the port: "COM" and the port number, or the device
    // path given instead.
    QString portName() const;

    // Opens port commPort() with the current configuration. On failure the link stays
    // closed (or open, for AlreadyOpen) and lastError() says why.
    bool open();
    // Closes the port after what was queued has been written (at most 500 ms), so the
    // last command really leaves; meanwhile timers and receive notifications are dispatched,
    // user input is not. Closing a closed link does nothing.
    void close();
    bool isOpen() const;

    // Queues the bytes and returns at once, raising traffic(); on a closed link it does nothing.
    void send(const QByteArray &bytes);
    // All bytes received and not yet taken, oldest first; leaves the receive buffer empty.
    // The bytes are the same in either input mode.
    QByteArray takeReceived();
    // Drops every byte waiting in the receive buffer.
    void discardReceived();

    LinkError lastError() const { return m_lastError; }
    // The system's own words for the last failure, for LinkError::Other.
    QString lastErrorString() const { return m_lastErrorString; }
    // The device path that the last open used or tried, for messages.
    QString lastDevice() const { return m_lastDevice; }
    // The device itself behind lastDevice(), with every link resolved: what the lock and
    // an acknowledgement belong to.
    QString openDevice() const { return m_openDevice; }
    // For LinkError::Busy: the programs that hold the device, as far as they can be found,
    // e.g. "ve715-config (pid 4242)"; empty when none can.
    QString lastHolder() const { return m_lastHolder; }
    // Why the settings file could not be read, for LinkError::SettingsUnusable.
    const IniFileStatus &settingsFileStatus() const { return m_settingsFileStatus; }

signals:
    // At least rThreshold() received bytes are waiting; raised only while open and the
    // threshold is at least 1.
    void received();
    // An open failed; lastError() says why.
    void openFailed();
    // The open link failed under us (device gone); the link has closed itself. Raised once.
    void lost();
    // Every byte that goes over the open link, once, in order: sent bytes as send() queues
    // them (raised before send() returns, so that an observer knows on the tool's own clock
    // when each command went out), received bytes as they are taken from the port: by
    // takeReceived(), or when discardReceived() or close() drop them. The serial log's tap.
    void traffic(ve715::LinkDirection direction, const QByteArray &bytes);

private:
    bool openPort();
    bool fail(LinkError error, const QString &text = {});
    bool failBusy();
    bool lockDevice();
    void writeQueuedBytes();
    void recordDropped();
    void onReadyRead();
    void onErrorOccurred(int error);

    QSerialPort *m_port = nullptr;
    quint16 m_commPort = 1;
    QString m_devicePath;
    QString m_settings = QStringLiteral("9600,n,8,1");
    qint32 m_handshaking = 0;
    int m_rThreshold = 0;
    InputMode m_inputMode = InputMode::Text;
    quint16 m_inBufferSize = 1024;
    quint16 m_outBufferSize = 512;
    bool m_configuredByStart = false;
    LinkError m_lastError = LinkError::None;
    QString m_lastErrorString;
    QString m_lastDevice;
    QString m_openDevice;
    QString m_lastHolder;
    IniFileStatus m_settingsFileStatus;
    bool m_closingLostPort = false;
};

} // namespace ve715
