#include "procedures/ReadExchange.h"

#include "link/SerialLink.h"
#include "link/WaitMs.h"
#include "procedures/EchoWatch.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

#include <QScopeGuard>

namespace ve715 {

namespace {

constexpr int AttemptWaitMs = 500;
constexpr int DisplayWaitMs = 1000;

bool wasLost(const SerialLink &link)
{
    return !link.isOpen() && link.lastError() == LinkError::Lost;
}

} // namespace

Connection connectToTracker(ProcedureView &view, SerialLink &link, ReceiveState &rx, int attempts,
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
        if (wasLost(link))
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

bool requestConfiguration(SerialLink &link, ReceiveState &rx)
{
    link.send(commands::Display);
    rx.LineBuffer.clear();
    rx.SetupAck = 0;
    rx.WholeConfigLines = 0;
    const quint32 linesBefore = rx.ConfigLines;
    WaitMs(DisplayWaitMs);
    return rx.ConfigLines != linesBefore;
}

ReadEnd readInto(FieldValues &target, ReceiveHandler &handler, ProcedureView &view,
    SerialLink &link, ReceiveState &rx, int attempts, LastAnswer last,
    const std::function<bool()> &isCurrent)
{
    FieldValues &ownFields = handler.fields();
    handler.setFields(target);
    const auto giveBack = qScopeGuard([&] { handler.setFields(ownFields); });

    const Connection connection = connectToTracker(view, link, rx, attempts, last, isCurrent);
    switch (connection.end) {
    case ConnectionEnd::Acknowledged:
        break;
    case ConnectionEnd::NoAnswer:
        if (wasLost(link))
            return ReadEnd::Lost;
        return connection.echoed ? ReadEnd::Echoed : ReadEnd::NoAnswer;
    case ConnectionEnd::Stopped:
        return ReadEnd::Stopped;
    case ConnectionEnd::Lost:
        return ReadEnd::Lost;
    case ConnectionEnd::Superseded:
        return ReadEnd::Superseded;
    }
    view.setStatusText(status::ConnectionSuccessful());
    requestConfiguration(link, rx);
    if (!isCurrent())
        return ReadEnd::Superseded;
    if (!link.isOpen())
        return wasLost(link) ? ReadEnd::Lost : ReadEnd::Stopped;
    if (!missingConfigLines(rx).isEmpty())
        return ReadEnd::LinesMissing;
    view.appendStatusText(status::ReadSuccessfully());
    return ReadEnd::Read;
}

} // namespace ve715
