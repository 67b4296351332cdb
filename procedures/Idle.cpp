#include "procedures/Idle.h"

#include "link/SerialLink.h"
#include "procedures/ProcedureRun.h"

namespace ve715 {

void returnToIdle(ProcedureRun &run, SerialLink &link)
{
    link.close();
    run.showIdle();
}

} // namespace ve715
