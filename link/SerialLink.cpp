#include "link/SerialLink.h"

#include "link/DeviceAccess.h"
#include "link/LinkTexts.h"
#include "link/PortNames.h"
#include "link/PortSurvey.h"
#include "link/SerialErrorPolicy.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSerialPort>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <optional>

namespace ve715 {
namespace {

using namespace std::chrono_literals;

// The longest close() waits for queued bytes to go out (the exit request is sent right
// before the link is closed and the program ends).
constexpr std::chrono::milliseconds CloseDrainTime = 500ms;

struct LineSettings {
    qint32 baudRate = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// "9600,n,8,1": baud rate, parity letter, data bits, stop bits.
std::optional<LineSettings> parseLineSettings(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings line;
    bool ok = false;
    line.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baudRate <= 0)
        return std::nullopt;

    const QString parity = parts[1].trimmed().toLower();
    if (parity == u"n")
        line.parity = QSerialPort::NoParity;
    else if (parity == u"e")
        line.parity = QSerialPort::EvenParity;
    else if (parity == u"o")
        line.parity = QSerialPort::OddParity;
    else if (parity == u"m")
        line.parity = QSerialPort::MarkParity;
    else if (parity == u"s")
        line.parity = QSerialPort::SpaceParity;
    else
        return std::nullopt;

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return std::nullopt;
    line.dataBits = QSerialPort::DataBits(dataBits);

    const QString stopBits = parts[3].trimmed();
    if (stopBits == u"1")
        line.stopBits = QSerialPort::OneStop;
    else if (stopBits == u"1.5")
        line.stopBits = QSerialPort::OneAndHalfStop;
    else if (stopBits == u"2")
        line.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return line;
}

QSerialPort::FlowControl flowControlFor(qint32 handshaking)
{
    switch (handshaking) {
    case 1:
        return QSerialPort::SoftwareControl;
    case 2:
    case 3:
        return QSerialPort::HardwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

} // namespace

SerialLink::SerialLink(QObject *parent)
    : Link(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError error) { onErrorOccurred(error); });
}

SerialLink::~SerialLink() = default;

bool SerialLink::failBusy()
{
    m_lastHolder = holderText(surveyDevice(m_openDevice).holders);
    return fail(LinkError::Busy);
}

bool SerialLink::open()
{
    if (openPort())
        return true;
    emit openFailed();
    return false;
}

bool SerialLink::openPort()
{
    if (m_port->isOpen())
        return fail(LinkError::AlreadyOpen);
    // Mapped anew at every open: a cable may have been plugged in.
    m_lastDevice = m_config.devicePath.isEmpty()
        ? portDevice(m_config.portNumber, &m_settingsFileStatus)
        : m_config.devicePath;
    m_lastHolder.clear();
    if (m_config.devicePath.isEmpty() && !m_settingsFileStatus.ok())
        return fail(LinkError::SettingsUnusable);
    if (m_lastDevice.isEmpty())
        return fail(LinkError::NoSuchPort);
    // The device itself is opened, so that Qt's lock file too is the device's, whatever
    // name the user gave it.
    const QString real = QFileInfo(m_lastDevice).canonicalFilePath();
    m_openDevice = real.isEmpty() ? m_lastDevice : real;
    const std::optional<LineSettings> line = parseLineSettings(m_config.lineSettings);
    if (!line || !acceptsHandshaking(m_config.handshaking))
        return fail(LinkError::NotAccepted);

    m_port->setPortName(m_openDevice);
    m_port->setBaudRate(line->baudRate);
    m_port->setParity(line->parity);
    m_port->setDataBits(line->dataBits);
    m_port->setStopBits(line->stopBits);
    m_port->setFlowControl(flowControlFor(m_config.handshaking));
    // Qt has no limit for the bytes waiting to be sent; the transmit buffer size is only kept.
    m_port->setReadBufferSize(m_config.inBufferSize);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const LinkError error
            = serialpolicy::openFailure(m_port->error(), deniedBecauseHeld(m_openDevice));
        return error == LinkError::Busy ? failBusy() : fail(error, m_port->errorString());
    }
    // One process per device.
    if (!lockOpenDevice(*m_port)) {
        m_port->close();
        return failBusy();
    }
    m_lastError = LinkError::None;
    m_lastErrorString.clear();
    return true;
}

void SerialLink::close()
{
    if (!m_port->isOpen())
        return;
    writeQueuedBytes();
    if (m_port->isOpen()) {
        recordDropped();
        m_port->close();
    }
}

// QSerialPort writes from the event loop; here the queue is written straight to the device
// instead, without dispatching anything else, until it is empty, the port fails or the time
// is up. What is still queued then is dropped by the close.
void SerialLink::writeQueuedBytes()
{
    const QDeadlineTimer deadline(CloseDrainTime);
    while (m_port->isOpen() && m_port->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_port->waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
    }
}

bool SerialLink::isOpen() const
{
    return m_port->isOpen();
}

void SerialLink::send(const QByteArray &bytes)
{
    if (!m_port->isOpen())
        return;
    m_port->write(bytes);
    emit traffic(LinkDirection::Sent, bytes);
}

QByteArray SerialLink::takeReceived()
{
    if (!m_port->isOpen())
        return {};
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        emit traffic(LinkDirection::Received, bytes);
    return bytes;
}

void SerialLink::discardReceived()
{
    if (!m_port->isOpen())
        return;
    recordDropped();
    m_port->clear(QSerialPort::Input); // Qt's buffer and the driver's
}

// Bytes that reached Qt's receive buffer went over the wire even if nobody takes them.
void SerialLink::recordDropped()
{
    const QByteArray dropped = m_port->readAll();
    if (!dropped.isEmpty())
        emit traffic(LinkDirection::Received, dropped);
}

void SerialLink::onReadyRead()
{
    if (m_config.receiveThreshold >= 1 && m_port->bytesAvailable() >= m_config.receiveThreshold)
        emit received();
}

void SerialLink::onErrorOccurred(int error)
{
    // Only a failure of the open line counts: a refused open is reported by open().
    if (m_closingLostPort || !m_port->isOpen()
        || !serialpolicy::losesOpenLine(QSerialPort::SerialPortError(error)))
        return;
    // A vanished device keeps the port readable, and QSerialPort reports a read error at every
    // turn of the event loop: closing at the first one ends the storm.
    {
        const QScopedValueRollback closing(m_closingLostPort, true);
        fail(LinkError::Lost, m_port->errorString());
        m_port->close();
    }
    emit lost();
}

} // namespace ve715
