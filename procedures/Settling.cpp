/*
 * Waits a fixed time on an open link, then records whether it is still open and drops what arrived
 * meanwhile.
 */
#include "procedures/Settling.h"

#include "link/Link.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"

namespace ve715 {

namespace {

constexpr qint32 SettleMs = 200;

} // namespace

Settling::Settling(Clock &clock, ProcedureView &view, Link &link, QObject *parent)
    : Procedure(clock, parent)
    , m_view(view)
    , m_link(link)
{
}

void Settling::start()
{
    waitThen(SettleMs);
}

void Settling::proceed()
{
    // Set before end(), since Verify::settled() reads it once this procedure has finished.
    m_settled = m_link.isOpen();
    // A link closed by a stop is not lost, so the status line keeps its text.
    if (m_settled)
        m_link.discardReceived();
    else if (m_link.wasLost())
        m_view.setStatusText(status::linkLost(m_link));
    end();
}

} // namespace ve715
