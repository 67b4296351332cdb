#pragma once

#include "link/Link.h"
#include "link/PortNames.h"

#include <QFileInfo>
#include <QList>
#include <QTimer>

#include <functional>

// A link in the test's own process, for the engine's logic and orderings: what the tool sends
// goes to `answer`, whose reply arrives in the next pass of the event loop as the port's
// received bytes. It opens as long as `openError` is None. The bytes and waits of the real
// port are the pseudo-terminal tests' business.
class FakeLink final : public ve715::Link {
public:
    // The reply to the bytes of one send; empty for none.
    std::function<QByteArray(const QByteArray &sent)> answer
        = [](const QByteArray &) { return QByteArray(); };
    ve715::LinkError openError = ve715::LinkError::None;
    // Sends at which the device goes away, counting from 1; 0: never.
    int loseAtSend = 0;
    // Maps the port number to a device as the serial link does (the settings file's [Ports]
    // and the devices present), failing as it does when the file cannot be read or nothing is
    // mapped; otherwise every port number opens, as a device of its own name.
    bool mapsPorts = false;
    QList<QByteArray> sent;
    int opens = 0;

    bool open() override
    {
        if (m_open)
            return fail(ve715::LinkError::AlreadyOpen);
        m_lastDevice = m_openDevice = portName();
        if (mapsPorts && devicePath().isEmpty() && !mapPort())
            return false;
        if (openError != ve715::LinkError::None)
            return fail(openError);
        ++opens;
        m_open = true;
        m_lastError = ve715::LinkError::None;
        return true;
    }
    void close() override
    {
        m_open = false;
        m_received.clear();
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override
    {
        if (!m_open)
            return;
        sent << bytes;
        emit traffic(ve715::LinkDirection::Sent, bytes);
        if (loseAtSend == sent.size()) {
            QTimer::singleShot(0, this, [this] { goAway(); });
            return;
        }
        const QByteArray reply = answer(bytes);
        if (!reply.isEmpty())
            QTimer::singleShot(0, this, [this, reply] { arrive(reply); });
    }
    QByteArray takeReceived() override
    {
        const QByteArray bytes = std::exchange(m_received, {});
        if (!bytes.isEmpty())
            emit traffic(ve715::LinkDirection::Received, bytes);
        return bytes;
    }
    void discardReceived() override { m_received.clear(); }

    // The cable pulled: the link closes itself and says so once.
    void goAway()
    {
        if (!m_open)
            return;
        m_open = false;
        fail(ve715::LinkError::Lost);
        emit lost();
    }

private:
    bool mapPort()
    {
        m_lastDevice = ve715::portDevice(portNumber(), &m_settingsFileStatus);
        if (!m_settingsFileStatus.ok())
            return fail(ve715::LinkError::SettingsUnusable);
        if (m_lastDevice.isEmpty())
            return fail(ve715::LinkError::NoSuchPort);
        const QString real = QFileInfo(m_lastDevice).canonicalFilePath();
        m_openDevice = real.isEmpty() ? m_lastDevice : real;
        return true;
    }

    void arrive(const QByteArray &bytes)
    {
        if (!m_open)
            return;
        m_received += bytes;
        if (receiveThreshold() >= 1)
            emit received();
    }

    bool m_open = false;
    QByteArray m_received;
};
