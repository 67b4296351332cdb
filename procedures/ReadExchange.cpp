#include "procedures/ReadExchange.h"

#include "link/Link.h"
#include "link/WaitMs.h"
#include "procedures/EchoWatch.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

namespace {

constexpr int AttemptWaitMs = 500;
constexpr int DisplayWaitMs = 1000;

} // namespace

Connection connectToTracker(ProcedureView &view, Link &link, ReceiveState &rx, int attempts,
    LastAnswer last, const std::function<bool()> &isCurrent)
{
    // SetupAck is never cleared but by a success; it still says nothing of another device.
    if (rx.SetupAck == 1 && rx.SetupAckDevice != link.openDevice())
        rx.SetupAck = 0;
    const EchoWatch echo(link, commands::Setup);
    const auto ended = [&echo](ConnectionEnd end, int attempt) {
        return Connection { end, attempt, echo.echoed() };
    };
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (!isCurrent())
            return ended(ConnectionEnd::Superseded, attempt);
        // A pulled cable closed the link: say so instead of counting on.
        if (link.wasLost())
            return ended(ConnectionEnd::Lost, attempt);
        view.setStatusText(status::attempt(attempt, attempts));
        // A stop has ended the progress display with the procedure; it stays ended.
        if (!link.isOpen())
            return ended(ConnectionEnd::Stopped, attempt);
        view.showProgress(attempt, attempts);
        link.send(commands::Setup);
        if (attempt == attempts && last == LastAnswer::TooLate)
            view.appendStatusText(status::ConnectionFails());
        if (rx.SetupAck == 1)
            return ended(ConnectionEnd::Acknowledged, attempt);
        WaitMs(AttemptWaitMs);
    }
    if (last == LastAnswer::Honoured && isCurrent() && link.isOpen()) {
        // The answer to the last request, taken up as every other: one more setup request.
        if (rx.SetupAck == 1) {
            link.send(commands::Setup);
            return ended(ConnectionEnd::Acknowledged, attempts + 1);
        }
        view.appendStatusText(status::ConnectionFails());
    }
    return ended(ConnectionEnd::NoAnswer, attempts + 1);
}

bool requestConfiguration(Link &link, ReceiveState &rx)
{
    link.send(commands::Display);
    rx.LineBuffer.clear();
    rx.SetupAck = 0;
    rx.WholeConfigLines = 0;
    const quint32 linesBefore = rx.ConfigLines;
    WaitMs(DisplayWaitMs);
    return rx.ConfigLines != linesBefore;
}

void judgeClosedLink(Outcome &outcome, const Link &link)
{
    outcome.kind = link.wasLost() ? Outcome::Kind::LinkFailed : Outcome::Kind::Stopped;
    outcome.linkError = link.lastError();
    outcome.port = link.portName();
}

void judgeReply(ReadOutcome &outcome, const Link &link, const ReceiveState &rx, bool linesCame,
    bool keepStoppedReply)
{
    if (link.wasLost() || (!link.isOpen() && !keepStoppedReply)) {
        judgeClosedLink(outcome, link);
        return;
    }
    outcome.missingLines = missingConfigLines(rx);
    outcome.linesArrived = linesCame;
    outcome.kind
        = outcome.missingLines.isEmpty() ? Outcome::Kind::Done : Outcome::Kind::ReplyIncomplete;
}

} // namespace ve715
