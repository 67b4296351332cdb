#include "procedures/Engine.h"

#include "link/Link.h"
#include "link/SettingsFile.h"
#include "link/TrackerLine.h"
#include "procedures/CopyingFields.h"
#include "procedures/ExitRequest.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureView.h"
#include "procedures/Receive.h"
#include "procedures/Start.h"
#include "procedures/StartUp.h"
#include "procedures/StatusTexts.h"

#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>

namespace ve715 {

namespace {

// The command line runs one step at a time: none ever takes the view over.
bool alwaysCurrent()
{
    return true;
}

ReadOutcome superseded()
{
    ReadOutcome outcome;
    outcome.kind = Outcome::Kind::Superseded;
    return outcome;
}

} // namespace

void endProcessNow()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

Engine::Engine(
    Link &link, FieldValues &fields, ProcedureView &view, std::function<void()> endProgram)
    : m_link(link)
    , m_fields(fields)
    , m_view(view)
    , m_receiveHandler(fields, m_rx)
    , m_run(view)
    , m_write(view, link, m_rx)
    , m_exit(view, link, m_run, endProgram ? std::move(endProgram) : endProcessNow)
{
    QObject::connect(
        &m_link, &Link::received, this, [this] { receiveFrom(m_link, m_receiveHandler, m_rx); });
    QObject::connect(&m_link, &Link::lost, this, &Engine::onLost);
}

void Engine::probePorts()
{
    ve715::probePorts(m_view, m_link);
}

// The link went away (cable pulled) under a read: said at once, with a new read offered on
// the button; the running read ends at its next look at the link.
void Engine::onLost()
{
    if (!m_run.isRunning() || !m_run.isCurrent(m_readTicket))
        return;
    m_view.setStatusText(status::linkLost(m_link));
    m_run.offerNewRead();
}

void Engine::stop()
{
    m_run.offerNewRead();
    m_link.close();
    m_run.enableReadButton();
    // The stopped procedure winds down inside its wait; the buttons are free again.
    m_run.releaseCurrent();
}

void Engine::exchange(ReadOutcome &outcome, FieldValues &target, int attempts, LastAnswer last,
    const IsCurrent &isCurrent, bool keepStoppedReply)
{
    FieldValues &ownFields = m_receiveHandler.fields();
    m_receiveHandler.setFields(target);
    const auto giveBack = qScopeGuard([&] { m_receiveHandler.setFields(ownFields); });

    const Connection connection = connectToTracker(m_view, m_link, m_rx, attempts, last, isCurrent);
    outcome.attempts = connection.attempt;
    switch (connection.end) {
    case ConnectionEnd::Acknowledged:
        break;
    case ConnectionEnd::NoAnswer:
        if (m_link.isOpen()) {
            outcome.kind = Outcome::Kind::NoAnswer;
            outcome.attempts = attempts;
            outcome.echoed = connection.echoed;
        } else {
            judgeClosedLink(outcome, m_link);
        }
        return;
    case ConnectionEnd::Stopped:
    case ConnectionEnd::Lost:
        judgeClosedLink(outcome, m_link);
        return;
    case ConnectionEnd::Superseded:
        outcome.kind = Outcome::Kind::Superseded;
        return;
    }
    m_view.setStatusText(status::ConnectionSuccessful());
    const bool linesCame = requestConfiguration(m_link, m_rx);
    if (!isCurrent()) {
        outcome.kind = Outcome::Kind::Superseded;
        return;
    }
    judgeReply(outcome, m_link, m_rx, linesCame, keepStoppedReply);
}

void Engine::endWindowRead(ReadOutcome &outcome, ProcedureRun::Ticket ticket)
{
    if (!m_run.isCurrent(ticket)) {
        outcome.kind = Outcome::Kind::Superseded;
        return;
    }
    returnToIdle(m_run, m_link);
    m_rx.LineBuffer.clear();
    m_run.release(ticket);
}

ReadOutcome Engine::readConfig()
{
    if (m_link.isOpen()) {
        stop();
        ReadOutcome outcome;
        outcome.kind = Outcome::Kind::Stopped;
        return outcome;
    }

    const ProcedureRun::Ticket ticket = m_run.begin();
    m_readTicket = ticket;
    m_run.showReading();
    const auto isCurrent = [this, ticket] { return m_run.isCurrent(ticket); };

    ReadOutcome outcome;
    const QString portName = m_view.portName();
    if (comPortName(portName) != portName)
        m_view.setPortName(comPortName(portName));
    using namespace trackerline;
    const QString bufferSize = QString::number(BufferSize);
    outcome.settingsStored = WriteCommSet(m_view.portName(), QString::number(BaudRate),
        QString::number(StopBits), QString(QLatin1Char(Parity)), QString::number(DataBits),
        QString::number(Handshaking), bufferSize, bufferSize);

    // A START that could not open the port has said why on the status line; that reason
    // stays, and the tool goes back to idle. A stop during START's own wait ends here too.
    // A settings file that did not take the port chosen would give START an older one.
    const bool started = outcome.settingsStored.ok()
        ? START(m_view, m_link)
        : startOnPort(m_view, m_link, m_view.portName());
    if (!started) {
        if (!isCurrent())
            return superseded();
        outcome.kind = m_link.lastError() == LinkError::None && !m_run.isRunning()
            ? Outcome::Kind::Stopped
            : Outcome::Kind::LinkFailed;
        outcome.linkError = m_link.lastError();
        outcome.port = m_link.portName();
        outcome.startSaid = true;
        returnToIdle(m_run, m_link);
        m_run.release(ticket);
        return outcome;
    }

    m_portChosen = true;
    CopyingFields fields(m_fields, outcome.record);
    exchange(outcome, fields, ReadAttempts, LastAnswer::TooLate, isCurrent, true);
    // A stop in the attempts has restored the button already; a newer procedure owns the view.
    if (outcome.is(Outcome::Kind::Stopped) || outcome.is(Outcome::Kind::Superseded))
        return outcome;
    endWindowRead(outcome, ticket);
    return outcome;
}

VerifyOutcome Engine::verify(const FieldValues &intended)
{
    // Verify changes nothing, the procedure buttons included.
    const ProcedureRun::Buttons buttonsBefore = m_run.buttons();
    const ProcedureRun::Ticket ticket = m_run.begin();
    m_readTicket = ticket;
    m_run.showReading();
    const auto isCurrent = [this, ticket] { return m_run.isCurrent(ticket); };

    VerifyOutcome outcome;
    // The port Write would use: the link's own once a Read or a Write has opened it, otherwise
    // START's configuration for PortName's port, which goes again once Verify has closed it
    // (unless a procedure inside Verify's waits has chosen a port meanwhile).
    const bool configuredBefore = m_portChosen;
    const Link::Configuration found = m_link.configuration();
    const auto restore = qScopeGuard([&] {
        if (!configuredBefore && !m_portChosen && !m_link.isOpen())
            m_link.setConfiguration(found);
    });
    bool opened = false;
    if (!configuredBefore) {
        const QString portName = comPortName(m_view.portName());
        StartConfiguration configuration;
        if (readPortNumber(portName, configuration.commPort)) {
            m_view.setStatusText(
                status::startFailure(portName, status::noPortNumberReason(portName)));
        } else {
            configureLink(m_link, configuration);
            opened = openAndSettle(m_view, m_link, portName);
        }
    } else {
        opened = openAndSettle(m_view, m_link, m_link.portName());
    }
    if (!opened) {
        judgeClosedLink(outcome, m_link);
        if (outcome.is(Outcome::Kind::LinkFailed) || m_run.isRunning()) {
            outcome.kind = Outcome::Kind::LinkFailed;
            outcome.startSaid = true;
        }
    } else {
        exchange(outcome, outcome.record, ReadAttempts, LastAnswer::TooLate, isCurrent, false);
    }

    if (outcome.is(Outcome::Kind::Superseded) || !isCurrent()) {
        outcome.kind = Outcome::Kind::Superseded;
        return outcome;
    }
    // A stop has closed the link and released the procedure already.
    if (!outcome.is(Outcome::Kind::Stopped)) {
        m_link.close();
        m_rx.LineBuffer.clear();
    }
    m_run.setButtons(buttonsBefore);
    m_run.offerNewRead();
    m_run.release(ticket);
    if (outcome.is(Outcome::Kind::Done))
        outcome.comparison = compareAsWritten(intended, outcome.record);
    return outcome;
}

Outcome Engine::writeConfig()
{
    const ProcedureRun::Ticket ticket = m_run.begin();
    m_run.holdButtons();
    // Only an acknowledgement that arrives during this write may report it successful.
    m_rx.WriteAck = 0;
    const quint32 okLinesBefore = m_rx.OkLines;

    // All or nothing: whatever would stop the write on the way, or reach the tracker as
    // something it cannot store, stops it before the link is even opened.
    Outcome outcome;
    bool sent = false;
    if (const std::optional<Outcome> refusal = refusalBeforeWrite(m_fields))
        outcome = *refusal;
    else if (m_write.openLink(outcome)) {
        m_portChosen = true;
        m_write.sendCommands(m_fields, okLinesBefore, outcome);
        sent = outcome.allStepsRun;
    }
    if (outcome.is(Outcome::Kind::Done))
        m_rx.WriteAck = 0;
    returnToIdle(m_run, m_link);
    if (sent)
        m_rx.LineBuffer.clear();
    m_run.release(ticket);
    return outcome;
}

Outcome Engine::openPort()
{
    Outcome outcome;
    if (!m_link.open()) {
        outcome.kind = Outcome::Kind::LinkFailed;
        outcome.linkError = m_link.lastError();
        outcome.port = m_link.portName();
        return outcome;
    }
    m_view.setStatusText(status::portOpen(m_link.portName()));
    if (!settleLink(m_view, m_link))
        judgeClosedLink(outcome, m_link);
    return outcome;
}

Outcome Engine::connect(int attempts)
{
    Outcome outcome;
    const Connection connection
        = connectToTracker(m_view, m_link, m_rx, attempts, LastAnswer::Honoured, alwaysCurrent);
    outcome.attempts = connection.attempt;
    switch (connection.end) {
    case ConnectionEnd::Acknowledged:
        m_view.setStatusText(status::ConnectionSuccessful());
        return outcome;
    case ConnectionEnd::NoAnswer:
        if (m_link.isOpen()) {
            outcome.kind = Outcome::Kind::NoAnswer;
            outcome.attempts = attempts;
            outcome.echoed = connection.echoed;
            return outcome;
        }
        break;
    case ConnectionEnd::Stopped:
    case ConnectionEnd::Lost:
    case ConnectionEnd::Superseded:
        break;
    }
    judgeClosedLink(outcome, m_link);
    return outcome;
}

ReadOutcome Engine::read(int attempts)
{
    ReadOutcome outcome;
    CopyingFields fields(m_fields, outcome.record);
    exchange(outcome, fields, attempts, LastAnswer::Honoured, alwaysCurrent, false);
    return outcome;
}

Outcome Engine::write(FieldValues &fields)
{
    Outcome outcome;
    m_write.sendCommands(fields, m_rx.OkLines, outcome);
    return outcome;
}

ReadOutcome Engine::readBack()
{
    ReadOutcome outcome;
    CopyingFields fields(m_fields, outcome.record);
    FieldValues &ownFields = m_receiveHandler.fields();
    m_receiveHandler.setFields(fields);
    const auto giveBack = qScopeGuard([&] { m_receiveHandler.setFields(ownFields); });
    const bool linesCame = requestConfiguration(m_link, m_rx);
    judgeReply(outcome, m_link, m_rx, linesCame, false);
    return outcome;
}

int Engine::sendExitRequests()
{
    return ve715::sendExitRequests(m_link);
}

} // namespace ve715
