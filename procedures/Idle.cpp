/*
 * Closes the link before enabling the buttons: Command1_Click takes a click on an open link as a
 * stop.
 */
#include "procedures/Idle.h"

#include "link/Link.h"
#include "procedures/ProcedureRun.h"

namespace ve715 {

void returnToIdle(ProcedureRun &run, Link &link)
{
    link.close();
    run.showIdle();
}

} // namespace ve715
