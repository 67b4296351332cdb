#include "procedures/Verify.h"

#include "procedures/Comparison.h"
#include "procedures/EngineParts.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureView.h"
#include "procedures/ReadConfig.h"
#include "procedures/ReadExchange.h"
#include "procedures/Settling.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

Verify::Verify(EngineParts &parts, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
    , m_settling(new Settling(parts.clock, parts.view, parts.link, this))
    , m_exchange(new ReadExchange(parts, this))
{
    connect(m_settling, &Procedure::finished, this, &Verify::settled);
    connect(m_exchange, &Procedure::finished, this, &Verify::exchanged);
}

void Verify::start(const FieldValues &intended)
{
    m_intended = &intended;
    ProcedureRun &run = m_parts.run;
    Link &link = m_parts.link;
    m_buttonsBefore = run.buttons();
    run.begin();
    run.showReading();

    // The port Write would use: the link's own once a Read or a Write has opened it, otherwise
    // startLink()'s configuration for PortName's port, which goes again once Verify has closed it.
    m_configuredBefore = m_parts.portChosen;
    m_configurationFound = link.configuration();
    bool opened = false;
    if (!m_configuredBefore) {
        const QString portName = comPortName(m_parts.view.portName());
        if (const std::optional<QString> reason = configureForPort(link, portName))
            m_parts.view.setStatusText(status::startFailure(portName, *reason));
        else
            opened = openAndSay(m_parts.view, link, portName);
    } else {
        opened = openAndSay(m_parts.view, link, link.portName());
    }
    if (!opened)
        return notOpened();
    m_settling->start();
}

void Verify::settled()
{
    if (!m_settling->settled())
        return notOpened();
    ReadExchange::Request request;
    request.recordReply = false;
    m_exchange->start(m_outcome, m_outcome.record, request);
}

void Verify::notOpened()
{
    judgeClosedLink(m_outcome, m_parts.link);
    // A stop in the settling wait has released the procedure already; anything else is the
    // port's failure, which the status line has said.
    if (m_outcome.is(Outcome::Kind::LinkFailed) || m_parts.run.isRunning()) {
        m_outcome.kind = Outcome::Kind::LinkFailed;
        m_outcome.startSaid = true;
    }
    exchanged();
}

void Verify::exchanged()
{
    ProcedureRun &run = m_parts.run;
    // A stop has closed the link and released the procedure already.
    if (!m_outcome.is(Outcome::Kind::Stopped)) {
        m_parts.link.close();
        m_parts.rx.lineSoFar.clear();
    }
    run.setButtons(m_buttonsBefore);
    run.offerNewRead();
    run.release();
    if (m_outcome.is(Outcome::Kind::Done)) {
        keepTrackerBackup(m_parts, m_outcome);
        m_outcome.comparison = compareAsWritten(*m_intended, m_outcome.record);
    }
    end();
}

void Verify::wrapUp()
{
    // Unless a Read or Write has chosen a port meanwhile.
    Link &link = m_parts.link;
    if (!m_configuredBefore && !m_parts.portChosen && !link.isOpen())
        link.setConfiguration(m_configurationFound);
}

} // namespace ve715
