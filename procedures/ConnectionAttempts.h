#pragma once

#include "procedures/Procedure.h"

#include <memory>

namespace ve715 {

// The setup requests Read Config makes.
inline constexpr int ReadAttempts = 20;

// What becomes of an answer to the last setup request. The window's way: the last attempt
// appends "Connection fails" before its test, and an answer that comes in its wait is too late
// (it stays in setupAck for the next read). The command line's: an answer to any of the
// requests counts; the one to the last is taken up by one more setup request, as each answer
// is, and "Connection fails" is said only once the last wait has passed without one.
enum class LastAnswer { TooLate, Honoured };

enum class ConnectionEnd {
    Acknowledged, // the tracker's "SE" has arrived; this attempt's setup request has gone out
    NoAnswer,     // every attempt made, and no "SE"
    Stopped,      // the link was closed under the attempts: a stop
    Lost,         // the device went away
};

struct Connection {
    ConnectionEnd end;
    int attempt; // the attempt it ended in; attempts + 1 when all of them ran out
    // The port gave back the setup request itself: a loopback plug or a modem, not a tracker.
    bool echoed = false;
};

class EchoWatch;
class Link;
class ProcedureView;
struct ReceiveState;

// The connection attempts of the Read exchange. Attempt n of `attempts`: shows the restart
// prompt with n on the status line and as the progress, sends the setup request and ends
// Acknowledged once an "SE" line has arrived (as a rule the answer to attempt n - 1's request);
// otherwise waits 500 ms for the next attempt. "Connection fails" comes as `last` says. A
// setupAck left over from another device than the one open now is dropped first: an
// acknowledgement counts only on the device that gave it.
class ConnectionAttempts final : public Procedure {
    Q_OBJECT

public:
    ConnectionAttempts(
        Clock &clock, ProcedureView &view, Link &link, ReceiveState &rx, QObject *parent);
    ~ConnectionAttempts() override;

    void start(int attempts, LastAnswer last);
    const Connection &connection() const { return m_connection; }

private:
    void proceed() override;
    // The current attempt, or what comes after the last one.
    void attempt();
    void afterTheLast();
    void endWith(ConnectionEnd end, int attempt);

    ProcedureView &m_view;
    Link &m_link;
    ReceiveState &m_rx;
    std::unique_ptr<EchoWatch> m_echo;
    int m_attempts = 0;
    LastAnswer m_last = LastAnswer::TooLate;
    int m_attempt = 0;
    Connection m_connection { ConnectionEnd::NoAnswer, 0 };
};

} // namespace ve715
