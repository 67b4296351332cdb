/*
 * Joins the procedures and the receive handler over one link and one receive state. Received bytes
 * reach the handler through receiveFrom(), while a lost link is reported to the read procedure.
 * readInto() redirects the decoding for the length of one read.
 */
#include "procedures/Session.h"

#include "procedures/Receive.h"
#include "procedures/StartUp.h"

#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>

namespace ve715 {

void endProcessNow()
{
    // _Exit may leave stdio buffers unwritten, so they are flushed first.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

Session::Session(FieldValues &fields, ProcedureView &view, std::function<void()> endProgram)
    : m_fields(fields)
    , m_view(view)
    , m_receiveHandler(fields, m_rx)
    , m_run(view)
    , m_read(view, m_link, m_rx, m_run)
    , m_write(fields, view, m_link, m_rx, m_run)
    , m_exit(view, m_link, m_run, endProgram ? std::move(endProgram) : endProcessNow)
{
    connect(&m_link, &SerialLink::received, this,
        [this] { receiveFrom(m_link, m_receiveHandler, m_rx); });
    connect(&m_link, &SerialLink::lost, this, [this] { m_read.linkLost(); });
}

bool Session::readInto(FieldValues &tracker)
{
    m_receiveHandler.setFields(tracker);
    // Restores m_fields however the read returns.
    const auto giveBack = qScopeGuard([this] { m_receiveHandler.setFields(m_fields); });
    return m_read.Command1_Click();
}

void Session::probePorts()
{
    // Unqualified, the name would find this member itself.
    ve715::probePorts(m_view, m_link);
}

} // namespace ve715
