#include "procedures/ExitRequest.h"

#include "link/SerialLink.h"
#include "link/WaitMs.h"
#include "protocol/Commands.h"

namespace ve715 {

void sendExitRequests(SerialLink &link)
{
    for (int request = 0; request < 2; ++request) {
        WaitMs(200);
        if (link.isOpen())
            link.send(commands::Exit);
    }
}

} // namespace ve715
