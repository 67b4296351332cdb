#include "procedures/ReadExchange.h"

#include "link/Link.h"
#include "procedures/ConfigurationRequest.h"
#include "procedures/CopyingFields.h"
#include "procedures/EngineParts.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

ReadExchange::ReadExchange(EngineParts &parts, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
    , m_attempts(new ConnectionAttempts(parts.clock, parts.view, parts.link, parts.rx, this))
    , m_display(new ConfigurationRequest(parts.clock, parts.link, parts.rx, this))
{
    connect(m_attempts, &Procedure::finished, this, &ReadExchange::connected);
    connect(m_display, &Procedure::finished, this, &ReadExchange::replied);
}

ReadExchange::~ReadExchange() = default;

void ReadExchange::start(ReadOutcome &outcome, FieldValues &target, const Request &request)
{
    m_outcome = &outcome;
    m_request = request;
    m_ownFields = &m_parts.handler.fields();
    if (request.recordReply) {
        m_copying = std::make_unique<CopyingFields>(target, outcome.record);
        m_parts.handler.setFields(*m_copying);
    } else {
        m_parts.handler.setFields(target);
    }
    if (request.halves == Halves::DisplayOnly)
        return requestConfiguration();
    m_attempts->start(request.attempts, request.last);
}

void ReadExchange::wrapUp()
{
    if (m_ownFields)
        m_parts.handler.setFields(*m_ownFields);
    m_ownFields = nullptr;
}

void ReadExchange::connected()
{
    const Connection &connection = m_attempts->connection();
    Link &link = m_parts.link;
    m_outcome->attempts = connection.attempt;
    switch (connection.end) {
    case ConnectionEnd::Acknowledged:
        m_parts.view.setStatusText(status::ConnectionSuccessful());
        if (m_request.halves == Halves::ConnectOnly)
            return end();
        return requestConfiguration();
    case ConnectionEnd::NoAnswer:
        if (link.isOpen()) {
            m_outcome->kind = Outcome::Kind::NoAnswer;
            m_outcome->attempts = m_request.attempts;
            m_outcome->echoed = connection.echoed;
        } else {
            judgeClosedLink(*m_outcome, link);
        }
        return end();
    case ConnectionEnd::Stopped:
    case ConnectionEnd::Lost:
        judgeClosedLink(*m_outcome, link);
        return end();
    }
}

void ReadExchange::requestConfiguration()
{
    m_display->start();
}

void ReadExchange::replied()
{
    judgeReply(
        *m_outcome, m_parts.link, m_parts.rx, m_display->linesCame(), m_request.keepStoppedReply);
    end();
}

void judgeClosedLink(Outcome &outcome, const Link &link)
{
    outcome.kind = link.wasLost() ? Outcome::Kind::LinkFailed : Outcome::Kind::Stopped;
    outcome.linkError = link.lastError();
    outcome.port = link.portName();
}

void judgeReply(ReadOutcome &outcome, const Link &link, const ReceiveState &rx, bool linesCame,
    bool keepStoppedReply)
{
    if (link.wasLost() || (!link.isOpen() && !keepStoppedReply)) {
        judgeClosedLink(outcome, link);
        return;
    }
    outcome.missingLines = missingConfigLines(rx);
    outcome.linesArrived = linesCame;
    outcome.kind
        = outcome.missingLines.isEmpty() ? Outcome::Kind::Done : Outcome::Kind::ReplyIncomplete;
}

} // namespace ve715
