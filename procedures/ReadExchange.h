#pragma once

#include "procedures/Outcome.h"

#include <functional>

namespace ve715 {

class ProcedureView;
class Link;
struct ReceiveState;

// The Read exchange on a link that is open and settled (START has run), in its two halves:
// the connection attempts, then the display request. Read Config and Verify run them in turn;
// the command line also connects before a write.

// The setup requests Read Config makes.
inline constexpr int ReadAttempts = 20;

// What becomes of an answer to the last setup request. The window's way: the last attempt
// appends "Connection fails" before its test, and an answer that comes in its wait is too late
// (it stays in SetupAck for the next read). The command line's: an answer to any of the
// requests counts; the one to the last is taken up by one more setup request, as each answer
// is, and "Connection fails" is said only once the last wait has passed without one.
enum class LastAnswer { TooLate, Honoured };

enum class ConnectionEnd {
    Acknowledged, // the tracker's "SE" has arrived; this attempt's setup request has gone out
    NoAnswer,     // every attempt made, and no "SE"
    Stopped,      // the link was closed under the attempts: a stop
    Lost,         // the device went away
    Superseded,   // a newer procedure took the view over inside a wait
};

struct Connection {
    ConnectionEnd end;
    int attempt; // the attempt it ended in; attempts + 1 when all of them ran out
    // The port gave back the setup request itself: a loopback plug or a modem, not a tracker.
    bool echoed = false;
};

// Attempt n of `attempts`: shows the restart prompt with n on the status line and as the
// progress, sends the setup request and ends Acknowledged once an "SE" line has arrived (as a
// rule the answer to attempt n - 1's request); otherwise waits 500 ms for the next attempt.
// "Connection fails" comes as `last` says. A SetupAck left over from another device than the
// one open now is dropped first: an acknowledgement counts only on the device that gave it.
// isCurrent() says whether the caller still owns the view.
Connection connectToTracker(ProcedureView &view, Link &link, ReceiveState &rx, int attempts,
    LastAnswer last, const std::function<bool()> &isCurrent);

// The display request after an acknowledged connection: sends it, empties LineBuffer, clears
// SetupAck and the record of whole lines, and waits 1000 ms while the receive handler decodes
// the tracker's lines. Returns whether configuration lines arrived meanwhile.
bool requestConfiguration(Link &link, ReceiveState &rx);

// What the tracker's reply to the display request came to: Done when every configuration
// line came whole, ReplyIncomplete with the lines missing otherwise; Stopped or LinkFailed when
// the link closed meanwhile, unless keepStoppedReply says that a stop keeps what came (the
// window's Read Config). linesCame is what requestConfiguration() returned.
void judgeReply(ReadOutcome &outcome, const Link &link, const ReceiveState &rx, bool linesCame,
    bool keepStoppedReply);

// The outcome of a link that closed under an operation: LinkFailed when the device went away,
// Stopped otherwise.
void judgeClosedLink(Outcome &outcome, const Link &link);

} // namespace ve715
