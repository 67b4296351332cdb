#pragma once

namespace ve715 {

class ReceiveHandler;
class Link;
struct ReceiveState;

// A receive notification: hands the link's received bytes to the handler and notes the device
// of an "SE" line among them, so that its acknowledgement counts on that device alone.
void receiveFrom(Link &link, ReceiveHandler &handler, ReceiveState &rx);

} // namespace ve715
