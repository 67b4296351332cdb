#include "procedures/Receive.h"

#include "link/Link.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

void receiveFrom(Link &link, ReceiveHandler &handler, ReceiveState &rx)
{
    const quint32 setupLinesBefore = rx.SetupLines;
    handler.handleReceived(link.takeReceived());
    if (rx.SetupLines != setupLinesBefore)
        rx.SetupAckDevice = link.openDevice();
}

} // namespace ve715
