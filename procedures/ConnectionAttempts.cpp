#include "procedures/ConnectionAttempts.h"

#include "link/Link.h"
#include "procedures/EchoWatch.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

namespace {

constexpr qint32 AttemptWaitMs = 500;

} // namespace

ConnectionAttempts::ConnectionAttempts(
    Clock &clock, ProcedureView &view, Link &link, ReceiveState &rx, QObject *parent)
    : Procedure(clock, parent)
    , m_view(view)
    , m_link(link)
    , m_rx(rx)
{
}

ConnectionAttempts::~ConnectionAttempts() = default;

void ConnectionAttempts::start(int attempts, LastAnswer last)
{
    m_attempts = attempts;
    m_last = last;
    // setupAck is never cleared but by a success; it still says nothing of another device.
    if (m_rx.setupAck == 1 && m_rx.setupAckDevice != m_link.openDevice())
        m_rx.setupAck = 0;
    m_echo = std::make_unique<EchoWatch>(m_link, commands::Setup);
    m_attempt = 1;
    attempt();
}

void ConnectionAttempts::proceed()
{
    ++m_attempt;
    attempt();
}

void ConnectionAttempts::attempt()
{
    if (m_attempt > m_attempts)
        return afterTheLast();
    // A pulled cable closed the link: say so instead of counting on.
    if (m_link.wasLost())
        return endWith(ConnectionEnd::Lost, m_attempt);
    m_view.setStatusText(status::attempt(m_attempt, m_attempts));
    // A stop has ended the progress display with the procedure; it stays ended.
    if (!m_link.isOpen())
        return endWith(ConnectionEnd::Stopped, m_attempt);
    m_view.showProgress(m_attempt, m_attempts);
    m_link.send(commands::Setup);
    if (m_attempt == m_attempts && m_last == LastAnswer::TooLate)
        m_view.appendStatusText(status::ConnectionFails());
    if (m_rx.setupAck == 1)
        return endWith(ConnectionEnd::Acknowledged, m_attempt);
    waitThen(AttemptWaitMs);
}

void ConnectionAttempts::afterTheLast()
{
    if (m_last == LastAnswer::Honoured && m_link.isOpen()) {
        // The answer to the last request, taken up as every other: one more setup request.
        if (m_rx.setupAck == 1) {
            m_link.send(commands::Setup);
            return endWith(ConnectionEnd::Acknowledged, m_attempts + 1);
        }
        m_view.appendStatusText(status::ConnectionFails());
    }
    endWith(ConnectionEnd::NoAnswer, m_attempts + 1);
}

void ConnectionAttempts::endWith(ConnectionEnd end, int attempt)
{
    m_connection = { end, attempt, m_echo->echoed() };
    Procedure::end();
}

} // namespace ve715
