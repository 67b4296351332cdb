#pragma once

#include "tests/support/FakeLink.h"
#include "tests/support/SampleReplies.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace ve715::test {

// How the tracker behind a fake link behaves.
struct FakeTracker {
    bool answersSetup = true;
    int replyLines = -1; // the display reply's first lines only; -1: all
    bool echoes = false;
    int okLimit = -1; // OK to this many field commands; -1: all
    int ackFrom = 1;  // "SETUP OK" only to the ackFrom-th and later setup requests
    // The display reply instead of the factory one, as it arrives on the line; replyLines cuts
    // it alike.
    QByteArray display {};
};

// The factory display reply, or `whole`, cut after its first `lines` lines.
inline QByteArray displayReply(int lines, const QByteArray &whole = samples::DisplayAnswer)
{
    const QList<QByteArray> all = whole.split('\n');
    QByteArray reply;
    for (qsizetype i = 0; i < all.size() && (lines < 0 || i < lines); ++i) {
        if (!all[i].isEmpty())
            reply += all[i] + '\n';
    }
    return reply;
}

// Makes the link answer as `tracker` does: "SETUP OK" to a setup request, the factory
// configuration to the display request, nothing to the exit request and OK to each field
// command.
inline void playTracker(FakeLink &link, FakeTracker tracker)
{
    const auto okSent = std::make_shared<int>(0);
    const auto setupRequests = std::make_shared<int>(0);
    link.answer = [tracker, okSent, setupRequests](const QByteArray &sent) -> QByteArray {
        if (tracker.echoes)
            return sent;
        if (sent == "@SETUP")
            return tracker.answersSetup && ++*setupRequests >= tracker.ackFrom ? "SETUP OK\r\n"
                                                                               : QByteArray();
        if (sent == "@DISP")
            return displayReply(tracker.replyLines,
                tracker.display.isEmpty() ? samples::DisplayAnswer : tracker.display);
        if (sent == "@EXIT")
            return {};
        if (tracker.okLimit >= 0 && *okSent >= tracker.okLimit)
            return {};
        ++*okSent;
        return "OK\r\n";
    };
}

} // namespace ve715::test
