/*
 * Sends the exit command up to twice and counts the sends.
 */
#include "procedures/ExitRequest.h"

#include "link/Link.h"
#include "link/WaitMs.h"
#include "protocol/Commands.h"

namespace ve715 {

int sendExitRequests(Link &link)
{
    int sent = 0;
    for (int request = 0; request < 2; ++request) {
        WaitMs(200);
        // Tested after each wait, because the link may close during it.
        if (link.isOpen()) {
            link.send(commands::Exit);
            ++sent;
        }
    }
    return sent;
}

} // namespace ve715
