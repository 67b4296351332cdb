/*
 * Passes the link's waiting bytes to the handler and ties a setup line among them to the device
 * then open.
 */
#include "procedures/Receive.h"

#include "link/Link.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

void receiveFrom(Link &link, ReceiveHandler &handler, ReceiveState &rx)
{
    // The handler returns no result here, so a changed count is the sign of a setup line.
    const quint32 setupLinesBefore = rx.setupLines;
    handler.handleReceived(link.takeReceived());
    if (rx.setupLines != setupLinesBefore)
        rx.setupAckDevice = link.openDevice();
}

} // namespace ve715
