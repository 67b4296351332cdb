#include "procedures/ReadConfig.h"

#include "link/SerialLink.h"
#include "link/SettingsFile.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/ReadExchange.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"

#include <QScopeGuard>

namespace ve715 {

ReadConfig::ReadConfig(ProcedureView &view, SerialLink &link, ReceiveState &rx, ProcedureRun &run)
    : m_view(view)
    , m_link(link)
    , m_rx(rx)
    , m_run(run)
{
}

bool ReadConfig::Command1_Click()
{
    if (m_link.isOpen()) {
        stop();
        return false;
    }

    const ProcedureRun::Ticket ticket = m_run.begin();
    m_ticket = ticket;
    m_run.showReading();

    const QString portName = m_view.portName();
    if (comPortName(portName) != portName)
        m_view.setPortName(comPortName(portName));
    const IniFileStatus stored = WriteCommSet(m_view.portName(), QStringLiteral("9600"),
        QStringLiteral("1"), QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"),
        QStringLiteral("2048"), QStringLiteral("2048"));
    // Whatever the read comes to, its last line says that the settings were not stored.
    const auto reportNotStored = qScopeGuard([&] {
        if (!stored.ok() && m_run.isCurrent(ticket))
            m_view.appendStatusText(status::settingsNotStored(stored));
    });

    // A START that could not open the port has said why on the status line; that reason
    // stays, and the tool goes back to idle. A stop during START's own wait ends here too.
    // A settings file that did not take the port chosen would give START an older one.
    const bool started
        = stored.ok() ? START(m_view, m_link) : startOnPort(m_view, m_link, m_view.portName());
    if (!started) {
        if (m_run.isCurrent(ticket)) {
            returnToIdle(m_run, m_link);
            m_run.release(ticket);
        }
        return false;
    }

    bool arrived = false;
    const Connection connection = connectToTracker(m_view, m_link, m_rx, ReadAttempts,
        LastAnswer::TooLate, [this, ticket] { return m_run.isCurrent(ticket); });
    ConnectAttempt = quint8(connection.attempt);
    switch (connection.end) {
    case ConnectionEnd::Superseded: // the view is the newer procedure's business now
    case ConnectionEnd::Stopped:    // the stop click has restored the button
        return false;
    case ConnectionEnd::Acknowledged: {
        m_view.setStatusText(status::ConnectionSuccessful());
        const bool linesCame = requestConfiguration(m_link, m_rx);
        // Success only when the tracker's configuration actually arrived.
        if (m_run.isCurrent(ticket) && !wasLost()) {
            arrived = linesCame;
            m_view.appendStatusText(linesCame ? status::ReadSuccessfully() : status::ReadFailure());
        }
        break;
    }
    case ConnectionEnd::NoAnswer:
        // "Connection fails" stays; a port that only echoed is named after it.
        if (connection.echoed && m_run.isCurrent(ticket) && m_link.isOpen())
            m_view.appendStatusText(status::PortEchoes());
        break;
    case ConnectionEnd::Lost:
        break;
    }

    if (!m_run.isCurrent(ticket))
        return false;
    if (wasLost())
        m_view.setStatusText(status::linkLost(m_link));
    returnToIdle(m_run, m_link);
    m_rx.LineBuffer.clear();
    m_run.release(ticket);
    return arrived;
}

bool ReadConfig::wasLost() const
{
    return !m_link.isOpen() && m_link.lastError() == LinkError::Lost;
}

void ReadConfig::linkLost()
{
    if (!m_run.isRunning() || !m_run.isCurrent(m_ticket))
        return;
    m_view.setStatusText(status::linkLost(m_link));
    m_run.offerNewRead();
}

void ReadConfig::stop()
{
    m_run.offerNewRead();
    m_link.close();
    m_run.enableReadButton();
    // The stopped procedure winds down inside its wait; the buttons are free again.
    m_run.releaseCurrent();
}

} // namespace ve715
