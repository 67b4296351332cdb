#pragma once

namespace ve715 {

class Link;

// The exit request as the exit procedure sends it, which takes the tracker out of its setup
// mode: a wait of 200 ms, "@EXIT", another 200 ms and "@EXIT" again, each only while the
// link is open. The link is left as it is. Returns how many went out (a stop may close the link
// between them).
int sendExitRequests(Link &link);

} // namespace ve715
