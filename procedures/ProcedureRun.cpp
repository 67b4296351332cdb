#include "procedures/ProcedureRun.h"

#include "editor/ConfigWindow.h"

namespace ve715 {

ProcedureRun::Ticket ProcedureRun::begin()
{
    m_running = true;
    m_window.setProcedureButtonsHeld(true);
    return ++m_current;
}

void ProcedureRun::release(Ticket ticket)
{
    if (!isCurrent(ticket))
        return;
    m_running = false;
    m_window.setProcedureButtonsHeld(false);
}

} // namespace ve715
