#include "procedures/ExitProcedure.h"

#include "link/Link.h"
#include "procedures/EngineParts.h"
#include "procedures/ExitRequests.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/Settling.h"
#include "procedures/Start.h"

namespace ve715 {

ExitProcedure::ExitProcedure(EngineParts &parts, std::function<void()> endProgram,
    std::function<void()> takeOver, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
    , m_endProgram(std::move(endProgram))
    , m_takeOver(std::move(takeOver))
    , m_settling(new Settling(parts.clock, parts.view, parts.link, this))
    , m_exitRequests(new ExitRequests(parts.clock, parts.link, this))
{
    connect(m_settling, &Procedure::finished, this, &ExitProcedure::ask);
    connect(m_exitRequests, &Procedure::finished, this, &ExitProcedure::exitRequestsSent);
}

void ExitProcedure::start(const QString &question)
{
    m_question = question;
    ProcedureRun &run = m_parts.run;
    // Inside a running Read Config or Write Config the link is open and belongs to that
    // procedure: it is neither reconfigured now nor closed on No.
    m_insideProcedure = run.isRunning();
    m_buttonsBefore = run.buttons();
    m_statusBefore = m_parts.view.statusText();
    if (m_insideProcedure)
        return ask();
    run.begin();
    run.holdButtons();
    if (startLink(m_parts.view, m_parts.link))
        return m_settling->start();
    ask();
}

void ExitProcedure::ask()
{
    if (!m_parts.view.askYesNo(m_question)) {
        restore();
        m_outcome.kind = Outcome::Kind::Stopped;
        return end();
    }
    // Nothing may go out or close the link between the two exit requests.
    m_takeOver();
    m_parts.run.holdButtons();
    // Only a link configured for the tracker is opened: the one the tool starts with may name
    // any device.
    Link &link = m_parts.link;
    if (!link.isOpen() && link.receiveThreshold() > 0)
        link.open();
    m_exitRequests->start();
}

void ExitProcedure::exitRequestsSent()
{
    m_outcome.commandsSent = m_exitRequests->sent();
    m_parts.link.close();
    m_endProgram();
    // Only a test's endProgram returns.
    restore();
    end();
}

void ExitProcedure::restore()
{
    if (m_insideProcedure)
        return;
    ProcedureRun &run = m_parts.run;
    m_parts.link.close();
    run.setButtons(m_buttonsBefore);
    m_parts.view.setStatusText(m_statusBefore);
    run.release();
}

} // namespace ve715
