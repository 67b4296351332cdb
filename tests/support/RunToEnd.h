#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace ve715::test {

// Starts an operation of the engine, passing it the `done` to call, and runs the event loop
// until it has ended: its outcome, or nothing when it has not ended within the time. Done may
// come before the start returns.
template <typename Outcome, typename Start>
std::optional<Outcome> runToEnd(Start &&start, int timeoutMs = 120000)
{
    struct State {
        std::optional<Outcome> outcome;
        QPointer<QEventLoop> loop;
    };
    const auto state = std::make_shared<State>();
    start([state](const Outcome &outcome) {
        state->outcome = outcome;
        if (state->loop)
            state->loop->quit();
    });
    if (!state->outcome) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return state->outcome;
}

} // namespace ve715::test
