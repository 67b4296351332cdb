#pragma once

#include "link/IniFile.h"
#include "link/TrackerLine.h"

#include <QByteArray>
#include <QObject>
#include <QString>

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

// What the procedures need of a line to the tracker: its configuration (kept across closing
// and reopening), open and close, the bytes both ways and the notifications, and why the last
// open failed or the open line was lost, with the device. SerialLink is the real one; tests of
// the procedures' logic drive them on a link of their own in the same process. Everything
// happens on the thread that created the link, and the notifications are delivered there.
class Link : public QObject {
    Q_OBJECT

public:
    enum class InputMode { Text = 0, Binary = 1 };

    // The configuration items, with the values the link starts with.
    struct Configuration {
        quint16 portNumber = 1;
        // A device to open instead of the one that the port number maps to (the command
        // line's "-p /dev/ttyUSB0"); empty for the port number's.
        QString devicePath;
        QString lineSettings = trackerline::lineSettings();
        qint32 handshaking = 0;
        int receiveThreshold = 0;
        InputMode inputMode = InputMode::Text;
        quint16 inBufferSize = 1024;
        quint16 outBufferSize = 512;
    };
    const Configuration &configuration() const { return m_config; }
    void setConfiguration(const Configuration &configuration) { m_config = configuration; }

    quint16 portNumber() const { return m_config.portNumber; }
    void setPortNumber(quint16 port) { m_config.portNumber = port; }
    QString lineSettings() const { return m_config.lineSettings; }
    void setLineSettings(const QString &line) { m_config.lineSettings = line; }
    qint32 handshaking() const { return m_config.handshaking; }
    void setHandshaking(qint32 mode) { m_config.handshaking = mode; }
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS (Qt has no combined mode); open() refuses others.
    static bool acceptsHandshaking(qint32 mode) { return mode >= 0 && mode <= 3; }
    int receiveThreshold() const { return m_config.receiveThreshold; }
    void setReceiveThreshold(int bytes) { m_config.receiveThreshold = bytes; }
    InputMode inputMode() const { return m_config.inputMode; }
    void setInputMode(InputMode mode) { m_config.inputMode = mode; }
    quint16 inBufferSize() const { return m_config.inBufferSize; }
    void setInBufferSize(quint16 bytes) { m_config.inBufferSize = bytes; }
    quint16 outBufferSize() const { return m_config.outBufferSize; }
    void setOutBufferSize(quint16 bytes) { m_config.outBufferSize = bytes; }
    QString devicePath() const { return m_config.devicePath; }
    void setDevicePath(const QString &path) { m_config.devicePath = path; }

    // Whether startLink() has given the link its configuration since the program started.
    bool configuredByStart() const { return m_configuredByStart; }
    void setConfiguredByStart() { m_configuredByStart = true; }

    // The name under which the user knows the port: "COM" and the port number, or the device
    // path given instead.
    QString portName() const;

    // Opens port portNumber() with the current configuration. On failure the link stays
    // closed (or open, for AlreadyOpen) and lastError() says why.
    virtual bool open() = 0;
    // Closes the link after what was queued has gone out; closing a closed link does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues the bytes and returns at once, raising traffic(); on a closed link it does nothing.
    virtual void send(const QByteArray &bytes) = 0;
    // All bytes received and not yet taken, oldest first; leaves the receive buffer empty.
    virtual QByteArray takeReceived() = 0;
    // Drops every byte waiting in the receive buffer.
    virtual void discardReceived() = 0;

    LinkError lastError() const { return m_lastError; }
    // The open link was lost (the device went away), not closed by a stop.
    bool wasLost() const { return !isOpen() && m_lastError == LinkError::Lost; }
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
    // At least receiveThreshold() received bytes are waiting; raised only while open and the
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

protected:
    explicit Link(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Notes why an open failed or the line was lost; returns false for open() to return.
    bool fail(LinkError error, const QString &text = {});

    Configuration m_config;
    bool m_configuredByStart = false;
    LinkError m_lastError = LinkError::None;
    QString m_lastErrorString;
    QString m_lastDevice;
    QString m_openDevice;
    QString m_lastHolder;
    IniFileStatus m_settingsFileStatus;
};

} // namespace ve715
