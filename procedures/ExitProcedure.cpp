#include "procedures/ExitProcedure.h"

#include "link/Link.h"
#include "procedures/ExitRequest.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"

#include <QScopedValueRollback>

namespace ve715 {

ExitProcedure::ExitProcedure(
    ProcedureView &view, Link &link, ProcedureRun &run, std::function<void()> endProgram)
    : m_view(view)
    , m_link(link)
    , m_run(run)
    , m_endProgram(std::move(endProgram))
{
}

Outcome ExitProcedure::Command3_Click()
{
    return run(status::ExitButtonQuestion());
}

Outcome ExitProcedure::Form_Unload()
{
    return run(status::CloseBoxQuestion());
}

Outcome ExitProcedure::run(const QString &question)
{
    Outcome outcome;
    // One question at a time: an Exit click or a close request during this procedure's own
    // waits is refused.
    if (m_running) {
        outcome.kind = Outcome::Kind::Superseded;
        return outcome;
    }
    const QScopedValueRollback running(m_running, true);

    // Inside a running Read Config or Write Config the link is open and belongs to that
    // procedure: it is neither reconfigured now nor closed on No.
    const bool insideProcedure = m_run.isRunning();
    const ProcedureRun::Buttons buttonsBefore = m_run.buttons();
    const QString statusBefore = m_view.statusText();
    ProcedureRun::Ticket ticket = 0;
    if (!insideProcedure) {
        ticket = m_run.begin();
        m_run.holdButtons();
        START(m_view, m_link);
    }

    const bool yes = m_view.askYesNo(question);
    if (yes) {
        // Nothing may close the link between the two exit requests.
        m_run.holdButtons();
        // Only a link configured for the tracker is opened: the one the tool starts with
        // may name any device.
        if (!m_link.isOpen() && m_link.rThreshold() > 0)
            m_link.open();
        outcome.commandsSent = sendExitRequests(m_link);
        m_link.close();
        m_endProgram();
    }

    // No leaves the window as it was: START's report goes with the link it opened.
    if (!insideProcedure) {
        m_link.close();
        m_run.setButtons(buttonsBefore);
        m_view.setStatusText(statusBefore);
        m_run.release(ticket);
    }
    if (!yes)
        outcome.kind = Outcome::Kind::Stopped;
    return outcome;
}

} // namespace ve715
